/*
 * Gathers the window form's actions whose names begin with "act" into a table keyed by name,
 * collects the menu bar's menus, and builds the list pop-ups from the item strings in popupMenus.
 * Each gathered command starts unavailable. setAvailable records availability and the tool tips,
 * and enable only ever turns on a command marked available. tidyMenus copies each menu and pop-up
 * into a TMenuEntry tree, lets tidyMenu decide which separators and sub-menus stay visible, and
 * writes only those back.
 */
#include "TMainActions.h"

#include "core/TMenuTidy.h"

#include <QCoreApplication>
#include <QAction>
#include <QIcon>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace {

QStringList split(const char16_t *items)
{
    // Splits on single spaces and drops empty parts, so u"a  - b" gives {"a", "-", "b"}.
    return QString::fromUtf16(items).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// Pop-up menu contents: command names, "-" for a separator, ">Caption" opens
// a sub-menu and "<" closes it.
// The captions of the sub-menus, for the language modules.
[[maybe_unused]] const char *const submenuCaptions[] = {QT_TRANSLATE_NOOP("TMainActions", "Sélection")};
// Joined to each pop-up's items by string-literal concatenation. Its leading space keeps it apart
// from the last command. It adds a separator, then a "Sélection" sub-menu with three select
// commands, a separator and the copy command.
#define TOMARY_SELECTION u" - >Sélection actSelectAll actSelectNone actSelectInvert - actSelectCopy <"

const struct
{
    // Becomes the pop-up's object name and its key in m_popups.
    const char16_t *name;
    const char16_t *items;
} popupMenus[] = {
    {u"mnpBook",
     u"actBookAdd actBookImport actBookDelete actBookUpdate actBookDuplicate actBookTransfer actBookPrint - "
     u"actBookLoan actBookLoanTo actBookLoanEdit actBookLoanClose - actBookReserve actBookReserveTo "
     u"actBookCancelReservation" TOMARY_SELECTION},
    {u"mnpAuthor", u"actAuthorAdd actAuthorDelete actAuthorUpdate actAuthorImport" TOMARY_SELECTION},
    {u"mnpBookAuthor",
     u"actAuthorBookDelete actAuthorBookUpdate actAuthorBookDuplicate actAuthorBookTransfer actAuthorBookPrint - "
     u"actAuthorBookLoan actAuthorBookLoanTo actAuthorBookLoanEdit actAuthorBookLoanClose - actAuthorBookReserve "
     u"actAuthorBookReserveTo actAuthorBookCancelReservation" TOMARY_SELECTION},
    {u"mnpLoan", u"actLoanAdd actLoanDelete actLoanUpdate actLoanClose" TOMARY_SELECTION},
    {u"mnpBorrower", u"actBorrowerAdd actBorrowerDelete actBorrowerUpdate - actBorrowerCloseLoans - "
                     u"actBorrowerSendReminder" TOMARY_SELECTION},
    {u"mnpLoanBorrower", u"actBorrowerLoanDelete actBorrowerLoanUpdate actBorrowerLoanClose" TOMARY_SELECTION},
    {u"mnpSearch", u"actSearchSearchBook actSearchUpdate actSearchDuplicate actSearchTransfer actSearchPrint - "
                   u"actSearchLoan actSearchLoanTo actSearchLoanEdit actSearchLoanClose - actSearchReserve "
                   u"actSearchReserveTo actSearchCancelReservation" TOMARY_SELECTION},
};

// A sub-menu of a menu; the commands that carry a sub-menu of their own
// ("Prêter à", "Réserver à") are named and count as commands.
bool isSubmenu(const QAction *a)
{
    // Sub-menus made by buildMenu through addMenu have unnamed menu actions, while the six "…To"
    // commands are named, so those count as commands.
    return a->menu() && a->objectName().isEmpty();
}

// One entry per action, in menu order, with children only for sub-menus, so indices line up with
// menu->actions() in applyEntries.
QList<TMenuEntry> entriesOf(const QMenu *menu)
{
    QList<TMenuEntry> entries;
    for (const QAction *a : menu->actions()) {
        TMenuEntry e;
        e.separator = a->isSeparator();
        e.visible = a->isVisible();
        e.submenu = isSubmenu(a);
        if (e.submenu)
            e.children = entriesOf(a->menu());
        entries << e;
    }
    return entries;
}

void applyEntries(const QMenu *menu, const QList<TMenuEntry> &entries)
{
    const QList<QAction *> actions = menu->actions();
    // Pairs actions and entries by index and stops at the shorter list.
    for (qsizetype i = 0; i < actions.size() && i < entries.size(); ++i) {
        const TMenuEntry &e = entries.at(i);
        // Recurses first, so a sub-menu's children are settled before its own visibility is
        // written.
        if (e.submenu)
            applyEntries(actions.at(i)->menu(), e.children);
        // Only separators and sub-menus are written back; the visibility of commands stays as
        // callers set it.
        if (e.separator || e.submenu)
            actions.at(i)->setVisible(e.visible);
    }
}

void tidy(const QMenu *menu)
{
    QList<TMenuEntry> entries = entriesOf(menu);
    // tidyMenu rewrites the visible flags of the snapshot, and applyEntries then copies them onto
    // the real actions.
    tidyMenu(entries);
    applyEntries(menu, entries);
}

} // namespace

void TMainActions::tidyMenus()
{
    // std::as_const walks the hash without letting it detach into a copy.
    for (const QMenu *menu : std::as_const(m_menus))
        tidy(menu);
    for (const QMenu *menu : std::as_const(m_popups))
        tidy(menu);
}

TMainActions::TMainActions(QMainWindow *window)
    : QObject(window)
    , m_window(window)
{
    // The commands and the menu bar come from the window's form.
    for (QAction *a : window->findChildren<QAction *>()) {
        const QString name = a->objectName();
        // Actions without the "act" prefix, such as the menu bar's own menu actions, are not
        // commands and are skipped.
        if (!name.startsWith(QLatin1String("act")))
            continue;
        // Shortcuts work even while their menu is hidden.
        window->addAction(a);
        m_actions.insert(name, a);
        // Every command starts disabled with the not-available tips until setAvailable(name) is
        // called for it.
        setAvailable(name, false);
    }
    for (QAction *a : window->menuBar()->actions()) {
        // Only menu-bar entries that carry a menu are kept, keyed by the menu's object name.
        if (QMenu *menu = a->menu())
            m_menus.insert(menu->objectName(), menu);
    }
    // The "Prêter à" / "Réserver à" commands only carry their sub-menus.
    for (const QString &name : {QStringLiteral("actBookLoanTo"), QStringLiteral("actAuthorBookLoanTo"),
                                QStringLiteral("actSearchLoanTo"), QStringLiteral("actBookReserveTo"),
                                QStringLiteral("actAuthorBookReserveTo"), QStringLiteral("actSearchReserveTo")}) {
        // Each gets an empty QMenu owned by the window. Because these commands are named,
        // isSubmenu still treats them as commands.
        m_actions.value(name)->setMenu(new QMenu(window));
    }
    for (const auto &p : popupMenus) {
        // Pop-ups have no title and are owned by the window.
        QMenu *m = buildMenu(window, QString(), split(p.items));
        m->setObjectName(QString::fromUtf16(p.name));
        m_popups.insert(m->objectName(), m);
    }
}

void TMainActions::installIconTheme()
{
    // The desktop's theme first; Tango fills what it lacks, or stands in for
    // it when there is none.
    QStringList paths = QIcon::themeSearchPaths();
    QString dataDirs = qEnvironmentVariable("XDG_DATA_DIRS");
    if (dataDirs.isEmpty())
        dataDirs = QStringLiteral("/usr/local/share:/usr/share");
    // Adds the icons folder of each XDG data directory to the search paths, skipping folders
    // already listed. The default list is used when the variable is unset or empty.
    for (const QString &dir : dataDirs.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        const QString icons = dir + QStringLiteral("/icons");
        if (!paths.contains(icons))
            paths << icons;
    }
    QIcon::setThemeSearchPaths(paths);
    QIcon::setFallbackThemeName(QStringLiteral("Tango"));
    // hicolor is treated like no theme at all, so Tango replaces it.
    if (QIcon::themeName().isEmpty() || QIcon::themeName() == QLatin1String("hicolor"))
        QIcon::setThemeName(QStringLiteral("Tango"));
}

QString TMainActions::notAvailableTip()
{
    return QCoreApplication::translate("TMainActions", "Cette commande n'est pas encore disponible dans cette version de Tomary.");
}

QAction *TMainActions::action(const QString &name) const
{
    QAction *a = m_actions.value(name);
    Q_ASSERT_X(a, "TMainActions::action", qPrintable(name));
    return a;
}

void TMainActions::setAvailable(const QString &name, bool available)
{
    QAction *a = m_actions.value(name);
    // Unknown names return before anything is stored, so isAvailable stays false for them.
    if (!a)
        return;
    m_available.insert(name, available);
    a->setEnabled(available);
    // An available command takes its text, with '&' mnemonic markers removed, as its tool tip:
    // "&Ajouter" gives "Ajouter".
    a->setToolTip(available ? a->text().remove(QLatin1Char('&')) : notAvailableTip());
    a->setStatusTip(available ? QString() : notAvailableTip());
}

bool TMainActions::isAvailable(const QString &name) const
{
    // Names never passed to setAvailable read as unavailable.
    return m_available.value(name, false);
}

void TMainActions::enable(const QString &name, bool enabled)
{
    if (QAction *a = m_actions.value(name))
        a->setEnabled(enabled && isAvailable(name));
}

QMenu *TMainActions::buildMenu(QWidget *parent, const QString &title, const QStringList &items)
{
    auto *root = new QMenu(title, parent);
    root->setToolTipsVisible(true);
    // The last menu on the stack receives the items. ">" pushes a new sub-menu; "<" pops, but
    // never the root, so a stray "<" is ignored.
    QList<QMenu *> stack{root};
    for (const QString &item : items) {
        if (item == QLatin1String("-")) {
            stack.last()->addSeparator();
        } else if (item.startsWith(QLatin1Char('>'))) {
            QString caption = item.mid(1);
            // Underscores stand for spaces, since items are split on spaces. The caption is then
            // translated in the "TMainActions" context, where submenuCaptions registers it.
            caption.replace(QLatin1Char('_'), QLatin1Char(' '));
            caption = QCoreApplication::translate("TMainActions", caption.toUtf8().constData());
            QMenu *sub = stack.last()->addMenu(caption);
            sub->setToolTipsVisible(true);
            stack.append(sub);
        } else if (item == QLatin1String("<")) {
            if (stack.size() > 1)
                stack.removeLast();
        } else if (QAction *a = m_actions.value(item)) {
            stack.last()->addAction(a);
        }
    }
    return root;
}
