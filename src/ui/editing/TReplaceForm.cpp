/*
 * Implements the replace dialog. Two button groups of field choices are built at construction, a
 * radio pair switches between the book page and the author page, and request() reads every control
 * into a TReplace::Request. ask() resets the controls before each showing, so nothing carries over
 * from the last use. Preview and undo are left to the owner: preview through the previewer
 * function, and undo by rejecting the dialog with m_undoChosen set.
 */
#include "TReplaceForm.h"

#include "ui_TReplaceForm.h"

#include "TReplacePreviewForm.h"
#include "ui/widgets/TModalRunner.h"

#include <QButtonGroup>
#include <QRadioButton>

namespace {

// One radio button per field, top to bottom in `columns` columns; ids are
// the field numbers.
QButtonGroup *fillFields(QGridLayout *layout, TReplace::Target target, int count, int columns, QObject *owner)
{
    auto *group = new QButtonGroup(owner);
    // Ceiling division: 7 fields in 2 columns give 4 rows.
    const int rows = (count + columns - 1) / columns;
    const QString prefix =
        target == TReplace::Target::Books ? QStringLiteral("rbBookField") : QStringLiteral("rbAuthorField");
    for (int f = 0; f < count; ++f) {
        auto *button = new QRadioButton(TReplace::fieldLabel(target, f));
        button->setObjectName(prefix + QString::number(f));
        group->addButton(button, f);
        // Fills each column top to bottom first: with 4 rows, field 5 lands in row 1 of column 1.
        layout->addWidget(button, f % rows, f / rows);
    }
    // A short list stays at the top of its group.
    layout->setRowStretch(rows, 1);
    return group;
}

} // namespace

TReplaceForm::TReplaceForm(QWidget *parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::TReplaceForm>())
{
    m_ui->setupUi(this);
    // Book fields are laid out in two columns, author fields in one.
    m_bookFields = fillFields(m_ui->layBookFields, TReplace::Target::Books, TReplace::BookFieldCount, 2, this);
    m_authorFields = fillFields(m_ui->layAuthorFields, TReplace::Target::Authors, TReplace::AuthorFieldCount, 1, this);
    connect(m_ui->rbBooks, &QRadioButton::toggled, this, &TReplaceForm::showFields);
    connect(m_ui->btnOk, &QPushButton::clicked, this, &TReplaceForm::accept);
    connect(m_ui->btnCancel, &QPushButton::clicked, this, &TReplaceForm::reject);
    connect(m_ui->btnPreview, &QPushButton::clicked, this, [this] {
        // Does nothing until the owner sets previewer.
        if (previewer)
            TReplacePreviewForm::show(request().target, previewer(request()), this);
    });
    connect(m_ui->btnUndo, &QPushButton::clicked, this, [this] {
        // The flag is set before reject, so the caller of ask can tell undo apart from Cancel.
        m_undoChosen = true;
        reject();
    });
    // Undo starts disabled; the owner enables it before each use.
    setUndoAvailable(false);
    reset();
}

TReplaceForm::~TReplaceForm() = default;

void TReplaceForm::reset()
{
    m_ui->edtSearch->clear();
    m_ui->edtReplacement->clear();
    m_ui->rbConfirmYes->setChecked(true);
    // Field 0 is checked in both groups, so after a reset checkedId in request() always has a
    // field.
    m_bookFields->button(0)->setChecked(true);
    m_authorFields->button(0)->setChecked(true);
    m_ui->chkFilter->setChecked(false);
    m_ui->chkPartial->setChecked(false);
    m_ui->chkIgnoreCase->setChecked(false);
    m_ui->rbBooks->setChecked(true);
    showFields();
    m_ui->edtSearch->setFocus();
}

void TReplaceForm::setUndoAvailable(bool available)
{
    m_ui->btnUndo->setEnabled(available);
}

bool TReplaceForm::ask()
{
    reset();
    m_undoChosen = false;
    return TModalRunner::exec(*this) == QDialog::Accepted;
}

TReplace::Request TReplaceForm::request() const
{
    TReplace::Request r;
    const bool books = m_ui->rbBooks->isChecked();
    r.target = books ? TReplace::Target::Books : TReplace::Target::Authors;
    // Only the group on the chosen page supplies the field; the other group's choice is ignored.
    r.field = (books ? m_bookFields : m_authorFields)->checkedId();
    r.search = m_ui->edtSearch->text();
    r.replacement = m_ui->edtReplacement->text();
    r.confirm = m_ui->rbConfirmYes->isChecked();
    r.visibleOnly = m_ui->chkFilter->isChecked();
    r.partial = m_ui->chkPartial->isChecked();
    r.ignoreCase = m_ui->chkIgnoreCase->isChecked();
    return r;
}

void TReplaceForm::showFields()
{
    // The page follows the books radio button, which the toggled signal reports on every switch.
    m_ui->stkFields->setCurrentWidget(m_ui->rbBooks->isChecked() ? m_ui->grpBookFields : m_ui->grpAuthorFields);
}
