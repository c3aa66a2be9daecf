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

    // One value a preview would replace: the record's name as the questions
    // give it (a book's title, an author's full name), the field, the entry
    // of a list field (-1 for a column), and the value before and after.
    struct Edit
    {
        QString record;
        int field = 0;
        int entry = -1;
        QString before;
        QString after;
    };
    // What the request would replace, asking nothing and changing nothing.
    QList<Edit> preview(const Request &request);

    // The last run, to be undone until the next save of its file. Kept
    // compact, for a run may change every value of a large database: one
    // entry per changed record, one per changed value, and the values as
    // they were, back to back in blocks of text that are never moved. The
    // value as written is not kept when it is what the request makes of the
    // value before (the usual case): the undo makes it again to compare.
    class Undo
    {
    public:
        // The number of values the run changed.
        qsizetype count() const { return m_values.size(); }
        bool isEmpty() const { return m_values.isEmpty(); }

    private:
        friend class TReplace;
        // A changed record by address, a book also by its serial() (a book
        // freed since and another made at its address is not taken for it);
        // its values are those from firstValue up to the next record's.
        struct Record
        {
            const void *record = nullptr;
            quint32 serial = 0;
            qsizetype firstValue = 0;
        };
        // A place in m_blocks.
        struct Text
        {
            quint32 block = 0;
            quint32 at = 0;
            quint32 length = 0;
        };
        // A changed value: the field, the entry of a list field (-1 for a
        // column), the value before and, when it is not the request's
        // replacement of it, the value as stored (cut to the field's length).
        struct Value
        {
            qint32 field = 0;
            qint32 entry = -1;
            Text before;
            Text stored;
            bool storedKept = false;
        };
        QStringView text(const Text &t) const { return QStringView(m_blocks.at(t.block)).mid(t.at, t.length); }
        Text keep(QStringView text);

        Target m_target = Target::Books;
        quint64 m_generation = 0; // of the books: another database opened
        quint64 m_saves = 0;      // of the file written by the run
        Request m_request;        // makes the values written again
        QList<Record> m_records;
        QList<Value> m_values;
        QList<QString> m_blocks;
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
    // The value with the text replaced (whole or partial, case ignored or
    // not) written into out; false, out left as it was, when the text is not
    // there. The value is read in place and out may be reused from call to
    // call, so a value that does not hold the text costs no copy.
    static bool replacedInto(QString &out, QStringView value, QStringView search, QStringView replacement,
                             bool partial, bool ignoreCase);
    // The field step on a value read in place: true when it is to be
    // replaced by m_result (found, and the user agreed). In a preview the
    // value is listed and false returned.
    bool step(QStringView value, int field);
    // Once step() said yes, before writing: the record (once) and the value
    // before go into the undo; after writing, the value as stored when it is
    // not m_result.
    void keepBefore(QStringView value, int field);
    void keepAfter(QStringView stored);
    // The run without its message; in a preview nothing is asked or written.
    void walk(const Request &request);

    TCollections &m_collections;
    TUserInteraction &m_interaction;
    Request m_request;
    bool m_cancelled = false;
    int m_count = 0;
    bool m_preview = false;
    // The value being stepped: its record (a book or an author) and entry.
    const TBook *m_atBook = nullptr;
    const TAuthor *m_atAuthor = nullptr;
    int m_atEntry = -1;
    // The record whose values the undo is taking (its entry made).
    const void *m_undoRecord = nullptr;
    // The replaced value, reused from value to value.
    QString m_result;
    QList<Edit> m_previewed;
    Undo m_undo;
};
