#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>

class QAction;
class QMenu;
class QMainWindow;
class QWidget;

// Every command of the main window as a named QAction (object name =
// command name; the actions and the menu bar are those of the window's
// form), and the pop-up menus of the lists. A command whose work is not
// available in this version stays disabled with a tool tip saying so; it
// never pretends to run.
class TMainActions : public QObject
{
    Q_OBJECT
public:
    explicit TMainActions(QMainWindow *window);

    QAction *action(const QString &name) const;
    QList<QAction *> all() const { return m_actions.values(); }

    // The menus of the menu bar: mnuFile, mnuBook, mnuAuthor, mnuLoan,
    // mnuBorrower, mnuSearch, mnuMiscellaneous, mnuHelp.
    QMenu *menu(const QString &name) const { return m_menus.value(name); }
    // Pop-up menus of the lists: mnpBook, mnpAuthor, mnpBookAuthor, mnpLoan,
    // mnpBorrower, mnpLoanBorrower, mnpSearch.
    QMenu *popup(const QString &name) const { return m_popups.value(name); }

    // Marks a command as carried out by this version (connected by the caller).
    void setAvailable(const QString &name, bool available = true);
    bool isAvailable(const QString &name) const;
    // Enables a command when it is available and `enabled` holds.
    void enable(const QString &name, bool enabled);

    static QString notAvailableTip();
    // Icons come from the desktop's theme, else from the Tango set.
    static void installIconTheme();

    // Hides the separators and sub-menus of every menu and pop-up that no
    // longer separate or hold a visible command.
    void tidyMenus();

private:
    QMenu *buildMenu(QWidget *parent, const QString &title, const QStringList &items);

    QMainWindow *m_window;
    QHash<QString, QAction *> m_actions;
    QHash<QString, QMenu *> m_menus;
    QHash<QString, QMenu *> m_popups;
    QHash<QString, bool> m_available;
};
