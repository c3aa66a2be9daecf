#pragma once

#include "core/TSettings.h"
#include "data/TBook.h"
#include "lookup/TCacheBook.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <QSet>

#include <functional>

class TCollections;
class TConfiguration;

// The fourteen fields a lookup may take over, kept in the IMPORT settings.
enum class TImportField {
    Cycle,
    Volume,
    Format,
    Dimensions,
    Weight,
    ISBNCode,
    EANCode,
    PublisherYear,
    Publisher,
    NbPages,
    Cost,
    Links,
    Comments,
    Pictures,
};
constexpr int TImportFieldCount = 14;

namespace TImportFlags {
bool get(const TSettings::ImportFields &flags, TImportField field);
// ISBNCode and EANCode are never both on: turning one on turns the other off.
void set(TSettings::ImportFields &flags, TImportField field, bool on);
// "Ignorer tous les champs": all off.
void ignoreAll(TSettings::ImportFields &flags);
// "Accepter tous les champs": all on except EANCode.
void acceptAll(TSettings::ImportFields &flags);
QString ignoreFieldText();
QString ignoreAllText();
QString acceptAllText();
} // namespace TImportFlags

// What the book editor holds when the lookup is accepted.
struct TEditorValues
{
    QString title, cycle, volume, format, dimensions, weight, code, year, publisher, pages, price, currency,
        comment;
    bool hasLinks = false;
    bool hasPictures = false;
    // The editor shows the several-authors list, with these authors.
    bool multiAuthor = false;
    QList<TLookupAuthor> authors;
};

// The changes a lookup brings to the book editor, in one plan: nothing is
// changed until the editor applies all of it.
struct TEditorMerge
{
    QList<QPair<BookColumn, QString>> values; // in the editor's order
    QString link;                             // for the link list; empty: none
    bool setPictures = false;
    QStringList pictures;
    bool setAuthors = false;
    QList<TLookupAuthor> authors;             // the editor's whole new list
    bool multiAuthor = false;                 // several authors: the several-authors list

    QString value(BookColumn column) const;
    bool has(BookColumn column) const;
};

// The merge into the book editor: each chosen field replaces the editor's
// value when replaceExisting is on or the editor's field is empty (the
// title always counts as chosen). A field the lookup leaves empty changes
// nothing. The authors replace the editor's when replaceExisting is on or
// the editor has no several-authors list; otherwise they are added after
// the listed ones, skipping names already there.
TEditorMerge planEditorMerge(const TCacheBook &book, const TEditorValues &editor,
                             const TSettings::ImportFields &flags, bool replaceExisting);

// A new book made from a looked-up one: its authors, title and chosen
// fields, the database's default location, the chosen pictures (still the
// cached files: TNewLookupBooks gives them their names).
void fillNewBook(TBook &book, const TCacheBook &found, const TSettings::ImportFields &flags,
                 const TConfiguration &config);

// Copies looked-up pictures from the cache folder into the book pictures
// folder, all or nothing: each copy is first made whole beside its place
// (a ".part" file), and only once every copy is whole are they renamed into
// place. On any failure every file made is removed, the lists given are
// left as they were, and error() names the file in French.
class TLookupPictureCopies
{
public:
    explicit TLookupPictureCopies(const TConfiguration &config);
    ~TLookupPictureCopies();
    TLookupPictureCopies(const TLookupPictureCopies &) = delete;
    TLookupPictureCopies &operator=(const TLookupPictureCopies &) = delete;

    // The base of the pictures' names: the title, or with IncludeAuthor and
    // a first author, the formatted author, " - " and the title.
    static QString baseName(const TConfiguration &config, const QString &title, const TLookupAuthor *firstAuthor);

    // Makes the copies of one book's cached pictures (the others are left
    // alone), named from base, and rewrites pictures to their targets; false
    // when a copy fails (all copies of this run removed, pictures untouched).
    bool stage(QStringList &pictures, const QString &base);
    // Puts every copy in place; false when one cannot be (all removed).
    bool commit();
    // Removes the copies made (staged or in place), as when nothing was done.
    void rollback();
    // Deletes the cached files the copies came from (the results not kept).
    void removeCached() const;
    QString error() const { return m_error; }

    // Asked before each copy; false makes it fail as a full disk would (tests).
    std::function<bool(const QString &target)> copyAllowed;
    // What a failure means, the end of error().
    QString outcome;

private:
    struct Copy
    {
        QString source, staged, target;
    };
    QString failure(const QString &source, const QString &target);

    const TConfiguration &m_config;
    QString m_cache;
    QString m_folder;
    QList<Copy> m_copies;
    QSet<QString> m_taken;
    QStringList m_used;
    int m_placed = 0;
    QString m_error;
};

// The editor's merge takes its pictures into the book pictures folder
// before any field of the editor changes: every cached picture of the merge
// is copied (named after the title and first author the editor will show)
// or none is, and the merge then lists the copies. False on failure: the
// merge is unchanged, error names the file.
bool adoptMergePictures(TEditorMerge &merge, const TEditorValues &editor, const TConfiguration &config,
                        QString *error, const std::function<bool(const QString &target)> &copyAllowed = {});

// Turns the selected looked-up books into books of the database, all or
// nothing: every picture is copied first (under names made from the book),
// then all books are added at once; when a copy fails the copies made are
// removed, no book is added, and error() names the file in French.
class TNewLookupBooks
{
public:
    explicit TNewLookupBooks(TCollections &collections);

    // keepCache: the cached picture files stay (the results are kept).
    bool run(const QList<const TCacheBook *> &found, bool keepCache);
    QList<TBook *> added() const { return m_added; }
    QString error() const { return m_error; }

    // Asked before each copy; false makes it fail as a full disk would (tests).
    std::function<bool(const QString &target)> copyAllowed;

    // The target of one picture in folder: the name made from the book, then
    // an existing file replaced (replaceExisting), reused when identical, or
    // numbered " #n" until free or identical. taken: targets this run already
    // gave out. identical tells the file is there already.
    static QString pictureTarget(const QString &folder, const QString &name, const QString &extension,
                                 const QString &source, bool replaceExisting, const QSet<QString> &taken,
                                 bool *identical);

private:
    TCollections &m_c;
    QList<TBook *> m_added;
    QString m_error;
};
