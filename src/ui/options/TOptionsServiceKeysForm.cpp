/*
 * Shows the draft's three service keys and, through store() after OK, writes them back trimmed.
 * The session-only notice appears when secrets are not persistent.
 */
#include "TOptionsServiceKeysForm.h"

#include "ui_TOptionsServiceKeysForm.h"

#include "library/TOptionsModel.h"
#include "ui/widgets/TGradientBackground.h"

#include <QPushButton>

TOptionsServiceKeysForm::TOptionsServiceKeysForm(TOptionsModel &model, bool persistentSecrets, QWidget *parent)
    : QDialog(parent)
    , m_model(model)
    , ui(std::make_unique<Ui::TOptionsServiceKeysForm>())
{
    ui->setupUi(this);
    TGradientBackground::apply(this, TGradientBackground::Surface::OtherDialog, model.configuration());
    ui->bbxButtons->button(QDialogButtonBox::Cancel)->setText(tr("Annuler"));
    ui->edtAccessKey->setText(model.serviceKeys.access);
    ui->edtSecretKey->setText(model.serviceKeys.secret);
    ui->edtGoogleBooksKey->setText(model.serviceKeys.google);
    ui->lblSessionOnly->setVisible(!persistentSecrets);
    // Shows the secret key in plain text while the box is checked; only the echo mode changes,
    // never the text.
    connect(ui->chkShowSecret, &QCheckBox::toggled, this,
            [this](bool on) { ui->edtSecretKey->setEchoMode(on ? QLineEdit::Normal : QLineEdit::Password); });
}

TOptionsServiceKeysForm::~TOptionsServiceKeysForm() = default;

void TOptionsServiceKeysForm::store()
{
    m_model.serviceKeys.access = ui->edtAccessKey->text().trimmed();
    m_model.serviceKeys.secret = ui->edtSecretKey->text().trimmed();
    m_model.serviceKeys.google = ui->edtGoogleBooksKey->text().trimmed();
}
