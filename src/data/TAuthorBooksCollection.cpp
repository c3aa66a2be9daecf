#include "TAuthorBooksCollection.h"

#include "core/TConfiguration.h"
#include "core/TNames.h"
#include "data/TAuthor.h"
#include "data/TAuthorCollection.h"
#include "data/TBookCollection.h"

#include <QHash>
#include <QSet>

TAuthorBooksCollection::TAuthorBooksCollection(TConfiguration &config)
    : m_config(config)
{}

TAuthorBooksCollection::~TAuthorBooksCollection() = default;

void TAuthorBooksCollection::clear()
{
    m_books.clear();
    m_lastSelection.clear();
}

bool TAuthorBooksCollection::Rebuild(const QList<TAuthor *> &selected, const TAuthorCollection &authors,
                                     const TBookCollection &books)
{
    QStringList names;
    for (const TAuthor *a : selected)
        names << a->FullName();
    const QString selection = names.join(QChar(0x1F));
    if (authors.count() > 1 && !m_books.empty() && selection == m_lastSelection)
        return false;
    m_books.clear();
    m_lastSelection = selection;
    if (selected.isEmpty())
        return true;

    // Every author entry of every book under its formatted name, in book
    // order: one pass, whatever the number of selected authors.
    struct Entry
    {
        TBook *book;
        int author;
    };
    QHash<QString, QList<Entry>> entries;
    for (int i = 0; i < books.count(); ++i) {
        TBook *book = books.at(i);
        if (!book->AuthorListsConsistent())
            continue;
        for (int a = 0; a < book->AuthorCount(); ++a) {
            const QString name = formatName(m_config, book->AuthorLastNames.at(a), book->AuthorFirstNames.at(a),
                                            book->AuthorNickNames.at(a), false);
            entries[name.toCaseFolded()].append({book, a});
        }
    }

    QSet<const TBook *> added;
    for (const TAuthor *author : selected) {
        const auto it = entries.constFind(author->FullName().toCaseFolded());
        if (it == entries.constEnd())
            continue; // no book: fails the has-books test
        for (const Entry &e : *it) {
            if (added.contains(e.book))
                continue;
            added.insert(e.book);
            auto copy = std::make_unique<TBook>(&m_config, false);
            copy->AssignFrom(*e.book);
            copy->SetId(e.book->Id());
            copy->Original = e.book;
            copy->Overrides.set(toIndex(BookColumn::AuthorRole), e.book->AuthorRoles.view(e.author));
            m_books.push_back(std::move(copy));
        }
    }
    return true;
}
