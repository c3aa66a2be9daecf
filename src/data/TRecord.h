#pragma once

#include "grid/TGridColumn.h"
#include "grid/TGridRow.h"

#include <QtGlobal>

class TConfiguration;

// What an author, loan or borrower column is (a book's: TBookColumnInfo).
struct TRecordColumnInfo
{
    const char *name;    // the column's name, as in the column enum
    const char *heading; // grid heading (UTF-8, French)
    TCompareKind kind;
    int maxLength; // 0: no limit
    bool settable; // has a setter of its own (not derived, not fed by a list)
};

// The configuration a record reads: the one it was given, or the built-in
// defaults for nullptr.
const TConfiguration &recordConfiguration(const TConfiguration *config);

// What every record (TBook, TAuthor, TLoan, TBorrower) has besides its own
// fields: a grid row of ColumnCount values, the settings it reads through a
// TConfiguration pointer (nullptr: the built-in defaults; the pointer must
// outlive the record), and its table of columns. It adds no virtual function
// and no member beyond that pointer.
template <typename Info, int ColumnCount, const Info (&Columns)[ColumnCount]>
class TRecord : public TGridRow
{
public:
    const TConfiguration &Config() const { return recordConfiguration(m_config); }
    // The pointer as given (nullptr: none), for records made alike.
    const TConfiguration *configPointer() const { return m_config; }
    void SetConfiguration(const TConfiguration *config) { m_config = config; }

    static const Info &columnInfo(int column)
    {
        Q_ASSERT(column >= 0 && column < ColumnCount);
        return Columns[column];
    }

protected:
    explicit TRecord(const TConfiguration *config)
        : TGridRow(ColumnCount)
        , m_config(config)
    {}

private:
    const TConfiguration *m_config;
};
