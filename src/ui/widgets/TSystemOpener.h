#pragma once

#include "core/TDesktopOpener.h"

#include <QUrl>

#include <functional>
#include <optional>

// Opens files, folders and web addresses with the desktop's applications
// (QDesktopServices, which goes through xdg-open on Linux desktops).
//
// Before opening a file it asks the desktop which application opens its type
// (xdg-mime), so that "no application" can be told apart from other
// failures; where the desktop cannot say, the file is simply handed over.
// Paths are taken as they are: callers pass absolute ones.
class TSystemOpener : public TDesktopOpener
{
public:
    // Which application opens a MIME type: its name, an empty text when
    // none does, nothing when the desktop cannot tell.
    using DefaultApplication = std::function<std::optional<QString>(const QString &mimeType)>;

    // By default the desktop is asked through xdg-mime; tests give their own.
    explicit TSystemOpener(DefaultApplication defaultApplication = {});

    Result open(const QString &fileOrAddress) override;

    // The address a text names: a web or mail address as written ("www."
    // addresses get "http://"), anything else a local file.
    static QUrl urlOf(const QString &fileOrAddress);
    static std::optional<QString> askXdgMime(const QString &mimeType);

private:
    DefaultApplication m_defaultApplication;
};
