/*
 * Keeps the lookup dialog's state for each book on top of the catalogue item. fields() turns the
 * item into the dialog's texts, and storeBack() writes edited texts back and sets edited, which
 * from then on makes fields() show the stored dimensions text. toggleTitle() switches between the
 * split title and ReceivedTitle, saving the split parts in private members so that a second call
 * restores them. TLookupCache owns each book through m_order and indexes the same pointers in
 * m_byKey, so the pointers from find(), add() and current() stay valid until clear().
 */
#include "TCacheBook.h"

#include <QCoreApplication>

TCacheBook::TCacheBook(const TAmazonBook &item, const QString &source)
    : TAmazonBook(item)
    , source(source)
{
}

TLookupFields TCacheBook::fields() const
{
    TLookupFields f;
    f.title = Title;
    f.cycle = Cycle;
    f.volume = Volume;
    f.format = Binding;
    // Before any storeBack() the dimensions come from the converted package dimensions; after it,
    // the typed text is shown even when it is empty.
    f.dimensions = edited ? dimensionsText : DimensionsText();
    f.weight = MainPackageDimensions.weight;
    f.isbn = ISBN;
    f.ean = EAN;
    f.year = PublishedYear;
    f.publisher = Publisher;
    f.pages = NumberOfPages;
    f.price = MainCost.amount;
    f.link = URL;
    // reviewIndex starts at 0 even when there are no reviews, so this range check keeps an empty
    // Reviews list from being read, and the comment stays empty.
    if (reviewIndex >= 0 && reviewIndex < Reviews.size())
        f.comment = Reviews.at(reviewIndex).content;
    return f;
}

void TCacheBook::storeBack(const TLookupFields &f, const QList<TLookupAuthor> &list)
{
    authors = list;
    Title = f.title;
    Cycle = f.cycle;
    Volume = f.volume;
    Binding = f.format;
    dimensionsText = f.dimensions;
    MainPackageDimensions.weight = f.weight;
    ISBN = f.isbn;
    EAN = f.ean;
    PublishedYear = f.year;
    Publisher = f.publisher;
    NumberOfPages = f.pages;
    MainCost.amount = f.price;
    URL = f.link;
    // With reviews present but an index out of range, neither branch runs and the comment text is
    // not stored; only an empty list gets a new review.
    if (reviewIndex >= 0 && reviewIndex < Reviews.size()) {
        Reviews[reviewIndex].content = f.comment;
    } else if (Reviews.isEmpty() && !f.comment.isEmpty()) {
        Reviews.append({QCoreApplication::translate("TCacheBook", "Commentaire"), f.comment});
        reviewIndex = 0;
    }
    edited = true;
}

void TCacheBook::toggleTitle()
{
    if (!canToggleTitle())
        return;
    if (!titleJoined) {
        m_splitTitle = Title;
        m_splitCycle = Cycle;
        m_splitVolume = Volume;
        Title = ReceivedTitle;
        Cycle.clear();
        Volume.clear();
    } else {
        Title = m_splitTitle;
        Cycle = m_splitCycle;
        Volume = m_splitVolume;
    }
    titleJoined = !titleJoined;
}

QString TCacheBook::titleHint() const
{
    if (ReceivedTitle.isEmpty())
        return {};
    return QCoreApplication::translate("TCacheBook", "Titre original : ") + ReceivedTitle;
}

void TCacheBook::previousReview()
{
    if (hasPreviousReview())
        --reviewIndex;
}

void TCacheBook::nextReview()
{
    if (hasNextReview())
        ++reviewIndex;
}

QString TCacheBook::commentLabel() const
{
    if (reviewIndex >= 0 && reviewIndex < Reviews.size() && !Reviews.at(reviewIndex).source.isEmpty())
        return Reviews.at(reviewIndex).source;
    return QCoreApplication::translate("TCacheBook", "Commentaire");
}

// ---- The cache -----------------------------------------------------------------------------

QString TLookupCache::key(const QString &source, const QString &asin)
{
    // The 0x1F separator keeps source and identifier apart, so "ab" with "c" and "a" with "bc"
    // give different keys.
    return source + QChar(0x1F) + asin;
}

TCacheBook *TLookupCache::find(const QString &source, const QString &asin) const
{
    return m_byKey.value(key(source, asin), nullptr);
}

TCacheBook &TLookupCache::add(const TAmazonBook &item, const QString &source)
{
    // A second add of the same key returns the existing book unchanged, keeping its edits and
    // selection; the new item is ignored.
    if (TCacheBook *known = find(source, item.ASIN))
        return *known;
    m_order.push_back(std::make_unique<TCacheBook>(item, source));
    TCacheBook *book = m_order.back().get();
    m_byKey.insert(key(source, item.ASIN), book);
    return *book;
}

void TLookupCache::clear()
{
    // m_current points into m_order, whose unique_ptrs delete the books, so it is reset before
    // they go.
    m_current = nullptr;
    m_byKey.clear();
    m_order.clear();
}

QList<TCacheBook *> TLookupCache::selectedBooks() const
{
    QList<TCacheBook *> list;
    for (const auto &book : m_order)
        if (book->selected)
            list.append(book.get());
    return list;
}

void TLookupCache::updateSelection(const QString &source, const QStringList &asins, const QList<bool> &selected)
{
    // Walks pairs up to the shorter list; identifiers never opened in detail have no cached book
    // and are skipped.
    for (int i = 0; i < asins.size() && i < selected.size(); ++i)
        if (TCacheBook *book = find(source, asins.at(i)))
            book->selected = selected.at(i);
}

void TLookupCache::clearSelection()
{
    for (const auto &book : m_order)
        book->selected = false;
}
