/*
 * A modal dialog that edits one link and its kind. Three radio buttons choose web address, file or
 * folder, a line edit holds the text, and two tool buttons pick a file or folder and open the
 * link. execute() loads the link and its type, runs the dialog through TModalRunner and writes
 * both back only on OK. Each change of kind goes through updateButtons(), which keeps the pick
 * button and the open icon in step with type(). accept() keeps the dialog open until checkLink()
 * has nothing to report.
 */
#include "TLinkForm.h"

#include "TMediaSupport.h"
#include "core/TConfiguration.h"
#include "core/TDesktopOpener.h"
#include "core/TUserInteraction.h"
#include "ui/widgets/TModalRunner.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

TLinkForm::TLinkForm(const TConfiguration &config, TUserInteraction &interaction, TDesktopOpener &opener,
                     QWidget *parent)
    : QDialog(parent)
    , m_config(config)
    , m_interaction(interaction)
    , m_opener(opener)
{
    setObjectName(QStringLiteral("TLinkForm"));
    auto *layout = new QVBoxLayout(this);
    auto *group = new QGroupBox(tr("Type"), this);
    group->setObjectName(QStringLiteral("rgType"));
    auto *types = new QHBoxLayout(group);
    m_url = new QRadioButton(tr("URL"), group);
    m_file = new QRadioButton(tr("Fichier"), group);
    m_folder = new QRadioButton(tr("Dossier"), group);
    // Each button's toggled signal refreshes the buttons, so choosing a kind by mouse or keyboard
    // updates the pick button and the icon.
    for (QRadioButton *b : {m_url, m_file, m_folder}) {
        types->addWidget(b);
        connect(b, &QRadioButton::toggled, this, &TLinkForm::updateButtons);
    }
    layout->addWidget(group);
    auto *row = new QHBoxLayout;
    auto *label = new QLabel(tr("Lien"), this);
    m_link = new QLineEdit(this);
    m_link->setObjectName(QStringLiteral("edtLink"));
    label->setBuddy(m_link);
    m_show = new QToolButton(this);
    m_show->setObjectName(QStringLiteral("btnShow"));
    m_show->setToolTip(tr("Affichage du lien"));
    m_select = new QToolButton(this);
    m_select->setObjectName(QStringLiteral("btnSelect"));
    m_select->setText(QStringLiteral("..."));
    m_select->setToolTip(tr("Sélectionner"));
    row->addWidget(label);
    row->addWidget(m_link, 1);
    row->addWidget(m_select);
    row->addWidget(m_show);
    layout->addLayout(row);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("Annuler"));
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &TLinkForm::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &TLinkForm::reject);
    connect(m_select, &QToolButton::clicked, this, &TLinkForm::select);
    connect(m_show, &QToolButton::clicked, this, &TLinkForm::showLink);
    // The width starts at 460, while the height follows the layout's own hint.
    resize(460, sizeHint().height());
    // Starts on the web address kind, so a radio button is checked and updateButtons() has run
    // before the first execute().
    setType(TLinkType::ltURL);
}

TLinkType TLinkForm::type() const
{
    // When neither file nor folder is checked, the kind counts as a web address, so the result is
    // one of the three kinds even with no button checked.
    return m_file->isChecked() ? TLinkType::ltFile : m_folder->isChecked() ? TLinkType::ltFolder : TLinkType::ltURL;
}

void TLinkForm::setType(TLinkType type)
{
    (type == TLinkType::ltFile ? m_file : type == TLinkType::ltFolder ? m_folder : m_url)->setChecked(true);
    // Called directly because setChecked() on a button that is already checked emits no toggled
    // signal, and the icon would otherwise not be refreshed.
    updateButtons();
}

QString TLinkForm::link() const
{
    return m_link->text();
}

void TLinkForm::setLink(const QString &link)
{
    m_link->setText(link);
}

void TLinkForm::updateButtons()
{
    // Picking applies only to files and folders, so for a web address the button is disabled.
    m_select->setEnabled(type() != TLinkType::ltURL);
    m_show->setIcon(TMediaSupport::linkTypeIcon(type()));
}

bool TLinkForm::execute(const QString &caption, QString &link, TLinkType &type, int viewCode)
{
    setWindowTitle(caption);
    TMediaSupport::setGradientBackground(this, TMediaSupport::viewColours(m_config, viewCode), m_config.AfficherDegrade);
    setLink(link);
    setType(type);
    (type == TLinkType::ltFile ? m_file : type == TLinkType::ltFolder ? m_folder : m_url)->setFocus();
    // On cancel or close, the caller's link and type are left as they were.
    if (TModalRunner::exec(*this) != QDialog::Accepted)
        return false;
    link = this->link();
    type = this->type();
    return true;
}

void TLinkForm::select()
{
    // The current text, passed through openableLink() with the program folder, is the chooser's
    // starting path.
    const QString current = openableLink(link(), m_config.programFolder());
    if (type() == TLinkType::ltFile) {
        const QString chosen = m_interaction.chooseOpenFile(tr("Sélectionner le fichier à associer à l'élément"),
                                                            current, tr("Tous les fichiers (*)"));
        // An empty result from the chooser leaves the link unchanged.
        if (chosen.isEmpty())
            return;
        // storedLinkPath() gives the form the link is kept in, or nothing when the path cannot be
        // stored. In that case a warning is shown and the old link stays.
        const auto stored = storedLinkPath(m_config, chosen);
        if (!stored) {
            m_interaction.warning(tr("Le fichier sélectionné doit être situé sur le même lecteur que le logiciel pour "
                                     "que lien soit stocké de façon relative.")
                                  + QLatin1Char('\n') + tr("Merci de sélectionner un autre fichier."));
            return;
        }
        setLink(*stored);
    } else if (type() == TLinkType::ltFolder) {
        const QString chosen =
            m_interaction.chooseFolder(tr("Sélectionner le répertoire à associer à l'élément"), current);
        if (chosen.isEmpty())
            return;
        const auto stored = storedLinkPath(m_config, chosen);
        if (!stored) {
            m_interaction.warning(tr("Le répertoire doit être situé sur le même lecteur que le logiciel pour que lien "
                                     "soit stocké de façon relative"));
            return;
        }
        setLink(*stored);
    }
}

void TLinkForm::showLink()
{
    // A blank or whitespace-only link opens nothing. Otherwise the trimmed text goes to the
    // desktop opener through openableLink().
    if (!link().trimmed().isEmpty())
        openWithSystem(m_opener, m_interaction, openableLink(link().trimmed(), m_config.programFolder()));
}

void TLinkForm::accept()
{
    // checkLink() returns an empty string when the link suits its kind. Any other message is
    // shown, and the dialog stays open for correction.
    const QString message = checkLink(type(), link(), m_config.programFolder());
    if (!message.isEmpty()) {
        m_interaction.warning(message);
        return;
    }
    // Only reached with a link that passed the check, so execute() sees Accepted only for checked
    // links.
    QDialog::accept();
}
