#include "TBookCollection.h"

#include "core/TConfiguration.h"
#include "data/TBookFinder.h"
#include "data/TRecordId.h"

#include <QSet>

#include <algorithm>
#include <set>

TBookCollection::TBookCollection(TConfiguration &config, TUserInteraction &ui)
    : m_config(config)
    , m_ui(ui)
{
}

TBookCollection::~TBookCollection() = default;

TBook *TBookCollection::add(std::unique_ptr<TBook> book)
{
    m_books.push_back(std::move(book));
    return m_books.back().get();
}

TBook *TBookCollection::addNew()
{
    // Books added one after the other must never share an identifier, and
    // many of them (a duplication) must not wait for the clock each.
    auto book = std::make_unique<TBook>(&m_config, false);
    book->SetId(TRecordId::makeSuccessive());
    return add(std::move(book));
}

void TBookCollection::clear()
{
    ++m_generation;
    m_books.clear();
}

TBook *TBookCollection::findById(QStringView id) const
{
    for (const auto &book : m_books) {
        if (book->Id() == id)
            return book.get();
    }
    return nullptr;
}

void TBookCollection::remove(const QList<TBook *> &books)
{
    if (books.isEmpty())
        return;
    removeSet(QSet<const TBook *>(books.begin(), books.end()));
}

void TBookCollection::removeSet(const QSet<const TBook *> &books)
{
    if (books.isEmpty())
        return;
    // The pass only compares addresses: the staying books move to the front
    // in their order, each swapped with the first leaving one before it, so
    // the leaving books gather at the back without a list of their own.
    const size_t n = m_books.size();
    size_t kept = 0;
    for (size_t i = 0; i < n; ++i) {
        if (!books.contains(m_books[i].get())) {
            if (kept != i)
                std::swap(m_books[kept], m_books[i]);
            ++kept;
        }
    }
    // Then they are freed, the memory of the next ones asked for while one
    // is freed, in three steps: the object of a book well ahead, the starts
    // of the blocks of a nearer one (each holds its object and two blocks of
    // texts, far apart in memory), then the allocator's headers around the
    // blocks of the next few, which freeing reads.
    for (size_t i = kept; i < n; ++i) {
        TBook::Prefetch(i + 12 < n ? m_books[i + 12].get() : nullptr, i + 6 < n ? m_books[i + 6].get() : nullptr);
        if (i + 3 < n)
            m_books[i + 3]->prefetchForDelete();
        m_books[i].reset();
    }
    m_books.resize(kept);
}

TBookCollection::Parked TBookCollection::park(const QList<TBook *> &books)
{
    Parked parked;
    if (books.isEmpty())
        return parked;
    QSet<const TBook *> gone;
    for (const TBook *b : books)
        gone.insert(b);
    std::vector<std::unique_ptr<TBook>> kept;
    kept.reserve(m_books.size());
    for (size_t i = 0; i < m_books.size(); ++i) {
        if (gone.contains(m_books[i].get()))
            parked.books.emplace_back(i, std::move(m_books[i]));
        else
            kept.push_back(std::move(m_books[i]));
    }
    m_books = std::move(kept);
    return parked;
}

void TBookCollection::unpark(Parked &&parked)
{
    if (parked.books.empty())
        return;
    std::vector<std::unique_ptr<TBook>> all;
    all.reserve(m_books.size() + parked.books.size());
    size_t next = 0;
    for (auto &[place, book] : parked.books) {
        while (all.size() < place && next < m_books.size())
            all.push_back(std::move(m_books[next++]));
        all.push_back(std::move(book));
    }
    while (next < m_books.size())
        all.push_back(std::move(m_books[next++]));
    m_books = std::move(all);
    parked.books.clear();
}

int TBookCollection::indexOf(const TBook *book) const
{
    for (size_t i = 0; i < m_books.size(); ++i) {
        if (m_books[i].get() == book)
            return int(i);
    }
    return -1;
}

TBook *TBookCollection::findByAuthorAndTitle(const QString &authorsText, const QString &title) const
{
    const QString key = TBookFinder::authorTitleKey(authorsText, title);
    for (const auto &book : m_books) {
        if (TBookFinder::authorTitleKey(book->View(BookColumn::AuthorsText), book->View(BookColumn::Title)) == key)
            return book.get();
    }
    return nullptr;
}

TBook *TBookCollection::findByNumber(const QString &text, const TBook *skip) const
{
    if (text.isEmpty())
        return nullptr;
    for (const auto &book : m_books) {
        if (book.get() != skip && book->View(BookColumn::Number).compare(text, Qt::CaseInsensitive) == 0)
            return book.get();
    }
    return nullptr;
}

TBook *TBookCollection::findByCycleAndVolume(const QString &cycle, const QString &volume) const
{
    if (cycle.isEmpty() || volume.isEmpty())
        return nullptr;
    for (const auto &book : m_books) {
        if (book->View(BookColumn::Cycle).compare(cycle, Qt::CaseInsensitive) == 0
            && book->View(BookColumn::Volume).compare(volume, Qt::CaseInsensitive) == 0)
            return book.get();
    }
    return nullptr;
}

TBook *TBookCollection::findByCode(const QString &code) const
{
    if (code.isEmpty())
        return nullptr;
    for (const auto &book : m_books) {
        if (book->View(BookColumn::Code).compare(code, Qt::CaseInsensitive) == 0)
            return book.get();
    }
    return nullptr;
}

// The numbers in use, sorted and without duplicates: none gives 1; a single
// one gives 2 when it is below 2, else 1; otherwise the first gap between two
// non-zero neighbours a and b (a + 1 < b) gives a + 1, and no gap the largest
// number + 1.
qint64 TBookCollection::firstFreeNumber() const
{
    std::set<qint64> numbers;
    for (const auto &book : m_books) {
        bool ok = false;
        const qint64 n = book->View(BookColumn::Number).trimmed().toLongLong(&ok);
        if (ok)
            numbers.insert(n);
    }
    if (numbers.empty())
        return 1;
    if (numbers.size() == 1)
        return *numbers.begin() < 2 ? 2 : 1;
    auto previous = numbers.begin();
    for (auto it = std::next(previous); it != numbers.end(); previous = it++) {
        if (*previous != 0 && *it != 0 && *previous + 1 < *it)
            return *previous + 1;
    }
    return *numbers.rbegin() + 1;
}

QStringList TBookCollection::allRoles() const
{
    QSet<QString> seen;
    QStringList roles;
    for (const auto &book : m_books) {
        for (int i = 0; i < book->AuthorRoles.size(); ++i) {
            const QStringView role = book->AuthorRoles.view(i);
            if (role.isEmpty())
                continue;
            const QString key = role.toString().toCaseFolded();
            if (seen.contains(key))
                continue;
            seen.insert(key);
            roles << role.toString();
        }
    }
    std::sort(roles.begin(), roles.end(),
              [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    return roles;
}

void TBookCollection::recomputeAuthorTexts()
{
    for (const auto &book : m_books)
        book->RefreshDerived();
}

void TBookCollection::applyDisplayMode()
{
    // The work per book is small and its data lies in several cache lines
    // of the book (values, style, loan, settings): asking for the lines of a
    // book a few places ahead lets the memory work while this one is done.
    constexpr size_t ahead = 6;
    const size_t n = m_books.size();
    for (size_t i = 0; i < n; ++i) {
        if (i + ahead < n) {
            const char *next = reinterpret_cast<const char *>(m_books[i + ahead].get());
            for (size_t line = 0; line < sizeof(TBook); line += 64)
                __builtin_prefetch(next + line);
        }
        m_books[i]->UpdateAlertStyle(displayMode);
    }
}

void TBookCollection::setPrivateOptions(std::unique_ptr<TDatabaseOptions> options)
{
    m_privateOptions = std::move(options);
}

TBookFile::LoadReport TBookCollection::LoadFile(const QString &path, TBookFile::LoadMode mode)
{
    return TBookFile::load(*this, path, mode);
}

TBookFile::SaveResult TBookCollection::SaveFile(const QString &path, bool confirmFewerRecords, bool mainDatabase)
{
    ++m_saveCount;
    return TBookFile::save(*this, path, confirmFewerRecords, mainDatabase);
}
