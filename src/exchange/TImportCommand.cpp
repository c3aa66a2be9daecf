/*
 * Runs an import of books, authors, loans or borrowers in two stages. run settles whether the
 * current list is emptied, asking only when told to and when the list has records, then hands a
 * fresh TImportedRecords to the reader; nothing in the collections changes until join. join
 * empties the list when chosen, moves the records in, creates missing authors or borrowers and
 * links the records, then calls changed. runText is run with a reader that gets a table from the
 * wizard and builds records row by row under a progress bar. After books or authors join,
 * repairLinks walks the whole list once, counting and repairing picture paths and external links,
 * and may offer to show the bad picture links.
 */
#include "TImportCommand.h"

#include "core/TConfiguration.h"
#include "core/TLinkRepair.h"
#include "core/TPaths.h"
#include "core/TUserInteraction.h"
#include "data/TBookFinder.h"
#include "data/TCollections.h"
#include "library/TDatabaseSet.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

// Uses the TImportCommand context rather than one of this anonymous namespace, so these strings
// translate under the class's name.
QString tr(const char *text)
{
    return QCoreApplication::translate("TImportCommand", text);
}

} // namespace

TImportCommand::TImportCommand(TCollections &collections, TDatabaseSet *databases)
    : m_c(collections)
    , m_databases(databases)
{
}

// The caption depends only on the kind; the empty string after the switch is reached only for a
// value outside the four enumerators.
QString TImportCommand::progressCaption(TImportKind kind)
{
    switch (kind) {
    case TImportKind::Books: return tr("Importation de la base des livres");
    case TImportKind::Authors: return tr("Importation de la base des auteurs");
    case TImportKind::Loans: return tr("Importation de la base des prêts");
    case TImportKind::Borrowers: return tr("Importation de la base des emprunteurs");
    }
    return {};
}

// loansOn (the configuration's ModePret in run) selects the book question that also warns that the
// loans of those books go with them.
QString TImportCommand::emptyFirstQuestion(TImportKind kind, bool loansOn)
{
    switch (kind) {
    case TImportKind::Books:
        return loansOn ? tr("Voulez-vous effacer la base de livre actuelle (ainsi que les prêts qui leurs sont "
                            "associés) avant de continuer ?")
                       : tr("Voulez-vous effacer la base de livre actuelle avant de continuer ?");
    case TImportKind::Authors: return tr("Voulez-vous effacer la base d'auteur avant de continuer ?");
    case TImportKind::Loans: return tr("Voulez-vous effacer la base de prêt courante avant de continuer ?");
    case TImportKind::Borrowers: return tr("Voulez-vous effacer la base des emprunteurs avant de continuer ?");
    }
    return {};
}

// A value outside the four kinds counts as empty, so run would ask no question for it.
bool TImportCommand::collectionEmpty(TImportKind kind)
{
    switch (kind) {
    case TImportKind::Books: return m_c.books().isEmpty();
    case TImportKind::Authors: return m_c.authors().isEmpty();
    case TImportKind::Loans: return m_c.loans().isEmpty();
    case TImportKind::Borrowers: return m_c.borrowers().isEmpty();
    }
    return true;
}

bool TImportCommand::run(TImportKind kind, const Reader &reader, Existing existing)
{
    TUserInteraction &ui = m_c.interaction();
    // The borrower file may be shared: its lock comes first.
    if (kind == TImportKind::Borrowers && !m_c.borrowers().CanChange())
        return false;
    // Empty forces the emptying without a question; Keep, or Ask on an empty list, leaves
    // emptyFirst false.
    bool emptyFirst = existing == Existing::Empty;
    if (existing == Existing::Ask && !collectionEmpty(kind)) {
        const auto answer = ui.confirmCancel(emptyFirstQuestion(kind, m_c.configuration().ModePret));
        // Cancel returns before the reader runs; Yes empties, any other answer keeps the current
        // records.
        if (answer == TUserInteraction::Answer::Cancel)
            return false;
        emptyFirst = answer == TUserInteraction::Answer::Yes;
    }
    TImportedRecords records;
    records.kind = kind;
    // Set before the reader runs so the reader can query emptying(); it keeps this value after
    // join until the next run.
    m_emptying = emptyFirst;
    // The records live only in this local object until join, so a reader returning false leaves
    // every collection as it was.
    if (!reader(records))
        return false;
    return join(records, emptyFirst);
}

bool TImportCommand::runText(TImportKind kind, const Wizard &wizard, Existing existing)
{
    TConfiguration &config = m_c.configuration();
    return run(
        kind,
        [&](TImportedRecords &records) {
            // The offered field names depend on the kind and the configuration; no table means the
            // wizard was cancelled, and run returns false.
            const std::optional<TImportTable> table = wizard(importFieldNames(kind, config));
            if (!table)
                return false;
            TUserInteraction &ui = m_c.interaction();
            // Built from the current author and book lists, before any emptying, so the builder
            // can match names against them.
            const TKnownAuthors known(&m_c.authors(), &m_c.books());
            const int rows = table->rowCount();
            ui.progressShow(progressCaption(kind), 0, rows);
            if (offerCancel)
                offerCancel(true);
            const bool built = buildImportRecords(kind, *table, config, known, records, [&](int row) {
                // The bar moves only every 64 rows (row & 63 is zero at 0, 64, 128, ...) and at
                // row equal to rows, keeping repaints rare; with rows 100 it steps at 0, 64 and
                // 100.
                if ((row & 63) == 0 || row == rows)
                    ui.progressStep(row);
                // False asks the builder to stop; without a cancelRequested hook the build never
                // stops early.
                return !(cancelRequested && cancelRequested());
            });
            // Reached whether or not the build succeeded, so the cancel offer and the progress bar
            // are always withdrawn.
            if (offerCancel)
                offerCancel(false);
            ui.progressHide();
            return built;
        },
        existing);
}

bool TImportCommand::join(TImportedRecords &records, bool emptyFirst)
{
    const TImportKind kind = records.kind;
    // Cleared up front so a loan or borrower import, which does no link repair, leaves no counts
    // from an earlier import.
    m_linkReport = {};
    if (emptyFirst) {
        switch (kind) {
        case TImportKind::Books:
            if (m_databases) {
                // New asks whether to keep the current database first.
                m_databases->newDatabase();
                // Books still present after newDatabase mean the current database was kept; join
                // stops before adding anything.
                if (!m_c.books().isEmpty())
                    return false;
            } else {
                if (m_c.beforeRemoval)
                    m_c.beforeRemoval();
                m_c.ClearDatabase();
            }
            break;
        case TImportKind::Authors:
            if (m_c.beforeRemoval)
                m_c.beforeRemoval();
            // The author-to-book index is cleared before the authors go; the lambda gathers every
            // author so one DeleteAuthors call removes them all.
            m_c.authorBooks().clear();
            m_c.authors().DeleteAuthors([&] {
                QList<TAuthor *> all;
                for (int i = 0; i < m_c.authors().count(); ++i)
                    all.append(m_c.authors().at(i));
                return all;
            }());
            break;
        case TImportKind::Loans:
            if (m_c.beforeRemoval)
                m_c.beforeRemoval();
            // The borrower-to-loan index is cleared together with the loans, as it is for the
            // borrowers below.
            m_c.borrowerLoans().clear();
            m_c.loans().DeleteAll();
            break;
        case TImportKind::Borrowers:
            if (m_c.beforeRemoval)
                m_c.beforeRemoval();
            m_c.borrowerLoans().clear();
            m_c.borrowers().DeleteBorrowers([&] {
                QList<TBorrower *> all;
                for (int i = 0; i < m_c.borrowers().count(); ++i)
                    all.append(m_c.borrowers().at(i));
                return all;
            }());
            break;
        }
    }

    switch (kind) {
    case TImportKind::Books: {
        TBookCollection &books = m_c.books();
        // Reserved once for the old count plus the incoming books; each record is moved out of
        // records.books into the collection.
        books.reserve(books.count() + int(records.books.size()));
        // The author names the new books bring, counted as they go in (the
        // books already there had their authors made when they came).
        int names = 0;
        for (auto &book : records.books) {
            // Counts every author slot, displayed or not, so the reserve below is an upper bound:
            // 3 books with 2 authors each reserve 6 names even if two are the same person.
            names += book->AuthorCount();
            books.add(std::move(book));
        }
        // Authors of every book created when missing (quiet), as after a read.
        // The author index is sized once for every name that may come,
        // instead of growing (and rehashing) author by author.
        const TConfiguration &config = m_c.configuration();
        // Only when both automatic author creation and author mode are on are the name indexes
        // deferred and the author list reserved.
        if (config.AuthorCreationAuto && config.ModeAuteur) {
            m_c.authors().deferNameIndexes();
            m_c.authors().reserve(m_c.authors().count() + names);
        }
        // One walk over the books: each one's authors, then its links.
        TAuthorCollection &authors = m_c.authors();
        // The lambda runs for every book in the collection, old and new, and ensures an author
        // only for roles marked as displayed.
        repairLinks(kind, [&authors](const TBook *b) {
            for (int k = 0; k < b->AuthorCount(); ++k)
                if (b->IsRoleDisplayed(k))
                    authors.EnsureAuthor(b->AuthorLastNames.view(k), b->AuthorFirstNames.view(k),
                                         b->AuthorNickNames.view(k), true);
        });
        // Flagged only when books exist, so joining nothing into an empty list leaves it
        // unmodified.
        if (!books.isEmpty())
            books.setModified(true);
        break;
    }
    case TImportKind::Authors: {
        m_c.authors().reserve(m_c.authors().count() + int(records.authors.size()));
        for (auto &author : records.authors)
            m_c.authors().add(std::move(author));
        repairLinks(kind);
        break;
    }
    case TImportKind::Loans: {
        // The finder sees the books after any emptying; a loan with no book id is matched by
        // author name and title, and an unmatched loan joins without one.
        TBookFinder finder(m_c.books());
        for (auto &loan : records.loans) {
            // A loan that names its book (an XML document's) keeps it.
            if (loan->BookId().isEmpty())
                if (TBook *book = finder.byAuthorAndTitle(loan->AuthorName(), loan->BookTitle()))
                    loan->SetBookId(book->Id());
            m_c.loans().add(std::move(loan));
        }
        // Walks every loan in the list, not only the imported ones, so a borrower missing for an
        // older loan is also created.
        for (int i = 0; i < m_c.loans().count(); ++i) {
            const TLoan *l = m_c.loans().at(i);
            m_c.borrowers().EnsureBorrower(l->BorrowerLastName(), l->BorrowerFirstName(), l->BorrowerCode(), true);
        }
        // Linking comes after all loans are added and their borrowers ensured, so each loan can
        // find its borrower.
        m_c.loans().LinkRecords();
        // The book list, not the loan list, is flagged modified, and only when it has books.
        if (!m_c.books().isEmpty())
            m_c.books().setModified(true);
        break;
    }
    case TImportKind::Borrowers: {
        // The pointers returned by add are kept so LinkNamedLoans looks only at the new borrowers.
        QList<TBorrower *> added;
        for (auto &borrower : records.borrowers)
            added.append(m_c.borrowers().add(std::move(borrower)));
        m_c.borrowers().LinkNamedLoans(added);
        break;
    }
    }
    m_report = records.report;
    m_report.imported = records.report.imported;
    // changed is called only here, after the records joined; every earlier false return happens
    // before any record is added.
    if (changed)
        changed();
    return true;
}

QString TImportCommand::linkReportText(TImportKind kind, const LinkReport &counts)
{
    // Only book and author imports have a summary; other kinds give an empty string.
    if (kind != TImportKind::Books && kind != TImportKind::Authors)
        return {};
    QString lines;
    // Each count adds one line only when positive, each ending in CR LF; with 3 pictures detected
    // and 2 corrected the summary holds two lines.
    auto line = [&lines](int n, const char *text) {
        if (n > 0)
            lines += tr(text).arg(n);
    };
    line(counts.picturesDetected, " - %1 liens invalides vers des images ont été détectés\r\n");
    line(counts.picturesCorrected, " - %1 liens invalides vers des images ont été corrigés\r\n");
    line(counts.linksDetected, " - %1 liens externes invalides ont été détectés\r\n");
    line(counts.linksCorrected, " - %1 liens externes invalides ont été corrigés\r\n");
    if (lines.isEmpty())
        return {};
    // Drops the trailing CR LF of the last line before the heading is put in front.
    lines.chop(2);
    return (kind == TImportKind::Books ? tr("Bilan concernant la base des livres :\r\n")
                                       : tr("Bilan concernant la base des auteurs :\r\n"))
           + lines;
}

void TImportCommand::repairLinks(TImportKind kind, const std::function<void(const TBook *)> &eachBook)
{
    const TConfiguration &config = m_c.configuration();
    // Counts restart on each call; r refers to m_linkReport, so linkReport() shows what this walk
    // found.
    m_linkReport = {};
    LinkReport &r = m_linkReport;
    // Every folder the paths name is listed once for the whole run.
    TFolderListings listings;
    // Pictures are searched in the book or the author picture folder depending on the kind; links
    // get a default search folder sharing only the listings.
    TLinkSearchFolder pictureSearch = makeLinkSearchFolder(
        config, kind == TImportKind::Books ? config.bookPictureFolder() : config.RepertImagesAuteur, true);
    pictureSearch.listings = &listings;
    TLinkSearchFolder linkSearch;
    linkSearch.listings = &listings;

    // Generic so it works with whatever list types Pictures and Links have; the list is reassigned
    // only when at least one path changed.
    auto repairList = [&](auto &list, bool pictures) {
        if (list.isEmpty())
            return;
        QStringList repaired;
        repaired.reserve(list.size());
        bool changed = false;
        for (int i = 0; i < list.size(); ++i) {
            const QString path = list.at(i);
            QString result;
            if (pictures) {
                result = repairLink(config, path, pictureSearch, true, r.picturesCorrected, r.picturesDetected);
            } else if (isAddressLink(path) || !config.CheckExternalLinks) {
                result = path;
            } else {
                // Relative links resolve against the program folder; an existing folder goes
                // through the folder repair, anything else through the file repair with the link
                // search.
                const QString absolute = makeAbsolutePath(config.programFolder(), path);
                if (listings.exists(absolute) && QFileInfo(absolute).isDir())
                    result = repairFolderLink(config, path, r.linksCorrected, r.linksDetected);
                else
                    result = repairLink(config, path, linkSearch, true, r.linksCorrected, r.linksDetected);
            }
            changed |= result != path;
            repaired.append(result);
        }
        if (changed)
            list.assign(repaired);
    };

    if (kind == TImportKind::Books) {
        TBookCollection &books = m_c.books();
        for (int i = 0; i < books.count(); ++i) {
            TBook *book = books.at(i);
            // Called before the book's own paths are repaired, so author creation and link repair
            // share this single walk.
            if (eachBook)
                eachBook(book);
            repairList(book->Pictures, true);
            repairList(book->Links, false);
        }
    } else {
        TAuthorCollection &authors = m_c.authors();
        for (int i = 0; i < authors.count(); ++i) {
            repairList(authors.at(i)->Pictures, true);
            repairList(authors.at(i)->Links, false);
        }
    }

    // NoWarning skips the summary and the offer only; the repairs and the counts already stand.
    if (config.NoWarning)
        return;
    const QString text = linkReportText(kind, r);
    if (text.isEmpty())
        return;
    TUserInteraction &ui = m_c.interaction();
    // With no bad pictures detected there is nothing to display, so the summary is only shown;
    // otherwise the user is asked whether to see them.
    if (r.picturesDetected == 0) {
        ui.information(text);
        return;
    }
    if (!ui.confirm(text + QStringLiteral("\r\n\r\n")
                    + tr("Souhaitez-vous visualiser dès à présent les liens invalides en question dans la base ?")))
        return;
    // Records the yes answer, then switches the list of the imported kind to its bad picture links
    // display and applies it.
    r.showBadLinks = true;
    if (kind == TImportKind::Books) {
        m_c.books().displayMode = TBookCollection::BadPictureLinksDisplay;
        m_c.books().applyDisplayMode();
    } else {
        m_c.authors().displayMode = TAuthorCollection::BadPictureLinksDisplay;
        m_c.authors().ApplyDisplayMode();
    }
}
