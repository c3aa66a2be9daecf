/*
 * Shows a list of pictures one at a time in a modal dialog. showIndex() loads a picture and
 * chooses the zoom that fits the screen; showZoom() passes the picture and zoom to TZoomedPicture;
 * fitWindow() then sizes and centres the dialog around it. The zoom is an integer read by
 * TPictureZoom: above 1 enlarges, below -1 reduces, and -1 to 1 shows the pixels as they are. Key
 * presses drive browsing and zooming.
 */
#include "TViewIma.h"

#include "TMediaSupport.h"
#include "editing/TPictureZoom.h"
#include "ui/widgets/TModalRunner.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

// The viewer's picture at a zoom, or its message when the file is missing.
// Reduced, it keeps a copy at its size (smaller than the picture); enlarged,
// it paints the pixels in view as squares of the zoom's size from the
// picture itself.
class TZoomedPicture : public QLabel
{
public:
    using QLabel::QLabel;

    // Factors from -1 to 1 keep the image as it is, below -1 a smoothly scaled copy is made, and
    // above 1 no copy is kept because paintEvent scales from m_image.
    void setPicture(const QImage &image, int factor)
    {
        setText(QString());
        m_image = image;
        m_factor = factor;
        const QSize size = TPictureZoom::scaled(image.size(), factor);
        m_reduced = factor > 1  ? QImage()
                    : factor < -1 ? image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                  : image;
        resize(size);
        update();
    }
    void setMessage(const QString &text)
    {
        // Clearing both images makes paintEvent fall back to QLabel's own text drawing.
        m_image = m_reduced = QImage();
        setText(text);
        adjustSize();
    }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        if (m_image.isNull()) {
            QLabel::paintEvent(event);
            return;
        }
        QPainter painter(this);
        // For factors of 1 or less, m_reduced is drawn; for -1 to 1 it is the image itself.
        if (m_factor <= 1) {
            painter.drawImage(0, 0, m_reduced);
            return;
        }
        const int f = m_factor;
        const QRect shown = event->rect();
        // The exposed rectangle is divided by the factor and clipped to the image. For example,
        // factor 4 with (10,10)-(29,29) exposed gives source (2,2)-(7,7), which is drawn at (8,8)
        // as 24x24 and covers the exposed area.
        const QRect source =
            QRect(QPoint(shown.left() / f, shown.top() / f), QPoint(shown.right() / f, shown.bottom() / f)) &
            m_image.rect();
        if (!source.isEmpty())
            painter.drawImage(QRect(source.topLeft() * f, source.size() * f), m_image, source);
    }

private:
    QImage m_image;
    QImage m_reduced;
    int m_factor = 1;
};

TViewIma::TViewIma(const QStringList &pictures, int index, QWidget *parent)
    : QDialog(parent)
    , m_pictures(pictures)
{
    setObjectName(QStringLiteral("TIViewIma"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_scroll = new QScrollArea(this);
    m_scroll->setAlignment(Qt::AlignCenter);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_label = new TZoomedPicture(m_scroll);
    m_label->setObjectName(QStringLiteral("imgPicture"));
    m_label->setAlignment(Qt::AlignCenter);
    m_scroll->setWidget(m_label);
    layout->addWidget(m_scroll);
    showIndex(index);
}

void TViewIma::view(QWidget *parent, const QStringList &pictures, int index)
{
    // The viewer lives on the stack, so it is destroyed as soon as the modal run returns.
    TViewIma viewer(pictures, index, parent);
    TModalRunner::exec(viewer);
}

QSize TViewIma::borders() const
{
    // Room for the scroll area's edges and the window frame.
    return QSize(16, 16);
}

void TViewIma::showIndex(int index)
{
    // An empty list shows nothing and leaves the index and zoom unchanged.
    if (m_pictures.isEmpty())
        return;
    const int count = int(m_pictures.size());
    // Wraps in both directions: with 5 pictures, -1 becomes 4 and 5 becomes 0.
    m_index = ((index % count) + count) % count;
    const TMediaSupport::Picture picture = TMediaSupport::loadPicture(m_pictures.at(m_index));
    m_image = picture.image;
    m_label->setToolTip(picture.description);
    const QScreen *screen = this->screen();
    const QSize room = screen ? screen->availableGeometry().size() : QSize(1024, 768);
    // A picture that failed to load gets zoom 1; otherwise TPictureZoom picks the factor that fits
    // the screen's free area, or 1024x768 when there is no screen.
    m_zoom = m_image.isNull() ? 1 : TPictureZoom::fitting(m_image.size(), borders(), room);
    showZoom();
    fitWindow();
}

void TViewIma::showZoom()
{
    setWindowTitle(TPictureZoom::caption(m_zoom));
    if (m_image.isNull()) {
        m_label->setMessage(tr("Le fichier '%1' est introuvable.").arg(m_pictures.value(m_index)));
        return;
    }
    m_label->setPicture(m_image, m_zoom);
}

void TViewIma::fitWindow()
{
    // The label size plus the borders, capped at the screen's free area, at least 100x120, then
    // centred on that area.
    const QSize wanted = m_label->size() + borders();
    const QScreen *screen = this->screen();
    const QRect room = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    const QSize size = wanted.boundedTo(room.size()).expandedTo(QSize(100, 120));
    resize(size);
    move(room.center() - QPoint(size.width() / 2, size.height() / 2));
}

void TViewIma::zoomIn()
{
    // With a loaded image its size is passed, so TPictureZoom can refuse a zoom beyond its limit;
    // an unchanged result means nothing is redrawn.
    const int next = m_image.isNull() ? TPictureZoom::zoomIn(m_zoom) : TPictureZoom::zoomIn(m_zoom, m_image.size());
    if (next == m_zoom)
        return;
    m_zoom = next;
    showZoom();
    fitWindow();
}

void TViewIma::zoomOut()
{
    // Zooming out is refused while the window is narrower than 100 or lower than 120.
    if (width() < 100 || height() < 120)
        return;
    const QSize smaller = TPictureZoom::scaled(m_image.size(), TPictureZoom::zoomOut(m_zoom));
    // Zooming out stops when the next step would leave 1x1 pixel or less; a missing picture has
    // size 0x0, so it never zooms out.
    if (smaller.width() <= 1 && smaller.height() <= 1)
        return;
    m_zoom = TPictureZoom::zoomOut(m_zoom);
    showZoom();
    fitWindow();
}

void TViewIma::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    // Enter, Return and Escape all close through accept().
    case Qt::Key_Escape:
        accept();
        return;
    case Qt::Key_Left:
        showIndex(m_index - 1);
        return;
    case Qt::Key_Right:
        showIndex(m_index + 1);
        return;
    case Qt::Key_Plus:
        zoomIn();
        return;
    case Qt::Key_Minus:
        zoomOut();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}
