#pragma once

#include <QStringList>

// The update side of tomary-cli.
namespace TCliUpdateCommands {
// update --check [--site ADRESSE] [--config FICHIER.ini]: asks the web site
// (the WebSite setting of the user's configuration, or ADRESSE) for its
// latest version and prints "local<TAB>version" and "site<TAB>version", then
// the message the desktop program would show. Exit code 0: this version is
// the latest or newer than the site's; 1: a newer version is published;
// 2: wrong arguments; 3: the check failed (no site, no network, the feed
// not fetched or naming no version).
int update(const QStringList &arguments);
} // namespace TCliUpdateCommands
