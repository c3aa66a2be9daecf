/*
 * Shows a borrower editor's values in the dialog's widgets and sends what is typed back to it.
 * load() fills the three drop-downs with choices drawn from the loans and borrowers, then writes
 * each field's text with m_showing set, so the edit callbacks ignore those writes. Each later edit
 * goes straight to the editor and repaints the backgrounds. OK copies every widget once more,
 * stores, and keeps the borrowers store() returns.
 */
#include "TEditBorrowerForm.h"

#include "TEditBookForm.h"
#include "TRecordFields.h"
#include "core/TConfiguration.h"
#include "data/TChoiceLists.h"
#include "data/TCollections.h"
#include "ui/widgets/TModalRunner.h"
#include "ui/drawing/TDisplayStyleForm.h"
#include "ui/media/TMediaSupport.h"
#include "ui_TEditBorrowerForm.h"

#include <QComboBox>

namespace {

// The two ends of the borrower gradient, used for the dialog's background and handed to the style
// dialog.
std::pair<TColor, TColor> borrowerColours(const TConfiguration &config)
{
    return {config.BorrowerColor, config.BorrowerColorTo};
}

} // namespace

TEditBorrowerForm::TEditBorrowerForm(TBorrowerEditor &editor, QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::TEditBorrowerForm>())
    , m_editor(editor)
{
    ui->setupUi(this);
    m_fields = {
        {BorrowerColumn::LastName, ui->cbxLastName}, {BorrowerColumn::FirstName, ui->cbxFirstName},
        {BorrowerColumn::Address, ui->edtAddress},   {BorrowerColumn::PostalCode, ui->edtPostalCode},
        {BorrowerColumn::City, ui->cbxCity},         {BorrowerColumn::Phone, ui->edtPhone},
        {BorrowerColumn::Email, ui->edtEmail},       {BorrowerColumn::Code, ui->edtCode},
        {BorrowerColumn::Comments, ui->memComments},
    };
    TRecordFields::prepareDropDown(ui->cbxLastName, 50);
    TRecordFields::prepareDropDown(ui->cbxFirstName, 50);
    TRecordFields::prepareDropDown(ui->cbxCity, 100);
    // Each callback captures an index into m_fields rather than a copy of the Field, so m_fields
    // must keep at least these entries for as long as the dialog lives.
    for (int i = 0; i < m_fields.size(); ++i)
        TRecordFields::onEdited(m_fields.at(i).widget, this, [this, i] { edited(m_fields.at(i)); });
    connect(ui->btnStyle, &QPushButton::clicked, this, &TEditBorrowerForm::chooseStyle);
    connect(ui->btnOk, &QPushButton::clicked, this, &TEditBorrowerForm::ok);
    connect(ui->btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

TEditBorrowerForm::~TEditBorrowerForm() = default;

void TEditBorrowerForm::load()
{
    setWindowTitle(m_editor.caption());
    const TConfiguration &config = m_editor.configuration();
    TMediaSupport::setGradientBackground(this, borrowerColours(config), config.AfficherDegrade);
    TCollections &c = m_editor.collections();
    TRecordFields::setChoices(ui->cbxLastName, borrowerChoices(c.loans(), c.borrowers(), BorrowerColumn::LastName));
    TRecordFields::setChoices(ui->cbxFirstName, borrowerChoices(c.loans(), c.borrowers(), BorrowerColumn::FirstName));
    TRecordFields::setChoices(ui->cbxCity, borrowerChoices(c.loans(), c.borrowers(), BorrowerColumn::City));
    // While set, edited() returns at once, so filling the widgets does not write back into the
    // editor or repaint after each field.
    m_showing = true;
    for (const Field &f : m_fields)
        TRecordFields::setText(f.widget, m_editor.text(f.column));
    m_showing = false;
    updateMarks();
    ui->cbxLastName->setFocus();
}

void TEditBorrowerForm::edited(const Field &field)
{
    if (m_showing)
        return;
    m_editor.setText(field.column, TRecordFields::text(field.widget));
    updateMarks();
}

void TEditBorrowerForm::updateMarks()
{
    // Unmarked fields get the palette's plain base colour, so a field that is no longer marked
    // loses the multiple-values background.
    const QColor window = palette().color(QPalette::Base);
    for (const Field &f : m_fields)
        TEditBookForm::setBase(f.widget, m_editor.marked(f.column) ? TEditBookForm::multipleValuesColor() : window);
}

void TEditBorrowerForm::chooseStyle()
{
    const TConfiguration &config = m_editor.configuration();
    const auto [left, right] = borrowerColours(config);
    // styleDiffers is cleared only when the style dialog returns true; cancelling leaves it as it
    // was.
    if (TDisplayStyleForm::edit(m_editor.style, tr("Appliquer également aux prêts de l'emprunteur"),
                                config.AfficherDegrade, false, left, right, this))
        m_editor.styleDiffers = false;
}

void TEditBorrowerForm::ok()
{
    // Every widget is read again, not just the edited ones, before the editor stores.
    for (const Field &f : m_fields)
        m_editor.setText(f.column, TRecordFields::text(f.widget));
    m_changed = m_editor.store();
    accept();
}

int TEditBorrowerForm::run()
{
    return TModalRunner::exec(*this);
}
