#pragma once

#include "core/TDisplayStyle.h"
#include "core/TPictureDownload.h"

#include <QStringList>

#include <functional>
#include <memory>

class TConfiguration;
class TDesktopOpener;
class TUserInteraction;

// What the link, picture and keyword frames need from their owner: the
// settings, the person (questions, file choices), the desktop (opening a
// link), the keywords in use and the colours of the list they belong to.
// Without an interaction or an opener given, message boxes and the desktop's
// own opener serve (the read-only detail panels).
class TMediaServices
{
public:
    explicit TMediaServices(const TConfiguration &config, TUserInteraction *interaction = nullptr,
                            TDesktopOpener *opener = nullptr);
    ~TMediaServices();
    TMediaServices(const TMediaServices &) = delete;
    TMediaServices &operator=(const TMediaServices &) = delete;

    const TConfiguration &configuration() const { return m_config; }
    TUserInteraction &interaction() const { return *m_interaction; }
    TDesktopOpener &opener() const { return *m_opener; }

    // The owner's view code (0 books, 1 authors, 4 books of an author, 9
    // search results): the colours of the link and keyword dialogs.
    int viewCode = 0;
    // The view code of the main window's active tab: the colours of the
    // picture chooser and of the download dialog.
    std::function<int()> activeTabViewCode;
    // Every keyword used by the books (the keyword chooser's list).
    std::function<QStringList()> keywordsInUse;
    // The download's limits (tests shorten the timeout).
    TPictureDownload::Limits downloadLimits;

    int activeViewCode() const { return activeTabViewCode ? activeTabViewCode() : viewCode; }

private:
    const TConfiguration &m_config;
    std::unique_ptr<TUserInteraction> m_ownInteraction;
    std::unique_ptr<TDesktopOpener> m_ownOpener;
    TUserInteraction *m_interaction;
    TDesktopOpener *m_opener;
};
