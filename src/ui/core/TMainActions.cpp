/*
 * Builds every command of the main window as a named QAction from a static table, gives the
 * commands their shortcuts and icons, and assembles the menu bar and the pop-up menus from
 * blank-separated item strings. Each action is added to the window and starts unavailable.
 * setAvailable records availability apart from the enabled state, so enable() cannot turn on a
 * command that is not available. Built menus are kept by name in m_menus (bar, filled by
 * buildMenuBar) and m_popups (filled by the constructor). tidyMenus reads each one into TMenuEntry
 * lists, lets tidyMenu adjust them, and writes back the visibility of separators and sub-menus.
 */
#include "TMainActions.h"

#include "core/TMenuTidy.h"

#include <QAction>
#include <QIcon>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

namespace {

// One row of the command table: the object name, which is also the key in m_actions and in the
// menu item strings, the caption with its & mnemonic, and the shortcut.
struct Command
{
    const char16_t *name;
    const char16_t *caption;
    // Written in QKeySequence portable text, such as "Shift+F3". The constructor sets no shortcut
    // when this is empty.
    const char16_t *shortcut;
};

// Name, caption, shortcut of every command.
const Command commands[] = {
    {u"actFileNew", u"&Nouveau", u""},
    {u"actFileOpen", u"&Ouvrir...", u"F3"},
    {u"actFileMerge", u"&Fusionner...", u""},
    {u"actFileBackup", u"S&auvegarder...", u""},
    {u"actFileRecentBase1", u"1", u""},
    {u"actFileRecentBase2", u"2", u""},
    {u"actFileRecentBase3", u"3", u""},
    {u"actFileRecentBase4", u"4", u""},
    {u"actFileRecentBase5", u"5", u""},
    {u"actFileRecentManage", u"&Gérer les bases récentes...", u"Shift+F3"},
    {u"actFileSave", u"&Enregistrer", u"F2"},
    {u"actFileSaveAs", u"Enregistrer &sous...", u""},
    {u"actFileImportBookDatabase", u"&Livres...", u""},
    {u"actFileImportAuthorDatabase", u"&Auteurs...", u""},
    {u"actFileImportLoanDatabase", u"&Prêts...", u""},
    {u"actFileImportBorrowerDatabase", u"&Emprunteurs...", u""},
    {u"actFileExportBookDatabase", u"&Livres...", u""},
    {u"actFileExportBookSelection", u"&Sélection de livres...", u""},
    {u"actFileExportAuthorDatabase", u"&Auteurs...", u""},
    {u"actFileExportLoanDatabase", u"&Prêts...", u""},
    {u"actFileExportBorrowerDatabase", u"&Emprunteurs...", u""},
    {u"actFilePrintBook", u"&Livres...", u""},
    {u"actFilePrintBookSelection", u"&Sélection de livres...", u""},
    {u"actFilePrintAuthor", u"&Auteurs...", u""},
    {u"actFilePrintLoan", u"&Prêts...", u""},
    {u"actFilePrintBorrower", u"&Emprunteurs...", u""},
    {u"actFilePrintDatabase", u"Imprimer...", u""},
    {u"actFileInformations", u"Info&rmations...", u"F9"},
    {u"actFileLockDatabases", u"&Verrouiller...", u"Ctrl+L"},
    {u"actFileUnlockDatabases", u"&Déverrouiller...", u"Ctrl+U"},
    {u"actFileQuitWithoutSaving", u"Q&uitter sans sauver", u"Ctrl+W"},
    {u"actFileQuit", u"&Quitter", u"Ctrl+Q"},

    {u"actBookAdd", u"&Ajouter...", u"F4"},
    {u"actBookImport", u"Importer...", u"F5"},
    {u"actBookDelete", u"&Enlever", u""},
    {u"actBookUpdate", u"&Modifier...", u""},
    {u"actBookDuplicate", u"&Dupliquer...", u""},
    {u"actBookTransfer", u"Tra&nsférer...", u""},
    {u"actBookPrint", u"Imp&rimer...", u""},
    {u"actBookPictureShowBadLinks", u"&Voir les liens invalides", u""},
    {u"actBookPictureRepairBadLinks", u"&Réparer les liens invalides...", u""},
    {u"actBookPictureDeleteBadLinks", u"Supprimer les liens &invalides...", u""},
    {u"actBookPictureDeleteAllLinks", u"&Supprimer tous les liens...", u""},
    {u"actBookLoan", u"&Prêter...", u""},
    {u"actBookLoanTo", u"Prêter à", u""},
    {u"actBookLoanEdit", u"M&odifier le prêt...", u""},
    {u"actBookLoanClose", u"&Clôturer le prêt", u""},
    {u"actBookReserve", u"Ré&server...", u""},
    {u"actBookReserveTo", u"Réserver à", u""},
    {u"actBookCancelReservation", u"Ann&uler la réservation", u""},
    {u"actBookDeleteAll", u"Effacer &tout", u""},

    {u"actAuthorBookDelete", u"&Enlever", u""},
    {u"actAuthorBookUpdate", u"&Modifier...", u""},
    {u"actAuthorBookDuplicate", u"&Dupliquer...", u""},
    {u"actAuthorBookTransfer", u"Tra&nsférer...", u""},
    {u"actAuthorBookPrint", u"Imp&rimer...", u""},
    {u"actAuthorBookLoan", u"&Prêter...", u""},
    {u"actAuthorBookLoanTo", u"Prêter à", u""},
    {u"actAuthorBookLoanEdit", u"M&odifier le prêt...", u""},
    {u"actAuthorBookLoanClose", u"&Clôturer le prêt", u""},
    {u"actAuthorBookReserve", u"Ré&server...", u""},
    {u"actAuthorBookReserveTo", u"Réserver à", u""},
    {u"actAuthorBookCancelReservation", u"Ann&uler la réservation", u""},

    {u"actAuthorAdd", u"&Ajouter...", u""},
    {u"actAuthorDelete", u"&Enlever", u""},
    {u"actAuthorUpdate", u"&Modifier...", u""},
    {u"actAuthorPictureShowBadLinks", u"&Voir les liens invalides", u""},
    {u"actAuthorPictureRepairBadLinks", u"&Réparer les liens invalides...", u""},
    {u"actAuthorPictureDeleteBadLinks", u"Supprimer les liens &invalides...", u""},
    {u"actAuthorPictureDeleteAllLinks", u"&Supprimer tous les liens...", u""},
    {u"actAuthorCreateDatabase", u"&Remplir", u""},
    {u"actAuthorPurgeDatabase", u"&Purger", u""},
    {u"actAuthorImport", u"Imp&orter...", u""},
    {u"actAuthorDeleteAll", u"Effacer &tout", u""},

    {u"actLoanAdd", u"&Ajouter...", u""},
    {u"actLoanDelete", u"&Enlever", u""},
    {u"actLoanUpdate", u"&Modifier...", u""},
    {u"actLoanClose", u"&Clôturer", u""},
    {u"actLoanSendReminders", u"E&nvoyer les courriels de relance", u""},
    {u"actLoanDeleteAll", u"Effacer &tout", u""},

    {u"actBorrowerLoanDelete", u"&Enlever", u""},
    {u"actBorrowerLoanUpdate", u"&Modifier...", u""},
    {u"actBorrowerLoanClose", u"&Clôturer", u""},

    {u"actBorrowerAdd", u"&Ajouter...", u""},
    {u"actBorrowerDelete", u"&Enlever", u""},
    {u"actBorrowerUpdate", u"&Modifier...", u""},
    {u"actBorrowerCloseLoans", u"&Clôturer le prêt", u""},
    {u"actBorrowerSendReminder", u"E&nvoyer un courriel de relance", u""},
    {u"actBorrowerDeleteAll", u"Effacer &tout", u""},

    {u"actSearchSearchBook", u"&Rechercher un livre...", u"F8"},
    {u"actSearchUpdate", u"&Modifier...", u""},
    {u"actSearchDuplicate", u"&Dupliquer...", u""},
    {u"actSearchTransfer", u"Tra&nsférer...", u""},
    {u"actSearchPrint", u"&Imprimer...", u""},
    {u"actSearchLoan", u"&Prêter...", u""},
    {u"actSearchLoanTo", u"Prêter à", u""},
    {u"actSearchLoanEdit", u"M&odifier le prêt...", u""},
    {u"actSearchLoanClose", u"&Clôturer le prêt", u""},
    {u"actSearchReserve", u"Ré&server...", u""},
    {u"actSearchReserveTo", u"Réserver à", u""},
    {u"actSearchCancelReservation", u"&Annuler la réservation", u""},
    {u"actSearchDeleteAll", u"Effacer &tout", u""},

    {u"actMiscellaneousReplace", u"&Remplacer...", u"F6"},
    {u"actMiscellaneousManagePriceCode", u"&Gérer les codes de prix...", u""},
    {u"actMiscellaneousApplyPriceCode", u"&Appliquer les codes de prix", u""},
    {u"actMiscellaneousResetDimensions", u"Ré&tablir les dimensions...", u""},
    {u"actMiscellaneousOptions", u"&Options...", u"F7"},

    {u"actHelpHelp", u"&Aide", u"F1"},
    {u"actHelpShowMainPage", u"V&oir le site web", u""},
    {u"actHelpShowSoftwarePage", u"Vo&ir la page sur Tomary", u""},
    {u"actHelpShowDonationPage", u"&Faire un don", u""},
    {u"actHelpCheckUpdates", u"&Vérifier les mises à jour", u""},
    {u"actHelpAbout", u"A &propos...", u""},

    {u"actSelectAll", u"Tout sélectionner", u""},
    {u"actSelectNone", u"Supprimer la sélection", u""},
    {u"actSelectInvert", u"Inverser la sélection", u""},
    {u"actSelectCopy", u"Copier la sélection", u""},
};

// Icons of the commands, by freedesktop name: the Tango set (public domain,
// Debian package tango-icon-theme) unless the desktop's own theme has them.
const struct
{
    // A command name from the table above. A name with no matching action is skipped by the
    // constructor.
    const char16_t *action;
    const char16_t *icon;
} commandIcons[] = {
    {u"actFileNew", u"document-new"},
    {u"actFileOpen", u"document-open"},
    {u"actFileSave", u"document-save"},
    {u"actFileSaveAs", u"document-save-as"},
    {u"actFilePrintDatabase", u"document-print"},
    {u"actFileInformations", u"dialog-information"},
    {u"actFileLockDatabases", u"system-lock-screen"},
    {u"actFileQuit", u"system-log-out"},
    {u"actFileQuitWithoutSaving", u"process-stop"},
    {u"actBookAdd", u"list-add"},
    {u"actBookImport", u"go-down"},
    {u"actBookDelete", u"edit-delete"},
    {u"actBookUpdate", u"document-properties"},
    {u"actAuthorAdd", u"address-book-new"},
    {u"actAuthorDelete", u"edit-delete"},
    {u"actAuthorUpdate", u"document-properties"},
    {u"actLoanAdd", u"appointment-new"},
    {u"actLoanDelete", u"edit-delete"},
    {u"actLoanUpdate", u"document-properties"},
    {u"actLoanSendReminders", u"mail-send-receive"},
    {u"actBorrowerAdd", u"contact-new"},
    {u"actBorrowerDelete", u"edit-delete"},
    {u"actBorrowerUpdate", u"document-properties"},
    {u"actBorrowerSendReminder", u"mail-forward"},
    {u"actSearchSearchBook", u"system-search"},
    {u"actSearchUpdate", u"document-properties"},
    {u"actMiscellaneousReplace", u"edit-find-replace"},
    {u"actMiscellaneousOptions", u"preferences-system"},
    {u"actHelpHelp", u"help-browser"},
    {u"actHelpCheckUpdates", u"view-refresh"},
    {u"actSelectAll", u"edit-select-all"},
    {u"actSelectCopy", u"edit-copy"},
};

// Splits a menu item string on single blanks and drops empty parts, so doubled blanks where
// literals are joined do no harm. For example, "a - >X b <" gives the five items a, -, >X, b, <.
QStringList split(const char16_t *items)
{
    return QString::fromUtf16(items).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// Menu contents: command names, "-" for a separator, ">Caption" opens a
// sub-menu (underscores stand for blanks) and "<" closes it.
const struct
{
    // The object name of the built menu and its key in m_menus. The title carries the mnemonic
    // shown in the bar.
    const char16_t *name;
    const char16_t *title;
    const char16_t *items;
} menuBarMenus[] = {
    {u"mnuFile", u"Fi&chier",
     u"actFileNew actFileOpen actFileMerge - actFileBackup >&Bases_récentes actFileRecentBase1 actFileRecentBase2 "
     u"actFileRecentBase3 actFileRecentBase4 actFileRecentBase5 - actFileRecentManage < - actFileSave actFileSaveAs - "
     u">&Importer actFileImportBookDatabase actFileImportAuthorDatabase actFileImportLoanDatabase "
     u"actFileImportBorrowerDatabase < >E&xporter actFileExportBookDatabase actFileExportBookSelection - "
     u"actFileExportAuthorDatabase actFileExportLoanDatabase actFileExportBorrowerDatabase < - >I&mprimer "
     u"actFilePrintBook actFilePrintBookSelection - actFilePrintAuthor actFilePrintLoan actFilePrintBorrower < - "
     u"actFileInformations actFileLockDatabases actFileUnlockDatabases - actFileQuitWithoutSaving actFileQuit"},
    {u"mnuBook", u"L&ivre",
     u"actBookAdd actBookImport actBookDelete actBookUpdate actBookDuplicate actBookTransfer actBookPrint - "
     u">&Images actBookPictureShowBadLinks actBookPictureRepairBadLinks actBookPictureDeleteBadLinks - "
     u"actBookPictureDeleteAllLinks < - actBookLoan actBookLoanEdit actBookLoanClose - actBookReserve "
     u"actBookCancelReservation - actBookDeleteAll"},
    {u"mnuAuthor", u"A&uteur",
     u"actAuthorAdd actAuthorDelete actAuthorUpdate - >&Images actAuthorPictureShowBadLinks "
     u"actAuthorPictureRepairBadLinks actAuthorPictureDeleteBadLinks - actAuthorPictureDeleteAllLinks < - "
     u"actAuthorCreateDatabase actAuthorPurgeDatabase - actAuthorImport - actAuthorDeleteAll"},
    {u"mnuLoan", u"&Prêt",
     u"actLoanAdd actLoanDelete actLoanUpdate actLoanClose - actLoanSendReminders - actLoanDeleteAll"},
    {u"mnuBorrower", u"&Emprunteur",
     u"actBorrowerAdd actBorrowerDelete actBorrowerUpdate - actBorrowerCloseLoans - actBorrowerSendReminder - "
     u"actBorrowerDeleteAll"},
    {u"mnuSearch", u"&Recherche",
     u"actSearchSearchBook - actSearchUpdate actSearchDuplicate actSearchPrint - actSearchLoan actSearchLoanEdit "
     u"actSearchLoanClose - actSearchReserve actSearchCancelReservation - actSearchDeleteAll"},
    {u"mnuMiscellaneous", u"&Divers",
     u"actMiscellaneousReplace - actMiscellaneousManagePriceCode actMiscellaneousApplyPriceCode - "
     u"actMiscellaneousResetDimensions - actMiscellaneousOptions"},
    {u"mnuHelp", u"&Aide",
     u"actHelpHelp - actHelpShowMainPage actHelpShowSoftwarePage actHelpShowDonationPage - actHelpCheckUpdates - "
     u"actHelpAbout"},
};

// Appended to each pop-up string by literal concatenation. Its leading blank keeps it apart from
// the last command, and it adds a separator and a closed "Sélection" sub-menu.
#define TOMARY_SELECTION u" - >Sélection actSelectAll actSelectNone actSelectInvert - actSelectCopy <"

// Pop-up menus have no title and are keyed only by their object name.
const struct
{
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
    // Sub-menus opened by ">" in buildMenu get no object name. The "Prêter à" and "Réserver à"
    // actions are named and carry a menu. Testing for both a menu and an empty name keeps those
    // named commands from being walked into as sub-menus.
    return a->menu() && a->objectName().isEmpty();
}

// Records every entry in menu order, commands included, so tidyMenu sees their visibility
// alongside the separators. Only real sub-menus get their children recorded, recursively.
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

// Walks actions and entries by index up to the shorter list, so entries must keep the order
// entriesOf produced. Inner sub-menus are applied before the sub-menu's own visibility is set.
// Commands are never shown or hidden here; only separators and sub-menus take the visible flag
// from the entries.
void applyEntries(const QMenu *menu, const QList<TMenuEntry> &entries)
{
    const QList<QAction *> actions = menu->actions();
    for (qsizetype i = 0; i < actions.size() && i < entries.size(); ++i) {
        const TMenuEntry &e = entries.at(i);
        if (e.submenu)
            applyEntries(actions.at(i)->menu(), e.children);
        if (e.separator || e.submenu)
            actions.at(i)->setVisible(e.visible);
    }
}

// Reads the menu's current state, lets tidyMenu change the visible flags, then writes back what
// changed for separators and sub-menus.
void tidy(const QMenu *menu)
{
    QList<TMenuEntry> entries = entriesOf(menu);
    tidyMenu(entries);
    applyEntries(menu, entries);
}

} // namespace

// Tidies both the menu bar's menus and the pop-ups. Bar menus exist only once buildMenuBar has
// run.
void TMainActions::tidyMenus()
{
    for (const QMenu *menu : std::as_const(m_menus))
        tidy(menu);
    for (const QMenu *menu : std::as_const(m_popups))
        tidy(menu);
}

// Parented to the window, so this object goes with it. The window also owns every action and the
// sub-menus created here.
TMainActions::TMainActions(QWidget *window)
    : QObject(window)
    , m_window(window)
{
    for (const Command &c : commands) {
        auto *a = new QAction(QString::fromUtf16(c.caption), window);
        const QString name = QString::fromUtf16(c.name);
        a->setObjectName(name);
        const QString shortcut = QString::fromUtf16(c.shortcut);
        if (!shortcut.isEmpty())
            a->setShortcut(QKeySequence(shortcut, QKeySequence::PortableText));
        // An action added to the window keeps its shortcut working within the window when no menu
        // holding it is open.
        window->addAction(a);
        m_actions.insert(name, a);
        // Must follow the insert: setAvailable looks the name up in m_actions and does nothing for
        // an unknown one. Every command therefore starts disabled, with the not-available tips.
        setAvailable(name, false);
    }
    // The theme search paths and names are set before any icon is looked up, since
    // QIcon::fromTheme resolves against them.
    installIconTheme();
    for (const auto &entry : commandIcons) {
        if (QAction *a = m_actions.value(QString::fromUtf16(entry.action)))
            a->setIcon(QIcon::fromTheme(QString::fromUtf16(entry.icon)));
    }
    // The "Prêter à" / "Réserver à" commands only carry their sub-menus.
    for (const QString &name : {QStringLiteral("actBookLoanTo"), QStringLiteral("actAuthorBookLoanTo"),
                                QStringLiteral("actSearchLoanTo"), QStringLiteral("actBookReserveTo"),
                                QStringLiteral("actAuthorBookReserveTo"), QStringLiteral("actSearchReserveTo")}) {
        // Each of these gets an empty menu parented to the window. A named action with a menu is
        // what isSubmenu treats as a command rather than a sub-menu to tidy.
        m_actions.value(name)->setMenu(new QMenu(window));
    }
    for (const auto &p : popupMenus) {
        // Built after the actions exist, because buildMenu silently skips any name not yet in
        // m_actions.
        QMenu *m = buildMenu(window, QString(), split(p.items));
        m->setObjectName(QString::fromUtf16(p.name));
        m_popups.insert(m->objectName(), m);
    }
}

// Keeps Qt's own search paths and adds an "icons" folder for each XDG data directory not already
// listed. For example, XDG_DATA_DIRS "/opt/share::/usr/share" adds "/opt/share/icons" and
// "/usr/share/icons". When the variable is unset, the freedesktop default directories are used.
void TMainActions::installIconTheme()
{
    // The desktop's theme first; Tango fills what it lacks, or stands in for
    // it when there is none.
    QStringList paths = QIcon::themeSearchPaths();
    QString dataDirs = qEnvironmentVariable("XDG_DATA_DIRS");
    if (dataDirs.isEmpty())
        dataDirs = QStringLiteral("/usr/local/share:/usr/share");
    for (const QString &dir : dataDirs.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        const QString icons = dir + QStringLiteral("/icons");
        if (!paths.contains(icons))
            paths << icons;
    }
    QIcon::setThemeSearchPaths(paths);
    QIcon::setFallbackThemeName(QStringLiteral("Tango"));
    // No theme or the bare "hicolor" base theme means no desktop theme to speak of, so Tango
    // becomes the main theme and not just the fallback.
    if (QIcon::themeName().isEmpty() || QIcon::themeName() == QLatin1String("hicolor"))
        QIcon::setThemeName(QStringLiteral("Tango"));
}

// Shown as both tool tip and status tip of every command that is not available.
QString TMainActions::notAvailableTip()
{
    return QStringLiteral("Cette commande n'est pas encore disponible dans cette version de Tomary.");
}

QAction *TMainActions::action(const QString &name) const
{
    // An unknown name returns null. In debug builds the assertion stops with the missing name as
    // its message.
    QAction *a = m_actions.value(name);
    Q_ASSERT_X(a, "TMainActions::action", qPrintable(name));
    return a;
}

// Unknown names are ignored. The flag is stored apart from QAction's enabled state so enable() can
// check it later. An available command's tool tip is its caption without mnemonics, so
// "&Ouvrir..." gives "Ouvrir...". An unavailable one gets the fixed tip and status tip instead.
void TMainActions::setAvailable(const QString &name, bool available)
{
    QAction *a = m_actions.value(name);
    if (!a)
        return;
    m_available.insert(name, available);
    a->setEnabled(available);
    a->setToolTip(available ? a->text().remove(QLatin1Char('&')) : notAvailableTip());
    // Clearing the status tip when available keeps the not-available text from lingering in the
    // status bar.
    a->setStatusTip(available ? QString() : notAvailableTip());
}

// A name never passed to setAvailable, or unknown, counts as unavailable.
bool TMainActions::isAvailable(const QString &name) const
{
    return m_available.value(name, false);
}

// Turns the action on only when both asked and available. enable(name, true) on an unavailable
// command leaves it disabled. Tips are untouched, and unknown names are ignored.
void TMainActions::enable(const QString &name, bool enabled)
{
    if (QAction *a = m_actions.value(name))
        a->setEnabled(enabled && isAvailable(name));
}

// Keeps a stack of open menus whose last element receives each item. "-" adds a separator there,
// ">Caption" opens a sub-menu with underscores turned into blanks, and "<" closes the innermost.
// The root is never popped, so a stray "<" does nothing. For example, "actFileBackup
// >&Bases_récentes actFileRecentBase1 <" puts Backup in the root, then "&Bases récentes" holding
// RecentBase1, then returns to the root.
QMenu *TMainActions::buildMenu(QWidget *parent, const QString &title, const QStringList &items)
{
    auto *root = new QMenu(title, parent);
    // Tool tips are shown in menus so an unavailable command's not-available tip appears on hover.
    root->setToolTipsVisible(true);
    QList<QMenu *> stack{root};
    for (const QString &item : items) {
        if (item == QLatin1String("-")) {
            stack.last()->addSeparator();
        } else if (item.startsWith(QLatin1Char('>'))) {
            QString caption = item.mid(1);
            caption.replace(QLatin1Char('_'), QLatin1Char(' '));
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

// Adds the menus to the bar in table order, each parented to the bar and keyed by its object name
// for tidyMenus.
void TMainActions::buildMenuBar(QMenuBar *bar)
{
    for (const auto &m : menuBarMenus) {
        QMenu *menu = buildMenu(bar, QString::fromUtf16(m.title), split(m.items));
        menu->setObjectName(QString::fromUtf16(m.name));
        bar->addMenu(menu);
        m_menus.insert(menu->objectName(), menu);
    }
}
