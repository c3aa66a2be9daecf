#pragma once

#include <QStringList>

class TSecretStore;

// tomary-cli lookup: a book looked up in the online catalogue.
namespace TCliLookupCommands {
int lookup(const QStringList &arguments);
// The same, the catalogue keys asked of secretStore (not owned) in place of
// the desktop keyring; what runs the command in-process gives its own.
int lookupWith(const QStringList &arguments, TSecretStore *secretStore);
} // namespace TCliLookupCommands
