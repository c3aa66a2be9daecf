/*
 * Renders screenshots of the book editor into a folder in three scenes: one book on its two tabs,
 * three books edited together, and a new book with several authors together with its author
 * dialog. Each scene builds its own TBookEditor on the shared collections, loads a TEditBookForm
 * on it and saves the widget through TGallery::saveWidget, hiding the form before the scope ends.
 * The result is the AND of every save, so one failed image makes the call return false while the
 * other images are still written.
 */
#include "TEditorGallery.h"

#include "ui/core/TGallery.h"
#include "TAuthorForm.h"
#include "TEditBookForm.h"
#include "data/TCollections.h"
#include "editing/TBookEditor.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QTextStream>

namespace {

// Returns whatever TGallery::saveWidget reports, so each image reads as one call below.
bool save(QWidget &widget, const QString &folder, const QString &name)
{
    return TGallery::saveWidget(widget, folder, name);
}

} // namespace

bool renderEditorGallery(const QString &folder, TCollections &collections, QWidget *parent)
{
    TBookCollection &books = collections.books();
    // The multi-edit scene reads books 0 to 2, so with fewer than three books every scene is
    // skipped, and that counts as success, not failure.
    if (books.count() < 3)
        return true; // nothing to show the editor on
    bool ok = true;
    // One book with its values, on both pages.
    TBook *book = books.at(0);
    // Takes the first book with a non-empty summary and exactly one author; when no book matches,
    // book 0 stays the choice.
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
        // Index 1 is the second tab of pgcBook, and the same form is saved again showing it.
        form.findChild<QTabWidget *>(QStringLiteral("pgcBook"))->setCurrentIndex(1);
        ok &= save(form, folder, QStringLiteral("editor-book-details"));
        form.hide();
    }
    // Three books at once: the differing values on their background.
    {
        TBookEditor editor(collections);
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
        editor.openAdd();
        // Set before the two entries are added, so the form loads with both authors already in
        // place.
        editor.authors().setSeveralAuthors(true, false);
        editor.authors().addEntry({QStringLiteral("Goscinny"), QStringLiteral("René"), QString(),
                                   QStringLiteral("Auteur")});
        editor.authors().addEntry({QStringLiteral("Uderzo"), QStringLiteral("Albert"), QString(),
                                   QStringLiteral("Illustrateur")});
        editor.setText(BookColumn::Title, QStringLiteral("Astérix chez les Goths — Łódź"));
        TEditBookForm form(editor, parent);
        form.load();
        ok &= save(form, folder, QStringLiteral("editor-several-authors"));
        TAuthorForm author(editor.authors(), false, {}, &form);
        // Entry 1 is the second author added, Uderzo.
        author.setEntry(editor.authors().entry(1), true);
        ok &= save(author, folder, QStringLiteral("editor-author"));
        author.hide();
        form.hide();
    }
    return ok;
}
