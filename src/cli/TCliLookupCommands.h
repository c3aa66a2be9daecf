#pragma once

#include <QStringList>

// tomary-cli lookup: a book looked up in the online catalogue.
namespace TCliLookupCommands {
int lookup(const QStringList &arguments);
} // namespace TCliLookupCommands
