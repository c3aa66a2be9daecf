#include "TAuthorBooksCollection.h"

#include "core/TConfiguration.h"
#include "core/TNames.h"
#include "data/TAuthor.h"
#include "data/TAuthorCollection.h"
#include "data/TBookCollection.h"

#include <QHash>
#include <QSet>

#include <vector>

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

    // The selected authors' names, then one pass over the books that keeps
    // only the entries of those names: whatever the number of selected
    // authors, without indexing every author entry of the library.
    QHash<QString, qsizetype> wanted; // a name selected twice keeps its first place
    for (qsizetype i = selected.size() - 1; i >= 0; --i)
        wanted[selected[i]->FullName().toCaseFolded()] = i;
    struct Entry
    {
        TBook *book;
        int author;
    };
    std::vector<std::vector<Entry>> found(size_t(selected.size()));
    // Few names (the usual case: one author) are compared in place, ignoring
    // case, without folding every name of the library.
    const bool few = wanted.size() <= 4;
    const QList<QString> wantedNames = wanted.keys();
    QString name;
    for (int i = 0; i < books.count(); ++i) {
        TBook *book = books.at(i);
        if (!book->AuthorListsConsistent())
            continue;
        for (int a = 0; a < book->AuthorCount(); ++a) {
            name.clear();
            appendFormattedName(name, m_config, book->AuthorLastNames.view(a), book->AuthorFirstNames.view(a),
                                book->AuthorNickNames.view(a), false);
            if (few) {
                for (const QString &w : wantedNames) {
                    if (name.size() == w.size() && name.compare(w, Qt::CaseInsensitive) == 0) {
                        found[size_t(wanted.value(w))].push_back({book, a});
                        break;
                    }
                }
                continue;
            }
            const auto it = wanted.constFind(name.toCaseFolded());
            if (it != wanted.constEnd())
                found[size_t(*it)].push_back({book, a});
        }
    }

    QSet<const TBook *> added;
    for (const std::vector<Entry> &entries : found) {
        for (const Entry &e : entries) {
            if (added.contains(e.book))
                continue;
            added.insert(e.book);
            auto copy = std::make_unique<TBook>(&m_config, false);
            // Under the same settings the book's blocks are copied whole
            // (thousands of copies when many authors are selected).
            if (&e.book->Config() == &m_config) {
                copy->CopyFrom(*e.book);
            } else {
                copy->AssignFrom(*e.book);
                copy->SetId(e.book->Id());
            }
            copy->Original = e.book;
            copy->Overrides.set(toIndex(BookColumn::AuthorRole), e.book->AuthorRoles.view(e.author));
            m_books.push_back(std::move(copy));
        }
    }
    return true;
}
