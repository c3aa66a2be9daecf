#pragma once

#include <QString>

class QWidget;
class TCollections;

// Pictures of the book editor for the gallery: both pages of one book, a
// multi-edit and the several-authors list. Returns false when a picture
// could not be written.
bool renderEditorGallery(const QString &folder, TCollections &collections, QWidget *parent);
