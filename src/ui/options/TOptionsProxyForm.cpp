/*
 * Shows the draft's proxy server, port, user and password in four edits. store(), which the caller
 * runs only after OK, writes them back with server and port trimmed and user and password kept as
 * typed.
 */
#include "TOptionsProxyForm.h"

#include "ui_TOptionsProxyForm.h"

#include "library/TOptionsModel.h"
#include "ui/widgets/TGradientBackground.h"

#include <QPushButton>

TOptionsProxyForm::TOptionsProxyForm(TOptionsModel &model, bool persistentSecrets, QWidget *parent)
    : QDialog(parent)
    , m_model(model)
    , ui(std::make_unique<Ui::TOptionsProxyForm>())
{
    ui->setupUi(this);
    TGradientBackground::apply(this, TGradientBackground::Surface::OtherDialog, model.configuration());
    ui->bbxButtons->button(QDialogButtonBox::Cancel)->setText(tr("Annuler"));
    ui->edtServer->setText(model.text(QStringLiteral("ProxyServer")));
    ui->edtPort->setText(model.text(QStringLiteral("ProxyPort")));
    ui->edtUser->setText(model.text(QStringLiteral("ProxyUser")));
    ui->edtPassword->setText(model.text(QStringLiteral("ProxyPassword")));
    // The session-only notice appears only when secrets are not persistent.
    ui->lblSessionOnly->setVisible(!persistentSecrets);
}

TOptionsProxyForm::~TOptionsProxyForm() = default;

void TOptionsProxyForm::store()
{
    m_model.setValue(QStringLiteral("ProxyServer"), ui->edtServer->text().trimmed());
    m_model.setValue(QStringLiteral("ProxyPort"), ui->edtPort->text().trimmed());
    m_model.setValue(QStringLiteral("ProxyUser"), ui->edtUser->text());
    m_model.setValue(QStringLiteral("ProxyPassword"), ui->edtPassword->text());
}
