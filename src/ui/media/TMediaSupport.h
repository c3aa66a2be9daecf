#pragma once

#include "core/TDisplayStyle.h"
#include "editing/TLinkRules.h"

#include <QIcon>

#include <QImage>
#include <QSize>
#include <QString>

class QToolButton;
class QWidget;
class TConfiguration;

// What the link, picture and keyword frames and their dialogs share.
namespace TMediaSupport {

// The colour pair of a dialog opened from a list: 0 books, 1 and 4 authors,
// 9 search results, anything else the other dialogs' pair.
std::pair<TColor, TColor> viewColours(const TConfiguration &config, int viewCode);
// Paints the widget's background as a gradient between the two (the same
// painting as every window's, TGradientBackground); none when off.
void setGradientBackground(QWidget *widget, std::pair<TColor, TColor> colours, bool on = true);
// A small flat tool button of a frame.
QToolButton *makeButton(QWidget *parent, const char *name, const QString &glyph, const QString &tip);

// A picture file read for showing: the picture, its description (the tool
// tip of the frames and the viewer) and, when it cannot be read, nothing.
struct Picture
{
    QImage image;
    QString description;
    bool isNull() const { return image.isNull(); }
};
Picture loadPicture(const QString &path);
// The file size as the description writes it: " octets", " Ko", " Mo".
QString sizeText(qint64 bytes);
// Whether the file decodes as a picture (used to accept a download).
bool decodesAsPicture(const QString &path);

// The glyph of a link type (the show buttons).
QIcon linkTypeIcon(TLinkType type);

} // namespace TMediaSupport
