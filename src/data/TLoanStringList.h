#pragma once

#include "grid/TRowValues.h"

#include <QString>
#include <QStringList>

class TLoan;

// The reminder dates of a loan, oldest first, bound to its LastReminder
// column: after every change the last entry, or the empty text, is written
// into that column.
class TLoanStringList
{
public:
    TLoanStringList(TLoan *loan, int column);
    TLoanStringList(const TLoanStringList &) = delete;
    TLoanStringList &operator=(const TLoanStringList &) = delete;

    int column() const { return m_column; }
    int size() const { return m_items.size(); }
    int count() const { return m_items.size(); }
    bool isEmpty() const { return m_items.size() == 0; }
    QString at(int index) const { return m_items.text(index); }
    QString operator[](int index) const { return m_items.text(index); }
    QStringView view(int index) const { return m_items.value(index); }
    QString last() const { return isEmpty() ? QString() : m_items.text(m_items.size() - 1); }
    QStringList toStringList() const { return m_items.toStringList(); }
    // Every entry followed by CR LF: the whole list as one text.
    QString text() const;

    void append(const QString &text);
    void removeAt(int index);
    void replace(int index, const QString &text);
    void clear();
    void assign(const QStringList &texts);
    void assign(const TLoanStringList &other);

    bool operator==(const TLoanStringList &other) const { return m_items == other.m_items; }
    bool operator!=(const TLoanStringList &other) const { return !(m_items == other.m_items); }

private:
    void changed();

    TRowValues m_items;
    TLoan *m_loan;
    int m_column;
};
