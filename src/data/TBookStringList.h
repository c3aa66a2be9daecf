#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

class TBook;

// A list of texts owned by a book and bound to one of its columns: the
// authors' last names, first names, nicknames and roles, the pictures and the
// links. Every change (append, insert, remove, replace, assign, clear) runs
// the book's hook, which rewrites the author text (column 0) and copies the
// first entry, or the empty text, into the list's column.
//
// The entries live in the book: the six lists of a book share one packed
// block (see TRowValues) with the book's identifier, so a book with one author
// and one picture costs a single small allocation for all of them.
//
// The object itself is one byte, the number of the list: the six lists are
// members of the book one after the other, so a list finds its book from its
// own address, and its column from its number.
class TBookStringList
{
public:
    // list: which of the book's six lists (0 to 5) this object is; book and
    // column are checked against the place and the number of the list.
    TBookStringList(TBook *book, int column, int list);
    TBookStringList(const TBookStringList &) = delete;
    TBookStringList &operator=(const TBookStringList &) = delete;

    // The column of the book this list feeds.
    int column() const;

    int size() const;
    int count() const { return size(); }
    bool isEmpty() const { return size() == 0; }
    QString at(int index) const { return view(index).toString(); }
    QString operator[](int index) const { return at(index); }
    // Valid until the next change of any list of the book.
    QStringView view(int index) const;
    // First entry, or the empty text.
    QString first() const { return isEmpty() ? QString() : at(0); }
    int indexOf(QStringView text, Qt::CaseSensitivity cs = Qt::CaseSensitive) const;
    bool contains(QStringView text, Qt::CaseSensitivity cs = Qt::CaseSensitive) const
    {
        return indexOf(text, cs) >= 0;
    }
    QStringList toStringList() const;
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

    bool operator==(const TBookStringList &other) const;
    bool operator!=(const TBookStringList &other) const { return !(*this == other); }

private:
    friend class TBook;
    // Position of entry 0 in the book's shared block.
    int base() const;
    // Replaces removeCount entries from index, then runs the hook.
    void splice(int index, int removeCount, const QStringView *texts, int textCount, bool runHook = true);

    // The book holding this list.
    TBook *book() const;

    quint8 m_list;
};
