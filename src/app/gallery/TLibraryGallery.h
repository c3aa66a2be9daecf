#pragma once

#include <QString>

class QWidget;
class TLibrary;

// Pictures of the library's own dialogs for the gallery: the backup dialog,
// the lock dialog with every mode on and with some off, and the unlocking
// box. Returns false when a picture could not be written.
bool renderLibraryGallery(const QString &folder, TLibrary &library, QWidget *parent);
