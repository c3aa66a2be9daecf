#pragma once

#include "search/TSearchCriteria.h"

#include <QList>

#include <memory>
#include <vector>

class TAuthorCollection;
class TBook;
class TBookCollection;
class TConfiguration;
class TGridRow;
class TUserInteraction;

// The results of the advanced search: working copies of catalogue books, in
// the order they were found; each copy's Original is its catalogue book.
//
// Emptied by "Effacer tout", by a new search, and whenever the database set
// is replaced, merged or closed or all books are deleted (the owner calls
// Clear()). After a book is edited its copies take its values again
// (Refresh); copies of deleted books go with them (RemoveOriginals).
class TSearchCollection
{
public:
    // How a search combines with the results already there.
    enum class Mode { New, Complete, Refine };

    TSearchCollection();
    ~TSearchCollection();
    TSearchCollection(const TSearchCollection &) = delete;
    TSearchCollection &operator=(const TSearchCollection &) = delete;

    int count() const { return int(m_items.size()); }
    bool isEmpty() const { return m_items.empty(); }
    TBook *at(int index) const { return m_items[size_t(index)].get(); }
    // The copies as grid rows, in order.
    QList<TGridRow *> rows() const;
    // The catalogue books behind these copies, each once, in the order given
    // (rows that are not copies of this collection are skipped).
    QList<TBook *> originalsOf(const QList<TGridRow *> &copies) const;

    void Clear();
    // Appends a working copy of a catalogue book.
    TBook *AddCopyOf(TBook *original);

    // Searches the book collection (Mode::New and Complete: copies of the
    // books found are appended, except of those already listed; New expects
    // the caller to have emptied the results when the user chose it) or the
    // results themselves (Refine: the results become the copies found).
    // The progress shows "Recherche de livres" and steps once per book; when
    // nothing was found the user is told. Returns how many copies were added
    // (refining: how many results remain).
    struct Context
    {
        const TBookCollection *books = nullptr;
        const TAuthorCollection *authors = nullptr;
        const TConfiguration *config = nullptr;
        TUserInteraction *ui = nullptr;
        QChar decimalSeparator = u',';
    };
    int Search(const TSearchCriteria &criteria, bool refine, const Context &context);

    // The copies of these catalogue books take their values again (one walk
    // of the results); returns those copies.
    QList<TBook *> Refresh(const QList<TBook *> &originals);
    // Every copy takes its catalogue book's values (styles and author texts
    // included), after the options were applied.
    void RefreshAll();
    // Drops the copies of these catalogue books (being deleted).
    void RemoveOriginals(const QList<TBook *> &originals);
    // Drops the copies whose catalogue book is no longer in books (deleted
    // since the search).
    void KeepOnly(const TBookCollection &books);

    static QString NothingFoundMessage();

private:
    std::vector<std::unique_ptr<TBook>> m_items;
};
