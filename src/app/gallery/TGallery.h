#pragma once

#include <QString>

// Renders each window and tab to "<folder>/<name>.png". Returns 0 when every
// picture was written.
class QWidget;

namespace TGallery {
int render(const QString &folder, const QString &bookFile);
// Shows the widget, lets it settle and writes "<folder>/<name>.png"; says
// which file it wrote (or failed to). True when written.
bool saveWidget(QWidget &widget, const QString &folder, const QString &name);
// Each picture then gets "<folder>/<name>.txt" beside it: the visible texts of
// the window (titles, captions, hints, tabs, items, headers), one a line.
void setWriteTexts(bool on);
QStringList visibleTexts(QWidget &widget);
} // namespace TGallery
