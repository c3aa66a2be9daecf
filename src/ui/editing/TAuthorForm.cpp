/*
 * Edits one author entry's last name, first name, nickname and role in a dialog of four editable
 * combo boxes filled with choices. Typing in or picking from a name box calls complete, which asks
 * TEditorAuthors to fill the other name fields from the current entry. choicesOf merges the name
 * choices found in books and in authors. editOutside runs a single-entry form over the collections
 * and writes the entry back only on OK.
 */
#include "TAuthorForm.h"

#include "TRecordFields.h"
#include "ui/widgets/TModalRunner.h"
#include "ui_TAuthorForm.h"
#include "core/TChoiceList.h"
#include "core/TConfiguration.h"
#include "data/TAuthorCollection.h"
#include "data/TBookCollection.h"
#include "data/TChoiceLists.h"
#include "data/TCollections.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

TAuthorForm::TAuthorForm(const TEditorAuthors &authors, bool multiEdit, const std::array<QStringList, 4> &choices,
                         QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::TAuthorForm>())
    , m_authors(authors)
    , m_multiEdit(multiEdit)
{
    ui->setupUi(this);
    // The box order matches the part numbers used by complete and choicesOf: 0 last name, 1 first
    // name, 2 nickname, 3 role.
    QComboBox *boxes[] = {ui->cbxLastName, ui->cbxFirstName, ui->cbxNickName, ui->cbxRole};
    for (int part = 0; part < 4; ++part) {
        boxes[part]->addItems(choices[size_t(part)]);
        boxes[part]->lineEdit()->setMaxLength(50);
        // NoInsert keeps typed text out of the choice lists.
        boxes[part]->setInsertPolicy(QComboBox::NoInsert);
        connect(boxes[part]->lineEdit(), &QLineEdit::textEdited, this, [this, part] { complete(part); });
        // Both typing and picking run completion. Because textEdited fires only on user edits, the
        // setEditText calls inside complete do not trigger it.
        connect(boxes[part], &QComboBox::activated, this, [this, part] { complete(part); });
    }
    // The role starts with a default text, which setEntry overrides.
    ui->cbxRole->setEditText(tr("Auteur"));
    ui->btnSwapNames->hide();
    // The swap exchanges the last and first name texts.
    connect(ui->btnSwapNames, &QToolButton::clicked, this, [this] {
        const QString last = ui->cbxLastName->currentText();
        TRecordFields::setText(ui->cbxLastName, ui->cbxFirstName->currentText());
        TRecordFields::setText(ui->cbxFirstName, last);
    });
    connect(ui->btnOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui->btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

TAuthorForm::~TAuthorForm() = default;

void TAuthorForm::setEntry(const TAuthorEntry &entry, bool existing)
{
    // Names longer than what may be typed are shown whole.
    TRecordFields::setText(ui->cbxLastName, entry.lastName);
    TRecordFields::setText(ui->cbxFirstName, entry.firstName);
    TRecordFields::setText(ui->cbxNickName, entry.nickName);
    TRecordFields::setText(ui->cbxRole, entry.role);
    // Only an existing entry gets the swap button; a new one keeps it hidden.
    ui->btnSwapNames->setVisible(existing);
}

TAuthorEntry TAuthorForm::entry() const
{
    return {ui->cbxLastName->currentText(), ui->cbxFirstName->currentText(), ui->cbxNickName->currentText(),
            ui->cbxRole->currentText()};
}

void TAuthorForm::complete(int part)
{
    // The flag stops re-entry while the other boxes are being set.
    if (m_completing)
        return;
    m_completing = true;
    TAuthorEntry e = entry();
    // Part 3, the role, falls to the nickname branch just as part 2 does.
    if (part == 0)
        m_authors.completeLastName(e, m_multiEdit);
    else if (part == 1)
        m_authors.completeFirstName(e, m_multiEdit);
    else
        m_authors.completeNickName(e, m_multiEdit);
    // Only the other fields change: the one typed in keeps its cursor.
    if (part != 0 && e.lastName != ui->cbxLastName->currentText())
        ui->cbxLastName->setEditText(e.lastName);
    if (part != 1 && e.firstName != ui->cbxFirstName->currentText())
        ui->cbxFirstName->setEditText(e.firstName);
    if (part != 2 && e.nickName != ui->cbxNickName->currentText())
        ui->cbxNickName->setEditText(e.nickName);
    m_completing = false;
}

bool TAuthorForm::run()
{
    return TModalRunner::exec(*this) == QDialog::Accepted;
}

std::array<QStringList, 4> TAuthorForm::choicesOf(TCollections &collections)
{
    const std::vector<BookColumn> columns = {BookColumn::AuthorLastName, BookColumn::AuthorFirstName,
                                             BookColumn::AuthorNickName, BookColumn::AuthorRole};
    // values holds one list per column in the order given, so values[3] is the role list.
    const std::vector<QStringList> values = bookChoices(collections.books(), columns);
    const AuthorColumn authorColumns[] = {AuthorColumn::LastName, AuthorColumn::FirstName, AuthorColumn::NickName};
    std::array<QStringList, 4> choices;
    // For each of the three name parts, book values are added before author values into one
    // TChoiceList, and its values() give the merged list. Roles come from the books only.
    for (int part = 0; part < 3; ++part) {
        TChoiceList merged;
        for (const QString &v : values[size_t(part)])
            merged.add(v);
        for (const QString &v : authorChoices(collections.authors(), authorColumns[part]))
            merged.add(v);
        choices[size_t(part)] = merged.values();
    }
    choices[3] = values[3];
    return choices;
}

bool TAuthorForm::editOutside(TCollections &collections, TAuthorEntry &entry, bool existing, QWidget *parent)
{
    const TEditorAuthors authors(collections.configuration(), &collections.authors());
    // The form gets multiEdit false, and that flag is what complete passes to the completer.
    TAuthorForm form(authors, false, choicesOf(collections), parent);
    form.setEntry(entry, existing);
    if (!form.run())
        return false;
    // entry is overwritten only after OK; on cancel it keeps the caller's values.
    entry = form.entry();
    return true;
}
