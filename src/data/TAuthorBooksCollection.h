#pragma once

#include "data/TBook.h"

#include <QList>
#include <QString>

#include <memory>
#include <vector>

class TAuthor;
class TAuthorCollection;
class TBookCollection;
class TConfiguration;

// The books of the selected author(s): working copies of the books of the
// open database, each showing in its role column the role of that author in
// that book. Rebuilt when the selection of the authors grid changes.
class TAuthorBooksCollection
{
public:
    explicit TAuthorBooksCollection(TConfiguration &config);
    ~TAuthorBooksCollection();
    TAuthorBooksCollection(const TAuthorBooksCollection &) = delete;
    TAuthorBooksCollection &operator=(const TAuthorBooksCollection &) = delete;

    int count() const { return int(m_books.size()); }
    bool isEmpty() const { return m_books.empty(); }
    // A working copy; its Original is the real book.
    TBook *at(int index) const { return m_books[size_t(index)].get(); }
    void clear();

    // Empties the list and adds, once each, the books that name one of the
    // selected authors. Skipped when the author list holds more than one
    // author and the selection names the same authors as the last rebuild.
    // Returns false when it was skipped.
    bool Rebuild(const QList<TAuthor *> &selected, const TAuthorCollection &authors, const TBookCollection &books);

    // Set while the collection refills its grid.
    bool Updating = false;

private:
    TConfiguration &m_config;
    std::vector<std::unique_ptr<TBook>> m_books;
    QString m_lastSelection;
};
