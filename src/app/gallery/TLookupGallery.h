#pragma once

#include <QString>

class QWidget;
class TCollections;

// Pictures of the lookup dialog: with and without its details, in new-books
// mode with several books selected, and with a service error. The catalogue
// is a canned source answering at once (no network).
bool renderLookupGallery(const QString &folder, TCollections &collections, QWidget *parent);
