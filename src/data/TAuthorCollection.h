#pragma once

#include "data/TAuthor.h"
#include "data/TAuthorFile.h"
#include "data/TChangedRecords.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include <memory>
#include <vector>

class TBookCollection;
class TConfiguration;
class TLoanCollection;
class TUserInteraction;

// Every author of the program: a list that owns its authors, in insertion
// order (the file order after reading). Authors are found by their names,
// ignoring case; the look-ups by names, formatted name and nickname go
// through hash indexes that follow additions and renames.
class TAuthorCollection
{
public:
    enum DisplayMode { NormalDisplay = 0, BadPictureLinksDisplay = 1, AuthorsWithoutBooksDisplay = 2 };

    TAuthorCollection(TConfiguration &config, TUserInteraction &ui);
    ~TAuthorCollection();
    TAuthorCollection(const TAuthorCollection &) = delete;
    TAuthorCollection &operator=(const TAuthorCollection &) = delete;

    TConfiguration &configuration() const { return m_config; }
    TUserInteraction &interaction() const { return m_ui; }

    // The books of the open database and its loans, for the look-ups and
    // changes that reach them (none: those parts are skipped).
    void setBooks(TBookCollection *books) { m_books = books; }
    void setLoans(TLoanCollection *loans) { m_loans = loans; }
    TBookCollection *books() const { return m_books; }

    int count() const { return int(m_authors.size()); }
    // Counts the SaveFile() calls (see TBookCollection::saveCount).
    quint64 saveCount() const { return m_saveCount; }
    bool isEmpty() const { return m_authors.empty(); }
    TAuthor *at(int index) const { return m_authors[size_t(index)].get(); }
    int indexOf(const TAuthor *author) const;
    TAuthor *add(std::unique_ptr<TAuthor> author);
    // A new author with these names and nothing else, appended.
    TAuthor *addNew(const QString &lastName, const QString &firstName, const QString &nickName);
    void reserve(int count)
    {
        m_authors.reserve(size_t(count));
        if (!m_indexDirty) {
            m_byNames.reserve(count);
            if (!m_nameIndexesLate) {
                m_byFullName.reserve(count);
                m_byNickName.reserve(count);
            }
        }
    }
    // Many authors are about to be added at once (an import): the indexes of
    // the formatted names and of the nicknames are built again when first
    // asked, instead of growing with each author.
    void deferNameIndexes() { m_nameIndexesLate = true; }
    void clear();

    // Finding authors (ignoring case).
    TAuthor *FindByNames(const QString &lastName, const QString &firstName, const QString &nickName) const;
    TAuthor *FindByFormattedName(const QString &text, bool nicknameInParentheses) const;
    TAuthor *FindByNickName(const QString &nickName) const;
    // Some book of the open database has an author whose formatted name
    // (nickname alone when present) equals text, ignoring case.
    bool HasBooks(const QString &text) const;
    // The case-folded formatted names of every author of every book.
    QSet<QString> BookAuthorNames() const;

    // Finds the author of these names, creating it when automatic creation
    // is on; nullptr when there is none and none was made.
    TAuthor *EnsureAuthor(QStringView lastName, QStringView firstName, QStringView nickName, bool quiet);

    // Name completion while a name is typed. Outputs are left alone when
    // nothing matches. Authors first, then the author entries of the books.
    bool CompleteFromFullName(const QString &text, QString &lastName, QString &firstName, QString &nickName) const;
    void CompleteFromLastName(const QString &lastName, QString &firstName, QString &nickName) const;
    void CompleteFromFirstName(const QString &firstName, QString &lastName, QString &nickName) const;
    void CompleteFromNickName(const QString &nickName, QString &lastName, QString &firstName) const;

    // After the names of an author were changed from the old ones: every
    // author entry of every book with the old names (ignoring case) takes the
    // new ones, and every loan with an author reference takes its author's
    // name. True when a book changed (the book database is then modified).
    bool AuthorRenamed(const TAuthor &author, const QString &oldLastName, const QString &oldFirstName,
                       const QString &oldNickName);
    // The same for several authors at once, in one walk over the books and
    // one over the loans: each author entry follows the author whose old names
    // it bears (the first one listed when several bore the same). The books
    // and loans that changed are added to `changed` when given.
    struct Rename
    {
        const TAuthor *author;
        QString oldLastName;
        QString oldFirstName;
        QString oldNickName;
    };
    bool AuthorsRenamed(const QList<Rename> &renames, TChangedRecords *changed = nullptr);

    // Removes and frees these authors; loans that referred to them lose the
    // reference, books keep the names.
    void DeleteAuthors(const QList<TAuthor *> &authors);
    // Deletes every author without details; returns how many.
    int Purge();

    // Applies displayMode to every author.
    void ApplyDisplayMode();
    // FullName of every author, after a change of the name settings.
    void RefreshDerived();

    // Reads the author file (the configured one for an empty path).
    TAuthorFile::LoadReport LoadFile(const QString &path = QString());
    TAuthorFile::SaveResult SaveFile(const QString &path = QString());

    int displayMode = NormalDisplay;
    // Set while the collection refills its grid.
    bool Updating = false;
    // RepertImagesAuteur before the start-up folder check replaced it, when
    // it did: picture paths under it are moved under the new folder.
    QString oldAuthorPictureFolder;

private:
    friend class TAuthor;
    void nameChanging(TAuthor *author);
    // add() with the names key of the author when the caller has it (a null
    // text: worked out here), or with its place in the index of names
    // already found (namesSlot, an empty place of that key).
    TAuthor *add(std::unique_ptr<TAuthor> author, QString knownNamesKey, TAuthor **namesSlot = nullptr);
    void indexAuthor(TAuthor *author) const;
    void ensureIndex() const;
    // ensureIndex(), with the indexes of formatted names and nicknames too.
    void ensureNameIndexes() const;
    static QString namesKey(QStringView last, QStringView first, QStringView nick);
    void removeWhere(const QSet<const TAuthor *> &gone);

    TConfiguration &m_config;
    TUserInteraction &m_ui;
    TBookCollection *m_books = nullptr;
    TLoanCollection *m_loans = nullptr;
    std::vector<std::unique_ptr<TAuthor>> m_authors;
    quint64 m_saveCount = 0;

    // First author of each key, in list order.
    mutable QHash<QString, TAuthor *> m_byNames;
    mutable QHash<QString, TAuthor *> m_byFullName;
    mutable QHash<QString, TAuthor *> m_byNickName;
    mutable bool m_indexDirty = false;
    // m_byFullName and m_byNickName are behind m_authors (see deferNameIndexes).
    mutable bool m_nameIndexesLate = false;
};
