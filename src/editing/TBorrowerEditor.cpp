/*
 * Edits borrowers without a window: the constructor prepares the editor from the collections'
 * configuration and starts it on a cleared record. store() either adds one new borrower or writes
 * the fields into every open record. It then has the borrower collection update the loans,
 * collecting every loan it touches in m_changedRecords for changedRecords() to report.
 */
#include "TBorrowerEditor.h"

#include "data/TCollections.h"

#include <QCoreApplication>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("TBorrowerEditor", text);
}

} // namespace

TBorrowerEditor::TBorrowerEditor(TCollections &collections)
    : TRecordEditor(collections.configuration(), editedColumns(), {BorrowerColumn::Comments})
    , m_c(collections)
{
    // The editor starts on a cleared record, the same as a later openAdd().
    openAdd();
}

const QList<BorrowerColumn> &TBorrowerEditor::editedColumns()
{
    static const QList<BorrowerColumn> columns = {
        BorrowerColumn::LastName,   BorrowerColumn::FirstName, BorrowerColumn::Address,
        BorrowerColumn::PostalCode, BorrowerColumn::City,      BorrowerColumn::Phone,
        BorrowerColumn::Email,      BorrowerColumn::Code,      BorrowerColumn::Comments};
    return columns;
}

QString TBorrowerEditor::caption() const
{
    if (mode() == Mode::Add)
        return tr("Ajout d'un nouvel emprunteur");
    return multiEdit() ? tr("Modification des emprunteurs") : tr("Modification de l'emprunteur");
}

QList<TBorrower *> TBorrowerEditor::store()
{
    TBorrowerCollection &borrowers = m_c.borrowers();
    // Emptied on each call, so changedRecords() holds only the loans changed by this store().
    m_changedRecords = {};
    if (mode() == Mode::Add) {
        auto borrower = std::make_unique<TBorrower>(&m_config);
        writeFields(*borrower, false);
        const QList<TBorrower *> added{borrowers.add(std::move(borrower))};
        // The loans that already name the new borrower are its own.
        borrowers.LinkNamedLoans(added, &m_changedRecords.loans);
        return added;
    }
    const bool multi = multiEdit();
    for (TBorrower *borrower : records())
        writeFields(*borrower, multi);
    // Their loans follow, in one walk; loans naming a new name join them.
    borrowers.BorrowersChanged(records(), &m_changedRecords.loans);
    borrowers.LinkNamedLoans(records(), &m_changedRecords.loans);
    return records();
}
