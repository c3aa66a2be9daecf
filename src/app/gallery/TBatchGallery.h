#pragma once

#include <QString>

class TLibrary;
class TMain;

// Pictures of the batch dialogs for the gallery: the transfer of books.
// Returns false when a picture could not be written.
bool renderBatchGallery(const QString &folder, TMain &main, TLibrary &library);
