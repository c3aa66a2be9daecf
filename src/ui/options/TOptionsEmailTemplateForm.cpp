/*
 * Edits the reminder e-mail settings held in a TOptionsModel. The constructor copies each named
 * model value into the widget with the same object name, and store() copies them back, so the
 * three name tables must match the form's widget names. accept() validates with checkFields()
 * before closing, and store() is kept separate from accept(). The body editors get a context menu
 * that inserts placeholders, ticking TLS checks once whether TLS is available, and
 * testConnection() runs the server test on a worker thread while a local event loop waits.
 */
#include "TOptionsEmailTemplateForm.h"

#include "ui_TOptionsEmailTemplateForm.h"

#include "core/TConfiguration.h"
#include "core/TUserInteraction.h"
#include "library/TOptionsModel.h"
#include "mail/TReminders.h"
#include "mail/TSmtpSender.h"
#include "ui/widgets/TGradientBackground.h"

#include <QApplication>
#include <QCheckBox>
#include <QEventLoop>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QThread>

namespace {
// Each name is both a model key and the object name of a widget of the matching type in the form,
// because the findChild results are used directly.
const char *const TextFields[] = {"ReminderSimpleTitle", "ReminderMultipleTitle", "ReminderServer", "ReminderPort",
                                  "ReminderUser",        "ReminderPassword",      "ReminderName",   "ReminderEmail"};
const char *const BodyFields[] = {"ReminderSimpleBody", "ReminderMultipleBody"};
const char *const BoolFields[] = {"ReminderUseTLS", "ReminderCopy"};
} // namespace

TOptionsEmailTemplateForm::TOptionsEmailTemplateForm(TOptionsModel &model, TUserInteraction &interaction,
                                                     QWidget *parent)
    : QDialog(parent)
    , m_model(model)
    , m_interaction(interaction)
    , ui(std::make_unique<Ui::TOptionsEmailTemplateForm>())
{
    ui->setupUi(this);
    TGradientBackground::apply(this, TGradientBackground::Surface::OtherDialog, model.configuration());
    ui->bbxButtons->button(QDialogButtonBox::Cancel)->setText(tr("Annuler"));
    connect(ui->bbxButtons, &QDialogButtonBox::accepted, this, &TOptionsEmailTemplateForm::accept);
    for (const char *name : TextFields)
        findChild<QLineEdit *>(QString::fromLatin1(name))->setText(model.text(QString::fromLatin1(name)));
    for (const char *name : BodyFields)
        findChild<QPlainTextEdit *>(QString::fromLatin1(name))->setPlainText(model.text(QString::fromLatin1(name)));
    for (const char *name : BoolFields)
        findChild<QCheckBox *>(QString::fromLatin1(name))->setChecked(model.boolValue(QString::fromLatin1(name)));
    for (QPlainTextEdit *body : {ui->ReminderSimpleBody, ui->ReminderMultipleBody}) {
        body->setContextMenuPolicy(Qt::CustomContextMenu);
        // A fresh menu is built on each right click and released with deleteLater() after exec()
        // returns.
        connect(body, &QWidget::customContextMenuRequested, this, [this, body](const QPoint &at) {
            QMenu *menu = bodyMenu(body);
            menu->exec(body->viewport()->mapToGlobal(at));
            menu->deleteLater();
        });
    }
    connect(ui->ReminderUseTLS, &QCheckBox::toggled, this, &TOptionsEmailTemplateForm::useTlsToggled);
    connect(ui->btnDefaults, &QPushButton::clicked, this, &TOptionsEmailTemplateForm::restoreDefaults);
    connect(ui->btnTest, &QPushButton::clicked, this, &TOptionsEmailTemplateForm::testConnection);
    // The dialog always opens on its first tab.
    ui->pcMail->setCurrentIndex(0);
}

TOptionsEmailTemplateForm::~TOptionsEmailTemplateForm() = default;

// Returns a new menu that the caller owns; each added action inserts its placeholder name wrapped
// in braces at the cursor and gives the editor back its focus.
QMenu *TOptionsEmailTemplateForm::bodyMenu(QPlainTextEdit *body)
{
    QMenu *menu = body->createStandardContextMenu();
    menu->addSeparator();
    QMenu *fields = menu->addMenu(tr("Insérer un champ"));
    fields->setObjectName(QStringLiteral("mnuInsertField"));
    for (const QString &name : reminderPlaceholders()) {
        fields->addAction(reminderPlaceholderLabel(name), body, [body, name] {
            body->insertPlainText(u'{' + name + u'}');
            body->setFocus();
        });
    }
    return menu;
}

void TOptionsEmailTemplateForm::restoreDefaults()
{
    // Only the two subjects and the two bodies are reset; the server, port, login, sender and
    // check boxes keep what was typed. The default bodies are stored as lists of lines and joined
    // with newlines.
    const TConfiguration &defaults = TConfiguration::defaults();
    ui->ReminderSimpleTitle->setText(defaults.ReminderSimpleTitle);
    ui->ReminderSimpleBody->setPlainText(defaults.ReminderSimpleBody.join(u'\n'));
    ui->ReminderMultipleTitle->setText(defaults.ReminderMultipleTitle);
    ui->ReminderMultipleBody->setPlainText(defaults.ReminderMultipleBody.join(u'\n'));
}

void TOptionsEmailTemplateForm::useTlsToggled(bool on)
{
    // Only ticking is checked. Unticking below sends toggled(false) back here, which returns at
    // once.
    if (!on)
        return;
    // The answer is cached for the dialog's life, so the library is asked at most once; tests can
    // set it in advance.
    if (!m_tlsAvailable)
        m_tlsAvailable = TSmtpSender::tlsAvailable();
    if (*m_tlsAvailable)
        return;
    m_interaction.warning(tr("Cette option nécessite l'installation préalable de librairies complémentaires. Pour "
                             "plus de précisions, consultez l'aide en ligne du logiciel à la page \"Les fichiers\"."));
    ui->ReminderUseTLS->setChecked(false);
}

bool TOptionsEmailTemplateForm::checkFields()
{
    // Shows the message, brings forward the tab that contains the field, focuses the field and
    // returns false, so the first failing check ends the validation.
    auto fail = [this](QWidget *field, const QString &message) {
        m_interaction.information(message);
        for (int i = 0; i < ui->pcMail->count(); ++i) {
            if (ui->pcMail->widget(i)->isAncestorOf(field))
                ui->pcMail->setCurrentIndex(i);
        }
        field->setFocus();
        return false;
    };
    const QString fill = tr("Merci de remplir le champ suivant afin de compléter le paramétrage de la fonction");
    // Checked in this order; a field that is empty after trimming fails. The user name and
    // password may stay empty.
    const std::pair<QWidget *, QString> required[] = {
        {ui->ReminderSimpleTitle, ui->ReminderSimpleTitle->text()},
        {ui->ReminderSimpleBody, ui->ReminderSimpleBody->toPlainText()},
        {ui->ReminderMultipleTitle, ui->ReminderMultipleTitle->text()},
        {ui->ReminderMultipleBody, ui->ReminderMultipleBody->toPlainText()},
        {ui->ReminderServer, ui->ReminderServer->text()},
        {ui->ReminderPort, ui->ReminderPort->text()},
        {ui->ReminderName, ui->ReminderName->text()},
        {ui->ReminderEmail, ui->ReminderEmail->text()},
    };
    for (const auto &[field, text] : required) {
        if (text.trimmed().isEmpty())
            return fail(field, fill);
    }
    // A negative result means the list body has no repeated line.
    if (reminderListLine(ui->ReminderMultipleBody->toPlainText().split(u'\n')) < 0)
        return fail(ui->ReminderMultipleBody,
                    tr("Le corps du modèle de type liste doit contenir une ligne commençant par le caractère "
                       "@.\r\nElle se répètera pour chaque prêt hors délai signalé dans le courriel."));
    bool ok = false;
    const int port = ui->ReminderPort->text().trimmed().toInt(&ok);
    // For example, "587" passes, while "0", "70000" and "abc" fail.
    if (!ok || port < 1 || port > 65535)
        return fail(ui->ReminderPort, tr("Le port du serveur SMTP doit être un nombre de 1 à 65535."));
    const TMailAddressList sender = parseMailAddresses(ui->ReminderEmail->text().trimmed());
    // The sender must parse into exactly one address.
    if (!sender.ok() || sender.addresses.size() != 1)
        return fail(ui->ReminderEmail, tr("L'adresse de l'expéditeur n'est pas une adresse de courriel valide."));
    return true;
}

void TOptionsEmailTemplateForm::accept()
{
    if (!checkFields())
        return;
    // A login never leaves in clear: without TLS ticked, the connection is
    // still switched to TLS before it, and a server that cannot gets nothing.
    if (!ui->ReminderUser->text().isEmpty() && !ui->ReminderUseTLS->isChecked() && ui->ReminderPort->text().trimmed() != u"465")
        m_interaction.warning(tr("Le nom d'utilisateur et le mot de passe ne sont envoyés qu'après le passage en "
                                 "connexion chiffrée (TLS) : si le serveur ne la propose pas, les courriels ne "
                                 "partiront pas."));
    QDialog::accept();
}

void TOptionsEmailTemplateForm::testConnection()
{
    TSmtpSettings settings;
    // Tests the fields as currently typed, not the values stored in the model.
    settings.server = ui->ReminderServer->text().trimmed();
    settings.port = ui->ReminderPort->text().trimmed();
    settings.user = ui->ReminderUser->text();
    settings.password = ui->ReminderPassword->text();
    settings.useTls = ui->ReminderUseTLS->isChecked();
    settings.senderEmail = ui->ReminderEmail->text().trimmed();
    TSmtpSender sender(settings);
    TSmtpSender::Result result;
    // Off the interface thread: the window keeps drawing meanwhile.
    QThread *worker = QThread::create([&] { result = sender.testConnection(); });
    QEventLoop loop;
    connect(worker, &QThread::finished, &loop, &QEventLoop::quit);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    worker->start();
    // A worker that already finished has sent finished() before the loop ran, and that loop would
    // never quit.
    if (!worker->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    worker->wait();
    delete worker;
    QApplication::restoreOverrideCursor();
    if (result.ok())
        m_interaction.information(tr("La connexion au serveur de messagerie %1 a réussi.").arg(settings.server));
    else
        m_interaction.warning(result.message);
}

void TOptionsEmailTemplateForm::store()
{
    for (const char *name : TextFields) {
        const QString key = QString::fromLatin1(name);
        const QString text = findChild<QLineEdit *>(key)->text();
        // A user name or password is kept exactly as typed.
        const bool exact = key == QLatin1String("ReminderUser") || key == QLatin1String("ReminderPassword");
        m_model.setValue(key, exact ? text : text.trimmed());
    }
    // The bodies are stored untrimmed, line breaks and all.
    for (const char *name : BodyFields)
        m_model.setValue(QString::fromLatin1(name), findChild<QPlainTextEdit *>(QString::fromLatin1(name))->toPlainText());
    for (const char *name : BoolFields)
        m_model.setValue(QString::fromLatin1(name), findChild<QCheckBox *>(QString::fromLatin1(name))->isChecked());
}
