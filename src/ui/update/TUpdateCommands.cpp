#include "TUpdateCommands.h"

#include "core/TConfiguration.h"
#include "core/TDesktopOpener.h"
#include "library/TLibrary.h"
#include "ui/widgets/TCommandWindow.h"
#include "ui/widgets/TMainActions.h"
#include "ui/widgets/TModalRunner.h"
#include "ui/widgets/TSystemOpener.h"

#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QWidget>

#include <functional>

using namespace Qt::StringLiterals;

TUpdateCommands::TUpdateCommands(TCommandWindow &window, TLibrary &library)
    : QObject(window.dialogParent())
    , m_window(window)
    , m_library(library)
    , m_systemOpener(std::make_unique<TSystemOpener>())
    , m_opener(m_systemOpener.get())
{
    connect(&m_check, &TCheckUpdates::finished, this, &TUpdateCommands::show);
}

TUpdateCommands::~TUpdateCommands() = default;

void TUpdateCommands::connectCommands()
{
    TMainActions &actions = m_window.actions();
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
    for (const auto &c : commands) {
        const QString name = QString::fromUtf16(c.name);
        actions.setAvailable(name, enabled);
        connect(actions.action(name), &QAction::triggered, this, c.run);
    }
}

void TUpdateCommands::check(bool quiet)
{
    m_check.applySettings(m_library.configuration());
    m_check.setLocalVersion(QStringLiteral(TOMARY_VERSION_TEXT));
    if (quiet && !m_check.isEnabled())
        return;
    m_check.check(quiet);
}

std::unique_ptr<QMessageBox> TUpdateCommands::newerVersionBox(const QString &text, QWidget *parent)
{
    auto box = std::make_unique<QMessageBox>(QMessageBox::Information, u"Tomary"_s, text, QMessageBox::NoButton, parent);
    QPushButton *close = box->addButton(u"Fermer"_s, QMessageBox::RejectRole);
    QPushButton *visit = box->addButton(u"Visiter le site"_s, QMessageBox::AcceptRole);
    close->setObjectName(u"btnClose"_s);
    visit->setObjectName(u"btnVisit"_s);
    box->setDefaultButton(close);
    box->setEscapeButton(close);
    return box;
}

void TUpdateCommands::show(const TCheckUpdates::Result &result)
{
    if (result.outcome == TCheckUpdates::Outcome::Newer) {
        const std::unique_ptr<QMessageBox> box = newerVersionBox(result.message, m_window.dialogParent());
        TModalRunner::exec(*box);
        if (box->clickedButton() && box->clickedButton()->objectName() == u"btnVisit")
            openPage(TCheckUpdates::Page::Software);
    } else if (!result.message.isEmpty()) {
        if (result.outcome == TCheckUpdates::Outcome::Failed)
            m_library.interaction().warning(result.message);
        else
            m_library.interaction().information(result.message);
    }
    Q_EMIT checkDone();
}

void TUpdateCommands::openPage(TCheckUpdates::Page page)
{
    m_check.applySettings(m_library.configuration());
    const QUrl address = m_check.pageUrl(page);
    if (address.isEmpty() || !m_opener)
        return;
    if (QWidget *parent = m_window.dialogParent())
        parent->repaint();
    openWithSystem(*m_opener, m_library.interaction(), address.toString());
}
