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
// fifty) of a whole data set. generate --books N [--seed S] --folder DIR:
// the same as DIR/Bibliotheque.LIV, with DIR/Tomary.ini naming it, so that
// the desktop program started on DIR as its program folder opens it whole.
int generate(const QStringList &arguments);
// example EXEMPLE.tsv OUT.LIV [FOLDER]: the example library, and its
// authors, borrowers and loans from the tables beside EXEMPLE.tsv
// ("-auteurs.tsv", "-emprunteurs.tsv", "-prets.tsv"; a missing table gives
// authors without details, or no borrowers or loans). The loans go beside
// OUT.LIV, "Tomary.aut" and "Tomary.emp" into FOLDER (default: the
// folder of OUT.LIV).
int example(const QStringList &arguments);
// transfer (--copy|--move) [--loans] [--pictures] SOURCE.LIV TARGET.LIV ID...:
// the books of these identifiers copied or moved into another database, as
// the desktop program's transfer does (all or nothing).
int transfer(const QStringList &arguments);
} // namespace TCliRecordCommands
