#pragma once

#include "data/TBoundStringList.h"
#include "data/TRecord.h"

#include <QString>

class TAuthorCollection;
class TConfiguration;

// The columns of an author: index of the value in TGridRow::Values.
enum class AuthorColumn : int {
    FullName = 0, // derived: the formatted name, nickname alone when there is one
    LastName,
    FirstName,
    NickName,
    BirthDate,
    BirthPlace, // 5
    DeathDate,
    DeathPlace,
    Nationality,
    Period,   // the custom field
    Comments, // 10
    Picture,  // first entry of Pictures
    Link,     // first entry of Links
    Count     // 13
};

constexpr int AuthorColumnCount = int(AuthorColumn::Count);
constexpr int toIndex(AuthorColumn column)
{
    return int(column);
}

extern const TRecordColumnInfo AuthorColumns[AuthorColumnCount];

// One author, with biographical details, pictures and links, and at the same
// time one row of the authors grid. An author has no identifier: books and
// loans name their authors, and the collection finds them by those names.
//
// Settings come through a TConfiguration pointer as for books (nullptr: the
// built-in defaults).
class TAuthor : public TRecord<TRecordColumnInfo, AuthorColumnCount, AuthorColumns>
{
public:
    explicit TAuthor(const TConfiguration *config = nullptr);
    ~TAuthor() override;

    // The heading in the current language; the custom field's comes from ChampPerso.
    QString heading(int column) const;

    QString Text(AuthorColumn column) const { return Values.text(toIndex(column)); }
    QStringView View(AuthorColumn column) const { return Values.value(toIndex(column)); }
    // Any settable column, cut to its length; a name change recomputes FullName.
    void SetText(AuthorColumn column, const QString &text);

    QString FullName() const { return Text(AuthorColumn::FullName); }
    QString Picture() const { return Text(AuthorColumn::Picture); }
    QString Link() const { return Text(AuthorColumn::Link); }
#define TOMARY_AUTHOR_TEXT(Name)                                                                                       \
    QString Name() const                                                                                               \
    {                                                                                                                  \
        return Text(AuthorColumn::Name);                                                                               \
    }                                                                                                                  \
    void Set##Name(const QString &text)                                                                                \
    {                                                                                                                  \
        SetText(AuthorColumn::Name, text);                                                                             \
    }
    TOMARY_AUTHOR_TEXT(LastName)
    TOMARY_AUTHOR_TEXT(FirstName)
    TOMARY_AUTHOR_TEXT(NickName)
    TOMARY_AUTHOR_TEXT(BirthDate)
    TOMARY_AUTHOR_TEXT(BirthPlace)
    TOMARY_AUTHOR_TEXT(DeathDate)
    TOMARY_AUTHOR_TEXT(DeathPlace)
    TOMARY_AUTHOR_TEXT(Nationality)
    TOMARY_AUTHOR_TEXT(Period)
    TOMARY_AUTHOR_TEXT(Comments)
#undef TOMARY_AUTHOR_TEXT

    // Sets the three names at once (FullName computed once).
    void SetNames(QStringView lastName, QStringView firstName, QStringView nickName);

    // The name formatter on the three names; FullName is the form without parentheses.
    QString FormattedName(bool nicknameInParentheses) const;
    // No birth or death detail, nationality, custom field, comment or picture
    // (links do not count).
    bool DetailsEmpty() const;

    void AssignFrom(const TAuthor &source);
    // Differing lists and columns 1-10 become the multiple-values marker.
    void IntersectWith(const TAuthor &other);
    // Birth and death dates that are not date texts are cleared.
    void CheckDates();
    // mode 0: no state colour; 1: picture-link check; 2: authors without
    // books (hasBooks tells whether a book of the open database names it).
    void UpdateAlertStyle(int mode, bool hasBooks = true);
    // Recomputes FullName (after a change of the name settings).
    void RefreshDerived();

    QString GetHint() const override;

    TAuthorStringList Pictures{&Values, toIndex(AuthorColumn::Picture)};
    TAuthorStringList Links{&Values, toIndex(AuthorColumn::Link)};

    // Working copies of several authors: their own styles differ.
    bool StyleDiffers = false;

private:
    friend class TAuthorCollection;
    void refreshFullName();

    // The collection that indexes this author by its names, told of renames.
    TAuthorCollection *m_owner = nullptr;
};
