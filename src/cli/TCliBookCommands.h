#pragma once

#include <QStringList>

// The book-file commands of tomary-cli. Each takes the arguments that follow
// the command name and returns the exit code (0 success, 1 failure, 2 usage).
namespace TCliBookCommands {
// info FILE.LIV: format version, description, book count of the header and
// of a full load.
int info(const QStringList &arguments);
// dump FILE.LIV: one line per book: its identifier, its 45 values, then all
// its authors, pictures and links and its colours; tab-separated, with "\",
// tab, CR and LF inside values written \\ \t \r \n (and "|" as \| in lists).
int dump(const QStringList &arguments);
// convert IN.LIV OUT.LIV: reads any version, writes the current one.
int convert(const QStringList &arguments);
// generate --books N [--seed S] FILE.LIV: a synthetic library.
int generate(const QStringList &arguments);
// example EXEMPLE.tsv OUT.LIV: the example library from its readable source.
int example(const QStringList &arguments);
} // namespace TCliBookCommands
