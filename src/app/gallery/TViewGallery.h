#pragma once

#include <QString>

class QWidget;
class TCollections;

// Pictures of the four read-only views for the gallery: an author with a
// portrait and a link, a book on both pages (and one whose code fails the
// checks), loans late, ahead and returned, a borrower. Returns false when a
// picture could not be written.
bool renderViewGallery(const QString &folder, TCollections &collections, QWidget *parent);
