/*
 * Edits the lock settings. prepare() copies a TLocks::Draft read from the configuration into the
 * controls, and run() shows the dialog modally. The Save and Lock buttons both end through
 * close(), which keeps the dialog open while the two passwords disagree. Only after Saved or
 * Locked does run() pass draft(), the controls read back, to TLocks::apply; Cancel writes nothing.
 */
#include "TLockForm.h"

#include "core/TConfiguration.h"
#include "core/TUserInteraction.h"
#include "ui/widgets/TModalRunner.h"
#include "ui_TLockForm.h"

TLockForm::TLockForm(TUserInteraction &interaction, QWidget *parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::TLockForm>())
    , m_interaction(interaction)
{
    m_ui->setupUi(this);
    connect(m_ui->btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    // Save and Lock go through close() rather than accept(), so the password check runs first;
    // Cancel rejects directly and skips it.
    connect(m_ui->btnSave, &QPushButton::clicked, this, [this] { close(Saved); });
    connect(m_ui->btnLock, &QPushButton::clicked, this, [this] { close(Locked); });
}

TLockForm::~TLockForm() = default;

QString TLockForm::mismatchWarning()
{
    return tr("Les deux mots de passe doivent être égaux");
}

void TLockForm::prepare(const TConfiguration &configuration)
{
    const TLocks::Draft d = TLocks::read(configuration);
    m_ui->edtPassword->setText(d.password);
    m_ui->edtConfirmation->setText(d.confirmation);
    m_ui->chkLockBookDatabase->setChecked(d.books);
    m_ui->chkLockAuthorDatabase->setChecked(d.authors);
    m_ui->chkLockLoanDatabase->setChecked(d.loans);
    m_ui->chkLockBorrowerDatabase->setChecked(d.borrowers);
    m_ui->chkLockPrint->setChecked(d.print);
    m_ui->chkLockImportExport->setChecked(d.importExport);
    m_ui->chkLockOptions->setChecked(d.options);
    m_ui->chkLockAutomaticLock->setChecked(d.automaticLock);
    // A hidden box leaves no gap: the layout closes up and the dialog,
    // of fixed size, shrinks with it.
    m_ui->chkLockAuthorDatabase->setVisible(configuration.ModeAuteur);
    m_ui->chkLockLoanDatabase->setVisible(configuration.ModePret);
    m_ui->chkLockBorrowerDatabase->setVisible(configuration.ModeEmprunteur);
    // Focus starts on the password, the first field the user is expected to change.
    m_ui->edtPassword->setFocus();
}

TLockForm::Outcome TLockForm::run(TConfiguration &configuration)
{
    prepare(configuration);
    // Escape gives QDialog::Rejected, which equals Cancelled.
    const int result = TModalRunner::exec(*this);
    // Any result other than 1 (Saved) or 2 (Locked) is treated as a cancel, and the configuration
    // is left untouched.
    if (result != Saved && result != Locked)
        return Cancelled;
    // The last argument is true only for Locked, so apply both stores the settings and locks;
    // Saved only stores them.
    TLocks::apply(configuration, draft(), result == Locked);
    // result is 1 or 2 here, the values of Saved and Locked in the enum.
    return Outcome(result);
}

TLocks::Draft TLockForm::draft() const
{
    TLocks::Draft d;
    d.password = m_ui->edtPassword->text();
    d.confirmation = m_ui->edtConfirmation->text();
    d.books = m_ui->chkLockBookDatabase->isChecked();
    d.authors = m_ui->chkLockAuthorDatabase->isChecked();
    d.loans = m_ui->chkLockLoanDatabase->isChecked();
    d.borrowers = m_ui->chkLockBorrowerDatabase->isChecked();
    d.print = m_ui->chkLockPrint->isChecked();
    d.importExport = m_ui->chkLockImportExport->isChecked();
    d.options = m_ui->chkLockOptions->isChecked();
    d.automaticLock = m_ui->chkLockAutomaticLock->isChecked();
    return d;
}

void TLockForm::close(Outcome outcome)
{
    // On a mismatch the dialog stays open with what was typed, the warning goes through the
    // injected TUserInteraction, and focus returns to the password field so it can be corrected.
    if (!TLocks::passwordsAgree(draft())) {
        m_interaction.warning(mismatchWarning());
        m_ui->edtPassword->setFocus();
        return;
    }
    done(outcome);
}

QLineEdit *TLockForm::passwordEdit() const { return m_ui->edtPassword; }
QLineEdit *TLockForm::confirmationEdit() const { return m_ui->edtConfirmation; }
QCheckBox *TLockForm::lockBox(const char *setting) const
{
    // Looks the box up by object name: "LockPrint" becomes "chkLockPrint". A setting with no such
    // box gives nullptr.
    return findChild<QCheckBox *>(QStringLiteral("chk") + QLatin1String(setting));
}
QPushButton *TLockForm::saveButton() const { return m_ui->btnSave; }
QPushButton *TLockForm::lockButton() const { return m_ui->btnLock; }
QPushButton *TLockForm::cancelButton() const { return m_ui->btnCancel; }
