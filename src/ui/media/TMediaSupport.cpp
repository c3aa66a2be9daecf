/*
 * Helpers shared by the link, picture and keyword frames. They choose and paint a dialog's
 * gradient colours, make the frames' flat tool buttons and describe file sizes. They also read a
 * picture together with a description for its tool tip, check that a file decodes as one of a few
 * accepted formats, and map a link kind to a standard style icon. All are free functions; the only
 * persistent state is the static list of accepted formats.
 */
#include "TMediaSupport.h"

#include "ui/widgets/TGradientBackground.h"
#include "core/TConfiguration.h"
#include "ui/grid/TColorResolver.h"

#include <QToolButton>
#include <QApplication>
#include <QCoreApplication>
#include <QStyle>
#include <QFileInfo>
#include <QImageReader>
#include <QLinearGradient>
#include <QPalette>
#include <QWidget>

namespace TMediaSupport {

std::pair<TColor, TColor> viewColours(const TConfiguration &config, int viewCode)
{
    switch (viewCode) {
    case 0:
        return {config.BookColor, config.BookColorTo};
    case 1:
    case 4:
        return {config.AuthorColor, config.AuthorColorTo};
    case 9:
        return {config.SearchColor, config.SearchColorTo};
    default:
        return {config.OtherColor, config.OtherColorTo};
    }
}

void setGradientBackground(QWidget *widget, std::pair<TColor, TColor> colours, bool on)
{
    TGradientBackground::applyColours(widget, colours.first, TColors::None, colours.second, on);
}

QToolButton *makeButton(QWidget *parent, const char *name, const QString &glyph, const QString &tip)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setText(glyph);
    button->setToolTip(tip);
    button->setAutoRaise(true);
    return button;
}

QString sizeText(qint64 bytes)
{
    // Under 1024 bytes the plain count is used, so 1023 gives "1023 octets". 1536 gives "1.5 Ko"
    // and 1048576 gives "1.0 Mo", with the padding of the widths trimmed away.
    if (bytes < 1024)
        return QString::number(bytes) + QStringLiteral(" octets");
    if (bytes < 1024 * 1024)
        return QString::asprintf("%8.1f", double(bytes) / 1024.0).trimmed() + QStringLiteral(" Ko");
    return QString::asprintf("%5.1f", double(bytes) / (1024.0 * 1024.0)).trimmed() + QStringLiteral(" Mo");
}

namespace {

QString typeText(const QByteArray &format)
{
    const QByteArray f = format.toLower();
    if (f == "jpeg" || f == "jpg")
        return QStringLiteral("JPEG");
    if (f == "bmp")
        return QStringLiteral("Bitmap");
    if (f == "ico")
        return QCoreApplication::translate("TPictureFrame", "Icône");
    return QString::fromLatin1(format.toUpper());
}

} // namespace

Picture loadPicture(const QString &path)
{
    Picture picture;
    if (path.isEmpty())
        return picture;
    QImageReader reader(path);
    // The format is decided from the file's bytes rather than its extension, and the reader
    // applies the image's stored orientation when reading.
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(true);
    const QByteArray format = reader.format();
    const int frames = reader.imageCount();
    picture.image = reader.read();
    if (picture.image.isNull())
        return picture;
    QString type = typeText(format);
    // Only GIFs with more than one frame get the animated note with their frame count, so a
    // 12-frame GIF adds x12.
    if (format == "gif" && frames > 1)
        type += QCoreApplication::translate("TMediaSupport", " animée[x%1]").arg(frames);
    const QFileInfo info(path);
    // Depths of 24 bits and more read as "16 millions" colours. Lower depths give 2 to the power
    // of the depth, so 8 bits gives 256.
    const QString colours = picture.image.depth() >= 24
                                ? QStringLiteral("16 millions")
                                : QString::number(qint64(1) << qMin(picture.image.depth(), 24));
    picture.description = QCoreApplication::translate("TPictureFrame", "%1\n%2 x %3\n%4, %5 bits, %6 couleurs\n%7")
                              .arg(info.fileName())
                              .arg(picture.image.width())
                              .arg(picture.image.height())
                              .arg(type)
                              .arg(picture.image.depth())
                              .arg(colours, sizeText(info.size()));
    return picture;
}

bool decodesAsPicture(const QString &path)
{
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    static const QList<QByteArray> accepted = {"jpeg", "jpg", "png", "gif", "bmp", "webp"};
    // Only the listed formats count, even when Qt could decode others, and a listed file whose
    // data fails to decode is refused as well.
    if (!accepted.contains(reader.format().toLower()))
        return false;
    return !reader.read().isNull();
}

QIcon linkTypeIcon(TLinkType type)
{
    QStyle *style = QApplication::style();
    switch (type) {
    case TLinkType::ltURL:
        return style->standardIcon(QStyle::SP_DriveNetIcon);
    case TLinkType::ltFolder:
        return style->standardIcon(QStyle::SP_DirOpenIcon);
    case TLinkType::ltFile:
        // Files, and any value outside the switch, fall through to the generic file icon.
        break;
    }
    return style->standardIcon(QStyle::SP_FileIcon);
}

} // namespace TMediaSupport
