#pragma once

#include "lookup/TLookupAuthors.h"

#include <QObject>

#include <functional>

class TCommandWindow;
class TLibrary;
class TWebServiceForm;
struct TEditorMerge;
struct TEditorValues;

// The look-ups of the main window: "Importer..." of the books (new books
// from the web) and of the authors (the selected author's books), and the
// book editor's web button. One dialog for the run, made on first use.
class TLookupCommands : public QObject
{
    Q_OBJECT
public:
    TLookupCommands(TCommandWindow &window, TLibrary &library);
    ~TLookupCommands() override;

    void connectCommands();
    // New books from the web; with an author, a search by that author first.
    void importBooks(const QString &author);
    // The book editor's web button (TEditBookForm::setWebLookup): the dialog
    // for one book, then the merge of the book chosen; false on Cancel.
    bool lookUpForEditor(const QString &code, const QString &author, const QString &title, const QString &caption,
                         const TEditorValues &values, TEditorMerge &merge);
    // The selected author's display name, for actAuthorImport.
    QString selectedAuthor() const;

    TWebServiceForm &form();
    // The author dialog for the lookup's list of authors (TWebServiceForm::
    // setAuthorEditor), given by the main window: it lives with the editors.
    using AuthorEditor = std::function<bool(TLookupAuthor &author, bool existing, QWidget *parent)>;
    void setAuthorEditor(AuthorEditor editor);

private:
    TCommandWindow &m_window;
    TLibrary &m_library;
    TWebServiceForm *m_form = nullptr;
    AuthorEditor m_authorEditor;
};
