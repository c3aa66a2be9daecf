/*
 * Runs the print preview window. A QPrintPreviewWidget draws the document through its own
 * screen-resolution PDF printer, while the tool bar, the zoom scroll bar and the mouse wheel move
 * between pages and zoom modes. updateState() keeps the status panels and the page actions in step
 * after each change. Printing asks the print dialog on the caller's printer, records the request
 * and closes the window, leaving the actual print to the caller. The notice bar waits above the
 * visible area and a timer slides it down. execPreview() waits in a local event loop until
 * closed() is emitted, or hands the window to a test driver instead.
 */
#include "TReportPreviewForm.h"

#include "ui_TReportPreviewForm.h"

#include "TReportDocument.h"
#include "core/TUserInteraction.h"
#include "ui/widgets/TModalRunner.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QFileInfo>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QLabel>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QWheelEvent>

namespace {
// A function-local static, so the driver exists on first use; an empty function means a person
// drives the window.
TReportPreviewForm::Driver &driver()
{
    static TReportPreviewForm::Driver d;
    return d;
}
// Notice bar height in pixels, the pixels it slides per tick and the tick interval: a full slide
// takes 13 ticks, about 325 ms.
constexpr int NoticeHeight = 39;
constexpr int NoticeStep = 3;
constexpr int NoticeTickMs = 25;
} // namespace

void TReportPreviewForm::setDriver(Driver d)
{
    driver() = std::move(d);
}

QString TReportPreviewForm::incompleteNotice()
{
    return tr("Impossible d'imprimer la totalité des colonnes sélectionnées dans la grille.\n"
              "Modifiez les options d'impression en activant le mode multi-page et/ou en modifiant la fonte "
              "utilisée.");
}

QString TReportPreviewForm::emptyNotice()
{
    return tr("Une impression personnalisée a été choisie mais aucune colonne n'a été sélectionnée.\n"
              "Modifiez les options de la grille en ajoutant des colonnes à imprimer ou en réactivant "
              "l'impression comme la grille.");
}

TReportPreviewForm::TReportPreviewForm(TReportDocument &document, QPrinter &printer, TUserInteraction *interaction,
                                       QWidget *parent)
    : QMainWindow(parent, Qt::Window | Qt::WindowStaysOnTopHint)
    , m_ui(std::make_unique<Ui::TReportPreviewForm>())
    , m_document(document)
    , m_printer(printer)
    , m_interaction(interaction)
{
    m_ui->setupUi(this);
    // The window is not deleted on close, so printRequested() and optionsRequested() can still be
    // read after it closes.
    setAttribute(Qt::WA_DeleteOnClose, false);

    QStyle *s = style();
    m_ui->actFirstPage->setIcon(s->standardIcon(QStyle::SP_MediaSkipBackward));
    m_ui->actPreviousPage->setIcon(s->standardIcon(QStyle::SP_MediaSeekBackward));
    m_ui->actNextPage->setIcon(s->standardIcon(QStyle::SP_MediaSeekForward));
    m_ui->actLastPage->setIcon(s->standardIcon(QStyle::SP_MediaSkipForward));
    m_ui->actZoom100->setIcon(QIcon::fromTheme(QStringLiteral("zoom-original")));
    m_ui->actZoomWholePage->setIcon(QIcon::fromTheme(QStringLiteral("zoom-fit-best")));
    m_ui->actZoomPageWidth->setIcon(QIcon::fromTheme(QStringLiteral("view-fullscreen")));
    m_ui->actPrint->setIcon(QIcon::fromTheme(QStringLiteral("document-print")));
    m_ui->actSavePdf->setIcon(QIcon::fromTheme(QStringLiteral("document-save-as")));
    m_ui->actQuit->setIcon(s->standardIcon(QStyle::SP_DialogCloseButton));
    for (QAction *a : {m_ui->actFirstPage, m_ui->actPreviousPage, m_ui->actNextPage, m_ui->actLastPage,
                       m_ui->actZoom100, m_ui->actZoomWholePage, m_ui->actZoomPageWidth, m_ui->actPrint,
                       m_ui->actSavePdf, m_ui->actQuit})
        a->setToolTip(a->text());

    auto *zoomCaption = new QLabel(tr("Zoom"), this);
    zoomCaption->setObjectName(QStringLiteral("lblZoom"));
    QFont bold = zoomCaption->font();
    bold.setBold(true);
    zoomCaption->setFont(bold);
    zoomCaption->setContentsMargins(6, 0, 6, 0);
    m_ui->tbPreview->addWidget(zoomCaption);
    m_zoomBar = new QScrollBar(Qt::Horizontal, this);
    m_zoomBar->setObjectName(QStringLiteral("sbZoom"));
    m_zoomBar->setToolTip(tr("Facteur de zoom"));
    // The zoom bar is in percent, from 10 to 500; its value only takes effect in ZoomFactor mode.
    m_zoomBar->setRange(10, 500);
    m_zoomBar->setSingleStep(10);
    m_zoomBar->setPageStep(100);
    m_zoomBar->setValue(100);
    m_zoomBar->setFixedWidth(150);
    m_ui->tbPreview->addWidget(m_zoomBar);
    m_ui->tbPreview->addSeparator();
    m_ui->tbPreview->addAction(m_ui->actQuit);

    m_zoomPanel = new QLabel(this);
    m_pagePanel = new QLabel(this);
    m_thirdPanel = new QLabel(this);
    const std::pair<QLabel *, int> panels[] = {{m_zoomPanel, 50}, {m_pagePanel, 80}, {m_thirdPanel, 50}};
    for (const auto &[label, width] : panels) {
        label->setMinimumWidth(width);
        statusBar()->addWidget(label);
    }
    m_zoomPanel->setAlignment(Qt::AlignCenter);
    m_pagePanel->setAlignment(Qt::AlignCenter);

    // The preview draws on its own screen-resolution printer laid out like the document, so the
    // print dialog's changes to m_printer do not alter it.
    m_previewPrinter = std::make_unique<QPrinter>(QPrinter::ScreenResolution);
    m_previewPrinter->setOutputFormat(QPrinter::PdfFormat);
    m_document.setUpPrinter(*m_previewPrinter);
    m_preview = new QPrintPreviewWidget(m_previewPrinter.get(), m_ui->pnlPreview);
    m_preview->setObjectName(QStringLiteral("preview"));
    // The widget asks for the pages each time it regenerates; print() lays the document out again
    // only when laidOutFor says the layout no longer holds.
    connect(m_preview, &QPrintPreviewWidget::paintRequested, this,
            [this](QPrinter *target) { m_document.print(*target); });
    // previewChanged comes after each regeneration, so the page panel and the page actions follow
    // the new page count.
    connect(m_preview, &QPrintPreviewWidget::previewChanged, this, &TReportPreviewForm::updateState);
    // Wheel events on the preview's view are filtered so the wheel turns pages instead of
    // scrolling.
    if (auto *view = m_preview->findChild<QGraphicsView *>())
        view->viewport()->installEventFilter(this);
    // Panel resizes are caught because the preview and the notice bar are placed by hand.
    m_ui->pnlPreview->installEventFilter(this);

    // The notice bar lies hidden above the preview until a notice comes.
    QPalette info = m_ui->pnlHint->palette();
    info.setColor(QPalette::Window, QColor(0xff, 0xff, 0xe1));
    info.setColor(QPalette::WindowText, Qt::black);
    m_ui->pnlHint->setPalette(info);
    m_ui->pnlHint->setFixedHeight(NoticeHeight);
    // One bar height above the panel's top, so out of sight.
    m_ui->pnlHint->move(0, -NoticeHeight);
    m_ui->imgClose->installEventFilter(this);
    setClosePicture(0);
    m_slide = new QTimer(this);
    m_slide->setInterval(NoticeTickMs);
    connect(m_slide, &QTimer::timeout, this, &TReportPreviewForm::slideNotice);

    connect(m_ui->actFirstPage, &QAction::triggered, this, [this] { goToPage(1); });
    connect(m_ui->actPreviousPage, &QAction::triggered, this, [this] { goToPage(currentPage() - 1); });
    connect(m_ui->actNextPage, &QAction::triggered, this, [this] { goToPage(currentPage() + 1); });
    connect(m_ui->actLastPage, &QAction::triggered, this, [this] { goToPage(pageCount()); });
    // The blocker keeps setValue from calling setZoom a second time through valueChanged.
    connect(m_ui->actZoom100, &QAction::triggered, this, [this] {
        const QSignalBlocker blocker(m_zoomBar);
        m_zoomBar->setValue(100);
        setZoom(ZoomFactor, 100);
    });
    connect(m_ui->actZoomWholePage, &QAction::triggered, this, [this] { setZoom(WholePage, 0); });
    connect(m_ui->actZoomPageWidth, &QAction::triggered, this, [this] { setZoom(PageWidth, 0); });
    connect(m_zoomBar, &QScrollBar::valueChanged, this, [this](int value) { setZoom(ZoomFactor, value); });
    connect(m_ui->actPrint, &QAction::triggered, this, &TReportPreviewForm::print);
    connect(m_ui->actSavePdf, &QAction::triggered, this, &TReportPreviewForm::savePdf);
    connect(m_ui->actQuit, &QAction::triggered, this, &QWidget::close);
    // Options only closes the window; the caller reads optionsRequested() and opens the options.
    connect(m_ui->btnOptions, &QPushButton::clicked, this, [this] {
        m_optionsRequested = true;
        close();
    });
    // Centred over the parent's top-level window.
    if (parentWidget()) {
        const QRect p = parentWidget()->window()->geometry();
        move(p.center() - rect().center());
    }
    setZoom(WholePage, 0);
}

TReportPreviewForm::~TReportPreviewForm() = default;

QWidget *TReportPreviewForm::noticeBar() const
{
    return m_ui->pnlHint;
}

QLabel *TReportPreviewForm::closePicture() const
{
    return m_ui->imgClose;
}

int TReportPreviewForm::currentPage() const
{
    return m_preview->currentPage();
}

int TReportPreviewForm::pageCount() const
{
    return m_preview->pageCount();
}

void TReportPreviewForm::goToPage(int page)
{
    // No page to move to before the preview has pages. Otherwise the page is clamped, so Previous
    // on page 1 stays on page 1.
    if (pageCount() < 1)
        return;
    m_preview->setCurrentPage(qBound(1, page, pageCount()));
    updateState();
}

void TReportPreviewForm::setZoom(int mode, int factor)
{
    m_zoomMode = mode;
    switch (mode) {
    case ZoomFactor:
        m_preview->setZoomMode(QPrintPreviewWidget::CustomZoom);
        m_preview->setZoomFactor(factor / 100.0);
        break;
    case WholePage: m_preview->fitInView(); break;
    // PageWidth and any other value fit the width.
    default: m_preview->fitToWidth(); break;
    }
    updateState();
}

QString TReportPreviewForm::zoomPanel() const
{
    return m_zoomPanel->text();
}

QString TReportPreviewForm::pagePanel() const
{
    return m_pagePanel->text();
}

void TReportPreviewForm::updateState()
{
    switch (m_zoomMode) {
    case ZoomFactor: m_zoomPanel->setText(QStringLiteral("%1 %").arg(m_zoomBar->value())); break;
    case WholePage: m_zoomPanel->setText(tr("Entière")); break;
    default: m_zoomPanel->setText(tr("Largeur")); break;
    }
    const int page = currentPage();
    const int count = pageCount();
    m_pagePanel->setText(tr("Page %1/%2").arg(page).arg(count));
    const bool notFirst = page > 1;
    // With one page or none, all four page moves are disabled.
    const bool notLast = page < count;
    m_ui->actFirstPage->setEnabled(notFirst);
    m_ui->actPreviousPage->setEnabled(notFirst);
    m_ui->actNextPage->setEnabled(notLast);
    m_ui->actLastPage->setEnabled(notLast);
}

void TReportPreviewForm::print()
{
    // The warning only informs; the dialog still opens because it can print to a file.
    if (QPrinterInfo::availablePrinters().isEmpty() && m_interaction)
        m_interaction->warning(tr("Aucune imprimante n'est installée : le document ne peut être imprimé que dans un "
                                  "fichier PDF."));
    // At least one page, so the range 1..count stays valid for an empty preview.
    const int count = std::max(1, pageCount());
    m_document.setUpPrinter(m_printer);
    // Range, copies and collation are reset each time so an earlier print's choices do not carry
    // over.
    m_printer.setFromTo(1, count);
    m_printer.setCopyCount(1);
    m_printer.setCollateCopies(false);
    QPrintDialog dialog(&m_printer, this);
    dialog.setOptions(QAbstractPrintDialog::PrintPageRange | QAbstractPrintDialog::PrintCollateCopies |
                      QAbstractPrintDialog::PrintToFile);
    dialog.setMinMax(1, count);
    dialog.setPrintRange(QAbstractPrintDialog::AllPages);
    if (TModalRunner::exec(dialog) != QDialog::Accepted)
        return;
    // Any choice other than a page range prints all pages, so the full range is set again.
    if (dialog.printRange() != QAbstractPrintDialog::PageRange)
        m_printer.setFromTo(1, count);
    // The print itself is left to the caller, who reads printRequested() once the window has
    // closed.
    m_printRequested = true;
    close();
}

void TReportPreviewForm::savePdf()
{
    // Without an interaction there is no way to ask for a file name, so nothing happens.
    if (!m_interaction)
        return;
    QString path = m_interaction->chooseSaveFile(tr("Enregistrer en PDF"), QString(), tr("Documents PDF (*.pdf)"));
    if (path.isEmpty())
        return;
    // A name with no extension gets .pdf; a name with any other extension is kept as typed.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".pdf");
    QString error;
    if (!m_document.printToPdf(path, &error))
        m_interaction->error(error);
}

void TReportPreviewForm::showNotice(const QString &text, bool options)
{
    m_ui->lblHint->setText(text);
    m_ui->btnOptions->setVisible(options);
    // The bar is sized first, then put back above the top so each notice slides in from hidden,
    // even when one is already showing.
    placeWidgets();
    m_ui->pnlHint->move(0, -NoticeHeight);
    m_ui->pnlHint->raise();
    m_ui->pnlHint->show();
    m_noticeTarget = 0;
    m_slide->start();
}

void TReportPreviewForm::slideNotice()
{
    QWidget *bar = m_ui->pnlHint;
    // Each tick moves the bar down by NoticeStep, never past the target 0, and the timer stops
    // once the target is reached.
    const int y = std::min(m_noticeTarget, bar->y() + NoticeStep);
    bar->move(0, y);
    if (y >= m_noticeTarget)
        m_slide->stop();
}

void TReportPreviewForm::placeWidgets()
{
    const QSize size = m_ui->pnlPreview->size();
    // The preview fills the panel and the notice bar spans its width, lying over the top of the
    // preview.
    m_preview->setGeometry(0, 0, size.width(), size.height());
    m_ui->pnlHint->resize(size.width(), NoticeHeight);
}

void TReportPreviewForm::setClosePicture(int state)
{
    // 0 normal, 1 under the mouse, 2 pressed.
    const QIcon icon = style()->standardIcon(QStyle::SP_TitleBarCloseButton);
    const QIcon::Mode mode = state == 0 ? QIcon::Normal : state == 1 ? QIcon::Active : QIcon::Selected;
    m_ui->imgClose->setPixmap(icon.pixmap(16, 16, mode));
    // The frame gives the picture a button look: no frame at rest, raised under the mouse, sunken
    // when pressed.
    m_ui->imgClose->setFrameShape(state == 0 ? QFrame::NoFrame : QFrame::Panel);
    m_ui->imgClose->setFrameShadow(state == 2 ? QFrame::Sunken : QFrame::Raised);
    m_ui->imgClose->setProperty("pictureState", state);
}

bool TReportPreviewForm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_ui->pnlPreview && event->type() == QEvent::Resize) {
        placeWidgets();
    } else if (watched == m_ui->imgClose) {
        switch (event->type()) {
        case QEvent::Enter: setClosePicture(1); break;
        case QEvent::Leave: setClosePicture(0); break;
        // The press is consumed so it goes no further than the filter.
        case QEvent::MouseButtonPress: setClosePicture(2); return true;
        case QEvent::MouseButtonRelease:
            setClosePicture(0);
            m_slide->stop();
            // The release hides the bar by moving it up by its own height: from the fully slid
            // position 0 it goes back to -39.
            m_ui->pnlHint->move(0, m_ui->pnlHint->y() - m_ui->pnlHint->height());
            return true;
        default: break;
        }
    } else if (event->type() == QEvent::Wheel) {
        const auto *wheel = static_cast<QWheelEvent *>(event);
        const int dy = wheel->angleDelta().y();
        if (dy < 0 && m_ui->actNextPage->isEnabled())
            m_ui->actNextPage->trigger();
        else if (dy > 0 && m_ui->actPreviousPage->isEnabled())
            m_ui->actPreviousPage->trigger();
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void TReportPreviewForm::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void TReportPreviewForm::closeEvent(QCloseEvent *event)
{
    // Stopping the slide keeps the timer from moving the bar of a closed window; closed() ends the
    // loop of execPreview.
    m_slide->stop();
    event->accept();
    Q_EMIT closed();
}

void TReportPreviewForm::execPreview()
{
    // The loop is connected before show() so that no close is missed.
    QEventLoop loop;
    connect(this, &TReportPreviewForm::closed, &loop, &QEventLoop::quit);
    show();
    // Zoom is fitted again once the window is shown and has its real size.
    setZoom(WholePage, 0);
    // With a test driver the window is driven synchronously, then closed if the driver left it
    // open; the local loop never runs.
    if (driver()) {
        driver()(*this);
        if (isVisible())
            close();
        return;
    }
    // The loop runs only while the window is open, because a window that has already closed would
    // not emit closed() again.
    if (isVisible())
        loop.exec();
}
