#pragma once

#include <QStringList>

// tomary-cli import: a text file into a data set through an import profile.
namespace TCliImportCommands {
// import [--authors|--loans|--borrowers] [--empty] PROFILE INPUT FILE.LIV:
// PROFILE is an ".IMC" file or the name of a ready profile ("Goodreads",
// "Babelio"). The book file is made when absent; the records join the data
// set of its folder (emptied first with --empty), the file of the kind is
// written, and the report printed. On failure nothing is written (exit 1).
int import(const QStringList &arguments);
} // namespace TCliImportCommands
