#pragma once

#include "grid/TRowValues.h"

#include <QString>
#include <QStringList>

class TBook;

// A list of texts owned by a book and bound to one of its columns: the
// authors' last names, first names, nicknames and roles, the pictures and the
// links. Every change (append, insert, remove, replace, assign, clear) runs
// the book's hook, which rewrites the author text (column 0) and copies the
// first entry, or the empty text, into the list's column.
//
// Entries are packed like the row values (TRowValues): a book with one author
// and one picture costs one small block per list, an empty list nothing.
class TBookStringList
{
public:
    TBookStringList(TBook *book, int column);
    TBookStringList(const TBookStringList &) = delete;
    TBookStringList &operator=(const TBookStringList &) = delete;

    // The column of the book this list feeds.
    int column() const { return m_column; }

    int size() const { return m_items.size(); }
    int count() const { return m_items.size(); }
    bool isEmpty() const { return m_items.size() == 0; }
    QString at(int index) const { return m_items.text(index); }
    QString operator[](int index) const { return m_items.text(index); }
    // Valid until the next change of the list.
    QStringView view(int index) const { return m_items.value(index); }
    // First entry, or the empty text.
    QString first() const { return isEmpty() ? QString() : m_items.text(0); }
    int indexOf(QStringView text, Qt::CaseSensitivity cs = Qt::CaseSensitive) const;
    bool contains(QStringView text, Qt::CaseSensitivity cs = Qt::CaseSensitive) const
    {
        return indexOf(text, cs) >= 0;
    }
    QStringList toStringList() const { return m_items.toStringList(); }
    // Every entry followed by CR LF: the whole list as one text.
    QString text() const;

    void append(const QString &text);
    void insert(int index, const QString &text);
    void removeAt(int index);
    void replace(int index, const QString &text);
    void clear();
    void assign(const QStringList &texts);
    void assign(const TBookStringList &other);
    TBookStringList &operator=(const QStringList &texts)
    {
        assign(texts);
        return *this;
    }

    bool operator==(const TBookStringList &other) const { return m_items == other.m_items; }
    bool operator!=(const TBookStringList &other) const { return !(m_items == other.m_items); }

    qsizetype allocatedBytes() const { return m_items.allocatedBytes(); }

private:
    friend class TBook;
    void changed();

    TRowValues m_items;
    TBook *m_book;
    int m_column;
};
