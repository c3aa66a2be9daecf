#pragma once

#include "grid/TRowValues.h"

#include <QString>
#include <QStringList>

class TAuthor;

// A list of texts owned by an author and bound to one of its columns: the
// pictures and the links. After every change the first entry, or the empty
// text, is written into the bound column; nothing else is recomputed.
class TAuthorStringList
{
public:
    TAuthorStringList(TAuthor *author, int column);
    TAuthorStringList(const TAuthorStringList &) = delete;
    TAuthorStringList &operator=(const TAuthorStringList &) = delete;

    int column() const { return m_column; }
    int size() const { return m_items.size(); }
    int count() const { return m_items.size(); }
    bool isEmpty() const { return m_items.size() == 0; }
    QString at(int index) const { return m_items.text(index); }
    QString operator[](int index) const { return m_items.text(index); }
    // Valid until the next change of the list.
    QStringView view(int index) const { return m_items.value(index); }
    QStringList toStringList() const { return m_items.toStringList(); }
    // Every entry followed by CR LF: the whole list as one text.
    QString text() const;

    void append(const QString &text);
    void insert(int index, const QString &text);
    void removeAt(int index);
    void replace(int index, const QString &text);
    void clear();
    void assign(const QStringList &texts);
    void assign(const TAuthorStringList &other);

    bool operator==(const TAuthorStringList &other) const { return m_items == other.m_items; }
    bool operator!=(const TAuthorStringList &other) const { return !(m_items == other.m_items); }

private:
    void changed();

    TRowValues m_items;
    TAuthor *m_author;
    int m_column;
};
