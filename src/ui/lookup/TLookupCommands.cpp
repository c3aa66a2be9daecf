/*
 * Connects the "Importer..." commands of the book and author lists to a web lookup dialog, and
 * serves the book editor's web button. The dialog is created on first use with the author editor
 * the main window supplied. After an import, every book grid is refilled and the new books are
 * selected.
 */
#include "TLookupCommands.h"

#include "TWebServiceForm.h"
#include "core/TConfiguration.h"
#include "core/TNames.h"
#include "data/TAuthor.h"
#include "grid/TGrid.h"
#include "library/TLibrary.h"
#include "lookup/TLookupMerge.h"
#include "ui/widgets/TCommandWindow.h"
#include "ui/widgets/TMainActions.h"

#include <QAction>

TLookupCommands::TLookupCommands(TCommandWindow &window, TLibrary &library)
    : m_window(window)
    , m_library(library)
{
}

TLookupCommands::~TLookupCommands() = default;

// The author editor is passed to the dialog when it is built. setAuthorEditor covers the case
// where the editor arrives later.
TWebServiceForm &TLookupCommands::form()
{
    if (!m_form) {
        m_form = new TWebServiceForm(m_library.collections(), m_library.interaction(), m_window.dialogParent());
        m_form->setAuthorEditor(m_authorEditor);
    }
    return *m_form;
}

// Stored so a form built later gets it. When the form already exists, it is forwarded at once, so
// the order of the two calls does not matter.
void TLookupCommands::setAuthorEditor(AuthorEditor editor)
{
    m_authorEditor = std::move(editor);
    if (m_form)
        m_form->setAuthorEditor(m_authorEditor);
}

void TLookupCommands::connectCommands()
{
    TMainActions &actions = m_window.actions();
    actions.setAvailable(QStringLiteral("actBookImport"));
    actions.setAvailable(QStringLiteral("actAuthorImport"));
    connect(actions.action(QStringLiteral("actBookImport")), &QAction::triggered, this,
            [this] { importBooks(QString()); });
    connect(actions.action(QStringLiteral("actAuthorImport")), &QAction::triggered, this,
            [this] { importBooks(selectedAuthor()); });

}

// Returns false when the dialog is cancelled or no book is current. The merge is planned from the
// import flags and the replace setting. The out parameter is written only after the pictures were
// adopted, so on any failure the caller's merge stays untouched.
bool TLookupCommands::lookUpForEditor(const QString &code, const QString &author, const QString &title,
                                      const QString &caption, const TEditorValues &values, TEditorMerge &merge)
{
    TWebServiceForm &f = form();
    if (!f.OpenForBook(code, author, title, caption) || !f.currentBook())
        return false;
    const TConfiguration &config = m_library.configuration();
    TEditorMerge planned = planEditorMerge(*f.currentBook(), values, config.Import, config.ReplaceExistingValues);
    // The pictures are in their folder before any field changes, or nothing does.
    QString error;
    if (!adoptMergePictures(planned, values, config, &error)) {
        m_library.interaction().warning(error);
        return false;
    }
    merge = planned;
    return true;
}

// Uses the first selected row of the Authors grid and formats it the configured way. With no
// selection it returns an empty name, and importBooks then opens without a preset author.
QString TLookupCommands::selectedAuthor() const
{
    const QList<TGridRow *> rows = m_window.grid(TGridKind::Authors).SelectionModel().SelectedRecords();
    if (rows.isEmpty() || !rows.first())
        return {};
    const auto *author = static_cast<const TAuthor *>(rows.first());
    return formatName(m_library.configuration(), author->LastName(), author->FirstName(), author->NickName(), false);
}

void TLookupCommands::importBooks(const QString &author)
{
    TWebServiceForm &f = form();
    if (!f.OpenForNewBooks(author))
        return;
    const QList<TBook *> added = f.addedBooks();
    // Refills every grid kind whose value is at most BooksSearch. Only then are the current
    // records and selections re-read, once all rows exist.
    for (int k = 0; k <= int(TGridKind::BooksSearch); ++k)
        m_window.fillRows(TGridKind(k));
    for (int k = 0; k <= int(TGridKind::BooksSearch); ++k) {
        m_window.currentRecordChanged(TGridKind(k));
        m_window.readSelection(TGridKind(k));
    }
    m_window.showTab(TCommandState::Tab::Books);
    // The Books list is shown only when the added books could be selected there.
    if (m_window.selectRecords(TGridKind::Books, QList<const TGridRow *>(added.begin(), added.end())))
        m_window.showList(TGridKind::Books, true);
    m_window.refreshState();
}
