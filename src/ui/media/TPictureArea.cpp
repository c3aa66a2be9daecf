/*
 * A widget that shows one picture file scaled and centred, a tinted background for the
 * several-values state, or a warning icon when the file cannot be read. showFile() and
 * showNothing() only set the state and call update(), and paintEvent() draws from that state
 * alone.
 */
#include "TPictureArea.h"

#include "editing/TLinkRules.h"

#include <QPainter>
#include <QStyle>

TPictureArea::TPictureArea(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("imgPicture"));
    setMinimumSize(60, 60);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void TPictureArea::showFile(const QString &path)
{
    m_multiple = false;
    // A repeat of the shown path is not reloaded, whether it loaded or was found missing.
    // m_multiple is cleared first either way.
    if (path == m_path && (hasPicture() || m_missing))
        return;
    m_path = path;
    m_picture = TMediaSupport::loadPicture(path);
    m_missing = m_picture.isNull();
    setToolTip(m_missing ? tr("Le fichier '%1' est introuvable.").arg(path) : m_picture.description);
    update();
}

void TPictureArea::showNothing(bool multiple)
{
    m_path.clear();
    m_picture = {};
    m_missing = false;
    m_multiple = multiple;
    setToolTip(QString());
    update();
}

QSize TPictureArea::drawnSize() const
{
    return hasPicture() ? framePictureSize(m_picture.image.size(), size()) : QSize();
}

void TPictureArea::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (m_multiple)
        painter.fillRect(rect(), QColor(0xFF, 0xFF, 0xAA)); // 0xAAFFFF, stored blue-green-red
    if (hasPicture()) {
        const QSize shown = drawnSize();
        // Centred with the spare space split evenly, so a drawing 100 wide in an area 160 wide
        // starts at x 30.
        const QRect target(QPoint((width() - shown.width()) / 2, (height() - shown.height()) / 2), shown);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(target, m_picture.image);
    } else if (m_missing) {
        const QPixmap empty = style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32, 32);
        painter.drawPixmap((width() - empty.width()) / 2, (height() - empty.height()) / 2, empty);
    }
    painter.setPen(palette().color(QPalette::Mid));
    // Shrunk by one pixel so that the one-pixel border falls inside the widget on its right and
    // bottom edges.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
