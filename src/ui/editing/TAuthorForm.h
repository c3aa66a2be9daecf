#pragma once

#include "editing/TEditorAuthors.h"

#include <QDialog>
#include <QStringList>

#include <array>
#include <memory>

namespace Ui {
class TAuthorForm;
}

// "Auteur": one author of the book editor's list (last name, first name,
// nickname, role), with the same completion as the editor's fields.
class TAuthorForm : public QDialog
{
    Q_OBJECT
public:
    // choices: the drop-downs' values (last names, first names, nicknames, roles).
    TAuthorForm(const TEditorAuthors &authors, bool multiEdit, const std::array<QStringList, 4> &choices,
                QWidget *parent = nullptr);
    ~TAuthorForm() override;

    // existing: an entry of the list is edited (the swap button is offered).
    void setEntry(const TAuthorEntry &entry, bool existing);
    TAuthorEntry entry() const;
    // Runs the dialog (TModalRunner::exec); true on OK.
    bool run();

    Ui::TAuthorForm *form() const { return ui.get(); }

private:
    void complete(int part);

    std::unique_ptr<Ui::TAuthorForm> ui;
    const TEditorAuthors &m_authors;
    bool m_multiEdit;
    bool m_completing = false;
};
