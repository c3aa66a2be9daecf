#pragma once

#include "update/TCheckUpdates.h"

#include <QObject>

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

    // The newer-version box: "Fermer" and "Visiter le site".
    static std::unique_ptr<QMessageBox> newerVersionBox(const QString &text, QWidget *parent);

Q_SIGNALS:
    // A check's result has been shown (or, quiet, found nothing to show).
    void checkDone();

private:
    void show(const TCheckUpdates::Result &result);
    void openPage(TCheckUpdates::Page page);

    TCommandWindow &m_window;
    TLibrary &m_library;
    TCheckUpdates m_check;
    std::unique_ptr<TDesktopOpener> m_systemOpener;
    TDesktopOpener *m_opener = nullptr;
};
