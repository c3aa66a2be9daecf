/*
 * Asks for the folder that receives a backup of the databases, and for whether pictures and the
 * configuration go with it. run stores the sources and shows the dialog modally; browse and accept
 * then read those sources. accept checks the typed folder step by step and keeps the dialog open,
 * with the text selected, at the first check that fails. The folder's old content is not removed
 * here.
 */
#include "TBackupForm.h"

#include "core/TUserInteraction.h"
#include "ui/widgets/TModalRunner.h"
#include "ui_TBackupForm.h"

#include <QDir>
#include <QFileInfo>

TBackupForm::TBackupForm(TUserInteraction &interaction, QWidget *parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::TBackupForm>())
    , m_interaction(interaction)
{
    m_ui->setupUi(this);
    connect(m_ui->btnOk, &QPushButton::clicked, this, &TBackupForm::accept);
    connect(m_ui->btnCancel, &QPushButton::clicked, this, &TBackupForm::reject);
    connect(m_ui->btnBrowse, &QToolButton::clicked, this, &TBackupForm::browse);
}

TBackupForm::~TBackupForm() = default;

QString TBackupForm::browseCaption()
{
    return tr("Sélectionner le dossier  de sauvegarde des bases de données");
}

QString TBackupForm::notEmptyQuestion()
{
    return tr("Le dossier de sauvegarde n'est pas vide. Souhaitez-vous continuer ?\n"
              "ATTENTION : Tout le contenu de ce dossier sera irrémédiablement effacé");
}

QString TBackupForm::cannotCreateWarning()
{
    return tr("La création du dossier de sauvegarde est impossible. Opération annulée.");
}

// The sources are kept so browse can start from the program folder and accept can refuse any
// folder that holds one of them.
bool TBackupForm::run(const TBackup::Sources &sources)
{
    m_sources = sources;
    m_ui->edtFolder->setFocus();
    return TModalRunner::exec(*this) == QDialog::Accepted;
}

QString TBackupForm::folder() const
{
    return m_ui->edtFolder->text().trimmed();
}

void TBackupForm::setFolder(const QString &folder)
{
    m_ui->edtFolder->setText(folder);
}

TBackup::Options TBackupForm::options() const
{
    TBackup::Options options;
    options.pictures = m_ui->chkPictures->isChecked();
    options.configuration = m_ui->chkConfiguration->isChecked();
    return options;
}

void TBackupForm::browse()
{
    const QString typed = folder();
    // The typed folder is the chooser's start only when it names an existing directory; otherwise
    // the chooser starts in the program folder.
    const QString start = !typed.isEmpty() && QFileInfo(typed).isDir() ? typed : m_sources.programFolder;
    const QString chosen = m_interaction.chooseFolder(browseCaption(), start);
    if (!chosen.isEmpty())
        setFolder(QDir::toNativeSeparators(chosen));
    // Whatever the chooser did, the process's current folder is afterwards the program folder,
    // unless that folder is empty.
    if (!m_sources.programFolder.isEmpty())
        QDir::setCurrent(m_sources.programFolder);
}

void TBackupForm::accept()
{
    // A blank text gives an empty path, which gets the same warning as a folder that cannot be
    // made; a relative text is resolved against the current folder.
    const QString path = folder().isEmpty() ? QString() : QFileInfo(folder()).absoluteFilePath();
    // Every failed check ends with "return stay()": the dialog stays open and the folder text is
    // selected so it can be retyped at once.
    const auto stay = [this] {
        m_ui->edtFolder->setFocus();
        m_ui->edtFolder->selectAll();
    };
    if (path.isEmpty()) {
        m_interaction.warning(cannotCreateWarning());
        return stay();
    }
    // Replacing the folder would take the databases with it.
    if (TBackup::holdsSource(path, m_sources)) {
        m_interaction.warning(tr("Le dossier %1 contient des bases de données ou la configuration à sauvegarder. "
                                 "Choisissez un autre dossier de sauvegarde.")
                                  .arg(QDir::toNativeSeparators(path)));
        return stay();
    }
    const QDir dir(path);
    // Hidden and system entries count, so a folder holding only hidden files still asks for
    // confirmation; a missing or truly empty folder does not.
    if (dir.exists() && !dir.isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)
        && !m_interaction.confirm(notEmptyQuestion()))
        return stay();
    // The folder's content goes only once the new backup is whole.
    if (QFileInfo(path).exists() ? !QFileInfo(path).isDir() : !QDir().mkpath(path)) {
        m_interaction.warning(cannotCreateWarning());
        return stay();
    }
    // Reached only once every check above has passed.
    QDialog::accept();
}

QLineEdit *TBackupForm::folderEdit() const { return m_ui->edtFolder; }
QToolButton *TBackupForm::browseButton() const { return m_ui->btnBrowse; }
QCheckBox *TBackupForm::picturesBox() const { return m_ui->chkPictures; }
QCheckBox *TBackupForm::configurationBox() const { return m_ui->chkConfiguration; }
QPushButton *TBackupForm::okButton() const { return m_ui->btnOk; }
QPushButton *TBackupForm::cancelButton() const { return m_ui->btnCancel; }
