#pragma once

#include "data/TBook.h"
#include "data/TBookFile.h"

#include <QList>
#include <QSet>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class TConfiguration;
struct TDatabaseOptions;
class TUserInteraction;

// The books of one database: a list that owns its books, in insertion order
// (the file order after reading), with the book file operations.
class TBookCollection
{
public:
    enum DisplayMode { NormalDisplay = 0, BadPictureLinksDisplay = 1 };

    TBookCollection(TConfiguration &config, TUserInteraction &ui);
    ~TBookCollection();
    TBookCollection(const TBookCollection &) = delete;
    TBookCollection &operator=(const TBookCollection &) = delete;

    TConfiguration &configuration() const { return m_config; }
    TUserInteraction &interaction() const { return m_ui; }

    int count() const { return int(m_books.size()); }
    bool isEmpty() const { return m_books.empty(); }
    TBook *at(int index) const { return m_books[size_t(index)].get(); }
    // A walk over every book in order calls this at book index: the memory
    // of the books a few places ahead is asked for (see TBook::Prefetch).
    [[gnu::always_inline]] void prefetchAhead(int index) const
    {
        const size_t n = m_books.size();
        const size_t i = size_t(index);
        TBook::Prefetch(i + 8 < n ? m_books[i + 8].get() : nullptr, i + 4 < n ? m_books[i + 4].get() : nullptr);
    }
    // Takes the book; returns it.
    TBook *add(std::unique_ptr<TBook> book);
    // A new empty book with a fresh identifier, appended.
    TBook *addNew();
    void clear();
    // Counts the clear() calls: whoever keeps books over a wait (an editor
    // open) sees by a change that they were destroyed meanwhile.
    quint64 generation() const { return m_generation; }
    // Counts the SaveFile() calls: what holds changes until the next save
    // (the undo of a replace) sees by a change that one happened.
    quint64 saveCount() const { return m_saveCount; }
    void reserve(int count) { m_books.reserve(size_t(count)); }
    // The first book whose identifier is exactly id, or nullptr.
    TBook *findById(QStringView id) const;
    // Removes and frees these books, in one pass.
    void remove(const QList<TBook *> &books);
    // The same, the books already gathered in a set.
    void removeSet(const QSet<const TBook *> &books);
    int indexOf(const TBook *book) const;

    // Books taken out of the list for a while, with their places: a save
    // that must leave them out, undone when the save fails.
    struct Parked
    {
        std::vector<std::pair<size_t, std::unique_ptr<TBook>>> books;
    };
    // Takes these books out, keeping them alive and the order of the others.
    Parked park(const QList<TBook *> &books);
    // Puts parked books back at their places (in one pass).
    void unpark(Parked &&parked);

    // The first book whose author text and title, trimmed and ignoring case,
    // equal the given ones (TBookFinder does the same for many look-ups).
    TBook *findByAuthorAndTitle(const QString &authorsText, const QString &title) const;
    // The first book other than skip whose number equals text, ignoring
    // case; nullptr for an empty text.
    TBook *findByNumber(const QString &text, const TBook *skip = nullptr) const;
    // Ignoring case; nullptr when a text is empty.
    TBook *findByCycleAndVolume(const QString &cycle, const QString &volume) const;
    TBook *findByCode(const QString &code) const;
    // The lowest number not in use after the numbers in use (see the .cpp).
    qint64 firstFreeNumber() const;
    // The distinct non-empty roles of every book, sorted (case ignored).
    QStringList allRoles() const;
    // Column 0 of every book, after the displayed roles or the name settings changed.
    void recomputeAuthorTexts();
    // UpdateAlertStyle of every book with displayMode.
    void applyDisplayMode();
    // Set while the collection refills its grid.
    bool Updating = false;

    // Options of a second database read only to receive books (none for the
    // open database, which uses the program's).
    TDatabaseOptions *privateOptions() const { return m_privateOptions.get(); }
    void setPrivateOptions(std::unique_ptr<TDatabaseOptions> options);

    // Normal, or the colours of bad picture links.
    int displayMode = NormalDisplay;

    // RepertImages as it was before the start-up folder check replaced it, when
    // it did (empty otherwise): picture paths under it are looked for under
    // the new folder while loading.
    QString oldProgramPictureFolder;

    // Called for each displayed-role author of each book of the open database
    // while it is read (last name, first name, nickname): the automatic author
    // creation of the author list.
    std::function<void(const QString &, const QString &, const QString &)> ensureAuthor;

    // The books differ from their file: set by any change to the books (and
    // by repairs made while reading them), cleared when they are read or
    // saved, and by New.
    bool isModified() const { return m_modified; }
    void setModified(bool modified) { m_modified = modified; }

    // Appends the books of a book file (any format version). Which file is
    // the open database is the caller's business (TDatabaseSet).
    TBookFile::LoadReport LoadFile(const QString &path, TBookFile::LoadMode mode);
    // Writes every book in the current format.
    TBookFile::SaveResult SaveFile(const QString &path, bool confirmFewerRecords, bool mainDatabase);
    // Description and book count of a book file's header (count -1: missing
    // or not a book file).
    static TBookFile::Peek PeekFile(const QString &path) { return TBookFile::peek(path); }

private:
    TConfiguration &m_config;
    TUserInteraction &m_ui;
    std::vector<std::unique_ptr<TBook>> m_books;
    quint64 m_generation = 0;
    quint64 m_saveCount = 0;
    std::unique_ptr<TDatabaseOptions> m_privateOptions;
    bool m_modified = false;
};
