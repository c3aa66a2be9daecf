/*
 * Holds a loan's reminder list and mirrors its last entry into one of the loan's columns. Every
 * method that changes the list ends with changed(), which writes the last item into the loan's
 * Values at m_column, or an empty view when the list is empty.
 */
#include "TLoanStringList.h"

#include "data/TLoan.h"

TLoanStringList::TLoanStringList(TLoan *loan, int column)
    : m_loan(loan)
    , m_column(column)
{}

QString TLoanStringList::text() const
{
    QString result;
    for (int i = 0; i < m_items.size(); ++i)
        result += m_items.value(i) + QStringLiteral("\r\n");
    return result;
}

void TLoanStringList::changed()
{
    m_loan->Values.set(m_column, isEmpty() ? QStringView() : m_items.value(m_items.size() - 1));
}

void TLoanStringList::append(const QString &text)
{
    m_items.append(text);
    changed();
}

void TLoanStringList::removeAt(int index)
{
    // An index out of range is ignored, and the column is left unchanged.
    if (index < 0 || index >= m_items.size())
        return;
    m_items.removeAt(index);
    changed();
}

void TLoanStringList::replace(int index, const QString &text)
{
    if (index < 0 || index >= m_items.size())
        return;
    m_items.set(index, text);
    changed();
}

void TLoanStringList::clear()
{
    m_items.resize(0);
    changed();
}

void TLoanStringList::assign(const QStringList &texts)
{
    m_items.assign(texts);
    changed();
}

void TLoanStringList::assign(const TLoanStringList &other)
{
    // Assigning the list to itself does nothing and does not rewrite the column.
    if (&other == this)
        return;
    m_items = other.m_items;
    changed();
}
