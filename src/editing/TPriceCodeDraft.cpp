/*
 * Keeps a working copy of the price codes together with the publishers and publisher-collection
 * pairs read from the books, and the names the user adds. publishers() and collections() merge
 * these sources with the codes' own names into sorted lists, each name once whatever its case, for
 * the dialog's pickers. rows() and store() move one publisher and collection's codes to and from a
 * grid, and acceptInto copies the draft back.
 */
#include "TPriceCodeDraft.h"

#include "data/TBook.h"
#include "data/TBookCollection.h"

#include <QSet>

#include <algorithm>

namespace {

// Sorted ignoring case, each text once (the first spelling met).
QStringList distinctSorted(const QStringList &texts)
{
    // Duplicates are keyed on the lowercased text, so "Folio" and "folio" count once, keeping
    // whichever came first; empty texts are dropped.
    QSet<QString> seen;
    QStringList out;
    for (const QString &t : texts) {
        if (t.isEmpty())
            continue;
        const QString key = t.toLower();
        if (seen.contains(key))
            continue;
        seen.insert(key);
        out << t;
    }
    std::sort(out.begin(), out.end(),
              [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    return out;
}

bool same(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

TPriceCodeDraft::TPriceCodeDraft(const TPriceCodeCollection &codes, const TBookCollection &books)
    : m_draft(codes.configuration(), codes.interaction())
{
    m_draft.CopyFrom(codes);
    QSet<QString> pairs;
    for (int i = 0; i < books.count(); ++i) {
        const TBook *b = books.at(i);
        const QString publisher = b->Publisher();
        if (publisher.isEmpty())
            continue;
        // Publishers are gathered with repeats and made distinct once, after the loop.
        m_bookPublishers << publisher;
        const QString collection = b->Collection();
        // The control-character separator keeps pairs such as ("ab", "c") and ("a", "bc") apart;
        // with case folded, each pair is kept once, in its first spelling.
        const QString key = publisher.toLower() + u'\x1f' + collection.toLower();
        if (!collection.isEmpty() && !pairs.contains(key)) {
            pairs.insert(key);
            m_bookCollections.append({publisher, collection});
        }
    }
    m_bookPublishers = distinctSorted(m_bookPublishers);
}

QStringList TPriceCodeDraft::publishers() const
{
    QStringList all = m_bookPublishers + m_addedPublishers;
    for (const TPriceCode &c : m_draft.codes())
        all << c.publisher;
    return distinctSorted(all);
}

QStringList TPriceCodeDraft::collections(const QString &publisher) const
{
    QStringList all;
    for (const auto &[p, c] : m_bookCollections + m_addedCollections) {
        if (same(p, publisher))
            all << c;
    }
    for (const TPriceCode &c : m_draft.codes()) {
        if (same(c.publisher, publisher))
            all << c.collection;
    }
    // The all-collections entry is removed wherever sorting put it, in any case, and put first, so
    // it appears exactly once at the top.
    const QString every = TPriceCode::allCollections();
    QStringList sorted = distinctSorted(all);
    sorted.removeIf([&every](const QString &c) { return same(c, every); });
    sorted.prepend(every);
    return sorted;
}

QString TPriceCodeDraft::addPublisher(const QString &name)
{
    // Trimmed and cut to NameLength; the returned name is what the caller shows, empty when
    // nothing was kept.
    const QString n = name.trimmed().left(TPriceCode::NameLength);
    if (!n.isEmpty())
        m_addedPublishers << n;
    return n;
}

QString TPriceCodeDraft::addCollection(const QString &publisher, const QString &name)
{
    const QString n = name.trimmed().left(TPriceCode::NameLength);
    if (!n.isEmpty() && !publisher.isEmpty())
        m_addedCollections.append({publisher, n});
    // Without a publisher nothing is added and an empty name is returned, even for a non-blank
    // input.
    return publisher.isEmpty() ? QString() : n;
}

bool TPriceCodeDraft::hasCodes(const QString &publisher, const QString &collection) const
{
    return m_draft.HasCodes(publisher, collection);
}

QList<TPriceCodeDraft::Row> TPriceCodeDraft::rows(const QString &publisher, const QString &collection) const
{
    QList<Row> out;
    for (const TPriceCode &c : m_draft.CodesOf(publisher, collection))
        out.append({c.sizes, c.price});
    return out;
}

void TPriceCodeDraft::store(const QString &publisher, const QString &collection, const QList<Row> &rows)
{
    // An empty publisher or collection stores nothing and deletes nothing.
    if (publisher.isEmpty() || collection.isEmpty())
        return;
    // Deleting first makes this a full replace: rows whose size cell is blank are dropped, so an
    // all-blank grid leaves the pair with no codes.
    m_draft.DeleteCodes(publisher, collection);
    for (const Row &row : rows) {
        if (row.first.trimmed().isEmpty())
            continue;
        TPriceCode code{publisher, collection, row.first, row.second};
        code.fit();
        m_draft.add(code);
    }
}

void TPriceCodeDraft::deleteShown(const QString &publisher, const QString &collection)
{
    m_draft.DeleteCodes(publisher, collection);
}

void TPriceCodeDraft::deleteAll()
{
    m_draft.clear();
}
