/*
 * Restores and records where the main window and its splitters sit, using the configuration, and
 * applies the fixed or resizable window mode. restore reads the saved rectangles. A splitter that
 * is hidden or too small for its saved bar position keeps that position in m_pendingSplits, and
 * the event filter installed on every splitter retries it at each resize until it fits. record
 * writes the window rectangle back, and for each known splitter either its live bar geometry or,
 * while still pending, the saved rectangle. In fixed mode both restore and record return at once.
 */
#include "TMainGeometry.h"

#include "core/TConfiguration.h"
#include "library/TStartup.h"

#include <QEvent>
#include <QMainWindow>
#include <QMessageBox>
#include <QScreen>
#include <QSplitter>
#include <QSplitterHandle>

namespace {
// Maps a splitter's object name to the configuration field holding its bar rectangle and returns a
// pointer into that configuration, so writing through it changes the setting; an unlisted name
// gives null, and such a splitter is neither restored nor recorded.
QRect *splitterSetting(TConfiguration &config, const QString &name)
{
    const struct
    {
        const char16_t *splitter;
        QRect TConfiguration::*rect;
    } keys[] = {{u"splBook", &TConfiguration::BookSplitRect},
                {u"splAuthor", &TConfiguration::AuthorSplitRect},
                {u"splAuthor2", &TConfiguration::Author2SplitRect},
                {u"splLoan", &TConfiguration::LoanSplitRect},
                {u"splBorrower", &TConfiguration::BorrowerSplitRect},
                {u"splBorrower2", &TConfiguration::Borrower2SplitRect},
                {u"splBookSearch", &TConfiguration::BookSearchSplitRect}};
    for (const auto &key : keys) {
        if (name == QString::fromUtf16(key.splitter))
            return &(config.*key.rect);
    }
    return nullptr;
}
} // namespace

TMainGeometry::TMainGeometry(QMainWindow &window, TConfiguration &configuration, const QList<QSplitter *> &splitters)
    : QObject(&window)
    , m_window(window)
    , m_configuration(configuration)
    , m_splitters(splitters)
{
    // A splitter whose saved position did not fit yet gets it at its next size.
    for (QSplitter *splitter : splitters)
        splitter->installEventFilter(this);
}

void TMainGeometry::centreOnScreen()
{
    const QScreen *s = m_window.screen();
    if (!s)
        return;
    const QRect area = s->geometry();
    // Centres on the whole screen geometry: a 1920-wide screen at left 0 and an 800-wide window
    // give x = 0 + 560.
    m_window.move(area.left() + qRound((area.width() - m_window.width()) / 2.0),
                  area.top() + qRound((area.height() - m_window.height()) / 2.0));
}

void TMainGeometry::applyWindowMode()
{
    const bool sizeable = m_configuration.MainWindowSizeable;
    for (QSplitter *splitter : std::as_const(m_splitters)) {
        // The loop starts at 1 because QSplitter never shows handle 0; only the bars between panes
        // are enabled or disabled.
        for (int i = 1; i < splitter->count(); ++i)
            splitter->handle(i)->setEnabled(sizeable);
    }
    if (sizeable)
        return;
    m_window.setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    // Fixes the window at whatever size it has now, so the window must already have its final
    // size; centring comes after so it uses that fixed size.
    m_window.setFixedSize(m_window.size());
    centreOnScreen();
}

void TMainGeometry::restore()
{
    if (!m_configuration.MainWindowSizeable)
        return;
    if (m_configuration.Maximized) {
        // The window is first moved to the top-left of the screen's available area, then
        // maximised.
        if (const QScreen *s = m_window.screen())
            m_window.move(s->availableGeometry().topLeft());
        m_window.setWindowState(m_window.windowState() | Qt::WindowMaximized);
    } else if (m_configuration.MainRect.isValid()) {
        m_window.setGeometry(m_configuration.MainRect);
    }
    for (QSplitter *splitter : std::as_const(m_splitters)) {
        const QRect *rect = splitterSetting(m_configuration, splitter->objectName());
        if (rect && rect->isValid()) {
            // Stored before trying, because applySplitter removes the entry only when the position
            // could be applied.
            m_pendingSplits.insert(splitter, *rect);
            applySplitter(splitter, *rect);
        }
    }
}

// A splitter's rectangle is the one of its bar, in the splitter's own
// coordinates: its left (or top) edge is the size of the first pane.
QRect TMainGeometry::splitterRect(const QSplitter *splitter) const
{
    // A pending splitter reports its saved rectangle, so recording before it was ever laid out
    // keeps the setting instead of an unsettled bar.
    if (m_pendingSplits.contains(splitter))
        return m_pendingSplits.value(splitter);
    // With fewer than two panes there is no bar, and the null rectangle returned fails the isValid
    // check in restore on the next run.
    if (splitter->count() < 2)
        return {};
    return splitter->handle(1)->geometry();
}

void TMainGeometry::applySplitter(QSplitter *splitter, const QRect &rect)
{
    const bool horizontal = splitter->orientation() == Qt::Horizontal;
    const int total = horizontal ? splitter->width() : splitter->height();
    const int first = horizontal ? rect.left() : rect.top();
    const int bar = splitter->handleWidth();
    // Not laid out yet, or too small for the saved position: wait for a size.
    if (!splitter->isVisible() || total < first + bar + 1)
        return;
    m_pendingSplits.remove(splitter);
    splitter->setSizes({first, total - first - bar});
}

void TMainGeometry::record()
{
    if (!m_configuration.MainWindowSizeable)
        return;
    m_configuration.Maximized = m_window.isMaximized();
    // When maximised, the normal geometry is saved so the next unmaximised placement gets the
    // pre-maximise size.
    m_configuration.MainRect = m_window.isMaximized() ? m_window.normalGeometry() : m_window.geometry();
    for (const QSplitter *splitter : std::as_const(m_splitters)) {
        if (QRect *rect = splitterSetting(m_configuration, splitter->objectName()))
            *rect = splitterRect(splitter);
    }
}

bool TMainGeometry::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Resize) {
        auto *splitter = qobject_cast<QSplitter *>(watched);
        if (splitter && m_pendingSplits.contains(splitter))
            applySplitter(splitter, m_pendingSplits.value(splitter));
    }
    // Always false, so the resize still reaches the splitter itself.
    return false;
}

QString TMainGeometry::screenTooSmallMessage()
{
    return QStringLiteral("Tomary ne peut s'exécuter qu'en mode 800x600. Si vous laissez l'écran dans cette "
                          "configuration, l'affichage sera perturbé. Quittez Tomary, puis augmentez la résolution "
                          "de l'écran ou réduisez la mise à l'échelle du bureau dans les réglages d'affichage.");
}

void TMainGeometry::checkScreenSize()
{
    if (const QScreen *s = m_window.screen()) {
        const QSize size = s->size();
        if (TStartup::screenTooSmall(size.width(), size.height()))
            QMessageBox::critical(&m_window, QStringLiteral("Tomary"), screenTooSmallMessage());
    }
}
