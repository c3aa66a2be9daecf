#pragma once

#include <QString>

// Renders each window and tab to "<folder>/<name>.png". Returns 0 when every
// picture was written.
namespace TGallery {
int render(const QString &folder, const QString &bookFile);
} // namespace TGallery
