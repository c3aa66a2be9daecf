/*
 * Keeps the book editor's author widgets and TEditorAuthors in step: either the four single fields
 * (last name, first name, nickname, role) or the list of several authors. A user's typing is read
 * into the editor's fields, the editor's completion for that part runs, and the fields are shown
 * again. m_showing keeps those rewrites from counting as typing. List changes go through
 * TEditorAuthors (add, replace, remove, move), after which showList rebuilds the list widget only
 * if its texts differ. Changes end with the dialog's changed callback, so the form's marks follow.
 */
#include "TEditBookAuthors.h"

#include "TAuthorForm.h"
#include "TEditBookForm.h"
#include "TRecordFields.h"
#include "core/TNames.h"
#include "editing/TBookEditor.h"
#include "editing/TBookFieldRules.h"
#include "ui_TEditBookForm.h"

#include <QAction>
#include <QCoreApplication>
#include <QLineEdit>

TEditBookAuthors::TEditBookAuthors(Ui::TEditBookForm &ui, TBookEditor &editor, QWidget *dialog,
                                   std::function<void()> changed)
    : QObject(dialog)
    , m_ui(ui)
    , m_editor(editor)
    , m_dialog(dialog)
    , m_changed(std::move(changed))
{
    // Box index equals the part number used by typed(): 0 last name, 1 first name, 2 nickname, 3
    // role.
    m_boxes = {m_ui.cbxLastName, m_ui.cbxFirstName, m_ui.cbxNickName, m_ui.cbxRole};
    for (int part = 0; part < 4; ++part) {
        QComboBox *box = m_boxes[size_t(part)];
        // NoInsert keeps typed text out of the drop-down's list; each box is limited to 50
        // characters.
        box->lineEdit()->setMaxLength(50);
        box->setInsertPolicy(QComboBox::NoInsert);
        // textEdited and activated come only from the user, not from setText, so the form's own
        // rewrites never reach typed().
        connect(box->lineEdit(), &QLineEdit::textEdited, this, [this, part] { typed(part); });
        connect(box, &QComboBox::activated, this, [this, part] { typed(part); });
    }
    // The swap writes the boxes with setText, so typed() and completion do not run; the editor's
    // fields get the swapped names at the next read().
    connect(m_ui.btnSwapNames, &QToolButton::clicked, this, [this] {
        const QString last = m_ui.cbxLastName->currentText();
        TRecordFields::setText(m_ui.cbxLastName, m_ui.cbxFirstName->currentText());
        TRecordFields::setText(m_ui.cbxFirstName, last);
        m_changed();
    });
    connect(m_ui.chkSeveralAuthors, &QCheckBox::clicked, this, [this](bool checked) { setSeveral(checked); });
    connect(m_ui.btnAuthorAdd, &QPushButton::clicked, this, [this] { add(); });
    connect(m_ui.lstAuthors, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem *item) { edit(m_ui.lstAuthors->row(item)); });
    connect(m_ui.lstAuthors, &QListWidget::currentRowChanged, this, [this] { showList(); });
    // The entry at the current row is removed, and showList rebuilds the list and clamps the
    // selection.
    connect(m_ui.btnAuthorDelete, &QPushButton::clicked, this, [this] {
        m_editor.authors().removeEntry(m_ui.lstAuthors->currentRow());
        showList();
    });
    // Up and Down move the entry, rebuild the list, and move the selection along with it; the
    // buttons are enabled only where canMove allows it.
    connect(m_ui.btnAuthorUp, &QPushButton::clicked, this, [this] {
        const int row = m_ui.lstAuthors->currentRow();
        m_editor.authors().moveEntry(row, -1);
        showList();
        m_ui.lstAuthors->setCurrentRow(row - 1);
    });
    connect(m_ui.btnAuthorDown, &QPushButton::clicked, this, [this] {
        const int row = m_ui.lstAuthors->currentRow();
        m_editor.authors().moveEntry(row, 1);
        showList();
        m_ui.lstAuthors->setCurrentRow(row + 1);
    });
    // "Effacer tout" goes back to the single fields through setSeveral(false).
    auto *clearAll = new QAction(QCoreApplication::translate("TEditBookForm", "Effacer tout"), m_ui.lstAuthors);
    clearAll->setObjectName(QStringLiteral("actAuthorsClearAll"));
    m_ui.lstAuthors->addAction(clearAll);
    connect(clearAll, &QAction::triggered, this, [this] { setSeveral(false); });

}

// The lists are kept for the author dialog opened by add and edit. addItems appends, so a second
// call would show each value twice.
void TEditBookAuthors::setChoices(const std::array<QStringList, 4> &choices)
{
    m_choices = choices;
    for (int part = 0; part < 4; ++part)
        m_boxes[size_t(part)]->addItems(choices[size_t(part)]);
}

// The fields are written with m_showing set, so they do not count as typing; the list is shown
// after the flag is cleared.
void TEditBookAuthors::show()
{
    m_showing = true;
    showFields();
    m_showing = false;
    showList();
}

// In a multi-edit, each box whose text is the multiple-values marker is coloured. The storage note
// is the first non-empty one, taken from the boxes and then from each list entry's joined names
// and role. The list is coloured when the authors of the edited books differ.
QString TEditBookAuthors::updateMarks(const QColor &window)
{
    const bool multi = m_editor.multiEdit();
    QString storage;
    for (QComboBox *box : m_boxes) {
        TEditBookForm::setBase(box, multi && isMultipleValues(box->currentText()) ? TEditBookForm::multipleValuesColor()
                                                                                   : window);
        if (storage.isEmpty())
            storage = TBookFieldRules::storageNote(box->currentText());
    }
    for (const TAuthorEntry &e : m_editor.authors().entries()) {
        if (storage.isEmpty())
            storage = TBookFieldRules::storageNote(e.lastName + e.firstName + e.nickName + e.role);
    }
    TEditBookForm::setBase(m_ui.lstAuthors, m_editor.authors().authorsDiffer() ? TEditBookForm::multipleValuesColor()
                                                                              : window);
    return storage;
}

// Replaces all four fields at once with the boxes' current texts.
void TEditBookAuthors::read()
{
    TAuthorEntry &fields = m_editor.authors().fields;
    fields = {m_ui.cbxLastName->currentText(), m_ui.cbxFirstName->currentText(), m_ui.cbxNickName->currentText(),
              m_ui.cbxRole->currentText()};
}

// Only boxes whose text differs are rewritten, so the box being typed in keeps its cursor and
// selection.
void TEditBookAuthors::showFields()
{
    const TAuthorEntry &fields = m_editor.authors().fields;
    const QString texts[] = {fields.lastName, fields.firstName, fields.nickName, fields.role};
    for (int part = 0; part < 4; ++part) {
        QComboBox *box = m_boxes[size_t(part)];
        if (box->currentText() != texts[part])
            TRecordFields::setText(box, texts[part]);
    }
}

// Swapping names is hidden unless a single existing book is being modified.
void TEditBookAuthors::showList()
{
    const TEditorAuthors &authors = m_editor.authors();
    const bool several = authors.severalAuthors();
    m_ui.chkSeveralAuthors->setChecked(several);
    m_ui.pnlAuthor->setVisible(!several);
    m_ui.pnlAuthors->setVisible(several);
    // Swapping names is for one existing author.
    m_ui.btnSwapNames->setVisible(m_editor.mode() == TBookEditor::Mode::Modify && !m_editor.multiEdit());
    const int current = m_ui.lstAuthors->currentRow();
    QStringList texts;
    for (int i = 0; i < authors.count(); ++i)
        texts << authors.entryText(i);
    QStringList shown;
    for (int i = 0; i < m_ui.lstAuthors->count(); ++i)
        shown << m_ui.lstAuthors->item(i)->text();
    // Rebuilt only when the texts changed; signals are blocked so that clearing and refilling does
    // not run showList again through currentRowChanged.
    if (shown != texts) {
        const QSignalBlocker block(m_ui.lstAuthors);
        m_ui.lstAuthors->clear();
        m_ui.lstAuthors->addItems(texts);
        // Keeps the previous row, clamped to the new count. For example, with row 2 current and
        // three entries reduced to two, row 1 is selected; an empty list gives -1.
        m_ui.lstAuthors->setCurrentRow(qMin(current, authors.count() - 1));
    }
    // With no row selected (-1), Delete is disabled, and canMove decides for Up and Down.
    const int row = m_ui.lstAuthors->currentRow();
    m_ui.btnAuthorDelete->setEnabled(row >= 0);
    m_ui.btnAuthorUp->setEnabled(authors.canMove(row, -1));
    m_ui.btnAuthorDown->setEnabled(authors.canMove(row, 1));
    m_changed();
}

// Nickname and role share one editor handler. After completion, the fields are shown back with
// m_showing set, so the rewrites are not taken as new typing.
void TEditBookAuthors::typed(int part)
{
    if (m_showing)
        return;
    read();
    TEditorAuthors &authors = m_editor.authors();
    const bool multi = m_editor.multiEdit();
    if (part == 0)
        authors.lastNameChanged(multi);
    else if (part == 1)
        authors.firstNameChanged(multi);
    else
        authors.nickNameOrRoleChanged(multi);
    m_showing = true;
    showFields();
    m_showing = false;
    m_changed();
}

// The fields are read first so that what was typed is not lost when the editor switches between
// single fields and the list. The focus then goes to the list or to the last name box.
void TEditBookAuthors::setSeveral(bool several)
{
    read();
    m_editor.authors().setSeveralAuthors(several, m_editor.multiEdit());
    m_showing = true;
    showFields();
    m_showing = false;
    showList();
    if (several)
        m_ui.lstAuthors->setFocus();
    else
        m_ui.cbxLastName->setFocus();
}

// A new entry starts with an empty name and the role "Auteur". It is appended and selected only
// when addEntry accepts it.
void TEditBookAuthors::add()
{
    TAuthorForm form(m_editor.authors(), m_editor.multiEdit(), m_choices, m_dialog);
    form.setEntry({QString(), QString(), QString(), QCoreApplication::translate("TEditBookForm", "Auteur")}, false);
    if (!form.run())
        return;
    if (m_editor.authors().addEntry(form.entry())) {
        showList();
        m_ui.lstAuthors->setCurrentRow(m_editor.authors().count() - 1);
    }
}

// The row is checked against the list's range before it is opened; a refused replaceEntry leaves
// the list as shown.
void TEditBookAuthors::edit(int row)
{
    if (row < 0 || row >= m_editor.authors().count())
        return;
    TAuthorForm form(m_editor.authors(), m_editor.multiEdit(), m_choices, m_dialog);
    form.setEntry(m_editor.authors().entry(row), true);
    if (form.run() && m_editor.authors().replaceEntry(row, form.entry()))
        showList();
}

