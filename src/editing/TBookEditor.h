#pragma once

#include "TEditorAuthors.h"
#include "core/TDisplayStyle.h"
#include "data/TBook.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <memory>
#include <optional>

class TCollections;
class TConfiguration;
class TGrid;

// The book editor without its window: what it edits, how it is filled from a
// book or from the working copy of several books, the checks on OK, and how
// the values become a new book or go back into the edited books.
//
// Field texts are kept by book column; "..." (the multiple-values marker) in
// a field of a multi-edit leaves that value alone in every book.
class TPriceCodeCollection;

class TBookEditor
{
public:
    // The price codes the editor proposes a cost from (none: no proposal).
    const TPriceCodeCollection *priceCodes = nullptr;

    enum class Mode { Add, Modify, Duplicate };
    // A flag check box: grayed when the books of a multi-edit differ.
    enum class FlagState { Unchecked, Checked, Grayed };
    // What OK leads to.
    enum class OkOutcome {
        Store,        // the checks passed: store and close
        Close,        // close without storing
        StayOpen,     // a check failed or the user went back to the dialog
    };
    // The list the books come from, by the view code of the main window.
    enum Source { BooksList = 0, AuthorBooksList = 4, SearchList = 9 };

    explicit TBookEditor(TCollections &collections);
    ~TBookEditor();
    TBookEditor(const TBookEditor &) = delete;
    TBookEditor &operator=(const TBookEditor &) = delete;

    const TConfiguration &configuration() const { return m_config; }
    TCollections &collections() const { return m_c; }

    // Opening. Add: cleared. Modify: one book, or several through a working
    // copy (multi-edit); sourceGrid is the list walked by Previous/Next (may
    // be null). Duplicate: filled from the book, with no current book.
    void openAdd();
    void openModify(const QList<TBook *> &books, int source, TGrid *sourceGrid = nullptr);
    void openDuplicate(const TBook &book, int source);

    Mode mode() const { return m_mode; }
    int source() const { return m_source; }
    bool multiEdit() const { return m_books.size() > 1; }
    TBook *currentBook() const { return m_current; }
    const QList<TBook *> &books() const { return m_books; }
    // The caption of the dialog for the mode.
    QString caption() const;
    QString numberAtOpening() const { return m_numberAtOpening; }

    // Field texts by column (the settable scalar columns the editor shows).
    QString text(BookColumn column) const { return m_fields[size_t(toIndex(column))]; }
    void setText(BookColumn column, const QString &text) { m_fields[size_t(toIndex(column))] = text; }
    static const QList<BookColumn> &editedColumns();
    FlagState flag(int n) const { return m_flags[size_t(n - 1)]; }
    void setFlag(int n, FlagState state) { m_flags[size_t(n - 1)] = state; }

    TEditorAuthors &authors() { return m_authors; }
    const TEditorAuthors &authors() const { return m_authors; }

    // Pictures and links: "..." as the only entry stands for lists that differ.
    QStringList pictures;
    QStringList links;
    TDisplayStyle style = TDisplayStyle::plain();
    // In multi-edit, the books' styles differ and the style is written only
    // once the user changed it.
    bool styleDiffers = false;

    // Every field empty, no rating, both currencies Monaie, the database's
    // default location, flags clear, no pictures, links or keywords, the
    // plain style, single-author mode, no current book, source 0.
    void clear();
    // Takes the values of a book or a working copy.
    void fillFrom(const TBook &book);

    // The database was closed (another one opened) since the editor opened:
    // its books are gone and nothing may be written.
    bool databaseClosed() const;
    // When databaseClosed(), says so to the user and returns true.
    bool refuseIfDatabaseClosed() const;

    // The checks on OK (date, then number), asking through the interaction.
    // Close, after a message, when the database was closed meanwhile.
    OkOutcome checkOnOk();
    // Stores the values: a new book in add and duplicate mode, the edited
    // book(s) otherwise. Returns the books created or changed (none when the
    // database was closed meanwhile; OK-again then returns null, Previous and
    // Next false).
    QList<TBook *> store();
    // OK-again (add mode): creates the book without the checks and clears
    // the editor for the next one.
    TBook *storeAndClear();

    // A new book from the values, appended to the books of the database.
    TBook *createBook();
    // Writes the values into one book (single or one of a multi-edit).
    void writeBack(TBook &book);

    // Previous/Next (one book from a list): the values go back into the
    // current book, then the editor takes the book of the previous or next
    // row that is not a group header.
    bool canGo(int delta) const;
    bool go(int delta);
    int browseRow() const { return m_browseRow; }

    // "Recherche le premier numéro libre".
    QString firstFreeNumber() const;

    // Duplicating several books: the question, then an exact copy of each
    // book appended (a fresh identifier; the copy is not lent). Returns the
    // copies, none when the user said No.
    static QString duplicateQuestion(int count);
    static QList<TBook *> duplicateBooks(TCollections &collections, const QList<TBook *> &books);

    // The texts stored for the fields: the cost and the quote keep digits and
    // the decimal separator (the point and the comma both), the pages digits only.
    static QString digitsOnly(const QString &text);
    static QString amountOnly(const QString &text, QChar decimalSeparator);
    QChar decimalSeparator = QLatin1Char(',');

private:
    // What a write-back changes: the same for every book of a multi-edit.
    struct WritePlan
    {
        QList<std::pair<BookColumn, QString>> values;
        std::array<int, 4> flags{-1, -1, -1, -1}; // -1 left alone, else 0 or 1
        bool authors = true;
        bool pictures = true;
        bool links = true;
        bool style = true;
    };
    // The text a field stores (none: left alone).
    std::optional<QString> storedValue(BookColumn column, bool multi) const;
    // Everything, or with the working copy of a multi-edit only what differs from it.
    WritePlan plan(bool multi, const TBook *copy) const;
    void apply(TBook &book, const WritePlan &plan, bool multi) const;
    void open(Mode mode, int source);
    // After a book was written: pictures still in the download cache adopted
    // (when the pictures were written), state colours, loan, authors, the
    // modified mark.
    void finishChange(TBook &book, bool picturesWritten);
    TBook *bookAtRow(int row) const;

    TCollections &m_c;
    const TConfiguration &m_config;
    Mode m_mode = Mode::Add;
    int m_source = BooksList;
    QList<TBook *> m_books;
    // The working copy of a multi-edit.
    std::unique_ptr<TBook> m_copy;
    TBook *m_current = nullptr;
    TGrid *m_sourceGrid = nullptr;
    int m_browseRow = 0;
    QString m_numberAtOpening;
    // The rating as stored and as the field shows it ("Non défini" for an
    // empty or unknown value): left as it reads, the stored value is kept.
    QString m_ratingStored;
    QString m_ratingShown;
    std::array<QString, BookColumnCount> m_fields;
    std::array<FlagState, 4> m_flags{};
    TEditorAuthors m_authors;
    // The books' generation when the editor opened (TCollections::databaseClosedSince).
    quint64 m_generation = 0;
};
