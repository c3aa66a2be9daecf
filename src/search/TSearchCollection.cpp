/*
 * Keeps the advanced search's results as owned TBook copies, each pointing back through Original
 * to the catalogue book it mirrors. Search builds a TBookMatcher from the criteria and context. It
 * tests either the whole book collection or the originals behind the current copies, then appends
 * copies of the matches, or rebuilds the list from them when refining. Refresh, RefreshAll,
 * RemoveOriginals and KeepOnly keep the copies in step with catalogue edits and deletions,
 * matching them on the Original pointer. The copies are handed out as grid rows, and originalsOf
 * maps selected rows back to their catalogue books.
 */
#include "search/TSearchCollection.h"

#include "core/TConfiguration.h"
#include "core/TUserInteraction.h"
#include "data/TBook.h"
#include "data/TBookCollection.h"
#include "search/TBookMatcher.h"

#include <QCoreApplication>
#include <QSet>

using namespace Qt::StringLiterals;

TSearchCollection::TSearchCollection() = default;
TSearchCollection::~TSearchCollection() = default;

QString TSearchCollection::NothingFoundMessage()
{
    // The French text is the lookup key under the "TSearchCollection" context, so the translation
    // for the current language is fetched on each call.
    return QCoreApplication::translate("TSearchCollection", "Aucun livre ne correspond aux critères de recherche que vous avez spécifiés.");
}

QList<TGridRow *> TSearchCollection::rows() const
{
    QList<TGridRow *> out;
    out.reserve(qsizetype(m_items.size()));
    for (const auto &item : m_items)
        out.append(item.get());
    return out;
}

QList<TBook *> TSearchCollection::originalsOf(const QList<TGridRow *> &copies) const
{
    // Only the pointers held by m_items are gathered here, so rows belonging to another grid are
    // skipped before they reach the cast below.
    QSet<const TGridRow *> mine;
    mine.reserve(qsizetype(m_items.size()));
    for (const auto &item : m_items)
        mine.insert(item.get());
    QList<TBook *> out;
    QSet<const TBook *> seen;
    for (const TGridRow *row : copies) {
        if (!mine.contains(row))
            continue;
        // The cast to TBook holds because every row admitted by the check above is one of the
        // TBook objects owned by m_items.
        TBook *original = static_cast<const TBook *>(row)->Original;
        // The seen set keeps each original once, at its first position: two copies of one book, or
        // the same row passed twice, yield a single entry.
        if (original && !seen.contains(original)) {
            seen.insert(original);
            out.append(original);
        }
    }
    return out;
}

void TSearchCollection::Clear()
{
    m_items.clear();
}

TBook *TSearchCollection::AddCopyOf(TBook *original)
{
    // The original is dereferenced, so it must not be null; the copy is built on the original's
    // own configuration before its values are copied.
    auto copy = std::make_unique<TBook>(&original->Config(), false);
    copy->CopyFrom(*original);
    // This link is what Search, Refresh, RemoveOriginals and KeepOnly match on, so every copy
    // added here takes part in them.
    copy->Original = original;
    m_items.push_back(std::move(copy));
    return m_items.back().get();
}

int TSearchCollection::Search(const TSearchCriteria &criteria, bool refine, const Context &context)
{
    // A null configuration in the context falls back on the defaults, so the matcher always has
    // one.
    const TConfiguration &config = context.config ? *context.config : TConfiguration::defaults();
    const TBookMatcher matcher(criteria, config, context.authors, context.decimalSeparator);

    // Refining tests the catalogue books behind the results: a copy mirrors
    // its book, and the book's current loan is the one in force.
    std::vector<TBook *> examined;
    // Copies without an Original are not examined, and since refining empties the list below, they
    // do not survive a refinement.
    if (refine) {
        for (const auto &item : m_items) {
            if (item->Original)
                examined.push_back(item->Original);
        }
    } else if (context.books) {
        examined.reserve(size_t(context.books->count()));
        for (int i = 0; i < context.books->count(); ++i)
            examined.push_back(context.books->at(i));
    }

    if (context.ui)
        context.ui->progressShow(QCoreApplication::translate("TSearchCollection", "Recherche de livres"), 0, int(examined.size()));
    std::vector<TBook *> found;
    // For 2,500 books the bar steps at 1,024, 2,048 and 2,500; the last-book test makes it always
    // reach the end.
    for (size_t i = 0; i < examined.size(); ++i) {
        if (matcher.Matches(*examined[i]))
            found.push_back(examined[i]);
        // The bar moves every 1,024 books, not once per book.
        if (context.ui && ((i + 1) % 1024 == 0 || i + 1 == examined.size()))
            context.ui->progressStep(int(i + 1));
    }

    // Emptying comes after matching: examined and found hold the catalogue books, not the copies,
    // so destroying the copies here leaves them valid.
    if (refine) {
        m_items.clear();
    } else if (!m_items.empty()) {
        // Completing adds the books not listed yet: a book already among the
        // results is not listed a second time.
        QSet<const TBook *> listed;
        listed.reserve(qsizetype(m_items.size()));
        for (const auto &item : m_items)
            listed.insert(item->Original);
        // If book A is already listed and the search finds A and B, only B is copied. New takes
        // this same path and relies on the caller's Clear.
        std::erase_if(found, [&listed](const TBook *book) { return listed.contains(book); });
    }
    m_items.reserve(m_items.size() + found.size());
    // The books found are read again to be copied: ask for those a few
    // steps ahead while the current one is copied.
    const TBook *const *walk = found.data();
    // The prefetch walks found in the same order the copies are made.
    for (size_t i = 0; i < found.size(); ++i) {
        TBook::PrefetchAhead(walk, qsizetype(found.size()), qsizetype(i));
        AddCopyOf(found[i]);
    }
    if (context.ui)
        context.ui->progressHide();
    // Completing a non-empty list where every book found was already listed says nothing; refining
    // to nothing, or searching into an empty list with no match, tells the user.
    if (found.empty() && (refine || m_items.empty()) && context.ui)
        context.ui->information(NothingFoundMessage());
    // The count is taken after the already-listed books were removed, so completing reports only
    // the new copies.
    return int(found.size());
}

QList<TBook *> TSearchCollection::Refresh(const QList<TBook *> &originals)
{
    QList<TBook *> refreshed;
    // Nothing to match on either side returns an empty list without building the set.
    if (originals.isEmpty() || m_items.empty())
        return refreshed;
    // A set makes the test per copy a lookup, so the results are walked once whatever the number
    // of originals.
    const QSet<const TBook *> changed(originals.begin(), originals.end());
    for (const auto &item : m_items) {
        if (item->Original && changed.contains(item->Original)) {
            // Copies whose book is not in the list keep their values untouched.
            item->CopyFrom(*item->Original);
            refreshed.append(item.get());
        }
    }
    return refreshed;
}

void TSearchCollection::RefreshAll()
{
    for (const auto &item : m_items) {
        // A copy with no catalogue book cannot be copied again, so it only recomputes its own
        // derived values.
        if (item->Original)
            item->CopyFrom(*item->Original);
        else
            item->RefreshDerived();
    }
}

void TSearchCollection::RemoveOriginals(const QList<TBook *> &originals)
{
    if (originals.isEmpty() || m_items.empty())
        return;
    // Matching is on the Original pointer; the copies left keep their order.
    QSet<const TBook *> gone(originals.begin(), originals.end());
    std::erase_if(m_items, [&gone](const std::unique_ptr<TBook> &item) { return gone.contains(item->Original); });
}

void TSearchCollection::KeepOnly(const TBookCollection &books)
{
    // An empty result list skips building the set of every catalogue book.
    if (m_items.empty())
        return;
    QSet<const TBook *> present;
    present.reserve(books.count());
    for (int i = 0; i < books.count(); ++i)
        present.insert(books.at(i));
    // Each copy whose Original is not among the collection's books is erased, and the survivors
    // keep their order.
    std::erase_if(m_items,
                  [&present](const std::unique_ptr<TBook> &item) { return !present.contains(item->Original); });
}
