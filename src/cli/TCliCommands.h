#pragma once

#include <QStringList>

// The sub-commands of tomary-cli. Each command lives in its own function so
// that new ones are added in one place: the table in TCliCommands.cpp.
namespace TCliCommands {
// arguments: the command line without the program name. Returns the exit code.
int run(const QStringList &arguments);
} // namespace TCliCommands
