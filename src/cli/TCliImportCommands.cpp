/*
 * Imports books, authors, loans or borrowers into the data set in the book file's folder. The
 * source is either a ready-made profile name, a profile file or an XML document. Every file that
 * is present is read whole before anything runs, then TImportCommand performs the import.
 * Afterwards only the files touched by that kind of import are saved, and the import report is
 * printed. Nothing is written when a read, the import or a save fails.
 */
#include "TCliImportCommands.h"

#include "TCliDataSet.h"
#include "TCliInteraction.h"
#include "TCliText.h"

#include "core/TConfiguration.h"
#include "data/TCollections.h"
#include "exchange/TImportCommand.h"
#include "exchange/TImportWizard.h"
#include "exchange/TXmlExchange.h"

#include <QFileInfo>

namespace {

using namespace TCliText;

const char *UsageText = "import [--authors|--loans|--borrowers] [--empty] (PROFIL ENTREE | ENTREE.xml) FICHIER.LIV";

} // namespace

int TCliImportCommands::import(const QStringList &arguments)
{
    TImportKind kind = TImportKind::Books;
    bool empty = false;
    QStringList rest;
    for (const QString &a : arguments) {
        if (a == u"--authors")
            kind = TImportKind::Authors;
        else if (a == u"--loans")
            kind = TImportKind::Loans;
        else if (a == u"--borrowers")
            kind = TImportKind::Borrowers;
        else if (a == u"--empty")
            empty = true;
        else
            rest.append(a);
    }
    // An XML document needs no profile.
    const bool xml = rest.size() == 2 && rest[0].endsWith(QStringLiteral(".xml"), Qt::CaseInsensitive);
    // An empty placeholder keeps three positions (profile, input, book file). For example, "import
    // a.xml lib.LIV" becomes {"", "a.xml", "lib.LIV"}. XML is recognised only when there are
    // exactly two positional arguments.
    if (xml)
        rest.prepend(QString());
    if (rest.size() != 3)
        return usage(UsageText);
    // A ready profile name, compared without case, is used only when no file of that name exists.
    // Ready names and the XML placeholder stay as given; other profile paths are made absolute.
    const bool ready =
        !xml && readyImportProfileNames().contains(rest[0], Qt::CaseInsensitive) && !QFileInfo::exists(rest[0]);
    const QString profilePath = ready || xml ? rest[0] : QFileInfo(rest[0]).absoluteFilePath();
    const QString input = QFileInfo(rest[1]).absoluteFilePath();
    const QString bookPath = QFileInfo(rest[2]).absoluteFilePath();
    // A directory given as the book file is refused before any file is loaded.
    if (QFileInfo(bookPath).isDir()) {
        err() << bookPath << " est un dossier et non un fichier de livres.\n";
        return 1;
    }

    TCliDataSet s(bookPath);
    TCollections &c = s.collections;
    // The data set as it is; any file present must be read whole.
    const TAuthorFile::LoadReport authors = c.authors().LoadFile();
    // Authors are always loaded. The book file is read only when it exists, so importing into a
    // new file starts from no books.
    bool ok = readOrAbsent(s.config.authorFile(), authors);
    if (QFileInfo::exists(bookPath)) {
        const TBookFile::LoadReport books = c.books().LoadFile(bookPath, TBookFile::LoadMode::Detached);
        ok = ok && readWhole(bookPath, books);
    }
    // Loan and borrower imports load both files and link the records only after both are loaded.
    if (kind == TImportKind::Loans || kind == TImportKind::Borrowers) {
        const TBorrowerFile::LoadReport borrowers = c.borrowers().LoadFile();
        const TLoanFile::LoadReport loans = c.loans().LoadFile(QString(), false);
        ok = ok && readOrAbsent(s.config.borrowerFile(), borrowers) && readOrAbsent(s.config.loanFile(), loans);
        c.loans().LinkRecords();
    }
    if (!ok) {
        err() << "Rien n'a été écrit : les fichiers de " << bookPath << " n'ont pas pu être lus en entier.\n";
        return 1;
    }

    // The author count before the import later decides whether a book import must also save
    // authors.
    const int authorsBefore = c.authors().count();
    TImportCommand command(c);
    QString failure;
    const TImportCommand::Existing existing = empty ? TImportCommand::Existing::Empty : TImportCommand::Existing::Keep;
    // The lambda receives the expected field names and returns the table to import. failure is set
    // only when the input cannot be opened; a profile that fails to load leaves it empty, so the
    // generic cancelled message is printed.
    const bool imported = xml ? ImportXml(command, kind, input, existing) : command.runText(
        kind,
        [&](const QStringList &fields) -> std::optional<TImportTable> {
            TImportWizard wizard(fields);
            if (!wizard.openFile(input)) {
                failure = wizard.error();
                return std::nullopt;
            }
            if (ready)
                wizard.applyReadyProfile(profilePath);
            else if (!wizard.loadProfile(profilePath, s.ui))
                return std::nullopt; // the message is told
            return wizard.lazyResultTable();
        },
        existing);
    if (!imported) {
        err() << (failure.isEmpty() ? QStringLiteral("Importation annulée.") : failure) << '\n'
              << "Rien n'a été écrit.\n";
        return 1;
    }

    bool saved = true;
    switch (kind) {
    case TImportKind::Books:
        // After a book import, authors are saved only when their count differs from the count
        // before the import.
        saved = c.books().SaveFile(bookPath, false, false) == TBookFile::SaveResult::Saved;
        if (saved && c.authors().count() != authorsBefore)
            saved = c.authors().SaveFile() == TAuthorFile::SaveResult::Saved;
        break;
    case TImportKind::Authors:
        saved = c.authors().SaveFile() == TAuthorFile::SaveResult::Saved;
        break;
    case TImportKind::Loans:
        // A loan import writes both loans and borrowers. If the loans fail to save, the borrowers
        // are not written.
        saved = c.loans().SaveFile() == TLoanFile::SaveResult::Saved &&
                c.borrowers().SaveFile() == TBorrowerFile::SaveResult::Saved;
        break;
    case TImportKind::Borrowers:
        saved = c.borrowers().SaveFile() == TBorrowerFile::SaveResult::Saved;
        break;
    }
    if (!saved) {
        err() << "L'écriture a échoué.\n";
        return 1;
    }
    // The report text depends on the kind of import.
    out() << command.report().text(kind) << '\n';
    out().flush();
    return 0;
}
