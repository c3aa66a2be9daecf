#pragma once

#include "editing/TEditorAuthors.h"

#include <QDialog>
#include <QStringList>

#include <array>
#include <memory>

class TCollections;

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

    // One author outside the book editor (the web lookup's list): the same
    // dialog, its drop-downs and completion taken from the books' and the
    // author base's names. existing: an entry of the list is edited. True on
    // OK, entry then holds the names typed.
    static bool editOutside(TCollections &collections, TAuthorEntry &entry, bool existing,
                            QWidget *parent);
    // The drop-downs' values: the books' last, first and nicknames with the
    // author base's, and the books' roles.
    static std::array<QStringList, 4> choicesOf(TCollections &collections);

    Ui::TAuthorForm *form() const { return ui.get(); }

private:
    void complete(int part);

    std::unique_ptr<Ui::TAuthorForm> ui;
    const TEditorAuthors &m_authors;
    bool m_multiEdit;
    bool m_completing = false;
};
