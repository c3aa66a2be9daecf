#pragma once

#include <QString>
#include <QStringView>

class TCollections;
class TUserInteraction;

// "Remplacer du texte" without its window: one text replaced by another in
// one field, or in every field, of every book or of every author, asking
// before each replacement until the user answers "Yes to all" or cancels.
// Values are written through the records' setters and lists, so lengths are
// enforced and derived columns follow.
class TReplace
{
public:
    enum class Target { Books, Authors };

    // The book fields, in the order they are treated; the last one is "Tous".
    static constexpr int BookFieldCount = 31;
    static constexpr int AuthorFieldCount = 10;
    static constexpr int AllBookFields = BookFieldCount - 1;
    static constexpr int AllAuthorFields = AuthorFieldCount - 1;

    // The label of the dialog's field choice ("Titre", "Tous"...).
    static QString fieldLabel(Target target, int field);
    // The words of the question ("le titre"...); empty for "Tous".
    static QString fieldDescription(Target target, int field);
    // Searched partially whatever the choice (comments, pictures, links...).
    static bool alwaysPartial(Target target, int field);

    struct Request
    {
        Target target = Target::Books;
        int field = 0; // AllBookFields / AllAuthorFields: every field
        QString search;
        QString replacement;
        bool confirm = true;
        bool visibleOnly = false; // only the records the quick filter shows
        bool partial = false;
        bool ignoreCase = false;
    };

    TReplace(TCollections &collections, TUserInteraction &interaction);

    // The whole run: progress, the questions, the writes, the book database
    // marked modified when a book changed, renamed authors followed by their
    // books and loans, then the count shown. Returns the count.
    int run(const Request &request);
    // The user answered Cancel during the last run.
    bool cancelled() const { return m_cancelled; }

    // The step on one value: the new value when the text is found (every
    // occurrence replaced when partial), nothing otherwise.
    static bool replaceIn(QString &value, QStringView search, QStringView replacement, bool partial, bool ignoreCase);
    // Lower case by the letters of the Windows-1252 code page (others kept),
    // one character for one.
    static QString folded(QStringView text);

private:
    // The field step; true when the value was replaced.
    bool step(QString &value, int field, const QString &recordName);

    TCollections &m_collections;
    TUserInteraction &m_interaction;
    Request m_request;
    bool m_cancelled = false;
    int m_count = 0;
};
