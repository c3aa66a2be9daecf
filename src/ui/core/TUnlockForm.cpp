/*
 * Password dialog for lifting the lock: OK accepts, Cancel rejects, and ask runs it modally
 * through TModalRunner, returning the typed text only when it was accepted. The accessors hand out
 * the field and buttons.
 */
#include "TUnlockForm.h"

#include "ui/widgets/TModalRunner.h"
#include "ui_TUnlockForm.h"

TUnlockForm::TUnlockForm(QWidget *parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::TUnlockForm>())
{
    m_ui->setupUi(this);
    connect(m_ui->btnOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_ui->btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

TUnlockForm::~TUnlockForm() = default;

QString TUnlockForm::wrongPasswordWarning()
{
    return tr("Le mot de passe est incorrect");
}

std::optional<QString> TUnlockForm::ask()
{
    // Cleared on every call so a password typed earlier is never shown again.
    m_ui->edtPassword->clear();
    m_ui->edtPassword->setFocus();
    if (TModalRunner::exec(*this) != QDialog::Accepted)
        return std::nullopt;
    // Accepting with an empty field still returns a value, an empty string, distinct from nullopt.
    return m_ui->edtPassword->text();
}

QLineEdit *TUnlockForm::passwordEdit() const { return m_ui->edtPassword; }
QPushButton *TUnlockForm::okButton() const { return m_ui->btnOk; }
QPushButton *TUnlockForm::cancelButton() const { return m_ui->btnCancel; }
