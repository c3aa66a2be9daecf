#pragma once

#include <QStringList>

// The author, loan and borrower side of tomary-cli: a data set is a folder
// holding a book file (FILE.LIV), its loans (FILE.PRE) and the shared files
// "Tomary.aut" and "Tomary.emp". These commands extend the book commands.
namespace TCliRecordCommands {
// info FILE.LIV: the book information, then the authors, loans and borrowers
// read from the same folder and how the loans link to books and borrowers.
int info(const QStringList &arguments);
// dump FILE.LIV, or dump --authors|--loans|--borrowers FILE.LIV|FILE: one
// tab-separated line per record, escaped as the book dump does.
int dump(const QStringList &arguments);
// generate --books N [--seed S] FILE.LIV: the books, and beside them the
// authors (one per three books), loans (one per five) and borrowers (one per
// fifty) of a whole data set.
int generate(const QStringList &arguments);
} // namespace TCliRecordCommands
