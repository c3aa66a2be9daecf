/*
 * Runs the Help menu's update commands: it checks for a newer version, opens the web site's pages
 * and can start the program again in upgrade mode. A check runs in the owned TCheckUpdates, whose
 * finished signal leads to show(); show() either offers the newer-version box or reports the
 * message, and always ends by emitting checkDone. The checker takes the current configuration
 * before each check and before each page is opened. Pages go through m_opener, and the upgrade
 * launch through m_launcher when one is set.
 */
#include "TUpdateCommands.h"

#include "core/TConfiguration.h"
#include "core/TDesktopOpener.h"
#include "library/TLibrary.h"
#include "ui/widgets/TCommandWindow.h"
#include "ui/widgets/TMainActions.h"
#include "ui/widgets/TModalRunner.h"
#include "ui/widgets/TSystemOpener.h"

#include <QCoreApplication>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QMessageBox>
#include <QPushButton>
#include <QWidget>

#include <functional>

using namespace Qt::StringLiterals;

// The object is parented to the window's dialog parent, so it goes with that widget. m_opener
// points at the owned system opener until setOpener gives another.
TUpdateCommands::TUpdateCommands(TCommandWindow &window, TLibrary &library)
    : QObject(window.dialogParent())
    , m_window(window)
    , m_library(library)
    , m_systemOpener(std::make_unique<TSystemOpener>())
    , m_opener(m_systemOpener.get())
{
    // Every finished check, quiet or not, is shown through show().
    connect(&m_check, &TCheckUpdates::finished, this, &TUpdateCommands::show);
}

TUpdateCommands::~TUpdateCommands() = default;

void TUpdateCommands::connectCommands()
{
    TMainActions &actions = m_window.actions();
    // A web site made only of spaces counts as none, so all four commands are made unavailable.
    const bool enabled = !m_library.configuration().WebSite.trimmed().isEmpty();
    const struct
    {
        const char16_t *name;
        std::function<void()> run;
    } commands[] = {
        {u"actHelpCheckUpdates", [this] { check(false); }},
        {u"actHelpShowMainPage", [this] { openPage(TCheckUpdates::Page::Home); }},
        {u"actHelpShowSoftwarePage", [this] { openPage(TCheckUpdates::Page::Software); }},
        {u"actHelpShowDonationPage", [this] { openPage(TCheckUpdates::Page::Donation); }},
    };
    // Each action is made available or not, and connected, by its object name.
    for (const auto &c : commands) {
        const QString name = QString::fromUtf16(c.name);
        actions.setAvailable(name, enabled);
        connect(actions.action(name), &QAction::triggered, this, c.run);
    }
}

void TUpdateCommands::check(bool quiet)
{
    // The settings are read again on each check, so a site or option changed since start-up is
    // used.
    m_check.applySettings(m_library.configuration());
    m_check.setLocalVersion(QStringLiteral(TOMARY_VERSION_TEXT));
    // A quiet check that is disabled stops here: no check runs, finished never comes and checkDone
    // is not emitted.
    if (quiet && !m_check.isEnabled())
        return;
    m_check.check(quiet);
}

std::unique_ptr<QMessageBox> TUpdateCommands::newerVersionBox(const QString &text, QWidget *parent, bool offerUpgrade)
{
    auto box = std::make_unique<QMessageBox>(QMessageBox::Information, u"Tomary"_s, text, QMessageBox::NoButton, parent);
    QPushButton *close = box->addButton(QCoreApplication::translate("TUpdateCommands", "Fermer"), QMessageBox::RejectRole);
    QPushButton *visit = box->addButton(QCoreApplication::translate("TUpdateCommands", "Visiter le site"), QMessageBox::AcceptRole);
    // The object names let show() tell which button was clicked without keeping the pointers.
    close->setObjectName(u"btnClose"_s);
    visit->setObjectName(u"btnVisit"_s);
    if (offerUpgrade)
        box->addButton(QCoreApplication::translate("TUpdateCommands", "Mettre à jour"), QMessageBox::ActionRole)->setObjectName(u"btnUpgrade"_s);
    // Enter, Escape and closing the box all count as "Fermer", so no page opens and no upgrade
    // starts.
    box->setDefaultButton(close);
    box->setEscapeButton(close);
    return box;
}

void TUpdateCommands::show(const TCheckUpdates::Result &result)
{
    if (result.outcome == TCheckUpdates::Outcome::Newer) {
        // The upgrade button is offered only when mayUpgrade holds for this result.
        const std::unique_ptr<QMessageBox> box = newerVersionBox(result.message, m_window.dialogParent(), mayUpgrade(result));
        TModalRunner::exec(*box);
        const QString clicked = box->clickedButton() ? box->clickedButton()->objectName() : QString();
        if (clicked == u"btnVisit")
            openPage(TCheckUpdates::Page::Software);
        else if (clicked == u"btnUpgrade")
            launchUpgrade();
    } else if (!result.message.isEmpty()) {
        // Other outcomes are reported only when they carry a message: a failure as a warning,
        // anything else as information.
        if (result.outcome == TCheckUpdates::Outcome::Failed)
            m_library.interaction().warning(result.message);
        else
            m_library.interaction().information(result.message);
    }
    // This is emitted after every shown result, whatever its outcome.
    Q_EMIT checkDone();
}

bool TUpdateCommands::mayUpgrade(const TCheckUpdates::Result &result) const
{
    // The digest must have a size of exactly 32, and the feed's scheme is compared in lower case,
    // so "HTTPS" passes.
    return result.outcome == TCheckUpdates::Outcome::Newer && result.sha256.size() == 32
           && m_check.feedUrl().scheme().toLower() == u"https";
}

// The program starts again in upgrade mode and this one closes (saving as
// Quit does); the new one waits for it to have ended before replacing files.
void TUpdateCommands::launchUpgrade()
{
    const QString program = QCoreApplication::applicationFilePath();
    const QString folder = QCoreApplication::applicationDirPath();
    const QStringList arguments{u"/upgrade"_s};
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The program is this executable itself, started detached with its own folder as working
    // folder and "/upgrade" as its only argument.
    const bool started = m_launcher ? m_launcher(program, arguments, folder)
                                    : QProcess::startDetached(program, arguments, folder);
    QApplication::restoreOverrideCursor();
    // On failure the error names the software and the program's path in native separators, and the
    // window stays open.
    if (!started) {
        m_library.interaction().error(QCoreApplication::translate("TUpdateCommands", "La mise à jour de %1 a été interrompue suite à l'erreur suivante :\n%2").arg(
            m_check.Software(), QCoreApplication::translate("TUpdateCommands", "Le programme %1 n'a pas pu être lancé.").arg(QDir::toNativeSeparators(program))));
        return;
    }
    // Closing the top-level window ends this instance so the new one can replace its files.
    if (QWidget *parent = m_window.dialogParent())
        parent->window()->close();
}

void TUpdateCommands::openPage(TCheckUpdates::Page page)
{
    m_check.applySettings(m_library.configuration());
    const QUrl address = m_check.pageUrl(page);
    // An empty page address or no opener leaves the command without effect.
    if (address.isEmpty() || !m_opener)
        return;
    // repaint() paints at once rather than queuing, so the window is redrawn before the system
    // opener runs.
    if (QWidget *parent = m_window.dialogParent())
        parent->repaint();
    openWithSystem(*m_opener, m_library.interaction(), address.toString());
}
