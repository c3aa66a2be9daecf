/*
 * Builds the export dialog: the export type, the chosen fields and their order, the options of
 * each type, and saved configuration profiles. All rules and settings live in a TExportChoices.
 * showChoices copies that state into the widgets, and readOptions copies the option widgets back
 * into it. m_filling is set while showChoices fills the widgets, so the change signals this causes
 * do not write half-filled values back. prepare replaces the choices before each run. accept and
 * acceptClipboard copy the options, run the checks and record which button closed the dialog.
 */
#include "TExportForm.h"

#include "ui_TExportForm.h"

#include "core/TUserInteraction.h"
#include "ui/widgets/TModalRunner.h"

#include <QFileInfo>
#include <QMenu>

using namespace Qt::StringLiterals;

TExportForm::TExportForm(TUserInteraction &interaction, QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::TExportForm>())
    , m_interaction(interaction)
    , m_choices(std::make_unique<TExportChoices>(QStringList(), interaction))
{
    ui->setupUi(this);
    m_configMenu = new QMenu(this);
    QAction *load = m_configMenu->addAction(tr("Charger"));
    QAction *save = m_configMenu->addAction(tr("Sauver"));
    ui->btnConfig->setMenu(m_configMenu);
    // Shared by both menu entries and the button itself. The button repeats whichever mode, load
    // or save, was last picked from the menu.
    auto configure = [this] {
        const QString filter = tr("Configuration d'export (*.EXC *.exc)");
        const QString caption = tr("Choix du fichier de configuration");
        const QString folder = m_choices->settings().defaultFolder;
        if (m_saveMode) {
            QString path = m_interaction.chooseSaveFile(caption, folder, filter);
            if (path.isEmpty())
                return;
            // A name typed without an extension is saved as a profile with ".EXC".
            if (QFileInfo(path).suffix().isEmpty())
                path += u".EXC"_s;
            if (QFileInfo::exists(path) &&
                !m_interaction.confirm(tr("Le fichier %1 existe déjà, souhaitez-vous le remplacer ?").arg(path)))
                return;
            saveProfile(path);
        } else {
            const QString path = m_interaction.chooseOpenFile(caption, folder, filter);
            if (!path.isEmpty())
                loadProfile(path);
        }
    };
    connect(load, &QAction::triggered, this, [this, configure] {
        m_saveMode = false;
        ui->btnConfig->setText(tr("Charger"));
        configure();
    });
    connect(save, &QAction::triggered, this, [this, configure] {
        m_saveMode = true;
        ui->btnConfig->setText(tr("Sauver"));
        configure();
    });
    connect(ui->btnConfig, &QToolButton::clicked, this, configure);

    // The type combo goes through setTypeFromBox, which also checks m_filling.
    connect(ui->cbType, &QComboBox::currentIndexChanged, this, &TExportForm::setTypeFromBox);
    connect(ui->btnAdd, &QPushButton::clicked, this, &TExportForm::addSelected);
    connect(ui->lstAvailable, &QListWidget::itemDoubleClicked, this, &TExportForm::addSelected);
    connect(ui->btnRemove, &QPushButton::clicked, this, &TExportForm::removeSelected);
    connect(ui->lstSelected, &QListWidget::itemDoubleClicked, this, &TExportForm::removeSelected);
    connect(ui->btnAddAll, &QPushButton::clicked, this, [this] {
        m_choices->selectAll();
        showChoices();
    });
    connect(ui->btnRemoveAll, &QPushButton::clicked, this, [this] {
        m_choices->deselectAll();
        showChoices();
    });
    connect(ui->btnUp, &QPushButton::clicked, this, &TExportForm::moveUp);
    connect(ui->btnDown, &QPushButton::clicked, this, &TExportForm::moveDown);
    connect(ui->btnSeparator, &QPushButton::clicked, this, &TExportForm::addSeparator);
    connect(ui->btnExport, &QPushButton::clicked, this, &TExportForm::accept);
    connect(ui->btnClipboard, &QPushButton::clicked, this, &TExportForm::acceptClipboard);
    connect(ui->btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    // The presentation and field-name options are passed through their own setters, because
    // readOptions does not read these two widgets.
    connect(ui->cbPresentation, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (!m_filling) {
            m_choices->setPresentation(index);
            showChoices(true);
        }
    });
    connect(ui->chkFieldNames, &QCheckBox::toggled, this, [this](bool on) {
        if (!m_filling) {
            m_choices->setFieldNames(on);
            showChoices(true);
        }
    });
    connect(ui->slPictureHeight, &QSlider::valueChanged, this, [this](int value) {
        // The tooltip is updated even while filling, so the slider's hint always matches its
        // value.
        ui->slPictureHeight->setToolTip(TExportChoices::pictureHeightHint(value));
        if (!m_filling)
            readOptions();
    });
    for (QCheckBox *box : {ui->chkHeader, ui->chkClipboard, ui->chkXmlLabels, ui->chkCopyPictures, ui->chkHyperlink,
                           ui->chkFiltered})
        connect(box, &QCheckBox::toggled, this, [this] {
            if (!m_filling) {
                readOptions();
                showChoices(true);
            }
        });
    connect(ui->cbSeparator, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_filling) {
            readOptions();
            showChoices(true);
        }
    });
    // textEdited fires only on user typing, not on setText, so these edits need no m_filling
    // guard.
    for (QLineEdit *edit : {ui->edOther, ui->edMultiple, ui->edLineBreak})
        connect(edit, &QLineEdit::textEdited, this, [this] { readOptions(); });
    connect(ui->spPictureLimit, &QSpinBox::valueChanged, this, [this] {
        if (!m_filling)
            readOptions();
    });
    connect(ui->btnEditTemplate, &QPushButton::clicked, this, [this] {
        // With no editor set, the button does nothing.
        if (!editTemplate)
            return;
        const QString before = m_choices->settings().htmlTemplate;
        // A cancelled edit returns nothing and leaves the template unchanged. The display is
        // refreshed either way.
        if (const std::optional<QString> text = editTemplate(before, m_choices->defaultTemplate()))
            m_choices->setTemplateFromEditor(*text, before);
        showChoices(true);
    });
}

TExportForm::~TExportForm() = default;

void TExportForm::prepare(TExportKind kind, const QStringList &fields, bool filterOffered)
{
    // A new TExportChoices is built from this list's fields, replacing the one from the previous
    // run.
    m_choices = std::make_unique<TExportChoices>(fields, m_interaction);
    m_clipboard = false;
    setWindowTitle(TExportList::caption(kind));
    // The "filtered only" box is shown only when some row of the list is hidden.
    ui->chkFiltered->setVisible(filterOffered);
    // Sets the combo to the first type without calling setTypeFromBox. showChoices then shows the
    // real type of the new choices.
    m_filling = true;
    ui->cbType->setCurrentIndex(0);
    m_filling = false;
    showChoices();
}

bool TExportForm::run(TExportKind kind, const QStringList &fields, bool filterOffered)
{
    prepare(kind, fields, filterOffered);
    return TModalRunner::exec(*this) == QDialog::Accepted;
}

void TExportForm::setTypeFromBox(int index)
{
    if (m_filling)
        return;
    // Combo index 1 means XML and 2 means HTML. Any other index means delimited.
    m_choices->setType(index == 1 ? TExportType::Xml : index == 2 ? TExportType::Html : TExportType::Delimited);
    showChoices();
}

void TExportForm::showChoices(bool keepRow)
{
    // The current row is read before the lists are cleared, because clearing drops it.
    const int row = ui->lstSelected->currentRow();
    m_filling = true;
    const TExportSettings &s = m_choices->settings();
    ui->cbType->setCurrentIndex(s.type == TExportType::Xml ? 1 : s.type == TExportType::Html ? 2 : 0);
    ui->lstAvailable->clear();
    ui->lstAvailable->addItems(m_choices->available());
    ui->lstSelected->clear();
    ui->lstSelected->addItems(m_choices->selected());
    // The row is restored only if it still exists. For example, row 3 is dropped when the new list
    // has three rows.
    if (keepRow && row >= 0 && row < ui->lstSelected->count())
        ui->lstSelected->setCurrentRow(row);
    const bool lists = m_choices->fieldListsEnabled();
    for (QWidget *wgt : {static_cast<QWidget *>(ui->lstAvailable), static_cast<QWidget *>(ui->lstSelected),
                         static_cast<QWidget *>(ui->btnAdd), static_cast<QWidget *>(ui->btnAddAll),
                         static_cast<QWidget *>(ui->btnRemove), static_cast<QWidget *>(ui->btnRemoveAll),
                         static_cast<QWidget *>(ui->btnUp), static_cast<QWidget *>(ui->btnDown)})
        wgt->setEnabled(lists);
    ui->btnSeparator->setEnabled(m_choices->customSeparatorEnabled());
    // The options pages follow the same order as the type combo.
    ui->pagesOptions->setCurrentIndex(int(s.type == TExportType::Xml ? 1 : s.type == TExportType::Html ? 2 : 0));
    // The separator combo's index is the TFieldSeparator value. readOptions converts it back the
    // same way.
    ui->cbSeparator->setCurrentIndex(int(s.separator));
    ui->edOther->setText(s.otherSeparator);
    ui->edOther->setEnabled(s.separator == TFieldSeparator::Other);
    ui->edMultiple->setText(s.multipleSeparator);
    ui->edLineBreak->setText(s.lineBreakReplacement);
    ui->chkHeader->setChecked(s.header);
    ui->chkClipboard->setChecked(s.clipboard);
    ui->chkXmlLabels->setChecked(s.xmlLabels);
    ui->cbPresentation->setCurrentIndex(s.htmlPresentation);
    ui->chkFieldNames->setChecked(s.htmlFieldNames);
    ui->chkCopyPictures->setChecked(s.htmlCopyPictures);
    ui->slPictureHeight->setValue(s.htmlPictureHeight);
    ui->slPictureHeight->setToolTip(TExportChoices::pictureHeightHint(s.htmlPictureHeight));
    ui->spPictureLimit->setValue(s.htmlPictureLimit);
    ui->chkHyperlink->setChecked(s.htmlPictureHyperlink);
    ui->chkFiltered->setChecked(s.filteredItems);
    const bool pictures = m_choices->pictureOptionsEnabled();
    for (QWidget *wgt : {static_cast<QWidget *>(ui->chkCopyPictures), static_cast<QWidget *>(ui->chkHyperlink),
                         static_cast<QWidget *>(ui->spPictureLimit), static_cast<QWidget *>(ui->slPictureHeight)})
        wgt->setEnabled(pictures);
    ui->lblTemplateState->setText(m_choices->templateEdited() ? tr("(modèle modifié)") : QString());
    // Exactly one of the two accept buttons is visible, depending on the clipboard option.
    ui->btnClipboard->setVisible(m_choices->clipboardExport());
    ui->btnExport->setVisible(!m_choices->clipboardExport());
    m_filling = false;
}

void TExportForm::readOptions()
{
    // Copies the option widgets into the choices. The field lists, the presentation, the field
    // names and the template are not read here.
    TExportSettings &s = m_choices->options();
    s.separator = TFieldSeparator(ui->cbSeparator->currentIndex());
    s.otherSeparator = ui->edOther->text();
    s.multipleSeparator = ui->edMultiple->text();
    s.lineBreakReplacement = ui->edLineBreak->text();
    s.header = ui->chkHeader->isChecked();
    s.clipboard = ui->chkClipboard->isChecked();
    s.xmlLabels = ui->chkXmlLabels->isChecked();
    s.htmlCopyPictures = ui->chkCopyPictures->isChecked();
    s.htmlPictureHeight = ui->slPictureHeight->value();
    s.htmlPictureLimit = ui->spPictureLimit->value();
    s.htmlPictureHyperlink = ui->chkHyperlink->isChecked();
    s.filteredItems = ui->chkFiltered->isChecked();
}

void TExportForm::addSelected()
{
    const QListWidgetItem *item = ui->lstAvailable->currentItem();
    if (!item)
        return;
    const int at = ui->lstSelected->currentRow();
    // Inserts after the current selected row, or passes -1 when no row is current.
    m_choices->select(item->text(), at < 0 ? -1 : at + 1);
    showChoices();
    // Selects the new row: row 3 after inserting below row 2, or the last row when none was
    // current.
    ui->lstSelected->setCurrentRow(at < 0 ? ui->lstSelected->count() - 1 : at + 1);
}

void TExportForm::removeSelected()
{
    const int row = ui->lstSelected->currentRow();
    if (row < 0)
        return;
    m_choices->deselect(row);
    showChoices();
    // Keeps the same index, or moves to the new last row. For example, removing row 4 of 5 selects
    // row 3. An emptied list gets row -1, which leaves nothing selected.
    ui->lstSelected->setCurrentRow(qMin(row, ui->lstSelected->count() - 1));
}

void TExportForm::moveUp()
{
    const int row = ui->lstSelected->currentRow();
    if (row < 0)
        return;
    // The choices return where the field ended up, and the selection follows it there.
    const int to = m_choices->moveUp(row);
    showChoices();
    ui->lstSelected->setCurrentRow(to);
}

void TExportForm::moveDown()
{
    const int row = ui->lstSelected->currentRow();
    if (row < 0)
        return;
    const int to = m_choices->moveDown(row);
    showChoices();
    ui->lstSelected->setCurrentRow(to);
}

void TExportForm::addSeparator()
{
    // Returns nothing when the user cancels the prompt.
    const std::optional<QString> text =
        m_interaction.askText(tr("Séparateur personnalisé"), tr("Taper le séparateur à insérer"), QString());
    const int row = ui->lstSelected->currentRow();
    // The list is refreshed only when the separator was accepted by the choices.
    if (text && m_choices->addCustomSeparator(*text, row < 0 ? -1 : row + 1)) {
        showChoices();
        ui->lstSelected->setCurrentRow(row < 0 ? ui->lstSelected->count() - 1 : row + 1);
    }
}

void TExportForm::loadProfile(const QString &path)
{
    // The display is refreshed only when the profile was loaded.
    if (m_choices->loadProfile(path))
        showChoices();
}

void TExportForm::saveProfile(const QString &path)
{
    // Unapplied widget edits are copied in first, so the profile saves what is on screen.
    readOptions();
    m_choices->saveProfile(path);
}

void TExportForm::accept()
{
    readOptions();
    // A failed check leaves the dialog open.
    if (!m_choices->check())
        return;
    m_clipboard = false;
    QDialog::accept();
}

void TExportForm::acceptClipboard()
{
    readOptions();
    if (!m_choices->check())
        return;
    m_clipboard = true;
    QDialog::accept();
}
