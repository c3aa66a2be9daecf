#include "TImportCommand.h"

#include "core/TConfiguration.h"
#include "core/TUserInteraction.h"
#include "data/TBookFinder.h"
#include "data/TCollections.h"
#include "library/TDatabaseSet.h"

#include <QCoreApplication>

namespace {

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
    bool emptyFirst = existing == Existing::Empty;
    if (existing == Existing::Ask && !collectionEmpty(kind)) {
        const auto answer = ui.confirmCancel(emptyFirstQuestion(kind, m_c.configuration().ModePret));
        if (answer == TUserInteraction::Answer::Cancel)
            return false;
        emptyFirst = answer == TUserInteraction::Answer::Yes;
    }
    TImportedRecords records;
    records.kind = kind;
    m_emptying = emptyFirst;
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
            const std::optional<TImportTable> table = wizard(importFieldNames(kind, config));
            if (!table)
                return false;
            TUserInteraction &ui = m_c.interaction();
            const TKnownAuthors known(&m_c.authors(), &m_c.books());
            const int rows = int(table->rows.size());
            ui.progressShow(progressCaption(kind), 0, rows);
            const bool built = buildImportRecords(kind, *table, config, known, records, [&](int row) {
                if ((row & 63) == 0 || row == rows)
                    ui.progressStep(row);
                return !(cancelRequested && cancelRequested());
            });
            ui.progressHide();
            return built;
        },
        existing);
}

bool TImportCommand::join(TImportedRecords &records, bool emptyFirst)
{
    const TImportKind kind = records.kind;
    if (emptyFirst) {
        switch (kind) {
        case TImportKind::Books:
            if (m_databases) {
                // New asks whether to keep the current database first.
                m_databases->newDatabase();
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
        books.reserve(books.count() + int(records.books.size()));
        for (auto &book : records.books)
            books.add(std::move(book));
        // Authors of every book created when missing (quiet), as after a read.
        for (int i = 0; i < books.count(); ++i) {
            const TBook *b = books.at(i);
            for (int k = 0; k < b->AuthorCount(); ++k)
                if (b->IsRoleDisplayed(k))
                    m_c.authors().EnsureAuthor(b->AuthorLastNames.at(k), b->AuthorFirstNames.at(k),
                                               b->AuthorNickNames.at(k), true);
        }
        if (!books.isEmpty())
            books.setModified(true);
        break;
    }
    case TImportKind::Authors: {
        m_c.authors().reserve(m_c.authors().count() + int(records.authors.size()));
        for (auto &author : records.authors)
            m_c.authors().add(std::move(author));
        break;
    }
    case TImportKind::Loans: {
        TBookFinder finder(m_c.books());
        for (auto &loan : records.loans) {
            // A loan that names its book (an XML document's) keeps it.
            if (loan->BookId().isEmpty())
                if (TBook *book = finder.byAuthorAndTitle(loan->AuthorName(), loan->BookTitle()))
                    loan->SetBookId(book->Id());
            m_c.loans().add(std::move(loan));
        }
        for (int i = 0; i < m_c.loans().count(); ++i) {
            const TLoan *l = m_c.loans().at(i);
            m_c.borrowers().EnsureBorrower(l->BorrowerLastName(), l->BorrowerFirstName(), l->BorrowerCode(), true);
        }
        m_c.loans().LinkRecords();
        if (!m_c.books().isEmpty())
            m_c.books().setModified(true);
        break;
    }
    case TImportKind::Borrowers: {
        QList<TBorrower *> added;
        for (auto &borrower : records.borrowers)
            added.append(m_c.borrowers().add(std::move(borrower)));
        m_c.borrowers().LinkNamedLoans(added);
        break;
    }
    }
    m_report = records.report;
    m_report.imported = records.report.imported;
    if (changed)
        changed();
    return true;
}
