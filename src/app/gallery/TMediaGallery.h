#pragma once

#include <QString>

// Renders the link, picture and keyword frames and their dialogs to PNG files
// in a folder: the frames in an editor ("media-frames-edit.png"), in the
// several-values state ("media-frames-multiple.png"), read-only
// ("media-frames-readonly.png"), the link dialog, the download dialog, the
// picture chooser, the viewer and the keyword chooser. False when a file
// could not be written.
bool renderMediaGallery(const QString &folder);
