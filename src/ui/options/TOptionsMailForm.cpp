/*
 * Edits the reminder e-mail settings of an options draft. Each control's object name is the
 * setting name from the three tables, so the constructor and store() both find controls by those
 * names. accept() checks the SMTP port and the sender address before closing, and the caller runs
 * store() after OK to copy the controls back into the draft.
 */
#include "TOptionsMailForm.h"

#include "ui_TOptionsMailForm.h"

#include "library/TOptionsModel.h"
#include "ui/widgets/TGradientBackground.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {
// TextFields are line edits, BodyFields are plain-text edits and BoolFields are checkboxes.
const char *const TextFields[] = {"ReminderSimpleTitle", "ReminderMultipleTitle", "ReminderServer", "ReminderPort",
                                  "ReminderUser",        "ReminderPassword",      "ReminderName",   "ReminderEmail"};
const char *const BodyFields[] = {"ReminderSimpleBody", "ReminderMultipleBody"};
const char *const BoolFields[] = {"ReminderUseTLS", "ReminderCopy"};
} // namespace

TOptionsMailForm::TOptionsMailForm(TOptionsModel &model, QWidget *parent)
    : QDialog(parent)
    , m_model(model)
    , ui(std::make_unique<Ui::TOptionsMailForm>())
{
    ui->setupUi(this);
    TGradientBackground::apply(this, TGradientBackground::Surface::OtherDialog, model.configuration());
    ui->bbxButtons->button(QDialogButtonBox::Cancel)->setText(tr("Annuler"));
    // Any existing connection from accepted to this dialog is dropped first, so OK triggers the
    // checking accept() once.
    disconnect(ui->bbxButtons, &QDialogButtonBox::accepted, this, nullptr);
    connect(ui->bbxButtons, &QDialogButtonBox::accepted, this, &TOptionsMailForm::accept);
    for (const char *name : TextFields)
        findChild<QLineEdit *>(QString::fromLatin1(name))->setText(model.text(QString::fromLatin1(name)));
    for (const char *name : BodyFields)
        findChild<QPlainTextEdit *>(QString::fromLatin1(name))->setPlainText(model.text(QString::fromLatin1(name)));
    for (const char *name : BoolFields)
        findChild<QCheckBox *>(QString::fromLatin1(name))->setChecked(model.boolValue(QString::fromLatin1(name)));
}

TOptionsMailForm::~TOptionsMailForm() = default;

void TOptionsMailForm::accept()
{
    // The port is a number of 1 to 65535.
    bool ok = false;
    // An empty port passes. Otherwise the text must parse as an integer from 1 to 65535, so 0,
    // 70000 and 25a are refused.
    const int port = ui->ReminderPort->text().trimmed().toInt(&ok);
    if (!ui->ReminderPort->text().trimmed().isEmpty() && (!ok || port < 1 || port > 65535)) {
        QMessageBox::warning(this, windowTitle(), tr("Le port du serveur SMTP doit être un nombre de 1 à 65535."));
        ui->pcMail->setCurrentWidget(ui->tsServer);
        ui->ReminderPort->setFocus();
        return;
    }
    // An address has one "@" with text on both sides.
    const QString address = ui->ReminderEmail->text().trimmed();
    const qsizetype at = address.indexOf(QLatin1Char('@'));
    // a@b passes, while @b, a@, a@@b and "a b@c" are refused.
    if (!address.isEmpty() && (at <= 0 || at != address.lastIndexOf(QLatin1Char('@')) || at == address.size() - 1 ||
                               address.contains(QLatin1Char(' ')))) {
        QMessageBox::warning(this, windowTitle(), tr("L'adresse de l'expéditeur n'est pas une adresse de courriel valide."));
        ui->pcMail->setCurrentWidget(ui->tsServer);
        ui->ReminderEmail->setFocus();
        return;
    }
    QDialog::accept();
}

void TOptionsMailForm::store()
{
    for (const char *name : TextFields) {
        const QString key = QString::fromLatin1(name);
        const QString text = findChild<QLineEdit *>(key)->text();
        // A user name or password is kept exactly as typed.
        const bool exact = key == QLatin1String("ReminderUser") || key == QLatin1String("ReminderPassword");
        m_model.setValue(key, exact ? text : text.trimmed());
    }
    for (const char *name : BodyFields)
        m_model.setValue(QString::fromLatin1(name), findChild<QPlainTextEdit *>(QString::fromLatin1(name))->toPlainText());
    for (const char *name : BoolFields)
        m_model.setValue(QString::fromLatin1(name), findChild<QCheckBox *>(QString::fromLatin1(name))->isChecked());
}
