/*
 * Collects the transfer choices: an editable combo for the target database, move or copy, loans
 * and pictures, and whether to open the target afterwards. TBookTransfer::targetChoices fills the
 * combo. ask() refreshes the dialog through prepare() and runs it modally. accept() keeps the
 * dialog open while TBookTransfer::refusal reports a problem with the target, and browse() fills
 * the combo from a file chooser. The widgets keep their states between calls because the one
 * dialog is reused.
 */
#include "TTransferForm.h"

#include "ui_TTransferForm.h"

#include "core/TConfiguration.h"
#include "core/TUserInteraction.h"
#include "library/TDatabaseSet.h"
#include "ui/widgets/TModalRunner.h"

#include <QFileInfo>

TTransferForm::TTransferForm(const TConfiguration &config, TUserInteraction &ui, QWidget *parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::TTransferForm>())
    , m_config(config)
    , m_interaction(ui)
{
    m_ui->setupUi(this);
    connect(m_ui->btnBrowse, &QToolButton::clicked, this, &TTransferForm::browse);
    connect(m_ui->btnOk, &QPushButton::clicked, this, &TTransferForm::accept);
    connect(m_ui->btnCancel, &QPushButton::clicked, this, &TTransferForm::reject);
}

TTransferForm::~TTransferForm() = default;

void TTransferForm::prepare(int count, TGradientBackground::Surface surface)
{
    setWindowTitle(TBookTransfer::caption(count));
    TGradientBackground::apply(this, surface, m_config);
    // The text typed last time is read before clear() wipes the edit text, then put back once the
    // list is refilled.
    const QString typed = target();
    m_ui->cbxTarget->clear();
    m_ui->cbxTarget->addItems(TBookTransfer::targetChoices(m_config));
    m_ui->cbxTarget->setEditText(typed);
    // Without loan mode the loans box is hidden and also unchecked, so a check left over from an
    // earlier transfer cannot stay set while hidden.
    m_ui->chkLoans->setVisible(m_config.ModePret);
    if (!m_config.ModePret)
        m_ui->chkLoans->setChecked(false);
    m_ui->cbxTarget->setFocus();
}

bool TTransferForm::ask(int count, TGradientBackground::Surface surface)
{
    prepare(count, surface);
    return TModalRunner::exec(*this) == QDialog::Accepted;
}

QString TTransferForm::target() const
{
    // Surrounding spaces are dropped, so a target of only spaces reads as empty.
    return m_ui->cbxTarget->currentText().trimmed();
}

void TTransferForm::setTarget(const QString &path)
{
    m_ui->cbxTarget->setEditText(path);
}

TBookTransfer::Options TTransferForm::options() const
{
    TBookTransfer::Options o;
    o.move = m_ui->rbMove->isChecked();
    // Loans need loan mode as well as the box, matching the hiding done in prepare().
    o.loans = m_config.ModePret && m_ui->chkLoans->isChecked();
    o.pictures = m_ui->chkPictures->isChecked();
    return o;
}

bool TTransferForm::openTargetAfter() const
{
    return m_ui->chkOpenTarget->isChecked();
}

void TTransferForm::accept()
{
    // An empty refusal means the target is accepted and the dialog closes.
    const QString refusal = TBookTransfer::refusal(target(), m_config);
    if (!refusal.isEmpty()) {
        m_interaction.information(refusal);
        // On refusal the dialog stays open, with focus back on the target so it can be corrected.
        m_ui->cbxTarget->setFocus();
        return;
    }
    QDialog::accept();
}

void TTransferForm::browse()
{
    // The chooser opens in the book file's folder when no target is typed, otherwise in the folder
    // of the typed target.
    const QString start = target().isEmpty() ? QFileInfo(m_config.bookFile()).absolutePath()
                                             : QFileInfo(target()).absolutePath();
    const QString chosen = m_interaction.chooseOpenFile(tr("Choix de la base de livre de destination"), start,
                                                        TDatabaseSet::openDialogFilter());
    // A cancelled chooser returns an empty string, which leaves the typed target untouched.
    if (!chosen.isEmpty())
        setTarget(chosen);
}
