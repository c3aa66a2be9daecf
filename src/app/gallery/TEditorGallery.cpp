/*
 * Pictures the book, author and borrower editors into the gallery folder, each time by opening an
 * editor on chosen records, building its form over that editor, loading it and saving it with
 * TGallery::saveWidget. With fewer than three books nothing is pictured at all, not even the
 * author and borrower editors, and the result is true. The people pictures are taken only when
 * there are at least three authors and at least two borrowers respectively; a part skipped for too
 * few records does not count as a failure. The result is false when any picture could not be
 * written.
 */
#include "TEditorGallery.h"

#include "app/gallery/TGallery.h"
#include "ui/editing/TAuthorForm.h"
#include "ui/editing/TEditAuthorForm.h"
#include "ui/editing/TEditBookForm.h"
#include "ui/editing/TEditBorrowerForm.h"
#include "data/TCollections.h"
#include "editing/TAuthorEditor.h"
#include "editing/TBookEditor.h"
#include "editing/TBorrowerEditor.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QTextStream>

namespace {

// Thin wrapper over TGallery::saveWidget.
bool save(QWidget &widget, const QString &folder, const QString &name)
{
    return TGallery::saveWidget(widget, folder, name);
}

// The author and borrower editors, on one record and on several.
bool renderPeopleEditors(const QString &folder, TCollections &collections, QWidget *parent)
{
    bool ok = true;
    TAuthorCollection &authors = collections.authors();
    // Three are needed because the multi-record picture opens the first three authors.
    if (authors.count() >= 3) {
        // The author with the most details.
        TAuthor *author = authors.at(0);
        // The first author with both a birth date and comments; when none has both, the first
        // author is kept.
        for (int i = 0; i < authors.count(); ++i) {
            if (!authors.at(i)->BirthDate().isEmpty() && !authors.at(i)->Comments().isEmpty()) {
                author = authors.at(i);
                break;
            }
        }
        TAuthorEditor editor(collections);
        editor.openModify({author});
        TEditAuthorForm form(editor, parent);
        form.load();
        ok &= save(form, folder, QStringLiteral("editor-author-record"));
        form.hide();
        // The same editor is reopened on three authors and a new form is built over it for the
        // second picture.
        editor.openModify({authors.at(0), authors.at(1), authors.at(2)});
        TEditAuthorForm several(editor, parent);
        several.load();
        ok &= save(several, folder, QStringLiteral("editor-authors-multi"));
        several.hide();
    }
    TBorrowerCollection &borrowers = collections.borrowers();
    // Two are needed because the multi-record picture opens the first two borrowers.
    if (borrowers.count() >= 2) {
        TBorrowerEditor editor(collections);
        editor.openModify({borrowers.at(0)});
        TEditBorrowerForm form(editor, parent);
        form.load();
        ok &= save(form, folder, QStringLiteral("editor-borrower"));
        form.hide();
        editor.openModify({borrowers.at(0), borrowers.at(1)});
        TEditBorrowerForm several(editor, parent);
        several.load();
        ok &= save(several, folder, QStringLiteral("editor-borrowers-multi"));
        several.hide();
    }
    return ok;
}

} // namespace

bool renderEditorGallery(const QString &folder, TCollections &collections, QWidget *parent)
{
    TBookCollection &books = collections.books();
    // Not a failure: with fewer than three books the multi-edit below could not be opened, and
    // renderPeopleEditors is skipped as well.
    if (books.count() < 3)
        return true; // nothing to show the editor on
    bool ok = true;
    // One book with its values, on both pages.
    TBook *book = books.at(0);
    // The first book with a summary and exactly one author; when none qualifies, the first book is
    // kept.
    for (int i = 0; i < books.count(); ++i) {
        if (!books.at(i)->Summary().isEmpty() && books.at(i)->AuthorCount() == 1) {
            book = books.at(i);
            break;
        }
    }
    {
        TBookEditor editor(collections);
        editor.openModify({book}, TBookEditor::BooksList);
        TEditBookForm form(editor, parent);
        form.load();
        ok &= save(form, folder, QStringLiteral("editor-book-general"));
        // The second page of the tab widget named pgcBook, pictured on the same loaded form.
        form.findChild<QTabWidget *>(QStringLiteral("pgcBook"))->setCurrentIndex(1);
        ok &= save(form, folder, QStringLiteral("editor-book-details"));
        form.hide();
    }
    // Three books at once: the differing values on their background.
    {
        TBookEditor editor(collections);
        // The first three books, the same ones whatever book was chosen above.
        editor.openModify({books.at(0), books.at(1), books.at(2)}, TBookEditor::BooksList);
        TEditBookForm form(editor, parent);
        form.load();
        ok &= save(form, folder, QStringLiteral("editor-multi-edit"));
        form.hide();
    }
    // A new book with several authors, one of them on the author dialog; the
    // title holds a character the book file cannot keep.
    {
        TBookEditor editor(collections);
        // A new book, not a record of the collection, so the authors below exist only in this
        // editor.
        editor.openAdd();
        editor.authors().setSeveralAuthors(true, false);
        editor.authors().addEntry({QStringLiteral("Goscinny"), QStringLiteral("René"), QString(),
                                   QStringLiteral("Auteur")});
        editor.authors().addEntry({QStringLiteral("Uderzo"), QStringLiteral("Albert"), QString(),
                                   QStringLiteral("Illustrateur")});
        editor.setText(BookColumn::Title, QStringLiteral("Astérix chez les Goths — Łódź"));
        TEditBookForm form(editor, parent);
        form.load();
        ok &= save(form, folder, QStringLiteral("editor-several-authors"));
        // A child of the book form, showing entry 1: the second one added, "Uderzo".
        TAuthorForm author(editor.authors(), false, {}, &form);
        author.setEntry(editor.authors().entry(1), true);
        ok &= save(author, folder, QStringLiteral("editor-author"));
        author.hide();
        form.hide();
    }
    // Taken after the book pictures; its result is folded into the same flag.
    ok &= renderPeopleEditors(folder, collections, parent);
    return ok;
}
