/*
 * Runs the three-step import dialog over a TImportWizard that prepare creates anew for each file,
 * holding the list's fields. readSettings writes the widgets into the wizard's profile and
 * showSettings shows it back; m_filling mutes the change handlers while showSettings writes. Each
 * change ends in refreshPreview, which looks at the wizard's step and gives the raw, split or
 * result TImportPreviewModel a row callback that cuts records through the wizard only when a view
 * asks for them. The ruler's split and merge requests and the field and column lists edit the
 * wizard in place. finish accepts only at step 3, and only then does RunImportWizard return the
 * wizard's result table.
 */
#include "TImportForm.h"

#include "TImportPreviewModel.h"
#include "TImportRulerHeader.h"
#include "core/TUserInteraction.h"
#include "exchange/TImportRecords.h"
#include "ui/widgets/TModalRunner.h"

#include "ui_TImportForm.h"

#include <QFileInfo>
#include <QFontDatabase>
#include <QHeaderView>

namespace {

// These must stay in the order of the cbEncoding items: a combo index is used as an index here
// when read (the activated handler) and when shown (showSettings).
const TImportEncoding Encodings[] = {TImportEncoding::Auto, TImportEncoding::Ansi, TImportEncoding::Utf8,
                                     TImportEncoding::Utf16LE, TImportEncoding::Utf16BE};

QString profileFilter()
{
    return QCoreApplication::translate("TImportForm", "Configuration d'import (*.IMC *.imc)");
}

// The fields as the lists and the result's header show them.
QStringList fieldLabels(const QStringList &names)
{
    QStringList labels;
    labels.reserve(names.size());
    for (const QString &name : names)
        labels.append(importFieldLabel(name));
    return labels;
}

} // namespace

// m_wizard starts as a wizard over no fields, so it is never null before prepare replaces it.
TImportForm::TImportForm(TUserInteraction &interaction, QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::TImportForm>())
    , m_interaction(interaction)
    , m_wizard(std::make_unique<TImportWizard>(QStringList()))
    , m_raw(new TImportPreviewModel(this))
    , m_split(new TImportPreviewModel(this))
    , m_result(new TImportPreviewModel(this))
{
    ui->setupUi(this);
    const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    ui->tvRaw->setFont(fixed);
    ui->tvRaw->setModel(m_raw);
    ui->tvRaw->horizontalHeader()->setStretchLastSection(true);
    ui->tvSplit->setFont(fixed);
    ui->tvSplit->setModel(m_split);
    // The ruler replaces the split view's own horizontal header. Its character width is the
    // advance of '0' in the fixed-pitch font, so a column width counted in characters becomes
    // pixels.
    m_ruler = new TImportRulerHeader(ui->tvSplit);
    m_ruler->setFont(fixed);
    m_ruler->setCharacterWidth(QFontMetrics(fixed).horizontalAdvance(u'0'));
    m_ruler->setModel(m_split);
    ui->tvSplit->setHorizontalHeader(m_ruler);
    ui->tvResult->setModel(m_result);
    for (QTableView *view : {ui->tvRaw, ui->tvSplit, ui->tvResult}) {
        // Rows are the font's height plus 4 pixels, and cells do not wrap, so each record keeps to
        // one line.
        view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + 4);
        view->setWordWrap(false);
    }
    // Item 0 stands for no profile, which is why the activated handler only applies indexes above
    // 0.
    ui->cbReadyProfile->addItem(tr("(aucun)"));
    ui->cbReadyProfile->addItems(readyImportProfileNames());

    connect(ui->btnNext, &QPushButton::clicked, this, &TImportForm::next);
    connect(ui->btnBack, &QPushButton::clicked, this, &TImportForm::back);
    connect(ui->btnFinish, &QPushButton::clicked, this, &TImportForm::finish);
    connect(ui->btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui->btnLoadProfile, &QPushButton::clicked, this, [this] {
        // The profile dialogs open in the folder of the file being imported.
        const QString path = m_interaction.chooseOpenFile(tr("Choix du fichier de configuration"),
                                                          QFileInfo(m_wizard->fileName()).absolutePath(),
                                                          profileFilter());
        if (!path.isEmpty())
            loadProfile(path);
    });
    connect(ui->btnSaveProfile, &QPushButton::clicked, this, [this] {
        const QString path = m_interaction.chooseSaveFile(tr("Choix du fichier de configuration"),
                                                          QFileInfo(m_wizard->fileName()).absolutePath(),
                                                          profileFilter());
        if (!path.isEmpty())
            saveProfile(path);
    });
    connect(ui->cbReadyProfile, &QComboBox::activated, this, [this](int index) {
        if (index > 0)
            applyReadyProfile(ui->cbReadyProfile->itemText(index));
    });
    connect(ui->btnAuto, &QPushButton::clicked, this, [this] {
        m_wizard->autoColumns();
        refreshPreview();
    });
    connect(ui->btnReset, &QPushButton::clicked, this, [this] {
        m_wizard->resetColumns();
        refreshPreview();
    });
    connect(m_ruler, &TImportRulerHeader::splitRequested, this, [this](int column, int offset) {
        m_wizard->splitColumn(column, offset);
        refreshPreview();
    });
    connect(m_ruler, &TImportRulerHeader::mergeRequested, this, [this](int column) {
        m_wizard->mergeColumn(column);
        refreshPreview();
    });
    connect(ui->cbEncoding, &QComboBox::activated, this, [this](int index) {
        // When the encoding cannot be set, the wizard's error is shown and the preview is still
        // rebuilt.
        if (!m_wizard->setEncoding(Encodings[index]))
            m_interaction.error(m_wizard->error());
        refreshPreview();
    });
    // Every setting is read back at once and the preview follows.
    const auto changed = [this] {
        // showSettings sets the widgets one by one, and each change fires these signals. Without
        // this guard, readSettings would copy half-updated widgets back into the profile.
        if (m_filling)
            return;
        readSettings();
        refreshPreview();
    };
    for (QAbstractButton *b : {static_cast<QAbstractButton *>(ui->rbDelimited), static_cast<QAbstractButton *>(ui->rbFixed),
                               static_cast<QAbstractButton *>(ui->cbSemiColon), static_cast<QAbstractButton *>(ui->cbTabulate),
                               static_cast<QAbstractButton *>(ui->cbComma), static_cast<QAbstractButton *>(ui->cbSpace),
                               static_cast<QAbstractButton *>(ui->cbOther), static_cast<QAbstractButton *>(ui->cbConsecutive),
                               static_cast<QAbstractButton *>(ui->cbRfc4180)})
        connect(b, &QAbstractButton::toggled, this, changed);
    connect(ui->spinHeader, &QSpinBox::valueChanged, this, changed);
    connect(ui->cbTextIndicator, &QComboBox::currentIndexChanged, this, changed);
    connect(ui->edMultiple, &QLineEdit::textEdited, this, changed);
    connect(ui->edFixedMultiple, &QLineEdit::textEdited, this, changed);
    // Typing in "Autre :" ticks it.
    connect(ui->edOther, &QLineEdit::textEdited, this, [this, changed](const QString &text) {
        // Ticking cbOther fires toggled, which already runs changed, so returning here avoids a
        // second rebuild of the preview.
        if (!text.isEmpty() && !ui->cbOther->isChecked()) {
            ui->cbOther->setChecked(true);
            return;
        }
        changed();
    });
    connect(ui->lbFields, &QListWidget::currentRowChanged, this, &TImportForm::fieldChosen);
    // Only a click maps a field, so a column row selected by fieldChosen changes no mapping.
    connect(ui->lbColumns, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *item) { columnChosen(ui->lbColumns->row(item)); });
}

TImportForm::~TImportForm() = default;

bool TImportForm::prepare(const QString &fileName, const QStringList &fields)
{
    // The previews read the wizard they were filled from: they let go first.
    m_raw->clear();
    m_split->clear();
    m_result->clear();
    // Each call starts a new wizard, so nothing from the previous file or profile is kept.
    m_wizard = std::make_unique<TImportWizard>(fields);
    // On failure the error is shown and the dialog is left as it is. RunImportWizard then stops
    // before showing it.
    if (!m_wizard->openFile(fileName)) {
        m_interaction.error(m_wizard->error());
        return false;
    }
    m_wizard->chooseDefaultFormat();
    // The ready-profile box goes back to "(aucun)" for the new file.
    ui->cbReadyProfile->setCurrentIndex(0);
    showStep();
    return true;
}

std::optional<TImportTable> TImportForm::RunImportWizard(const QString &fileName, const QStringList &fields)
{
    if (!prepare(fileName, fields))
        return std::nullopt;
    // The dialog is accepted only through finish, which calls accept only at step 3.
    if (TModalRunner::exec(*this) != QDialog::Accepted)
        return std::nullopt;
    return m_wizard->lazyResultTable();
}

void TImportForm::next()
{
    // The widgets are read first, so the wizard moves on with the settings as shown. The page
    // changes only when the wizard agrees to advance.
    readSettings();
    if (m_wizard->next(m_interaction))
        showStep();
}

void TImportForm::back()
{
    m_wizard->back();
    showStep();
}

void TImportForm::finish()
{
    // finish does nothing before step 3, even if the button is reached some other way.
    if (m_wizard->step() == 3)
        accept();
}

void TImportForm::loadProfile(const QString &path)
{
    if (m_wizard->loadProfile(path, m_interaction))
        showStep();
}

void TImportForm::saveProfile(const QString &path)
{
    // The widgets are read first, so the saved file holds what the dialog shows.
    readSettings();
    SaveImportProfile(path, m_wizard->profile(), m_interaction);
}

void TImportForm::applyReadyProfile(const QString &name)
{
    if (m_wizard->applyReadyProfile(name))
        showStep();
}

void TImportForm::showStep()
{
    const int step = m_wizard->step();
    setWindowTitle(m_wizard->caption());
    // Steps run from 1 to 3, so step 1 shows page 0.
    ui->pages->setCurrentIndex(step - 1);
    ui->btnBack->setEnabled(step > 1);
    ui->btnNext->setEnabled(step < 3);
    ui->btnFinish->setEnabled(step == 3);
    showSettings();
    refreshPreview();
}

void TImportForm::showSettings()
{
    m_filling = true;
    const TImportProfile &p = m_wizard->profile();
    // Any format other than Fixed is shown as delimited.
    const bool fixed = p.format == TImportFormat::Fixed;
    ui->rbFixed->setChecked(fixed);
    ui->rbDelimited->setChecked(!fixed);
    ui->spinHeader->setValue(p.header);
    for (int i = 0; i < int(std::size(Encodings)); ++i)
        if (Encodings[i] == (p.encoding == TImportEncoding::Auto ? TImportEncoding::Auto : p.encoding))
            ui->cbEncoding->setCurrentIndex(i);
    ui->lblEncoding->setToolTip(importEncodingName(m_wizard->encoding()));
    ui->cbEncoding->setToolTip(tr("Codage lu : %1").arg(importEncodingName(m_wizard->encoding())));
    ui->cbSemiColon->setChecked(p.semiColon);
    ui->cbTabulate->setChecked(p.tabulate);
    ui->cbComma->setChecked(p.comma);
    ui->cbSpace->setChecked(p.space);
    ui->cbOther->setChecked(p.other);
    ui->edOther->setText(p.otherCharacter);
    ui->cbTextIndicator->setCurrentIndex(int(p.textIndicator));
    ui->cbConsecutive->setChecked(p.ignoreConsecutive);
    ui->cbRfc4180->setChecked(p.rfc4180);
    ui->edMultiple->setText(p.multipleFields);
    ui->edFixedMultiple->setText(p.fixedMultipleFields);
    ui->gbDelimited->setVisible(!fixed);
    ui->gbFixed->setVisible(fixed);
    // m_filling stays set until every widget is written, so no handler reacts to the intermediate
    // states.
    m_filling = false;
}

void TImportForm::readSettings()
{
    TImportProfile &p = m_wizard->profile();
    p.format = ui->rbFixed->isChecked() ? TImportFormat::Fixed : TImportFormat::Delimited;
    p.header = ui->spinHeader->value();
    p.semiColon = ui->cbSemiColon->isChecked();
    p.tabulate = ui->cbTabulate->isChecked();
    p.comma = ui->cbComma->isChecked();
    p.space = ui->cbSpace->isChecked();
    p.other = ui->cbOther->isChecked();
    // Only the first character is kept: "ab" typed in "Autre :" gives "a".
    p.otherCharacter = ui->edOther->text().left(1);
    // The clamp keeps the value among the three indicators; -1 (no current item) becomes 0.
    p.textIndicator = TTextIndicator(std::clamp(ui->cbTextIndicator->currentIndex(), 0, 2));
    p.ignoreConsecutive = ui->cbConsecutive->isChecked();
    p.rfc4180 = ui->cbRfc4180->isChecked();
    p.multipleFields = ui->edMultiple->text();
    p.fixedMultipleFields = ui->edFixedMultiple->text();
    // The visible group follows the format chosen, the same way showSettings does it.
    ui->gbDelimited->setVisible(p.format == TImportFormat::Delimited);
    ui->gbFixed->setVisible(p.format == TImportFormat::Fixed);
}

void TImportForm::refreshPreview()
{
    TImportWizard &w = *m_wizard;
    const int step = w.step();
    // At step 1 the raw lines are captured by value, so each row shows one line under a single
    // "Ligne" column.
    if (step == 1) {
        const QStringList lines = w.rawPreview();
        m_raw->setSource(w.rawPreviewLines(), 1, {tr("Ligne")}, [lines](int row) { return QStringList{lines[row]}; });
        return;
    }
    QList<int> numbers;
    // m_records is kept so that columnChosen can rebuild the result without cutting the records
    // again.
    m_records = w.records(&numbers);
    const QStringList records = m_records;
    // The callbacks hold this raw pointer, which is why prepare empties every model before
    // replacing the wizard.
    TImportWizard *wizard = m_wizard.get();
    if (step == 2) {
        const bool fixed = w.profile().format == TImportFormat::Fixed;
        // A fixed format with no widths gets them guessed by autoColumns, so the ruler has columns
        // to show.
        if (fixed && w.widths().isEmpty())
            w.autoColumns();
        m_ruler->setRulerShown(fixed);
        ui->tvSplit->setTextElideMode(fixed ? Qt::ElideNone : Qt::ElideRight);
        const int columns = w.columnCount();
        m_split->setSource(numbers, columns, {}, [records, wizard](int row) { return wizard->splitRecord(records[row]); });
        if (fixed) {
            for (int c = 0; c < columns; ++c)
                ui->tvSplit->setColumnWidth(c, w.widths()[c] * m_ruler->characterWidth() + 2 * TImportRulerHeader::Margin + 4);
        } else {
            for (int c = 0; c < columns; ++c)
                ui->tvSplit->setColumnWidth(c, 120);
        }
        return;
    }
    // Step 3 shows one column per field, headed by its label, with each record cut and then mapped
    // to the fields.
    m_result->setSource(numbers, int(w.fieldNames().size()), fieldLabels(w.fieldNames()),
                        [records, wizard](int row) { return wizard->resultRow(wizard->splitRecord(records[row])); });
    refreshColumns();
}

void TImportForm::refreshColumns()
{
    m_filling = true;
    // The current field is kept across the rebuild; with none, the first one (row 0) is chosen.
    const int field = std::max(0, ui->lbFields->currentRow());
    ui->lbFields->clear();
    ui->lbFields->addItems(fieldLabels(m_wizard->fieldNames()));
    ui->lbColumns->clear();
    ui->lbColumns->addItems(m_wizard->columnEntries());
    // Clearing and refilling fire currentRowChanged, which fieldChosen ignores while m_filling is
    // set. The field is chosen once the lists are full.
    m_filling = false;
    ui->lbFields->setCurrentRow(field);
    fieldChosen(field);
}

void TImportForm::fieldChosen(int row)
{
    if (m_filling || row < 0)
        return;
    // The column list shows the column mapped to the field, clamped to its last entry.
    ui->lbColumns->setCurrentRow(std::min(m_wizard->fieldColumn(row), ui->lbColumns->count() - 1));
}

void TImportForm::columnChosen(int row)
{
    const int field = ui->lbFields->currentRow();
    if (field < 0 || row < 0)
        return;
    // Only the result preview is rebuilt: the split and the records stay as they were.
    m_wizard->mapField(field, row);
    const QList<int> numbers = [this] {
        QList<int> n;
        m_wizard->records(&n);
        return n;
    }();
    const QStringList records = m_records;
    TImportWizard *wizard = m_wizard.get();
    m_result->setSource(numbers, int(wizard->fieldNames().size()), fieldLabels(wizard->fieldNames()),
                        [records, wizard](int r) { return wizard->resultRow(wizard->splitRecord(records[r])); });
}
