/*
 * Shows one borrower in a read-only dialog. The constructor builds the designer form and makes
 * every box read-only. load() paints the gradient and copies each borrower column into its box,
 * and run() shows the dialog modally.
 */
#include "TViewBorrowerForm.h"

#include "data/TBorrower.h"
#include "ui/widgets/TModalRunner.h"
#include "ui/widgets/TViewLook.h"
#include "ui_TViewBorrowerForm.h"

TViewBorrowerForm::TViewBorrowerForm(const TConfiguration &config, QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::TViewBorrowerForm>())
    , m_config(config)
{
    ui->setupUi(this);
    TViewLook::makeReadOnly(this);
}

TViewBorrowerForm::~TViewBorrowerForm() = default;

void TViewBorrowerForm::load(const TBorrower &borrower, TGradientBackground::Surface surface)
{
    TGradientBackground::apply(this, surface, m_config);
    using C = BorrowerColumn;
    // Each box is paired with the column it shows, so one loop fills all eight. The comment column
    // goes to the memo separately.
    const std::pair<QLineEdit *, C> fields[] = {
        {ui->edtLastName, C::LastName}, {ui->edtFirstName, C::FirstName}, {ui->edtAddress, C::Address},
        {ui->edtPostalCode, C::PostalCode}, {ui->edtCity, C::City},       {ui->edtPhone, C::Phone},
        {ui->edtEmail, C::Email},         {ui->edtCode, C::Code}};
    for (const auto &[field, column] : fields)
        TViewLook::setText(field, borrower.Text(column));
    TViewLook::setMemo(ui->memComments, borrower.Text(C::Comments));
    // The Close button takes focus once the fields are filled.
    ui->btnClose->setFocus();
}

int TViewBorrowerForm::run()
{
    return TModalRunner::exec(*this);
}
