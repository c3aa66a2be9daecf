/*
 * Picture chooser built on Qt's own file dialog, limited to existing picture files, with a side
 * column holding a preview check box, the scaled picture and its description. Each change of the
 * file highlighted in the list calls preview, and toggling the check box previews the first
 * selected file again. choose wraps the whole in a modal run and returns the chosen path.
 */
#include "TChima.h"

#include "TMediaSupport.h"
#include "ui/widgets/TModalRunner.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

TChima::TChima(QWidget *parent, const QString &folder, std::pair<TColor, TColor> colours)
    : QFileDialog(parent)
{
    setObjectName(QStringLiteral("TIchima"));
    // The non-native dialog is the one whose widgets and layout are built here, so the side panel
    // can be added to its layout below.
    setOption(QFileDialog::DontUseNativeDialog, true);
    setFileMode(QFileDialog::ExistingFile);
    setAcceptMode(QFileDialog::AcceptOpen);
    setDirectory(folder);
    setWindowTitle(tr("Sélection d'une image"));
    setLabelText(QFileDialog::LookIn, tr("Dossiers :"));
    setLabelText(QFileDialog::FileName, tr("Nom de fichier :"));
    setLabelText(QFileDialog::FileType, tr("Types de fichiers :"));
    setLabelText(QFileDialog::Accept, tr("Ouvrir"));
    setLabelText(QFileDialog::Reject, tr("Annuler"));
    setNameFilters({tr("Tous les formats supportés (*.jpg *.jpeg *.gif *.bmp *.png *.webp)"),
                    tr("Images au format JPEG (*.jpg *.jpeg)"), tr("Images au format GIF (*.gif)"),
                    tr("Images au format BMP (*.bmp)"), tr("Images au format PNG (*.png)"),
                    tr("Images au format WebP (*.webp)")});
    TMediaSupport::setGradientBackground(this, colours);

    auto *side = new QWidget(this);
    side->setObjectName(QStringLiteral("pnlPreview"));
    auto *column = new QVBoxLayout(side);
    column->setContentsMargins(6, 0, 0, 0);
    m_show = new QCheckBox(tr("Aperçu"), side);
    m_show->setObjectName(QStringLiteral("chkPreview"));
    m_show->setChecked(true);
    m_preview = new QLabel(side);
    m_preview->setObjectName(QStringLiteral("imgPreview"));
    m_preview->setFixedSize(180, 200);
    m_preview->setAlignment(Qt::AlignCenter);
    m_preview->setFrameShape(QFrame::StyledPanel);
    m_info = new QLabel(side);
    m_info->setObjectName(QStringLiteral("lblPreviewInfo"));
    m_info->setWordWrap(true);
    m_info->setFixedWidth(180);
    column->addWidget(m_show);
    column->addWidget(m_preview);
    column->addWidget(m_info);
    column->addStretch(1);
    // The panel goes in a new column to the right of the grid's columns, spanning all its rows; if
    // the layout is not a grid, the panel is never added.
    if (auto *grid = qobject_cast<QGridLayout *>(layout()))
        grid->addWidget(side, 0, grid->columnCount(), grid->rowCount(), 1);
    connect(this, &QFileDialog::currentChanged, this, &TChima::preview);
    connect(m_show, &QCheckBox::toggled, this, [this] {
        const QStringList files = selectedFiles();
        preview(files.value(0));
    });
    resize(780, 440);
}

void TChima::preview(const QString &path)
{
    m_preview->clear();
    m_info->clear();
    // An unticked box, an empty path or a highlighted folder leave both labels cleared.
    if (!m_show->isChecked() || path.isEmpty() || !QFileInfo(path).isFile())
        return;
    const TMediaSupport::Picture picture = TMediaSupport::loadPicture(path);
    if (picture.isNull())
        return;
    // The 4 pixels taken off each way leave room for the label's frame: in the 180 by 200 label a
    // 400 by 300 picture becomes 176 by 132.
    m_preview->setPixmap(QPixmap::fromImage(
        picture.image.scaled(m_preview->size() - QSize(4, 4), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    m_info->setText(picture.description);
}

QString TChima::choose(QWidget *parent, const QString &folder, bool fixedDrive, std::pair<TColor, TColor> colours)
{
    // Every local folder lies on one file system tree here: keeping the
    // drive leaves the chooser free to move between folders.
    Q_UNUSED(fixedDrive);
    TChima chooser(parent, folder, colours);
    if (TModalRunner::exec(chooser) != QDialog::Accepted)
        return {};
    // Only the first selected path counts, since the dialog's mode takes a single existing file.
    return chooser.selectedFiles().value(0);
}
