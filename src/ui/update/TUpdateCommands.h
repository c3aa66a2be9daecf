#pragma once

#include "update/TCheckUpdates.h"

#include <QObject>
#include <QStringList>

#include <functional>

#include <memory>

class QMessageBox;
class TCommandWindow;
class TDesktopOpener;
class TLibrary;

// The update commands of the Help menu: check for a newer version (also the
// quiet check a little after start-up) and open the web site's home,
// program and donation pages. With no web site in the settings they stay
// disabled and the quiet check does nothing.
class TUpdateCommands : public QObject
{
    Q_OBJECT
public:
    TUpdateCommands(TCommandWindow &window, TLibrary &library);
    ~TUpdateCommands() override;

    void connectCommands();
    // quiet: the start-up check, which tells only of a newer version.
    void check(bool quiet);
    TCheckUpdates &checker() { return m_check; }
    // Where the pages open; tests give theirs (kept by the caller).
    void setOpener(TDesktopOpener *opener) { m_opener = opener; }

    // The newer-version box: "Fermer", "Visiter le site" and, when the
    // upgrade may run, "Mettre à jour".
    static std::unique_ptr<QMessageBox> newerVersionBox(const QString &text, QWidget *parent,
                                                        bool offerUpgrade = false);
    // Whether a newer version may be installed from here: the feed gave its
    // archive's digest and the site is an https one.
    bool mayUpgrade(const TCheckUpdates::Result &result) const;

    // Starts the program in upgrade mode; tests give their own. True when started.
    using Launcher = std::function<bool(const QString &program, const QStringList &arguments, const QString &folder)>;
    void setLauncher(Launcher launcher) { m_launcher = std::move(launcher); }

Q_SIGNALS:
    // A check's result has been shown (or, quiet, found nothing to show).
    void checkDone();

private:
    void show(const TCheckUpdates::Result &result);
    void openPage(TCheckUpdates::Page page);
    void launchUpgrade();

    TCommandWindow &m_window;
    TLibrary &m_library;
    TCheckUpdates m_check;
    std::unique_ptr<TDesktopOpener> m_systemOpener;
    TDesktopOpener *m_opener = nullptr;
    Launcher m_launcher;
};
