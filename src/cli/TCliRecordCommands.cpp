/*
 * Implements the record side of the tool: info, dump, generate, example and transfer. Where a book
 * command exists, it handles the book part first. A Session over the book file's data set then
 * reads or writes the author, borrower and loan files beside it. The example command builds those
 * records from three tab-separated tables named after the example's book table. Column widths,
 * dates and cross-references are all checked before anything is saved. Reading sessions set the
 * borrower-lock flags; generate and example clear both flags before saving.
 */
#include "TCliRecordCommands.h"

#include "TCliBookCommands.h"
#include "TCliDataSet.h"
#include "TCliInteraction.h"
#include "TCliText.h"

#include "core/TClock.h"
#include "core/TConfiguration.h"
#include "core/TTabTable.h"
#include "core/TDates.h"
#include "core/TPaths.h"
#include "data/TCollections.h"
#include "data/TSyntheticLibrary.h"
#include "data/TSyntheticRecords.h"
#include "editing/TBookTransfer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QTextStream>

#include <memory>

namespace {

using namespace TCliText;

QString valuesText(const TRowValues &values)
{
    // Fields are joined with tabs and each one is escaped, giving one line per record in the
    // dumps.
    QString line;
    for (int c = 0; c < values.size(); ++c) {
        if (c > 0)
            line += u'\t';
        line += escaped(values.value(c));
    }
    return line;
}

// Paths given on the command line are relative to the folder the command was
// started in; the settings below make the data set's folder the current one.
QString absolute(const QString &path)
{
    return QFileInfo(path).absoluteFilePath();
}

// A data set read in its folder: the borrower file read without taking its
// lock, which is left to the programs that change it.
struct Session : TCliDataSet
{
    // The book path is made absolute before the base class sees it. Both lock flags are set here,
    // so a command that writes records clears them itself.
    explicit Session(const QString &bookPath)
        : TCliDataSet(QFileInfo(bookPath).absoluteFilePath())
    {
        config.LockActive = true;
        config.LockBorrowerDatabase = true;
    }
};

// The rows of a readable table: "#" comment lines, then a heading row, then
// one record per line, tab-separated, with exactly `columns` fields. A
// missing file gives no rows; a row of the wrong width is an error.
struct Table
{
    bool ok = true;
    QList<QStringList> rows;
    QList<int> lines; // the line number of each row, for messages
};

// Rows are read until the first one of the wrong width. Then an error is printed and ok turns
// false, with the rows read so far still in the table, so callers check ok first.
Table readTable(const QString &path, int columns)
{
    Table t;
    QFile file(path);
    // An absent table keeps ok true with no rows; an example without a loans table, for instance,
    // gets no loans.
    if (!file.exists())
        return t;
    if (!file.open(QIODevice::ReadOnly)) {
        err() << path << " : " << file.errorString() << '\n';
        t.ok = false;
        return t;
    }
    for (const TTabRow &row : readTabRows(file.readAll())) {
        if (row.fields.size() != columns) {
            err() << path << ':' << row.line << " : " << columns << " colonnes attendues, " << row.fields.size()
                  << " lues\n";
            t.ok = false;
            return t;
        }
        t.rows << row.fields;
        t.lines << row.line;
    }
    return t;
}

// A comment of a table: "\n" is a line break.
QString commentText(const QString &field)
{
    // The two characters backslash and n become CRLF, so the field a\nb is stored as "a", CRLF,
    // "b".
    return QString(field).replace(QStringLiteral("\\n"), QStringLiteral("\r\n"));
}

QString authorKey(const QString &lastName, const QString &firstName, const QString &nickName)
{
    // The 0x1f separator keeps the parts apart: ("Le", "Anne") and ("LeA", "nne") give different
    // keys. Case folding makes "HUGO" and "Hugo" the same author.
    return QString(lastName + u'\x1f' + firstName + u'\x1f' + nickName).toCaseFolded();
}

// A table beside the example's book table: "exemple.tsv" gives "exemple-auteurs.tsv".
QString besideTable(const QString &bookTable, const char *suffix)
{
    const QFileInfo info(bookTable);
    // completeBaseName drops only the last suffix, so "a.b.tsv" gives "a.b-auteurs.tsv" in the
    // same folder.
    return info.dir().filePath(info.completeBaseName() + QLatin1String(suffix));
}

bool badDate(const QString &path, int line, const QString &text, bool strict)
{
    // Strict mode accepts an empty text or a parseable date; loose mode defers to isDateText. It
    // returns true when the date is invalid, so callers chain checks with ||.
    const bool valid = strict ? text.isEmpty() || parseDate(text).isValid() : isDateText(text, false);
    if (!valid)
        err() << path << ':' << line << " : date invalide « " << text << " »\n";
    return !valid;
}

// The authors of the example: one per distinct author of the books, in the
// order of the books, with the details of the author table.
bool exampleAuthors(TCollections &c, const QString &tablePath)
{
    const Table table = readTable(tablePath, 10);
    if (!table.ok)
        return false;
    QHash<QString, int> details;
    for (int r = 0; r < table.rows.size(); ++r) {
        const QStringList &f = table.rows[r];
        // Columns 3 and 5, the birth and death dates, are checked loosely. A later row with the
        // same author key replaces the earlier one in details.
        if (badDate(tablePath, table.lines[r], f[3], false) || badDate(tablePath, table.lines[r], f[5], false))
            return false;
        details.insert(authorKey(f[0], f[1], f[2]), r);
    }
    QSet<QString> seen;
    // Authors are created in the order of their first appearance across the books, once per key.
    // Authors with no table row get only their names.
    for (int i = 0; i < c.books().count(); ++i) {
        const TBook *book = c.books().at(i);
        for (int a = 0; a < book->AuthorCount(); ++a) {
            const QString last = book->AuthorLastNames.at(a);
            const QString first = book->AuthorFirstNames.at(a);
            const QString nick = book->AuthorNickNames.at(a);
            const QString key = authorKey(last, first, nick);
            if (seen.contains(key))
                continue;
            seen.insert(key);
            TAuthor *author = c.authors().addNew(last, first, nick);
            const int r = details.value(key, -1);
            if (r < 0)
                continue;
            const QStringList &f = table.rows[r];
            author->SetBirthDate(f[3]);
            author->SetBirthPlace(f[4]);
            author->SetDeathDate(f[5]);
            author->SetDeathPlace(f[6]);
            author->SetNationality(f[7]);
            author->SetPeriod(f[8]);
            author->SetComments(commentText(f[9]));
        }
    }
    // A row naming no author of the books is a mistake in the table.
    for (auto it = details.cbegin(); it != details.cend(); ++it) {
        if (!seen.contains(it.key())) {
            err() << tablePath << ':' << table.lines[it.value()] << " : auteur d'aucun livre\n";
            return false;
        }
    }
    return true;
}

bool exampleBorrowers(TCollections &c, const QString &tablePath)
{
    const Table table = readTable(tablePath, 9);
    if (!table.ok)
        return false;
    // Only the row width of 9 is checked; no field is validated.
    for (const QStringList &f : table.rows) {
        TBorrower *b = c.borrowers().addNew(f[1], f[2], f[0]);
        b->SetAddress(f[3]);
        b->SetPostalCode(f[4]);
        b->SetCity(f[5]);
        b->SetPhone(f[6]);
        b->SetEmail(f[7]);
        b->SetComments(commentText(f[8]));
    }
    return true;
}

bool exampleLoans(TCollections &c, const QString &tablePath)
{
    const Table table = readTable(tablePath, 7);
    if (!table.ok)
        return false;
    // Books are indexed by identifier and borrowers by code, and loan rows refer to them through
    // columns 0 and 1. With duplicate identifiers, the last record wins.
    QHash<QString, const TBook *> books;
    for (int i = 0; i < c.books().count(); ++i)
        books.insert(c.books().at(i)->Id(), c.books().at(i));
    QHash<QString, const TBorrower *> borrowers;
    for (int i = 0; i < c.borrowers().count(); ++i)
        borrowers.insert(c.borrowers().at(i)->Code(), c.borrowers().at(i));
    for (int r = 0; r < table.rows.size(); ++r) {
        const QStringList &f = table.rows[r];
        const int line = table.lines[r];
        const TBook *book = books.value(f[0]);
        const TBorrower *borrower = borrowers.value(f[1]);
        if (!book || !borrower) {
            // When both are unknown, the book is the one reported.
            err() << tablePath << ':' << line << " : " << (book ? "emprunteur" : "livre") << " inconnu\n";
            return false;
        }
        QStringList reminders;
        // Column 5 holds comma-separated reminder dates with blanks skipped: "a, ,b" gives the two
        // reminders "a" and "b".
        for (const QString &reminder : f[5].split(u',', Qt::SkipEmptyParts))
            reminders << reminder.trimmed();
        // The loan date is required. The due and returned dates may be empty but must parse when
        // present, and so must every reminder.
        if (f[2].isEmpty() || badDate(tablePath, line, f[2], true) || badDate(tablePath, line, f[3], true) ||
            badDate(tablePath, line, f[4], true))
            return false;
        for (const QString &reminder : reminders) {
            if (badDate(tablePath, line, reminder, true))
                return false;
        }
        TLoan *loan = c.loans().addNew();
        // The loan stores copies of the book's and the borrower's names and identifiers at the
        // time it is created.
        loan->SetAuthorName(book->AuthorsText());
        loan->SetBookTitle(book->Title());
        loan->SetBookId(book->Id());
        loan->SetBorrowerLastName(borrower->LastName());
        loan->SetBorrowerFirstName(borrower->FirstName());
        loan->SetBorrowerCode(borrower->Code());
        loan->SetLoanDate(f[2]);
        loan->SetDueDate(f[3]);
        loan->SetReturnedDate(f[4]);
        for (const QString &reminder : reminders)
            loan->Reminders.append(reminder);
        loan->SetComments(commentText(f[6]));
    }
    return true;
}

} // namespace

int TCliRecordCommands::info(const QStringList &arguments)
{
    // The book information comes first; the record part runs only when there is exactly one
    // argument.
    const int code = TCliBookCommands::info(arguments);
    if (arguments.size() != 1)
        return code;
    const QString path = absolute(arguments.first());
    Session s(path);
    TCollections &c = s.collections;
    // Load reports are kept and judged only after the counts are printed, so the counts appear
    // even when a file is damaged.
    const TAuthorFile::LoadReport authors = c.authors().LoadFile();
    // Read again for the loans: what was wrong with it has been told above.
    s.ui.quiet = true;
    // The book file is read again, silenced, so that loans can be linked to their books.
    c.books().LoadFile(path, TBookFile::LoadMode::Detached);
    s.ui.quiet = false;
    const TBorrowerFile::LoadReport borrowers = c.borrowers().LoadFile();
    const TLoanFile::LoadReport loans = c.loans().LoadFile(QString(), false);
    // Linking needs both the books and the borrowers loaded; withBook and withBorrower count the
    // loans whose link was found.
    c.loans().LinkRecords();
    int open = 0, overdue = 0, withBook = 0, withBorrower = 0;
    for (int i = 0; i < c.loans().count(); ++i) {
        const TLoan *l = c.loans().at(i);
        open += l->IsOpen();
        overdue += l->IsOverdue();
        withBook += l->Book != nullptr;
        withBorrower += l->Borrower() != nullptr;
    }
    int lent = 0;
    for (int i = 0; i < c.books().count(); ++i)
        lent += c.books().at(i)->Lent;
    out() << "Auteurs (" << s.config.authorFile() << ") : " << c.authors().count() << '\n';
    out() << "Emprunteurs (" << s.config.borrowerFile() << ") : " << c.borrowers().count() << '\n';
    // Returned loans are counted as count minus open: 10 loans with 3 open print 7 returned.
    out() << "Prêts (" << s.config.loanFile() << ") : " << c.loans().count() << " dont " << open << " en cours, "
          << overdue << " en retard, " << c.loans().count() - open << " rendus\n";
    out() << "Prêts liés à un livre : " << withBook << ", à un emprunteur : " << withBorrower << '\n';
    out() << "Livres prêtés : " << lent << '\n';
    out().flush();
    const bool authorsRead = readOrAbsent(s.config.authorFile(), authors);
    const bool loansRead = readOrAbsent(s.config.loanFile(), loans);
    const bool borrowersRead = readOrAbsent(s.config.borrowerFile(), borrowers);
    const bool ok = authorsRead && loansRead && borrowersRead;
    // A failure of the book part takes precedence; otherwise the result is 1 when any record file
    // was read only in part. readOrAbsent accepts a missing file.
    return code != 0 ? code : (ok ? 0 : 1);
}

int TCliRecordCommands::dump(const QStringList &arguments)
{
    const char *text = "dump [--authors|--loans|--borrowers] FICHIER";
    // A single argument that is not an option is a book file, and its dump is left to the book
    // commands.
    if (arguments.size() == 1 && !arguments.first().startsWith(QLatin1String("--")))
        return TCliBookCommands::dump(arguments);
    if (arguments.size() != 2)
        return usage(text);
    const QString kind = arguments[0];
    const QString path = absolute(arguments[1]);
    // The record file itself, or the book file of its data set.
    const bool bookFile = path.endsWith(QLatin1String(".LIV"), Qt::CaseInsensitive);
    Session s(path);
    TCollections &c = s.collections;
    bool ok = false;
    if (kind == u"--authors") {
        const TAuthorFile::LoadReport r = c.authors().LoadFile(bookFile ? QString() : path);
        ok = readWhole(bookFile ? s.config.authorFile() : path, r);
        for (int i = 0; i < c.authors().count(); ++i) {
            const TAuthor &a = *c.authors().at(i);
            out() << valuesText(a.Values) << '\t' << listText(a.Pictures) << '\t' << listText(a.Links) << '\t'
                  << styleText(a.Style) << '\n';
        }
    } else if (kind == u"--loans") {
        const TLoanFile::LoadReport r = c.loans().LoadFile(bookFile ? QString() : path, false);
        ok = readWhole(bookFile ? s.config.loanFile() : path, r);
        for (int i = 0; i < c.loans().count(); ++i) {
            const TLoan &l = *c.loans().at(i);
            out() << escaped(l.BookId()) << '\t' << valuesText(l.Values) << '\t' << listText(l.Reminders) << '\t'
                  << styleText(l.Style) << '\n';
        }
    } else if (kind == u"--borrowers") {
        // A borrower file given directly becomes the shared database, with its own folder as the
        // fixed folder. For a file named "Tomary.emp", SharedDatabase is cleared and the path is
        // left to computeDatabasePaths.
        if (!bookFile) {
            s.config.SharedDatabase = path;
            if (QFileInfo(path).fileName() == u"Tomary.emp")
                s.config.SharedDatabase.clear();
            s.config.FixedFolder = QFileInfo(path).absolutePath();
            s.config.computeDatabasePaths(false);
        }
        const TBorrowerFile::LoadReport r = c.borrowers().LoadFile();
        ok = readWhole(s.config.borrowerFile(), r);
        for (int i = 0; i < c.borrowers().count(); ++i) {
            const TBorrower &b = *c.borrowers().at(i);
            out() << valuesText(b.Values) << '\t' << styleText(b.Style) << '\n';
        }
    } else {
        return usage(text);
    }
    out().flush();
    return ok ? 0 : 1;
}

int TCliRecordCommands::generate(const QStringList &givenArguments)
{
    // --folder DIR: a whole program folder, its settings naming the database
    // written there; the desktop program started on that folder opens it with
    // its authors and borrowers.
    QStringList arguments = givenArguments;
    QString folder;
    // --folder and its value are taken out of the arguments, and "Bibliotheque.LIV" in that folder
    // is appended as the path, so the book generator sees a plain file argument.
    const qsizetype folderAt = arguments.indexOf(QLatin1String("--folder"));
    if (folderAt >= 0) {
        if (folderAt + 1 >= arguments.size())
            return usage("generate --books N [--seed S] (FICHIER.LIV | --folder DOSSIER)");
        folder = absolute(arguments[folderAt + 1]);
        arguments.remove(folderAt, 2);
        if (!QDir().mkpath(folder)) {
            err() << "Impossible de créer le dossier " << folder << '\n';
            return 1;
        }
        arguments << QDir(folder).filePath(QStringLiteral("Bibliotheque.LIV"));
    }
    const int code = TCliBookCommands::generate(arguments);
    if (code != 0)
        return code;
    int count = 0;
    quint64 seed = 1;
    QString path;
    // This parses again the arguments the book generator already accepted. Any other word is taken
    // as the path, so the last one wins. Without --books the count stays 0, and without --seed the
    // seed stays 1.
    for (int i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == QLatin1String("--books") && i + 1 < arguments.size())
            count = arguments[++i].toInt();
        else if (arguments[i] == QLatin1String("--seed") && i + 1 < arguments.size())
            seed = arguments[++i].toULongLong();
        else
            path = absolute(arguments[i]);
    }
    Session s(path);
    // Both lock flags are cleared, since this session writes the borrower file along with the
    // others.
    s.config.LockActive = false;
    s.config.LockBorrowerDatabase = false;
    TCollections &c = s.collections;
    // The same books as the file just written (the generator is repeatable).
    TSyntheticLibrary::generate(c.books(), count, seed);
    TSyntheticRecords::generateAuthors(c.authors(), c.books(), seed);
    TSyntheticRecords::generateBorrowers(c.borrowers(), count, seed);
    TSyntheticRecords::generateLoans(c.loans(), c.books(), c.borrowers(), appClock().today(), seed);
    // The files are saved in order: authors, loans, borrowers. A failure skips the later saves but
    // leaves the earlier files written.
    if (c.authors().SaveFile() != TAuthorFile::SaveResult::Saved ||
        c.loans().SaveFile() != TLoanFile::SaveResult::Saved ||
        c.borrowers().SaveFile() != TBorrowerFile::SaveResult::Saved)
        return 1;
    out() << c.authors().count() << " auteurs, " << c.loans().count() << " prêts et " << c.borrowers().count()
          << " emprunteurs écrits dans " << QFileInfo(path).absolutePath() << '\n';
    if (!folder.isEmpty()) {
        // Fresh settings (not the reading session's), naming the database
        // and keeping the shared files in the same folder.
        TCliInteraction ui;
        TConfiguration settings(folder);
        // The folder is given with a trailing slash here; the settings are saved from this
        // configuration.
        settings.FixedFolder = folder + QLatin1Char('/');
        settings.NomBaseLivres = path;
        settings.computeDatabasePaths(false);
        if (!settings.save(ui)) {
            err() << "Impossible d'écrire " << settings.fileName() << '\n';
            return 1;
        }
        out() << "Réglages écrits dans " << settings.fileName() << '\n';
    }
    out().flush();
    return 0;
}

int TCliRecordCommands::example(const QStringList &arguments)
{
    if (arguments.size() != 2 && arguments.size() != 3)
        return usage("example EXEMPLE.tsv SORTIE.LIV [DOSSIER_COMMUN]");
    // Only the table and the output path go to the book example; the shared folder concerns only
    // the records.
    const int code = TCliBookCommands::example(arguments.mid(0, 2));
    if (code != 0)
        return code;
    // Paths as the user gave them, before the session moves to its own folder.
    const QString table = absolute(arguments[0]);
    const QString path = absolute(arguments[1]);
    const QString fixedFolder = arguments.size() == 3 ? absolute(arguments[2]) : QString();
    Session s(path);
    s.config.LockActive = false;
    s.config.LockBorrowerDatabase = false;
    // A DOSSIER_COMMUN argument becomes the fixed folder, and the record paths are recomputed from
    // it.
    if (!fixedFolder.isEmpty()) {
        s.config.FixedFolder = fixedFolder;
        s.config.computeDatabasePaths(false);
    }
    TCollections &c = s.collections;
    // The books just written, as the program reads them.
    c.books().LoadFile(path, TBookFile::LoadMode::Detached);
    // The order matters: loans look up the books and borrowers already in memory. Any table error
    // returns 1 before anything is saved.
    if (!exampleAuthors(c, besideTable(table, "-auteurs.tsv")) ||
        !exampleBorrowers(c, besideTable(table, "-emprunteurs.tsv")) ||
        !exampleLoans(c, besideTable(table, "-prets.tsv")))
        return 1;
    // A failed save stops the later saves and leaves the earlier files written.
    if (c.authors().SaveFile() != TAuthorFile::SaveResult::Saved ||
        c.borrowers().SaveFile() != TBorrowerFile::SaveResult::Saved ||
        c.loans().SaveFile() != TLoanFile::SaveResult::Saved)
        return 1;
    out() << c.authors().count() << " auteurs écrits dans " << s.config.authorFile() << '\n'
          << c.borrowers().count() << " emprunteurs écrits dans " << s.config.borrowerFile() << '\n'
          << c.loans().count() << " prêts écrits dans " << s.config.loanFile() << '\n';
    out().flush();
    return 0;
}

int TCliRecordCommands::transfer(const QStringList &arguments)
{
    const char *text = "transfer (--copy|--move) [--loans] [--pictures] SOURCE.LIV CIBLE.LIV ID...";
    TBookTransfer::Options options;
    options.loans = false;
    options.pictures = false;
    int operation = 0;
    QStringList rest;
    // After the first word not starting with "--", everything goes into rest, so later "--" words
    // count as identifiers. Each --copy or --move raises operation, and "--copy --move" is refused
    // because only one is allowed.
    for (const QString &a : arguments) {
        if (!rest.isEmpty() || !a.startsWith(QLatin1String("--")))
            rest << a;
        else if (a == QLatin1String("--copy") || a == QLatin1String("--move")) {
            ++operation;
            options.move = a == QLatin1String("--move");
        } else if (a == QLatin1String("--loans"))
            options.loans = true;
        else if (a == QLatin1String("--pictures"))
            options.pictures = true;
        else
            return usage(text);
    }
    if (operation != 1 || rest.size() < 3)
        return usage(text);
    const QString sourcePath = absolute(rest.at(0));
    const QString targetPath = absolute(rest.at(1));
    // The target database must already exist as a file.
    if (!QFileInfo(targetPath).isFile()) {
        err() << "La base de destination " << targetPath << " est introuvable\n";
        return 1;
    }
    Session s(sourcePath);
    TCollections &c = s.collections;
    const TBookFile::LoadReport books = c.books().LoadFile(sourcePath, TBookFile::LoadMode::Detached);
    if (!readWhole(sourcePath, books))
        return 1;
    // Loans are read only when loan management is on; a missing loan file is accepted.
    if (s.config.ModePret) {
        const TLoanFile::LoadReport loans = c.loans().LoadFile(s.config.loanFile(), false);
        if (!readOrAbsent(s.config.loanFile(), loans))
            return 1;
    }
    QList<TBook *> chosen;
    // An unknown identifier stops the command before anything is transferred, and a repeated
    // identifier adds its book only once.
    for (const QString &id : rest.mid(2)) {
        TBook *book = c.books().findById(id);
        if (!book) {
            err() << "Aucun livre d'identifiant « " << id << " » dans " << sourcePath << '\n';
            return 1;
        }
        if (!chosen.contains(book))
            chosen << book;
    }
    TBookTransfer transfer(c, sourcePath);
    const TBookTransfer::Report report = transfer.run(chosen, targetPath, options);
    // Any result other than Done gives 1, and no summary is printed.
    if (report.result != TBookTransfer::Result::Done)
        return 1;
    out() << TBookTransfer::summary(report, options.move) << '\n';
    return 0;
}
