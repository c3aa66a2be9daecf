#include "TDuplicateFinder.h"

#include "TBookFieldRules.h"
#include "core/TCodes.h"
#include "core/TNames.h"
#include "data/TBook.h"
#include "data/TBookCollection.h"

#include <QCoreApplication>
#include <QHash>
#include <QVarLengthArray>

#include <algorithm>
#include <limits>

namespace {

// The base letters of U+00C0 to U+00FF, lower case (0: no plain form).
constexpr char Latin1Base[64 + 1] = "aaaaaaaceeeeiiiidnooooo\0ouuuuyts"
                                    "aaaaaaaceeeeiiiidnooooo\0ouuuuyty";

using Folded = QVarLengthArray<char16_t, 256>;

// Lower case without accents, blanks trimmed, appended to out: texts in Latin
// letters take a table. False (out then holds a part) for a character beyond
// the table, which only the Unicode decomposition folds.
bool foldLatin(QStringView text, Folded &out)
{
    for (QChar c : text.trimmed()) {
        const char16_t u = c.unicode();
        if (u < 0x80)
            out.append(u >= u'A' && u <= u'Z' ? char16_t(u + 32) : u);
        else if (u >= 0xC0 && u <= 0xFF && Latin1Base[u - 0xC0] != 0)
            out.append(char16_t(Latin1Base[u - 0xC0]));
        else
            return false;
    }
    return true;
}

// The same as a text of its own, any text.
QString folded(const QString &text)
{
    Folded out;
    if (foldLatin(text, out))
        return QString(reinterpret_cast<const QChar *>(out.constData()), out.size());
    const QString decomposed = text.trimmed().normalized(QString::NormalizationForm_D);
    QString slow;
    slow.reserve(decomposed.size());
    for (QChar d : decomposed) {
        if (d.category() != QChar::Mark_NonSpacing)
            slow += d;
    }
    return slow.toCaseFolded();
}

constexpr char16_t KeySeparator = 0x1F;

// A plain EAN-13 (13 digits, nothing else) is its own code key.
bool isPlainThirteenDigits(QStringView code)
{
    if (code.size() != 13)
        return false;
    for (QChar c : code) {
        if (c.unicode() < u'0' || c.unicode() > u'9')
            return false;
    }
    return true;
}

// Entry ids by book serial for one update: open addressing, the serial 0
// (which no book has) marking a free slot.
class SerialTable
{
public:
    explicit SerialTable(qsizetype count)
    {
        size_t size = 16;
        while (size < size_t(count) * 2)
            size *= 2;
        m_slots.assign(size, Slot{});
        m_mask = size - 1;
    }
    // False when the serial is there already.
    bool insert(quint32 serial, qint32 id)
    {
        for (size_t i = spread(serial);; i = (i + 1) & m_mask) {
            Slot &slot = m_slots[i];
            if (slot.serial == serial)
                return false;
            if (slot.serial == 0) {
                slot = {serial, id};
                return true;
            }
        }
    }
    // The id of the serial, taken out (-1 when none).
    qint32 take(quint32 serial)
    {
        for (size_t i = spread(serial);; i = (i + 1) & m_mask) {
            Slot &slot = m_slots[i];
            if (slot.serial == 0)
                return -1;
            if (slot.serial == serial && slot.id >= 0) {
                const qint32 id = slot.id;
                slot.id = -1; // the serial stays, so that the probes after it go on
                return id;
            }
        }
    }
    // Every id not taken.
    template <typename F>
    void forEach(F f) const
    {
        for (const Slot &slot : m_slots) {
            if (slot.serial != 0 && slot.id >= 0)
                f(slot.id);
        }
    }

private:
    struct Slot
    {
        quint32 serial = 0;
        qint32 id = -1;
    };
    size_t spread(quint32 serial) const { return size_t((serial * 0x9E3779B1u) >> 7) & m_mask; }
    std::vector<Slot> m_slots;
    size_t m_mask = 0;
};

} // namespace

TDuplicateFinder::TDuplicateFinder(const TBookCollection &books)
    : m_books(books)
{
}

QString TDuplicateFinder::codeKey(const QString &code)
{
    if (code.isEmpty() || isMultipleValues(code))
        return {};
    if (TBookFieldRules::canConvertToEan(code))
        return isbnToEan(code);
    QString ean = code;
    if (isEanValid(ean))
        return TBookFieldRules::withoutSeparators(ean);
    return TBookFieldRules::withoutSeparators(code).toCaseFolded();
}

QString TDuplicateFinder::nameKey(const QString &title, const QString &lastName, const QString &firstName,
                                  const QString &nickName)
{
    const QString t = folded(title);
    if (t.isEmpty() || isMultipleValues(t))
        return {};
    return t + QChar(KeySeparator) + folded(lastName) + QChar(KeySeparator) + folded(firstName) + QChar(KeySeparator)
        + folded(nickName);
}

quint32 TDuplicateFinder::hashOf(QStringView key)
{
    const size_t h = qHash(key, size_t(0x9E3779B97F4A7C15ULL));
    return quint32(h ^ (quint64(h) >> 32));
}

void TDuplicateFinder::hashBook(const TBook &book, quint32 (&hash)[KeyCount], bool (&has)[KeyCount])
{
    // The code: a plain EAN-13, the common case, is its own key.
    const QStringView code = book.View(BookColumn::Code);
    if (isPlainThirteenDigits(code)) {
        hash[Code] = hashOf(code);
        has[Code] = true;
    } else {
        const QString key = codeKey(code.toString());
        has[Code] = !key.isEmpty();
        hash[Code] = has[Code] ? hashOf(key) : 0;
    }

    // The title and first author, folded on the stack when they are in
    // Latin letters (the same characters nameKey() gives).
    Folded key;
    bool latin = foldLatin(book.View(BookColumn::Title), key);
    if (latin) {
        const QStringView title(key.constData(), key.size());
        if (title.isEmpty() || isMultipleValues(title)) {
            has[Name] = false;
            hash[Name] = 0;
            return;
        }
        for (BookColumn part : {BookColumn::AuthorLastName, BookColumn::AuthorFirstName, BookColumn::AuthorNickName}) {
            key.append(KeySeparator);
            if (!(latin = foldLatin(book.View(part), key)))
                break;
        }
    }
    if (latin) {
        has[Name] = true;
        hash[Name] = hashOf(QStringView(key.constData(), key.size()));
        return;
    }
    const QString slow = nameKey(book.Title(), book.AuthorLastName(), book.AuthorFirstName(), book.AuthorNickName());
    has[Name] = !slow.isEmpty();
    hash[Name] = has[Name] ? hashOf(slow) : 0;
}

void TDuplicateFinder::reset() const
{
    m_built = false;
    m_generation = m_books.generation();
    m_entries.clear();
    m_free.clear();
    m_order.clear();
    for (Table &t : m_tables) {
        t.heads.clear();
        t.count = 0;
    }
}

void TDuplicateFinder::reserveTable(Key key, qsizetype entries) const
{
    Table &t = m_tables[key];
    // At most one entry a bucket on average.
    size_t size = qMax<size_t>(64, t.heads.size());
    while (size < size_t(entries))
        size *= 2;
    if (size == t.heads.size())
        return;
    t.heads.assign(size, None);
    const quint32 mask = quint32(size - 1);
    for (qint32 id = 0; id < qint32(m_entries.size()); ++id) {
        Entry &e = m_entries[size_t(id)];
        if (!e.hasKey[key])
            continue;
        qint32 &head = t.heads[e.hash[key] & mask];
        e.next[key] = head;
        head = id;
    }
}

void TDuplicateFinder::link(Key key, qint32 id, quint32 hash) const
{
    Table &t = m_tables[key];
    // Grown while the entry is not yet among those it links again.
    if (size_t(t.count + 1) > t.heads.size())
        reserveTable(key, t.count + 1);
    Entry &e = m_entries[size_t(id)];
    e.hash[key] = hash;
    e.hasKey[key] = true;
    qint32 &head = t.heads[e.hash[key] & quint32(t.heads.size() - 1)];
    e.next[key] = head;
    head = id;
    ++t.count;
}

void TDuplicateFinder::unlink(Key key, qint32 id) const
{
    Table &t = m_tables[key];
    Entry &e = m_entries[size_t(id)];
    qint32 *at = &t.heads[e.hash[key] & quint32(t.heads.size() - 1)];
    while (*at != id) {
        Q_ASSERT(*at != None);
        at = &m_entries[size_t(*at)].next[key];
    }
    *at = e.next[key];
    e.next[key] = None;
    e.hasKey[key] = false;
    e.hash[key] = 0;
    --t.count;
}

qint32 TDuplicateFinder::addEntry(const TBook *book, int position) const
{
    qint32 id;
    if (!m_free.empty()) {
        id = m_free.back();
        m_free.pop_back();
    } else {
        id = qint32(m_entries.size());
        m_entries.emplace_back();
    }
    Entry &e = m_entries[size_t(id)];
    e.book = book;
    e.serial = book->serial();
    e.revision = book->Values.revision();
    e.position = position;
    quint32 hash[KeyCount]{};
    bool has[KeyCount]{};
    hashBook(*book, hash, has);
    for (Key k : {Code, Name}) {
        if (has[k])
            link(k, id, hash[k]);
    }
    return id;
}

void TDuplicateFinder::removeEntry(qint32 id) const
{
    Entry &e = m_entries[size_t(id)];
    for (Key k : {Code, Name}) {
        if (e.hasKey[k])
            unlink(k, id);
    }
    e = Entry();
    m_free.push_back(id);
}

void TDuplicateFinder::rekey(Entry &e) const
{
    const qint32 id = qint32(&e - m_entries.data());
    quint32 hash[KeyCount]{};
    bool has[KeyCount]{};
    hashBook(*e.book, hash, has);
    for (Key k : {Code, Name}) {
        if (has[k] == e.hasKey[k] && (!has[k] || hash[k] == e.hash[k]))
            continue;
        if (e.hasKey[k])
            unlink(k, id);
        if (has[k])
            link(k, id, hash[k]);
    }
    e.revision = e.book->Values.revision();
}

bool TDuplicateFinder::buildStep(int count) const
{
    if (m_generation != m_books.generation())
        reset();
    const int indexed = int(m_order.size());
    if (indexed == 0) {
        m_entries.reserve(size_t(m_books.count()));
        m_order.reserve(size_t(m_books.count()));
        for (Key k : {Code, Name})
            reserveTable(k, m_books.count());
    }
    const int end = int(qMin<qint64>(m_books.count(), qint64(indexed) + count));
    for (int i = indexed; i < end; ++i) {
        m_books.prefetchAhead(i);
        m_order.push_back(addEntry(m_books.at(i), i));
    }
    m_built = int(m_order.size()) >= m_books.count();
    return m_built;
}

void TDuplicateFinder::prefetchAhead(int index) const
{
    // The walk reads two places of each book, its values' revision and its
    // serial: the objects a few steps ahead are asked for, not their texts.
    if (index + 8 < m_books.count())
        TBook::Prefetch(m_books.at(index + 8), nullptr);
}

void TDuplicateFinder::update() const
{
    if (m_generation != m_books.generation())
        reset();
    if (!m_built) {
        // Whatever changed between the steps of the build is caught below.
        buildStep(std::numeric_limits<int>::max());
    }
    const int n = m_books.count();
    const int m = int(m_order.size());
    // The same books in the same order: only their revisions to compare.
    int i = 0;
    for (; i < n && i < m; ++i) {
        const TBook *book = m_books.at(i);
        prefetchAhead(i);
        Entry &e = m_entries[size_t(m_order[size_t(i)])];
        if (e.book != book || e.serial != book->serial())
            break;
        if (e.revision != book->Values.revision())
            rekey(e);
    }
    if (i == n && i == m)
        return;

    // From the first difference on: the entries left, by serial (a serial
    // belongs to one object), then every book found among them or added;
    // the entries no book took are of books gone.
    SerialTable left(m - i);
    for (int k = i; k < m; ++k) {
        const qint32 id = m_order[size_t(k)];
        if (!left.insert(m_entries[size_t(id)].serial, id))
            removeEntry(id); // the same object indexed twice (moved during a build in steps)
    }
    m_order.resize(size_t(i));
    for (; i < n; ++i) {
        const TBook *book = m_books.at(i);
        prefetchAhead(i);
        const qint32 found = left.take(book->serial());
        qint32 id;
        if (found != None && m_entries[size_t(found)].book == book) {
            id = found;
            Entry &e = m_entries[size_t(id)];
            e.position = i;
            if (e.revision != book->Values.revision())
                rekey(e);
        } else {
            if (found != None)
                removeEntry(found);
            id = addEntry(book, i);
        }
        m_order.push_back(id);
    }
    left.forEach([this](qint32 id) { removeEntry(id); });
}

const TBook *TDuplicateFinder::lookUp(Key key, const QString &text, quint32 hash) const
{
    const Table &t = m_tables[key];
    if (t.heads.empty())
        return nullptr;
    // The candidates of that hash, first in the collection's order first;
    // their keys compared until one is the same.
    QVarLengthArray<const Entry *, 8> candidates;
    for (qint32 id = t.heads[hash & quint32(t.heads.size() - 1)]; id != None;
         id = m_entries[size_t(id)].next[key]) {
        const Entry &e = m_entries[size_t(id)];
        if (e.hash[key] == hash)
            candidates.append(&e);
    }
    std::sort(candidates.begin(), candidates.end(),
              [](const Entry *a, const Entry *b) { return a->position < b->position; });
    for (const Entry *e : candidates) {
        const TBook &book = *e->book;
        const QString same = key == Code ? codeKey(book.Code())
                                         : nameKey(book.Title(), book.AuthorLastName(), book.AuthorFirstName(),
                                                   book.AuthorNickName());
        if (same == text)
            return &book;
    }
    return nullptr;
}

const TBook *TDuplicateFinder::find(const QString &code, const QString &title, const QString &lastName,
                                    const QString &firstName, const QString &nickName) const
{
    const QString c = codeKey(code);
    const QString n = nameKey(title, lastName, firstName, nickName);
    if (c.isEmpty() && n.isEmpty())
        return nullptr; // nothing typed yet: no index needed
    if (m_built && m_generation != m_books.generation())
        return nullptr; // the indexed books are gone with their database, until the next update
    if (!m_built)
        update(); // the build completed, and whatever changed between its steps caught
    if (!c.isEmpty()) {
        if (const TBook *book = lookUp(Code, c, hashOf(c)))
            return book;
    }
    return n.isEmpty() ? nullptr : lookUp(Name, n, hashOf(n));
}

QString TDuplicateFinder::warning(const QString &code, const QString &title, const QString &lastName,
                                  const QString &firstName, const QString &nickName) const
{
    const TBook *book = find(code, title, lastName, firstName, nickName);
    if (!book)
        return {};
    const QString author = book->AuthorsText();
    return author.isEmpty() ? QCoreApplication::translate("TBookFieldRules", "Ce livre est peut-être déjà dans la base : « %1 ».").arg(book->Title())
                            : QCoreApplication::translate("TBookFieldRules", "Ce livre est peut-être déjà dans la base : « %1 » de %2.").arg(book->Title(), author);
}
