#pragma once

#include <QString>
#include <QStringView>

#include <vector>

class TBook;
class TBookCollection;

// Finds a book that is probably the one being added again: the same code (an
// ISBN-10 and its ISBN-13 count as one; compared in EAN form) or the same
// title and first author (letter case and accents ignored). When several
// books match, the first one in the collection's order is named, a match of
// the code before one of the title.
//
// The index is made once, in one pass over the books or a part at a time,
// and then kept: update() brings it up to date with the books as they are,
// whoever changed them (the editor, a multi-edit, a replace and its undo, an
// import, a transfer, a deletion, another database), by a walk that reads
// two numbers of each book (TBook::serial(), Values.revision()) and keys
// again only the books added or changed since, letting go of those gone.
// Look-ups answer for the books as of the last update().
//
// It keeps, for each book, 32-bit hashes of its two keys in two chained hash
// tables; a look-up compares the keys themselves only for the books whose
// hash is the one asked for.
class TDuplicateFinder
{
public:
    explicit TDuplicateFinder(const TBookCollection &books);

    // Builds the index a part at a time (the window stays responsive on a
    // large library): indexes up to `count` more books; true once complete.
    bool buildStep(int count) const;
    bool isBuilt() const { return m_built; }

    // Completes the index when needed, then makes it follow every change of
    // the books since the last update (the first one after the build costs a
    // walk that changes nothing). When the books of another database took
    // the place of the indexed ones, indexes them anew.
    void update() const;

    // Completes the index first when needed (then as update() does). Once
    // the books changed, call update() before: the answers are for the books
    // as of the last one.
    const TBook *find(const QString &code, const QString &title, const QString &lastName,
                      const QString &firstName, const QString &nickName) const;
    // The quiet line naming that book; empty when there is none.
    QString warning(const QString &code, const QString &title, const QString &lastName, const QString &firstName,
                    const QString &nickName) const;

    // The comparison forms.
    static QString codeKey(const QString &code);
    static QString nameKey(const QString &title, const QString &lastName, const QString &firstName,
                           const QString &nickName);

    // The books indexed (after an update: the collection's count).
    int indexedCount() const { return int(m_order.size()); }

private:
    enum Key { Code = 0, Name = 1, KeyCount = 2 };
    static constexpr qint32 None = -1;

    // One indexed book.
    struct Entry
    {
        const TBook *book = nullptr;
        quint32 serial = 0;   // the book's serial(): an entry is for that object only
        quint32 revision = 0; // its Values.revision() when keyed
        qint32 position = 0;  // its index in the collection at the last update
        quint32 hash[KeyCount]{};
        qint32 next[KeyCount]{None, None}; // the next entry of the same bucket
        bool hasKey[KeyCount]{};
    };

    // Buckets of entry chains by hash.
    struct Table
    {
        std::vector<qint32> heads; // a power of two in size
        qsizetype count = 0;
    };

    void reset() const;
    void prefetchAhead(int index) const;
    // The two hashes of a book's keys (false in has when it has no such key).
    static void hashBook(const TBook &book, quint32 (&hash)[KeyCount], bool (&has)[KeyCount]);
    static quint32 hashOf(QStringView key);
    qint32 addEntry(const TBook *book, int position) const;
    void removeEntry(qint32 id) const;
    // Keys a changed book again; only a key that changed moves.
    void rekey(Entry &entry) const;
    // An entry into a table (its key's hash set) and out of it.
    void link(Key key, qint32 id, quint32 hash) const;
    void unlink(Key key, qint32 id) const;
    // Room for that many entries: the buckets doubled and every entry
    // linked again.
    void reserveTable(Key key, qsizetype entries) const;
    // The first book (lowest position) whose key is `key`, hashed `hash`.
    const TBook *lookUp(Key key, const QString &text, quint32 hash) const;

    const TBookCollection &m_books;
    mutable bool m_built = false;
    mutable quint64 m_generation = 0; // the books' generation() when indexed
    mutable std::vector<Entry> m_entries; // by id; free ones listed in m_free
    mutable std::vector<qint32> m_free;
    mutable std::vector<qint32> m_order; // entry ids in the collection's order at the last update
    mutable Table m_tables[KeyCount];
};
