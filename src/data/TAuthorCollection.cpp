/*
 * Keeps every author in an owning vector and answers name look-ups through three hash indexes: the
 * names key (last, first and nick joined by 0x1F and case folded), the folded FullName and the
 * folded nickname. m_indexDirty marks all three stale (renames, removals, derived refresh) and
 * m_nameIndexesLate marks only the last two; ensureIndex() and ensureNameIndexes() rebuild them
 * before a look-up, while add() keeps up-to-date indexes current in place. When setBooks() and
 * setLoans() were given, completion, rename propagation and the display modes walk the books and
 * loans, reading only books whose author lists are consistent.
 */
#include "TAuthorCollection.h"

#include "core/TConfiguration.h"
#include "core/TNames.h"
#include "core/TPaths.h"
#include "core/TVectorState.h"
#include "data/TBook.h"
#include "data/TBookCollection.h"
#include "data/TLoan.h"
#include "data/TLoanCollection.h"

#include <array>

namespace {
// Key form of the FullName and nickname indexes, so a look-up ignoring case becomes an equality of
// folded texts.
QString folded(QStringView text)
{
    return text.toString().toCaseFolded();
}

bool sameIgnoringCase(QStringView a, QStringView b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}
} // namespace

TAuthorCollection::TAuthorCollection(TConfiguration &config, TUserInteraction &ui)
    : m_config(config)
    , m_ui(ui)
{}

// The peers may be gone already: the authors are only freed.
TAuthorCollection::~TAuthorCollection() = default;

// A linear pointer comparison; -1 when the author is not one owned here.
int TAuthorCollection::indexOf(const TAuthor *author) const
{
    for (size_t i = 0; i < m_authors.size(); ++i) {
        if (m_authors[i].get() == author)
            return int(i);
    }
    return -1;
}

// The key holds exactly the three names plus two 0x1F separators, so the uninitialized buffer is
// filled to its end by put(). Example: ("Ab", "Cd", "") gives "ab", 0x1F, "cd", 0x1F: 6 units, 2 +
// 2 + 0 + 2.
QString TAuthorCollection::namesKey(QStringView last, QStringView first, QStringView nick)
{
    // Case folding goes character by character: folding the joined names is
    // folding each of them.
    QString key(last.size() + first.size() + nick.size() + 2, Qt::Uninitialized);
    char16_t *out = reinterpret_cast<char16_t *>(key.data());
    // Plain ASCII letters fold here; any other character leaves the whole
    // key to Qt's folding (folding a lowered ASCII letter changes nothing).
    char16_t others = 0;
    auto put = [&](QStringView text) {
        for (const QChar c : text) {
            const char16_t u = c.unicode();
            // OR of every code unit: it reaches 0x80 exactly when some unit is 0x80 or above, that
            // is when any character is not ASCII.
            others |= u;
            *out++ = u >= u'A' && u <= u'Z' ? char16_t(u + (u'a' - u'A')) : u;
        }
    };
    put(last);
    *out++ = 0x1F;
    put(first);
    *out++ = 0x1F;
    put(nick);
    if (others >= 0x80)
        return std::move(key).toCaseFolded();
    return key;
}

// insert() overwrites an existing key, so callers walk the authors backwards to leave the first
// author of each key indexed.
void TAuthorCollection::indexAuthor(TAuthor *author) const
{
    m_byNames.insert(namesKey(author->View(AuthorColumn::LastName), author->View(AuthorColumn::FirstName),
                              author->View(AuthorColumn::NickName)),
                     author);
    m_byFullName.insert(folded(author->View(AuthorColumn::FullName)), author);
    m_byNickName.insert(folded(author->View(AuthorColumn::NickName)), author);
}

// Rebuilds all three indexes, which also makes the deferred name indexes current; that is why
// m_nameIndexesLate is cleared here too.
void TAuthorCollection::ensureIndex() const
{
    if (!m_indexDirty)
        return;
    m_byNames.clear();
    m_byFullName.clear();
    m_byNickName.clear();
    // Backwards: insert() keeps the last one given, so the first author wins.
    for (auto it = m_authors.rbegin(); it != m_authors.rend(); ++it) {
        indexAuthor(it->get());
        TVectorState::clearUpper();
    }
    m_indexDirty = false;
    m_nameIndexesLate = false;
}

// Only the FullName and nickname indexes are rebuilt here; the names index stays as ensureIndex()
// left it, and when ensureIndex() just rebuilt everything m_nameIndexesLate is already false.
void TAuthorCollection::ensureNameIndexes() const
{
    ensureIndex();
    if (!m_nameIndexesLate)
        return;
    m_byFullName.clear();
    m_byNickName.clear();
    m_byFullName.reserve(qsizetype(m_authors.size()));
    for (auto it = m_authors.rbegin(); it != m_authors.rend(); ++it) {
        TAuthor *author = it->get();
        m_byFullName.insert(folded(author->View(AuthorColumn::FullName)), author);
        m_byNickName.insert(folded(author->View(AuthorColumn::NickName)), author);
        TVectorState::clearUpper();
    }
    m_nameIndexesLate = false;
}

// Called through the friendship by TAuthor when its names change; the stale indexes are rebuilt
// whole at the next look-up instead of being patched.
void TAuthorCollection::nameChanging(TAuthor *)
{
    m_indexDirty = true;
}

TAuthor *TAuthorCollection::add(std::unique_ptr<TAuthor> author)
{
    return add(std::move(author), QString());
}

// Takes ownership, attaches the author to this collection and gives it the shared configuration
// when it has none. With indexes out of date nothing is indexed here, since the next rebuild
// covers the new author.
TAuthor *TAuthorCollection::add(std::unique_ptr<TAuthor> author, QString knownNamesKey, TAuthor **namesSlot)
{
    author->m_owner = this;
    if (!author->configPointer())
        author->SetConfiguration(&m_config);
    TAuthor *added = author.get();
    m_authors.push_back(std::move(author));
    if (!m_indexDirty) {
        // Appended last: it becomes the indexed one only for new keys.
        auto keepFirst = [added](TAuthor *&slot) {
            if (!slot)
                slot = added;
        };
        if (namesSlot) {
            keepFirst(*namesSlot);
        } else {
            // A null key means the caller did not supply one; a real key is never empty because it
            // always holds the two separators.
            if (knownNamesKey.isNull())
                knownNamesKey = namesKey(added->View(AuthorColumn::LastName), added->View(AuthorColumn::FirstName),
                                         added->View(AuthorColumn::NickName));
            keepFirst(m_byNames[knownNamesKey]);
        }
        // Deferred name indexes are rebuilt whole when first asked, so growing them here would be
        // wasted.
        if (!m_nameIndexesLate) {
            keepFirst(m_byFullName[folded(added->View(AuthorColumn::FullName))]);
            keepFirst(m_byNickName[folded(added->View(AuthorColumn::NickName))]);
        }
        TVectorState::clearUpper();
    }
    return added;
}

TAuthor *TAuthorCollection::addNew(const QString &lastName, const QString &firstName, const QString &nickName)
{
    auto author = std::make_unique<TAuthor>(&m_config);
    author->SetNames(lastName, firstName, nickName);
    return add(std::move(author));
}

// Loans drop their author pointers before the authors are freed, so none is left pointing at a
// freed author; empty indexes then match the empty list, hence both flags false.
void TAuthorCollection::clear()
{
    if (m_loans) {
        for (int i = 0; i < m_loans->count(); ++i)
            m_loans->at(i)->Author = nullptr;
    }
    m_authors.clear();
    m_byNames.clear();
    m_byFullName.clear();
    m_byNickName.clear();
    m_indexDirty = false;
    m_nameIndexesLate = false;
}

// All three parts must match, ignoring case; value() gives nullptr for an unknown key.
TAuthor *TAuthorCollection::FindByNames(const QString &lastName, const QString &firstName,
                                        const QString &nickName) const
{
    ensureIndex();
    TAuthor *author = m_byNames.value(namesKey(lastName, firstName, nickName));
    TVectorState::clearUpper();
    return author;
}

// Only the form without parentheses has an index (of FullName); the parenthesized form is compared
// author by author, first match in list order.
TAuthor *TAuthorCollection::FindByFormattedName(const QString &text, bool nicknameInParentheses) const
{
    if (!nicknameInParentheses) {
        ensureNameIndexes();
        TAuthor *author = m_byFullName.value(folded(text));
        TVectorState::clearUpper();
        return author;
    }
    for (const auto &author : m_authors) {
        if (sameIgnoringCase(author->FormattedName(true), text))
            return author.get();
    }
    return nullptr;
}

TAuthor *TAuthorCollection::FindByNickName(const QString &nickName) const
{
    ensureNameIndexes();
    TAuthor *author = m_byNickName.value(folded(nickName));
    TVectorState::clearUpper();
    return author;
}

// Empty when no book collection is set. Names are formatted with nicknames outside parentheses and
// folded, to match folded FullNames in ApplyDisplayMode().
QSet<QString> TAuthorCollection::BookAuthorNames() const
{
    QSet<QString> names;
    if (!m_books)
        return names;
    for (int i = 0; i < m_books->count(); ++i) {
        const TBook *book = m_books->at(i);
        if (!book->AuthorListsConsistent())
            continue;
        for (int a = 0; a < book->AuthorCount(); ++a)
            names.insert(folded(formatName(m_config, book->AuthorLastNames.at(a), book->AuthorFirstNames.at(a),
                                           book->AuthorNickNames.at(a), false)));
    }
    return names;
}

// Compares each formatted entry ignoring case without folding, stopping at the first match.
bool TAuthorCollection::HasBooks(const QString &text) const
{
    if (!m_books)
        return false;
    for (int i = 0; i < m_books->count(); ++i) {
        const TBook *book = m_books->at(i);
        if (!book->AuthorListsConsistent())
            continue;
        for (int a = 0; a < book->AuthorCount(); ++a) {
            if (sameIgnoringCase(formatName(m_config, book->AuthorLastNames.at(a), book->AuthorFirstNames.at(a),
                                            book->AuthorNickNames.at(a), false),
                                 text))
                return true;
        }
    }
    return false;
}

// Returns nullptr without searching when automatic creation or the author mode is off, or when all
// three names are empty.
TAuthor *TAuthorCollection::EnsureAuthor(QStringView lastName, QStringView firstName, QStringView nickName,
                                         bool quiet)
{
    Q_UNUSED(quiet) // re-sorting and selecting belong to the grid, which sorts on refresh
    if (!m_config.AuthorCreationAuto || !m_config.ModeAuteur)
        return nullptr;
    if (lastName.isEmpty() && firstName.isEmpty() && nickName.isEmpty())
        return nullptr;
    // The key of the names serves the look-up and, when the author is made
    // with these names as they are, its place in the index.
    ensureIndex();
    QString key = namesKey(lastName, firstName, nickName);
    // One probe of the index finds the author or makes its place (empty
    // until an author is made for these names).
    TAuthor **slot = &m_byNames[key];
    if (*slot)
        return *slot;
    // The searches below leave the index of names as it is, but may grow the
    // others; the place is used only when they were not needed.
    const bool searched = !nickName.isEmpty() || firstName.isEmpty();
    TAuthor *author = nullptr;
    if (!author && !nickName.isEmpty()) {
        author = FindByFormattedName(
            formatName(m_config, lastName.toString(), firstName.toString(), nickName.toString(), false), false);
        // An author found by formatted name that has no nickname yet takes all three given names.
        if (author && author->View(AuthorColumn::NickName).isEmpty())
            author->SetNames(lastName, firstName, nickName);
    }
    if (!author && firstName.isEmpty() && nickName.isEmpty())
        author = FindByNickName(lastName.toString());
    if (author) {
        m_byNames.remove(key);
        return author;
    }
    auto made = std::make_unique<TAuthor>(&m_config);
    made->SetNames(lastName, firstName, nickName);
    // Names cut to their longest length make another key.
    const bool asGiven = made->View(AuthorColumn::LastName).size() == lastName.size() &&
                         made->View(AuthorColumn::FirstName).size() == firstName.size() &&
                         made->View(AuthorColumn::NickName).size() == nickName.size();
    if (asGiven && !searched)
        return add(std::move(made), std::move(key), slot);
    if (!asGiven)
        m_byNames.remove(key);
    // When searched but as given, the placeholder is still there and add() fills it through
    // m_byNames[key]; otherwise add() works out the key of the cut names.
    return add(std::move(made), asGiven ? std::move(key) : QString());
}

// A match is the first name, one space and the last name, or the nickname alone, ignoring case;
// the first matching author, else the first matching book entry, fills all three outputs.
bool TAuthorCollection::CompleteFromFullName(const QString &text, QString &lastName, QString &firstName,
                                             QString &nickName) const
{
    auto matches = [&text](QStringView last, QStringView first, QStringView nick) {
        return sameIgnoringCase(QString(first + u' ' + last), text) || sameIgnoringCase(nick, text);
    };
    for (const auto &a : m_authors) {
        if (matches(a->View(AuthorColumn::LastName), a->View(AuthorColumn::FirstName),
                    a->View(AuthorColumn::NickName))) {
            lastName = a->LastName();
            firstName = a->FirstName();
            nickName = a->NickName();
            return true;
        }
    }
    if (!m_books)
        return false;
    for (int i = 0; i < m_books->count(); ++i) {
        const TBook *book = m_books->at(i);
        if (!book->AuthorListsConsistent())
            continue;
        for (int e = 0; e < book->AuthorCount(); ++e) {
            if (matches(book->AuthorLastNames.view(e), book->AuthorFirstNames.view(e), book->AuthorNickNames.view(e))) {
                lastName = book->AuthorLastNames.at(e);
                firstName = book->AuthorFirstNames.at(e);
                nickName = book->AuthorNickNames.at(e);
                return true;
            }
        }
    }
    return false;
}

namespace {
// Part indexes of an author entry.
enum NamePart { Last = 0, First = 1, Nick = 2 };

// The completion shared by the three single-name look-ups: authors first,
// then, when `watched` is still empty, the books' author entries.
template <typename AuthorPart, typename BookPart>
void completeFrom(const std::vector<std::unique_ptr<TAuthor>> &authors, const TBookCollection *books, NamePart given,
                  const QString &value, NamePart outA, QString &a, NamePart outB, QString &b, const QString &watched,
                  AuthorPart authorPart, BookPart bookPart)
{
    // The first author whose given part matches fills both outputs and ends the author walk.
    for (const auto &author : authors) {
        if (authorPart(*author, given).compare(value, Qt::CaseInsensitive) == 0) {
            a = authorPart(*author, outA).toString();
            b = authorPart(*author, outB).toString();
            break;
        }
    }
    // `watched` is one of the outputs passed by reference, so an author match that filled it skips
    // the books; an author match that left it empty still lets a book entry overwrite both
    // outputs.
    if (!watched.isEmpty() || !books)
        return;
    for (int i = 0; i < books->count(); ++i) {
        const TBook *book = books->at(i);
        if (!book->AuthorListsConsistent())
            continue;
        for (int e = 0; e < book->AuthorCount(); ++e) {
            if (bookPart(*book, e, given).compare(value, Qt::CaseInsensitive) == 0) {
                a = bookPart(*book, e, outA).toString();
                b = bookPart(*book, e, outB).toString();
                return;
            }
        }
    }
}

// Nick leaves the switch so that every path ends in a return.
QStringView authorPart(const TAuthor &author, NamePart part)
{
    switch (part) {
    case Last:
        return author.View(AuthorColumn::LastName);
    case First:
        return author.View(AuthorColumn::FirstName);
    case Nick:
        break;
    }
    return author.View(AuthorColumn::NickName);
}

QStringView bookPart(const TBook &book, int entry, NamePart part)
{
    switch (part) {
    case Last:
        return book.AuthorLastNames.view(entry);
    case First:
        return book.AuthorFirstNames.view(entry);
    case Nick:
        break;
    }
    return book.AuthorNickNames.view(entry);
}
} // namespace

void TAuthorCollection::CompleteFromLastName(const QString &lastName, QString &firstName, QString &nickName) const
{
    // For a last-name look-up the first name is the output that decides whether books are
    // searched.
    completeFrom(m_authors, m_books, Last, lastName, First, firstName, Nick, nickName, firstName, authorPart, bookPart);
}

void TAuthorCollection::CompleteFromFirstName(const QString &firstName, QString &lastName, QString &nickName) const
{
    completeFrom(m_authors, m_books, First, firstName, Last, lastName, Nick, nickName, lastName, authorPart, bookPart);
}

void TAuthorCollection::CompleteFromNickName(const QString &nickName, QString &lastName, QString &firstName) const
{
    completeFrom(m_authors, m_books, Nick, nickName, Last, lastName, First, firstName, lastName, authorPart, bookPart);
}

bool TAuthorCollection::AuthorRenamed(const TAuthor &author, const QString &oldLastName, const QString &oldFirstName,
                                      const QString &oldNickName)
{
    return AuthorsRenamed({{&author, oldLastName, oldFirstName, oldNickName}});
}

bool TAuthorCollection::AuthorsRenamed(const QList<Rename> &renames, TChangedRecords *changed)
{
    // The new names of each author whose names changed, found by the old ones
    // with their case folded (as a comparison ignoring case folds them).
    auto key = [](QStringView last, QStringView first, QStringView nick) {
        QString k;
        k.reserve(last.size() + first.size() + nick.size() + 2);
        k.append(last).append(QChar(0x1F)).append(first).append(QChar(0x1F)).append(nick);
        return k.toCaseFolded();
    };
    QHash<QString, std::array<QString, 3>> newNames;
    for (const Rename &r : renames) {
        const std::array<QString, 3> now{r.author->LastName(), r.author->FirstName(), r.author->NickName()};
        const QString old[3] = {r.oldLastName, r.oldFirstName, r.oldNickName};
        bool changed = false;
        for (int p = 0; p < 3; ++p) {
            // Parts for which isMultipleValues() holds neither count as a change nor are written
            // into books.
            if (!isMultipleValues(now[size_t(p)]) && now[size_t(p)] != old[p])
                changed = true;
        }
        const QString k = key(old[0], old[1], old[2]);
        // When several renames bore the same old names, the first one listed is kept.
        if (changed && !newNames.contains(k))
            newNames.insert(k, now);
    }
    bool booksChanged = false;
    if (!newNames.isEmpty() && m_books) {
        for (int i = 0; i < m_books->count(); ++i) {
            TBook *book = m_books->at(i);
            if (!book->AuthorListsConsistent())
                continue;
            bool bookChanged = false;
            for (int e = 0; e < book->AuthorCount(); ++e) {
                const auto found = newNames.constFind(
                    key(book->AuthorLastNames.view(e), book->AuthorFirstNames.view(e), book->AuthorNickNames.view(e)));
                if (found == newNames.cend())
                    continue;
                // Only the parts that differ are replaced, so an entry already bearing the new
                // names does not mark its book changed.
                TBookStringList *lists[3] = {&book->AuthorLastNames, &book->AuthorFirstNames, &book->AuthorNickNames};
                for (int p = 0; p < 3; ++p) {
                    const QString &name = (*found)[size_t(p)];
                    if (!isMultipleValues(name) && lists[p]->view(e) != name) {
                        lists[p]->replace(e, name);
                        bookChanged = true;
                    }
                }
            }
            if (bookChanged) {
                booksChanged = true;
                // This `changed` is the TChangedRecords parameter; the bool of the same name
                // belongs only to the first loop.
                if (changed)
                    changed->books.append(book);
            }
        }
        if (booksChanged)
            m_books->setModified(true);
    }
    // Every loan with an author reference whose stored name differs from its author's FullName is
    // updated, whichever author was renamed; the result reports books only.
    if (m_loans && !renames.isEmpty()) {
        for (int i = 0; i < m_loans->count(); ++i) {
            TLoan *loan = m_loans->at(i);
            if (loan->Author && loan->View(LoanColumn::AuthorName) != loan->Author->View(AuthorColumn::FullName)) {
                loan->SetAuthorName(loan->Author->FullName());
                if (changed)
                    changed->loans.append(loan);
            }
        }
    }
    return booksChanged;
}

// Loans lose their references before erase_if frees the authors; the indexes may still hold the
// freed pointers, hence marked dirty.
void TAuthorCollection::removeWhere(const QSet<const TAuthor *> &gone)
{
    if (gone.isEmpty())
        return;
    if (m_loans) {
        for (int i = 0; i < m_loans->count(); ++i) {
            TLoan *loan = m_loans->at(i);
            if (loan->Author && gone.contains(loan->Author))
                loan->Author = nullptr;
        }
    }
    std::erase_if(m_authors, [&gone](const std::unique_ptr<TAuthor> &a) { return gone.contains(a.get()); });
    m_indexDirty = true;
}

void TAuthorCollection::DeleteAuthors(const QList<TAuthor *> &authors)
{
    QSet<const TAuthor *> gone;
    for (const TAuthor *a : authors)
        gone.insert(a);
    removeWhere(gone);
}

// Returns the number of authors removed, 0 when every author has details.
int TAuthorCollection::Purge()
{
    QSet<const TAuthor *> gone;
    for (const auto &a : m_authors) {
        if (a->DetailsEmpty())
            gone.insert(a.get());
    }
    removeWhere(gone);
    return int(gone.size());
}

// Book names are gathered only for AuthorsWithoutBooksDisplay; in other modes the set stays empty
// and every author is passed false.
void TAuthorCollection::ApplyDisplayMode()
{
    QSet<QString> withBooks;
    if (displayMode == AuthorsWithoutBooksDisplay)
        withBooks = BookAuthorNames();
    for (const auto &a : m_authors)
        a->UpdateAlertStyle(displayMode, withBooks.contains(folded(a->View(AuthorColumn::FullName))));
}

// FullName changes alter the FullName index keys, so the indexes are marked stale after the
// refresh.
void TAuthorCollection::RefreshDerived()
{
    for (const auto &a : m_authors)
        a->refreshFullName();
    m_indexDirty = true;
}

TAuthorFile::LoadReport TAuthorCollection::LoadFile(const QString &path)
{
    // An empty path loads the file set in the configuration.
    return TAuthorFile::load(*this, path.isEmpty() ? m_config.authorFile() : path);
}

TAuthorFile::SaveResult TAuthorCollection::SaveFile(const QString &path)
{
    // Incremented before saving, so a failed save is counted too.
    ++m_saveCount;
    return TAuthorFile::save(*this, path.isEmpty() ? m_config.authorFile() : path);
}
