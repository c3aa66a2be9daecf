/*
 * Builds a picture panel: a caption, a TPictureArea showing the current entry of a TMediaList, and
 * a row of tool buttons whose clicks call the action methods below. Every method that changes the
 * list, the folder or a display setting ends in refresh(), which redraws the area and recomputes
 * which widgets are visible and enabled. Each edit (add, download, remove, rename, reverse) also
 * emits changed(). Entries may be kept relative to the program folder or absolute, and openable()
 * turns either into a path that can be opened. The download dialog is created on first use and
 * then reused.
 */
#include "TPictureFrame.h"

#include "ui/media/TMediaSupport.h"
#include "TChima.h"
#include "TMediaServices.h"
#include "TPictureArea.h"
#include "TPictureForm.h"
#include "TViewIma.h"
#include "core/TConfiguration.h"
#include "core/TPaths.h"
#include "core/TUserInteraction.h"
#include "editing/TLinkRules.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

TPictureFrame::TPictureFrame(TMediaServices &services, QWidget *parent)
    : QWidget(parent)
    , m_services(services)
{
    setObjectName(QStringLiteral("TPictureFrame"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    m_label = new QLabel(tr("Image"), this);
    m_label->setObjectName(QStringLiteral("lblPicture"));
    layout->addWidget(m_label);
    m_area = new TPictureArea(this);
    layout->addWidget(m_area, 1);
    m_navigation = new QWidget(this);
    auto *row = new QHBoxLayout(m_navigation);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(1);
    m_show = TMediaSupport::makeButton(m_navigation, "btnShowPicture", QString(), tr("Afficher l'image"));
    m_show->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    m_previous = TMediaSupport::makeButton(m_navigation, "btnPreviousPicture", QString(QChar(0x25C0)), tr("Voir l'image précédente"));
    m_next = TMediaSupport::makeButton(m_navigation, "btnNextPicture", QString(QChar(0x25B6)), tr("Voir l'image suivante"));
    m_add = TMediaSupport::makeButton(m_navigation, "btnAddPicture", QStringLiteral("+"), tr("Ajouter un lien"));
    m_download = TMediaSupport::makeButton(m_navigation, "btnDownloadPicture", QString(QChar(0x2193)), tr("Ajouter un lien via Internet"));
    m_remove = TMediaSupport::makeButton(m_navigation, "btnDeletePicture", QString(QChar(0x2212)), tr("Supprimer le lien"));
    m_rename = TMediaSupport::makeButton(m_navigation, "btnRenamePicture", QStringLiteral("Aa"), tr("Renommer"));
    m_reverse = TMediaSupport::makeButton(m_navigation, "btnReversePictures", QString(QChar(0x21C5)), tr("Inverser"));
    // The buttons are laid out in this order, which is their order on screen.
    for (QToolButton *b : {m_show, m_previous, m_next, m_add, m_download, m_remove, m_rename, m_reverse})
        row->addWidget(b);
    // The stretch after the last button keeps the row packed to the left.
    row->addStretch(1);
    layout->addWidget(m_navigation);
    connect(m_show, &QToolButton::clicked, this, &TPictureFrame::showPicture);
    connect(m_previous, &QToolButton::clicked, this, &TPictureFrame::previousPicture);
    connect(m_next, &QToolButton::clicked, this, &TPictureFrame::nextPicture);
    connect(m_add, &QToolButton::clicked, this, &TPictureFrame::addPicture);
    connect(m_download, &QToolButton::clicked, this, &TPictureFrame::downloadPicture);
    connect(m_remove, &QToolButton::clicked, this, &TPictureFrame::removePicture);
    connect(m_rename, &QToolButton::clicked, this, &TPictureFrame::renamePicture);
    connect(m_reverse, &QToolButton::clicked, this, &TPictureFrame::reversePictures);
    // Hides the editing buttons and runs the first refresh(), so a new frame starts in read-only
    // mode with its widgets matching an empty list.
    SetEditMode(false);
}

TPictureFrame::~TPictureFrame() = default;

// Created on the first call and parented to this frame, so Qt deletes it with the frame; later
// calls return the same dialog.
TPictureForm &TPictureFrame::pictureForm()
{
    if (!m_form)
        m_form = new TPictureForm(m_services, this);
    return *m_form;
}

void TPictureFrame::SetEditMode(bool edit)
{
    m_edit = edit;
    // Only the five editing buttons are hidden; show, previous and next stay in read-only mode,
    // and refresh() decides whether they are enabled.
    for (QToolButton *b : {m_add, m_download, m_remove, m_rename, m_reverse})
        b->setVisible(edit);
    refresh();
}

void TPictureFrame::setKeepVisible(bool keep)
{
    m_keepVisible = keep;
    refresh();
}

void TPictureFrame::setLabelVisible(bool visible)
{
    m_labelVisible = visible;
    refresh();
}

void TPictureFrame::fill(const QStringList &pictures, const QString &folder)
{
    m_list.fill(pictures);
    m_folder = folder;
    refresh();
}

void TPictureFrame::clear(const QString &folder)
{
    m_list.clear();
    m_folder = folder;
    refresh();
}

// Entries can be relative to the program folder; this resolves them against it through
// makeAbsolutePath.
QString TPictureFrame::openable(const QString &path) const
{
    return makeAbsolutePath(m_services.configuration().programFolder(), path);
}

QString TPictureFrame::currentFile() const
{
    // An empty current entry gives an empty string rather than a path built from the program
    // folder alone.
    return m_list.current().isEmpty() ? QString() : openable(m_list.current());
}

QString TPictureFrame::pictureToolTip() const
{
    return m_area->toolTip();
}

void TPictureFrame::refresh()
{
    const QString current = m_list.current();
    // With no current entry the area is told whether the list is in the several-values state, so
    // it can show that instead of a plain blank.
    if (current.isEmpty())
        m_area->showNothing(m_list.isMultiple());
    else
        m_area->showFile(openable(current));
    const bool empty = m_list.count() == 0;
    // The frame shows in edit mode, when kept visible, or when the list has entries. For example,
    // read-only with an empty list and keep-visible off hides the label, the area and the buttons
    // together.
    const bool shown = m_edit || m_keepVisible || !empty;
    m_label->setVisible(shown && m_labelVisible);
    m_area->setVisible(shown);
    m_navigation->setVisible(shown);
    m_add->setEnabled(m_edit);
    m_download->setEnabled(m_edit);
    // Remove and rename need a current entry; reverse needs at least two entries.
    m_remove->setEnabled(m_edit && !current.isEmpty());
    m_rename->setEnabled(m_edit && !current.isEmpty());
    m_reverse->setEnabled(m_edit && m_list.count() > 1);
    // Show is enabled only when the resolved file exists on disk, checked again on every refresh.
    m_show->setEnabled(!current.isEmpty() && QFileInfo(openable(current)).isFile());
    m_previous->setEnabled(m_list.hasPrevious());
    m_next->setEnabled(m_list.hasNext());
}

void TPictureFrame::addPicture()
{
    if (!m_edit)
        return;
    const TConfiguration &config = m_services.configuration();
    // The chooser opens in the frame's folder, or in the program folder when the frame has none,
    // resolved to an openable path.
    const QString start = openable(m_folder.isEmpty() ? config.programFolder() : m_folder);
    const QString chosen = TChima::choose(this, start, config.LinksStorage == 1,
                                          TMediaSupport::viewColours(config, m_services.activeViewCode()));
    // A cancelled choice, or one that is not an existing file, leaves the list alone and emits
    // nothing.
    if (chosen.isEmpty() || !QFileInfo(chosen).isFile())
        return;
    const QString absolute = QFileInfo(chosen).absoluteFilePath();
    // LinksStorage 1 stores the chosen file relative to the program folder; any other value stores
    // its absolute path.
    m_list.append(config.LinksStorage == 1 ? makeRelativePath(config.programFolder(), absolute) : absolute);
    refresh();
    Q_EMIT changed();
}

void TPictureFrame::downloadPicture()
{
    if (!m_edit)
        return;
    const auto result = pictureForm().execute(m_folder, m_proposedName);
    // A cancelled or failed download returns here: the list, the folder and the signal are
    // untouched.
    if (!result)
        return;
    // The dialog's folder becomes the frame's folder, so the next add or download starts there.
    m_folder = result->folder;
    // A target equal to an existing entry means that file was overwritten, so the entry is
    // selected instead of being added a second time.
    const int existing = int(m_list.list().indexOf(result->target));
    if (existing >= 0) {
        // The file was replaced: the entry is shown again, read afresh.
        m_list.leaveMultiple();
        m_list.setIndex(existing);
        m_area->showNothing(false);
    } else {
        m_list.append(result->target);
    }
    refresh();
    Q_EMIT changed();
}

void TPictureFrame::removePicture()
{
    const QString current = m_list.current();
    if (!m_edit || current.isEmpty())
        return;
    // Nothing is removed unless the user confirms.
    if (!m_services.interaction().confirm(
            tr("Le lien avec le fichier '%1' va être supprimé. Voulez vous continuer ?").arg(current)))
        return;
    m_list.removeCurrent();
    refresh();
    Q_EMIT changed();
}

void TPictureFrame::renamePicture()
{
    const QString current = m_list.current();
    if (!m_edit || current.isEmpty())
        return;
    TUserInteraction &ui = m_services.interaction();
    if (!ui.confirm(tr("Le fichier '%1' va être renommé. Voulez vous continuer ?").arg(current)))
        return;
    const QString from = openable(current);
    const QFileInfo info(from);
    QString to = ui.chooseSaveFile(tr("Saisir le nouveau nom du fichier %1").arg(info.fileName()),
                                   info.absolutePath(), renameFilter(from));
    if (to.isEmpty())
        return;
    // A new name typed without an extension gets the old file's extension appended.
    if (fileExtension(QFileInfo(to).fileName()).isEmpty())
        to += fileExtension(info.fileName());
    to = QFileInfo(to).absoluteFilePath();
    // If the file cannot be renamed, a warning is shown and the list entry keeps its old path.
    if (!renamePictureFile(from, to)) {
        ui.warning(tr("Le fichier '%1' n'a pas pu être renommé.").arg(current));
        return;
    }
    const TConfiguration &config = m_services.configuration();
    // The new path is stored relative when the old entry was relative or LinksStorage is 1, and
    // absolute otherwise.
    m_list.replaceCurrent(isRelativePath(current) || config.LinksStorage == 1
                              ? makeRelativePath(config.programFolder(), to)
                              : to);
    refresh();
    Q_EMIT changed();
}

void TPictureFrame::reversePictures()
{
    // Reversing needs at least two entries.
    if (!m_edit || m_list.count() < 2)
        return;
    m_list.reverse();
    refresh();
    Q_EMIT changed();
}

void TPictureFrame::showPicture()
{
    const QString current = m_list.current();
    if (current.isEmpty())
        return;
    // A missing file gets a warning instead of an empty viewer.
    if (!QFileInfo(openable(current)).isFile()) {
        m_services.interaction().warning(tr("Le fichier '%1' est introuvable.").arg(current));
        return;
    }
    QStringList files;
    for (const QString &path : m_list.list())
        files << openable(path);
    // With two or more entries the viewer gets the whole list, resolved, and starts at the current
    // index so Left and Right can browse it. A single entry is passed alone at index 0.
    TViewIma::view(this, m_list.count() >= 2 ? files : QStringList{openable(current)},
                   m_list.count() >= 2 ? m_list.index() : 0);
}

void TPictureFrame::previousPicture()
{
    // There is no edit-mode check; the list decides what happens at either end, and refresh() has
    // already disabled the button there.
    m_list.previous();
    refresh();
}

void TPictureFrame::nextPicture()
{
    m_list.next();
    refresh();
}
