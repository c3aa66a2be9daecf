#pragma once

#include "TMultiEdit.h"
#include "data/TBorrower.h"
#include "data/TChangedRecords.h"

#include <QList>
#include <QString>

class TCollections;

// The borrower editor without its window: one new borrower, one borrower or
// several at once (the working copy), and writing back, the loans taking the
// new names and codes. No check on OK; the caller asks the borrower list
// whether it may be changed (the shared file's lock) before opening it.
class TBorrowerEditor : public TRecordEditor<TBorrower, BorrowerColumn, BorrowerColumnCount>
{
public:
    explicit TBorrowerEditor(TCollections &collections);

    TCollections &collections() const { return m_c; }
    const TConfiguration &configuration() const { return m_config; }

    void openAdd() { clearRecord(); }
    void openModify(const QList<TBorrower *> &borrowers) { openRecords(borrowers); }

    QString caption() const;
    // The fields the dialog shows, in its order (the comment last).
    static const QList<BorrowerColumn> &editedColumns();

    // Stores the values: a new borrower, or every edited one (the loans
    // follow). Returns the borrowers created or changed.
    QList<TBorrower *> store();
    // The loans the last store() changed (new names and codes, new links).
    const TChangedRecords &changedRecords() const { return m_changedRecords; }

private:
    TCollections &m_c;
    TChangedRecords m_changedRecords;
};
