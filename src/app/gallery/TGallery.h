#pragma once

#include "core/TConfiguration.h"

#include <QString>

#include <functional>

// Renders each window and tab to "<folder>/<name>.png". Returns 0 when every
// picture was written.
class QWidget;
class TUserInteraction;

namespace TGallery {
int render(const QString &folder, const QString &bookFile);
// Shows the widget, lets it settle and writes "<folder>/<name>.png"; says
// which file it wrote (or failed to). True when written.
bool saveWidget(QWidget &widget, const QString &folder, const QString &name);
// Each picture then gets "<folder>/<name>.txt" beside it: the visible texts of
// the window (titles, captions, hints, tabs, items, headers), one a line.
void setWriteTexts(bool on);
QStringList visibleTexts(QWidget &widget);
// Tests walk the windows the gallery builds: with a visitor set, each window
// is shown and handed to it in place of being written.
using Visitor = std::function<void(QWidget &window, const QString &name)>;
void setVisitor(Visitor visitor);
bool walking(); // a visitor is set: no pictures are made
// Where the windows' messages and questions go while they are built: the one
// set (a test's), else nowhere.
void setInteraction(TUserInteraction *interaction);
TUserInteraction &interaction();
// The languages the options offer in the pictures (the modules are named
// after the program, not after the gallery).
void setLanguages(const QList<TConfiguration::LanguageEntry> &languages);
} // namespace TGallery
