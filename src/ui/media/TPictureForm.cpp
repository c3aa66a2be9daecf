/*
 * A modal dialog that downloads a picture from a web address into a folder, optionally under a
 * chosen name. execute() resets the reused dialog, runs it, and returns the target and folder only
 * when accept() saw the download finish. accept() validates the inputs, asks before replacing an
 * existing file, then calls download(), which locks the inputs while TPictureDownload runs.
 * Progress reaches the bar and the status text through the lambda. Cancel during a download only
 * cancels it and leaves the closing to accept().
 */
#include "TPictureForm.h"

#include "TMediaServices.h"
#include "TMediaSupport.h"
#include "core/TConfiguration.h"
#include "core/TPaths.h"
#include "core/TUserInteraction.h"
#include "editing/TLinkRules.h"
#include "core/TPictureDownload.h"
#include "ui/widgets/TModalRunner.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

TPictureForm::TPictureForm(TMediaServices &services, QWidget *parent)
    : QDialog(parent)
    , m_services(services)
    , m_download(new TPictureDownload(this))
{
    setObjectName(QStringLiteral("TPictureForm"));
    setWindowTitle(tr("Choix d'une image"));
    auto *grid = new QGridLayout(this);
    auto *linkLabel = new QLabel(tr("Lien de l'image"), this);
    m_link = new QLineEdit(this);
    m_link->setObjectName(QStringLiteral("edtLink"));
    m_link->setToolTip(tr("Adresse Web de l'image à télécharger"));
    linkLabel->setBuddy(m_link);
    m_paste = new QToolButton(this);
    m_paste->setObjectName(QStringLiteral("btnPaste"));
    m_paste->setIcon(style()->standardIcon(QStyle::SP_DialogOpenButton));
    m_paste->setToolTip(tr("Collage du presse papier dans la zone du lien"));
    m_rename = new QCheckBox(tr("Renommer le fichier"), this);
    m_rename->setObjectName(QStringLiteral("chkRename"));
    m_name = new QLineEdit(this);
    m_name->setObjectName(QStringLiteral("edtName"));
    m_name->setToolTip(tr("Nom du fichier image à appliquer après le téléchargement"));
    m_status = new QLabel(this);
    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("pgbDownload"));
    m_buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_buttons->button(QDialogButtonBox::Cancel)->setText(tr("Annuler"));
    grid->addWidget(linkLabel, 0, 0, 1, 2);
    grid->addWidget(m_link, 1, 0);
    grid->addWidget(m_paste, 1, 1);
    grid->addWidget(m_rename, 2, 0, 1, 2);
    grid->addWidget(m_name, 3, 0, 1, 2);
    grid->addWidget(m_status, 4, 0, 1, 2);
    grid->addWidget(m_progress, 5, 0, 1, 2);
    grid->addWidget(m_buttons, 6, 0, 1, 2);
    connect(m_buttons, &QDialogButtonBox::accepted, this, &TPictureForm::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &TPictureForm::reject);
    connect(m_paste, &QToolButton::clicked, this, &TPictureForm::paste);
    connect(m_link, &QLineEdit::textChanged, this, &TPictureForm::linkChanged);
    connect(m_rename, &QCheckBox::toggled, m_name, &QLineEdit::setEnabled);
    connect(m_download, &TPictureDownload::progress, this, [this](qint64 received, qint64 total) {
        // With a known total the bar counts in thousandths, so 250000 of 1000000 bytes gives 250.
        // The product is computed in 64 bits before the cast to int.
        if (total > 0) {
            m_progress->setRange(0, 1000);
            m_progress->setValue(int(received * 1000 / total));
        } else {
            // A zero or unknown total switches the bar to its busy display.
            m_progress->setRange(0, 0); // busy
        }
        m_status->setText(tr("Téléchargement en cours : %1").arg(TMediaSupport::sizeText(received)));
    });
    resize(480, sizeHint().height());
}

TPictureForm::~TPictureForm() = default;

std::optional<TPictureForm::Result> TPictureForm::execute(const QString &folder, const QString &proposedName)
{
    m_folder = folder;
    // The dialog is reused, so every input and the previous result are reset on each call.
    m_result.reset();
    m_link->clear();
    m_rename->setChecked(false);
    // Disabled directly because setChecked(false) on a box that is already unchecked emits no
    // toggled signal.
    m_name->setEnabled(false);
    // A proposed base name gets ".jpg", and linkChanged() then adjusts that extension to match the
    // link.
    m_name->setText(proposedName.isEmpty() ? QString() : proposedName + QStringLiteral(".jpg"));
    m_status->clear();
    m_progress->setRange(0, 1000);
    m_progress->setValue(0);
    m_progress->hide();
    m_buttons->button(QDialogButtonBox::Ok)->setEnabled(true);
    TMediaSupport::setGradientBackground(
        this, TMediaSupport::viewColours(m_services.configuration(), m_services.activeViewCode()),
        m_services.configuration().AfficherDegrade);
    m_link->setFocus();
    TModalRunner::exec(*this);
    // Holds a value only when accept() saw a finished download. Cancel, close or failure all give
    // an empty result.
    return m_result;
}

void TPictureForm::linkChanged()
{
    // An empty name stays empty; otherwise followLinkExtension() rewrites it each time the link
    // changes.
    if (!m_name->text().isEmpty())
        m_name->setText(followLinkExtension(m_link->text(), m_name->text()));
}

void TPictureForm::paste()
{
    m_link->setText(QApplication::clipboard()->text().trimmed());
}

void TPictureForm::accept()
{
    // A second accept while download() is running returns at once.
    if (m_downloading)
        return;
    TUserInteraction &ui = m_services.interaction();
    const TConfiguration &config = m_services.configuration();
    bool onName = false;
    const QString message = checkPictureDownload(m_link->text(), m_rename->isChecked(), m_name->text(), &onName);
    if (!message.isEmpty()) {
        ui.information(message);
        (onName ? m_name : m_link)->setFocus();
        return;
    }
    // With no folder given, the program folder is the destination.
    const QString folder = m_folder.isEmpty() ? config.programFolder() : m_folder;
    const QString target = downloadTarget(config, folder, m_link->text(), m_rename->isChecked(), m_name->text());
    // The absolute file is built against the program folder and used for the existence check and
    // the download. Result keeps target in the form downloadTarget() returned it.
    const QString file = makeAbsolutePath(config.programFolder(), target);
    if (QFileInfo::exists(file)
        && !ui.confirm(tr("Le fichier %1 existe déjà, souhaitez-vous le remplacer ?").arg(target)))
        return;
    download(file);
    if (m_download->outcome() == TPictureDownload::Outcome::Done) {
        m_result = Result{target, folder};
        QDialog::accept();
        return;
    }
    if (m_download->outcome() == TPictureDownload::Outcome::Failed) {
        qWarning("Picture download failed: %s", qPrintable(m_download->failure()));
        ui.error(tr("Une erreur est apparue lors du téléchargement de l'image"));
    }
    // Any outcome other than Done closes the dialog without a result, and only Failed also tells
    // the user.
    QDialog::reject();
}

void TPictureForm::download(const QString &target)
{
    m_downloading = true;
    m_buttons->button(QDialogButtonBox::Ok)->setEnabled(false);
    for (QWidget *w : std::initializer_list<QWidget *>{m_link, m_paste, m_rename, m_name})
        w->setEnabled(false);
    m_progress->show();
    m_status->setText(tr("Téléchargement en cours..."));
    QApplication::setOverrideCursor(Qt::BusyCursor);
    m_download->setLimits(m_services.downloadLimits);
    m_download->setProxy(m_services.configuration());
    m_download->setPictureCheck(&TMediaSupport::decodesAsPicture);
    // accept() reads outcome() right after download() returns, so the download has ended by then
    // and the lines below can restore the inputs.
    m_download->run(QUrl::fromUserInput(m_link->text().trimmed()), target);
    QApplication::restoreOverrideCursor();
    for (QWidget *w : std::initializer_list<QWidget *>{m_link, m_paste, m_rename})
        w->setEnabled(true);
    // The name field is re-enabled only if renaming is checked, matching the checkbox's toggled
    // connection.
    m_name->setEnabled(m_rename->isChecked());
    m_buttons->button(QDialogButtonBox::Ok)->setEnabled(true);
    m_downloading = false;
}

void TPictureForm::reject()
{
    if (m_downloading) {
        // Cancel stops the download; accept() then closes the dialog.
        m_download->cancel();
        return;
    }
    QDialog::reject();
}
