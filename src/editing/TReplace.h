#pragma once

#include <QList>
#include <QString>
#include <QStringView>

class TAuthor;
class TBook;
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

    // One value replaced (or, in a preview, to be replaced): the record
    // (a book by its identifier, an author by address), its name as the
    // questions give it, the field, the entry of a list field (-1 for a
    // column), and the value before and after.
    struct Edit
    {
        QString bookId;
        const TAuthor *author = nullptr;
        QString record;
        int field = 0;
        int entry = -1;
        QString before;
        QString after;
    };
    // What the request would replace, asking nothing and changing nothing.
    QList<Edit> preview(const Request &request);

    // The last run, to be undone until the next save of its file.
    struct Undo
    {
        Target target = Target::Books;
        quint64 generation = 0; // of the books: another database opened
        quint64 saves = 0;      // of the file written by the run
        QList<Edit> edits;
    };
    const Undo &lastRun() const { return m_undo; }
    // The run can still be undone: it changed something, and neither a save
    // of its file nor another database came since.
    static bool canUndo(const TCollections &collections, const Undo &undo);
    // Puts back every value the run wrote that still holds what it wrote
    // (a value changed since is left alone), with the same follow-ups as the
    // run (books changed, authors renamed back); tells the count. The
    // number of values put back, -1 when it can no longer be undone.
    static int undo(TCollections &collections, TUserInteraction &interaction, const Undo &undo);

    // The step on one value: the new value when the text is found (every
    // occurrence replaced when partial), nothing otherwise.
    static bool replaceIn(QString &value, QStringView search, QStringView replacement, bool partial, bool ignoreCase);
    // Lower case by the letters of the Windows-1252 code page (others kept),
    // one character for one.
    static QString folded(QStringView text);

private:
    // False when the field step would surely leave this value as it is
    // (read in place, nothing copied).
    bool mayHold(QStringView value, int field) const;
    // The field step; true when the value was replaced.
    bool step(QString &value, int field);
    // The run without its message; in a preview nothing is asked or written.
    void walk(const Request &request);

    TCollections &m_collections;
    TUserInteraction &m_interaction;
    Request m_request;
    bool m_cancelled = false;
    int m_count = 0;
    bool m_preview = false;
    // The value being stepped: its record and entry.
    Edit m_at;
    // The book being stepped (its identifier and title are read only when a
    // value of it is found).
    const TBook *m_atBook = nullptr;
    QList<Edit> m_previewed;
    Undo m_undo;
};
