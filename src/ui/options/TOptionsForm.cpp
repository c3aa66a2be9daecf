/*
 * Runs the options dialog on a draft TOptionsModel. showValues() pushes every setting listed by
 * TOptionsModel::fields() into the control whose object name is the setting name. bindControls()
 * wires each control so that a user edit calls readControl(), which writes the value into the
 * draft and then reruns refreshEnabling() and refreshHints(). m_showing is raised while values are
 * pushed into controls, so those changes are not read back as edits. Database options, flag
 * pictures, lookup sources and the sub-dialogs all write to the same draft. Nothing reaches the
 * library until accept() passes validation and moves the pictures; m_model.accept() then yields
 * the outcome that run() hands back.
 */
#include "TOptionsForm.h"

#include "ui_TOptionsForm.h"

#include "core/TPaths.h"
#include "data/TChoiceLists.h"
#include "library/TLibrary.h"
#include "ui/widgets/TGradientBackground.h"
#include "ui/widgets/TModalRunner.h"
#include "ui/drawing/TDisplayStyleForm.h"
#include "ui/drawing/TGradiantForm.h"
#include "ui/grid/TColorResolver.h"
#include "ui/widgets/TFilterRoleForm.h"
#include "ui/options/TOptionsEmailTemplateForm.h"
#include "ui/options/TOptionsProxyForm.h"
#include "ui/options/TOptionsServiceKeysForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFontDialog>
#include <QIcon>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QTabBar>
#include <QToolButton>

#include <iterator>

namespace {

// Gives the caption for a folder chooser. Any name other than the two tested here, including
// RepertImages and PictureFolder, gets the books-picture caption.
QString folderCaption(const QString &name)
{
    if (name == QLatin1String("FixedFolder"))
        return QObject::tr("Sélectionner le répertoire des bases fixes");
    if (name == QLatin1String("RepertImagesAuteur"))
        return QObject::tr("Sélectionner le répertoire de recherche des images de la base des auteurs");
    return QObject::tr("Sélectionner le répertoire de recherche des images de la base des livres");
}

// Maps a flag index from 0 to 3 to its label edit, in the same order as the FlagLabels and
// FlagPictures slots.
QLineEdit *flagEdit(Ui::TOptionsForm &ui, int flag)
{
    QLineEdit *edits[] = {ui.edtFlag1, ui.edtFlag2, ui.edtFlag3, ui.edtFlag4};
    return edits[flag];
}

QToolButton *flagButton(Ui::TOptionsForm &ui, int flag)
{
    QToolButton *buttons[] = {ui.btnFlag1, ui.btnFlag2, ui.btnFlag3, ui.btnFlag4};
    return buttons[flag];
}

// The page of each TOptionsModel::Page, in the same order.
QWidget *pageWidget(Ui::TOptionsForm &ui, TOptionsModel::Page page)
{
    QWidget *pages[] = {ui.tsGeneral, ui.tsMisc,  ui.tsDisplay, ui.tsLinks,     ui.tsPrinting, ui.tsWebServices,
                        ui.tsBooks,   ui.tsAuthors, ui.tsLoans, ui.tsBorrowers, ui.tsLanguage};
    // Keeps this table in step with the enum at compile time: adding a page to TOptionsModel
    // without a widget here fails to build.
    static_assert(std::size(pages) == TOptionsModel::PageCount);
    return pages[page];
}

} // namespace

TOptionsForm::TOptionsForm(TLibrary &library, TOptionsModel::Page page, QWidget *parent)
    : QDialog(parent)
    , m_library(library)
    , m_model(library)
    , ui(std::make_unique<Ui::TOptionsForm>())
{
    ui->setupUi(this);
    TGradientBackground::apply(this, TGradientBackground::Surface::OtherDialog, library.configuration());
    ui->bbxButtons->button(QDialogButtonBox::Cancel)->setText(tr("Annuler"));
    // The roles filter edits DisplayedRoles in the draft only. An empty result, as on cancel,
    // leaves them untouched.
    connect(ui->btnRoleFilter, &QPushButton::clicked, this, [this] {
        if (const auto roles = TFilterRoleForm::run(m_library.books().allRoles(), m_model.database.DisplayedRoles,
                                                    m_library.interaction(), this))
            m_model.database.DisplayedRoles = *roles;
    });
    // These six style buttons share one tooltip. control() finds them by the same object names
    // that serve as their setting names.
    for (const char *name : {"Group", "LoanOverdue", "OldLoan", "BookOverdue", "BookLoaned", "BookReserved"})
        control(QString::fromLatin1(name))
            ->setToolTip(tr("Cliquez pour modifier les couleurs de fond et\nla couleur et le style de la fonte"));
    connect(ui->btnGradients, &QPushButton::clicked, this, [this] {
        // The gradient form edits the draft, and store() runs only on OK, so Cancel leaves the
        // draft as it was.
        TGradiantForm form(m_model, this);
        if (TModalRunner::exec(form) == QDialog::Accepted)
            form.store();
    });

    // The "Langue" page exists only when there are languages to choose from.
    const TConfiguration &config = library.configuration();
    if (config.availableLanguages.isEmpty()) {
        // The tab is removed rather than hidden. A later indexOf(tsLanguage) then returns -1, so a
        // request for the Language page falls back to the first page.
        ui->pcOptions->removeTab(ui->pcOptions->indexOf(ui->tsLanguage));
    } else {
        for (const auto &language : config.availableLanguages)
            ui->lstLanguage->addItem(language.name);
    }
    // The dialog is as wide as its page tabs: every page's name stays in sight.
    ui->pcOptions->tabBar()->setUsesScrollButtons(false);
    ui->pcOptions->tabBar()->setElideMode(Qt::ElideNone);
    // Default location: the locations the books use.
    ui->cbDefaultLocation->addItems(bookChoices(library.books(), BookColumn::Location));

    // Values are shown before bindControls() connects any signal, so filling the controls here
    // cannot write back into the draft.
    showValues();
    // The working list of sources is parsed once from the draft's LookupSources text. Moves and
    // checks edit this list and write it back.
    m_lookupSources = TLookupSources::entries(m_model.text(QStringLiteral("LookupSources")));
    showLookupSources(0);
    bindControls();
    refreshEnabling();
    refreshHints();
    // Selecting index 0 first covers a General request, an out-of-range page and a page that
    // cannot be shown.
    ui->pcOptions->setCurrentIndex(0);
    if (page != TOptionsModel::General && page < TOptionsModel::PageCount) {
        // A page hidden with its mode leaves the dialog on the first one.
        const int index = ui->pcOptions->indexOf(pageWidget(*ui, page));
        // indexOf is -1 for a removed tab. A mode-dependent page hidden by refreshEnabling() stays
        // in the widget but is not visible.
        if (index >= 0 && ui->pcOptions->isTabVisible(index))
            ui->pcOptions->setCurrentIndex(index);
    }
}

TOptionsForm::~TOptionsForm() = default;

// The form lives on the stack only for the modal run. outcome may be null and is written only on
// OK.
bool TOptionsForm::run(TLibrary &library, TOptionsModel::Page page, QWidget *parent, TOptionsModel::Outcome *outcome)
{
    TOptionsForm form(library, page, parent);
    const bool ok = TModalRunner::exec(form) == QDialog::Accepted;
    if (ok && outcome)
        *outcome = form.m_outcome;
    return ok;
}

QTabWidget *TOptionsForm::pages() const
{
    return ui->pcOptions;
}

QWidget *TOptionsForm::control(const QString &name) const
{
    return findChild<QWidget *>(name);
}

// Dispatches on the widget type of each field's control. A field whose control is missing or of
// another type is skipped, because every qobject_cast then yields null.
void TOptionsForm::showValues()
{
    // Makes the lambdas from bindControls() and the language handler ignore the change signals
    // fired by setChecked, setValue and the like below.
    m_showing = true;
    for (const TOptionsModel::Field &f : TOptionsModel::fields()) {
        QWidget *w = control(f.name);
        const QVariant v = m_model.value(f.name);
        if (auto *box = qobject_cast<QCheckBox *>(w))
            box->setChecked(v.toBool());
        else if (auto *combo = qobject_cast<QComboBox *>(w))
            combo->setCurrentIndex(v.toInt());
        else if (auto *spin = qobject_cast<QSpinBox *>(w))
            spin->setValue(v.toInt());
        else if (auto *slider = qobject_cast<QSlider *>(w))
            slider->setValue(v.toInt());
        else if (auto *edit = qobject_cast<QLineEdit *>(w))
            edit->setText(v.toString());
        else if (auto *button = qobject_cast<QPushButton *>(w); button && f.kind == TOptionsModel::Kind::Style) {
            // A swatch of the colour: the button still looks disabled when it is.
            const TDisplayStyle style = v.value<TDisplayStyle>();
            // Paints a 48×14 swatch from Color at the top to ColorTo at the bottom. When ColorTo
            // is TColors::None, both ends use Color and the fill is flat.
            QPixmap swatch(48, 14);
            QPainter painter(&swatch);
            QLinearGradient gradient(0, 0, 0, 14);
            gradient.setColorAt(0, TColorResolver::toQColor(style.Color, palette()));
            gradient.setColorAt(1, TColorResolver::toQColor(style.ColorTo == TColors::None ? style.Color : style.ColorTo,
                                                            palette()));
            painter.fillRect(swatch.rect(), gradient);
            // Painting ends here, so the swatch is complete before it becomes the icon.
            painter.end();
            button->setIcon(QIcon(swatch));
            button->setIconSize(swatch.size());
        }
    }
    const TDatabaseOptions &db = m_model.database;
    ui->edtDescription->setText(db.Description);
    // Each of the four flags takes its label and its picture from the same index.
    for (int i = 0; i < 4; ++i) {
        flagEdit(*ui, i)->setText(db.FlagLabels[i]);
        showFlagPicture(i);
    }
    ui->edtCustomFieldLabel->setText(db.CustomFieldLabel);
    ui->cbDefaultLocation->setCurrentText(db.DefaultLocation);
    ui->chkPictureFolder->setChecked(m_model.ownPictureFolder);
    ui->PictureFolder->setText(db.PictureFolder);
    // The checkbox and the label both derive from the one SharedDatabase path: the box is checked
    // when the path is non-empty.
    ui->chkSharedDatabase->setChecked(!m_model.text(QStringLiteral("SharedDatabase")).isEmpty());
    ui->lblSharedDatabase->setText(TOptionsModel::sharedDatabaseLabel(m_model.text(QStringLiteral("SharedDatabase"))));
    ui->lblPrintFont->setText(QStringLiteral("%1, %2").arg(m_model.text(QStringLiteral("PrintFontName")))
                                  .arg(m_model.intValue(QStringLiteral("PrintFontSize"))));
    // Selects the row whose name matches the draft's Language, ignoring case. With no match, the
    // current row is left as it was.
    for (int i = 0; i < ui->lstLanguage->count(); ++i) {
        if (ui->lstLanguage->item(i)->text().compare(m_model.text(QStringLiteral("Language")), Qt::CaseInsensitive) == 0)
            ui->lstLanguage->setCurrentRow(i);
    }
    m_showing = false;
}

// Each field control reaches readControl() through a lambda that checks m_showing, and style
// buttons open chooseStyle() instead. Database options and the other controls write straight to
// the draft or call their own handlers.
void TOptionsForm::bindControls()
{
    for (const TOptionsModel::Field &f : TOptionsModel::fields()) {
        QWidget *w = control(f.name);
        const QString name = f.name;
        // The setting name is captured by value for use when the signal fires later.
        auto changed = [this, name] {
            if (!m_showing)
                readControl(name);
        };
        if (auto *box = qobject_cast<QCheckBox *>(w))
            connect(box, &QCheckBox::toggled, this, changed);
        else if (auto *combo = qobject_cast<QComboBox *>(w))
            connect(combo, &QComboBox::currentIndexChanged, this, changed);
        else if (auto *spin = qobject_cast<QSpinBox *>(w))
            connect(spin, &QSpinBox::valueChanged, this, changed);
        else if (auto *slider = qobject_cast<QSlider *>(w))
            connect(slider, &QSlider::valueChanged, this, changed);
        else if (auto *edit = qobject_cast<QLineEdit *>(w))
            connect(edit, &QLineEdit::textChanged, this, changed);
        else if (auto *button = qobject_cast<QPushButton *>(w); button && f.kind == TOptionsModel::Kind::Style)
            connect(button, &QPushButton::clicked, this, [this, name] { chooseStyle(name); });
    }
    for (const QString &folder : {QStringLiteral("FixedFolder"), QStringLiteral("RepertImages"),
                                  QStringLiteral("RepertImagesAuteur"), QStringLiteral("PictureFolder")}) {
        // Each browse button is found as "btn" plus the setting name, for example btnFixedFolder.
        // A folder without such a button is skipped.
        if (auto *button = findChild<QToolButton *>(QStringLiteral("btn") + folder))
            connect(button, &QToolButton::clicked, this, [this, folder] { chooseFolder(folder); });
    }
    // PictureFolder is stored in the database options without the m_showing guard. When
    // showValues() sets the edit, it only stores the same text again.
    connect(ui->PictureFolder, &QLineEdit::textChanged, this, [this](const QString &t) { m_model.database.PictureFolder = t; });
    // Turning the own picture folder on or off changes which controls are enabled and whether the
    // warning shows, so it refreshes the enabling at once.
    connect(ui->chkPictureFolder, &QCheckBox::toggled, this, [this](bool on) {
        m_model.ownPictureFolder = on;
        refreshEnabling();
    });
    connect(ui->edtDescription, &QLineEdit::textChanged, this, [this](const QString &t) { m_model.database.Description = t; });
    connect(ui->edtCustomFieldLabel, &QLineEdit::textChanged, this,
            [this](const QString &t) { m_model.database.CustomFieldLabel = t; });
    connect(ui->cbDefaultLocation, &QComboBox::currentTextChanged, this,
            [this](const QString &t) { m_model.database.DefaultLocation = t; });
    for (int i = 0; i < 4; ++i) {
        connect(flagEdit(*ui, i), &QLineEdit::textChanged, this, [this, i](const QString &t) { m_model.database.FlagLabels[i] = t; });
        connect(flagButton(*ui, i), &QToolButton::clicked, this, [this, i] { chooseFlagPicture(i); });
    }
    connect(ui->btnLookupSourceUp, &QToolButton::clicked, this, [this] { moveLookupSource(-1); });
    connect(ui->btnLookupSourceDown, &QToolButton::clicked, this, [this] { moveLookupSource(1); });
    connect(ui->LookupSources, &QListWidget::itemChanged, this, &TOptionsForm::lookupSourceChecked);
    // With row -1, when nothing is current, both arrows are disabled. The last row disables only
    // the down arrow.
    connect(ui->LookupSources, &QListWidget::currentRowChanged, this, [this](int row) {
        ui->btnLookupSourceUp->setEnabled(row > 0);
        ui->btnLookupSourceDown->setEnabled(row >= 0 && row + 1 < ui->LookupSources->count());
    });
    connect(ui->btnProxy, &QPushButton::clicked, this, &TOptionsForm::editProxy);
    connect(ui->btnServiceKeys, &QPushButton::clicked, this, &TOptionsForm::editServiceKeys);
    connect(ui->btnTemplates, &QPushButton::clicked, this, &TOptionsForm::editTemplates);
    connect(ui->btnPrintFont, &QPushButton::clicked, this, &TOptionsForm::chooseFont);
    connect(ui->btnRepairLinks, &QPushButton::clicked, this,
            [this] { m_library.interaction().information(m_model.repairLinks()); });
    // Uses clicked rather than toggled, because sharedDatabaseToggled() calls setChecked(), which
    // emits toggled but not clicked. This keeps the handler from being re-entered.
    connect(ui->chkSharedDatabase, &QCheckBox::clicked, this, &TOptionsForm::sharedDatabaseToggled);
    // Guarded because showValues() selects a row, which emits currentTextChanged.
    connect(ui->lstLanguage, &QListWidget::currentTextChanged, this, [this](const QString &t) {
        if (!m_showing)
            m_model.setValue(QStringLiteral("Language"), t);
    });
    // Routed to the overriding accept(), which may keep the dialog open.
    connect(ui->bbxButtons, &QDialogButtonBox::accepted, this, &TOptionsForm::accept);
    connect(ui->bbxButtons, &QDialogButtonBox::rejected, this, &TOptionsForm::reject);
}

// Reads the control as a bool, an int (the combo's index, not its text) or text. Any other widget
// type returns without touching the draft.
void TOptionsForm::readControl(const QString &name)
{
    QWidget *w = control(name);
    QVariant v;
    if (auto *box = qobject_cast<QCheckBox *>(w))
        v = box->isChecked();
    else if (auto *combo = qobject_cast<QComboBox *>(w))
        v = combo->currentIndex();
    else if (auto *spin = qobject_cast<QSpinBox *>(w))
        v = spin->value();
    else if (auto *slider = qobject_cast<QSlider *>(w))
        v = slider->value();
    else if (auto *edit = qobject_cast<QLineEdit *>(w))
        v = edit->text();
    else
        return;
    // The settings that carry others with them.
    if (name == QLatin1String("ModePret"))
        m_model.modeLoansChanged(v.toBool());
    else if (name == QLatin1String("ImprTitre"))
        m_model.printTitleChanged(v.toBool());
    else if (name == QLatin1String("LinksStorage"))
        m_model.linksStorageChanged(v.toInt());
    else
        m_model.setValue(name, v);
    // These three settings change others in the draft, so every control is refilled from it.
    if (name == QLatin1String("ModePret") || name == QLatin1String("ImprTitre") || name == QLatin1String("LinksStorage"))
        showValues();
    refreshEnabling();
    refreshHints();
}

// Enables each field control according to m_model.enabled(). Four further controls named here are
// treated the same way, although they are not fields. The loop then shows or hides the
// mode-dependent pages and the author-picture row.
void TOptionsForm::refreshEnabling()
{
    for (const TOptionsModel::Field &f : TOptionsModel::fields()) {
        if (QWidget *w = control(f.name))
            w->setEnabled(m_model.enabled(f.name));
    }
    for (const char *name : {"btnGradients", "PictureFolder", "btnPictureFolder", "btnTemplates"}) {
        if (QWidget *w = control(QString::fromLatin1(name)))
            w->setEnabled(m_model.enabled(QString::fromLatin1(name)));
    }
    ui->lblExpiration->setEnabled(m_model.enabled(QStringLiteral("ExpirationDelay")));
    // The warning is visible exactly when the database has its own picture folder.
    ui->lblPictureFolderWarning->setVisible(m_model.ownPictureFolder);
    // The pages and the author-picture folder of a mode that is off.
    for (TOptionsModel::Page page : {TOptionsModel::Authors, TOptionsModel::Loans, TOptionsModel::Borrowers}) {
        const int index = ui->pcOptions->indexOf(pageWidget(*ui, page));
        // setTabVisible keeps the page in the tab widget, so it comes back when its mode is turned
        // on again.
        if (index >= 0)
            ui->pcOptions->setTabVisible(index, m_model.pageShown(page));
    }
    ui->ftsLinks->setRowVisible(ui->wRepertImagesAuteur, m_model.shown(QStringLiteral("RepertImagesAuteur")));
}

// Reads the spin boxes directly rather than the draft. For example, ColumnSize 0 shows the
// automatic text and 25 shows 25.
void TOptionsForm::refreshHints()
{
    ui->lblPictureSize->setText(tr("Taille de la cellule = %1").arg(ui->PictureSize->value()));
    ui->lblPictureMargin->setText(tr("Marge de la cellule = %1").arg(ui->PictureMargin->value()));
    const int column = ui->ColumnSize->value();
    ui->lblColumnSize->setText(tr("Taille des colonnes imprimées = %1")
                                   .arg(column == 0 ? tr("Automatique") : QString::number(column)));
}

void TOptionsForm::chooseFolder(const QString &name)
{
    // PictureFolder is held in the database options rather than in the settings, so its current
    // value comes from there.
    const QString current = name == QLatin1String("PictureFolder") ? m_model.database.PictureFolder : m_model.text(name);
    const QString chosen = m_library.interaction().chooseFolder(folderCaption(name), m_model.folderChooserStart(current));
    // An empty result means the chooser was cancelled, and nothing changes.
    if (chosen.isEmpty())
        return;
    const QString stored = m_model.folderForStorage(name, chosen);
    if (auto *edit = qobject_cast<QLineEdit *>(control(name)))
        edit->setText(stored); // the edit's signal stores it in the draft
}

// Resolves a relative path against the program folder. When the path is empty or the file gives no
// sized icon, the button shows its number instead (flag 0 shows "1").
void TOptionsForm::showFlagPicture(int flag)
{
    const QString path = m_model.database.FlagPictures[flag];
    QToolButton *button = flagButton(*ui, flag);
    const QString absolute = path.isEmpty() ? QString() : makeAbsolutePath(m_library.configuration().programFolder(), path);
    QIcon icon(absolute);
    if (absolute.isEmpty() || icon.isNull() || icon.availableSizes().isEmpty())
        button->setText(QString::number(flag + 1));
    else
        button->setText(QString());
    button->setIcon(absolute.isEmpty() ? QIcon() : icon);
    button->setToolTip(tr("Image de l'indicateur (16 × 16 pixels)"));
}

void TOptionsForm::chooseFlagPicture(int flag)
{
    // A reference into the draft, so clearing or assigning it edits FlagPictures directly.
    QString &picture = m_model.database.FlagPictures[flag];
    const QString chosen = m_library.interaction().chooseOpenFile(
        tr("Image de l'indicateur"), m_library.configuration().programFolder(),
        tr("Images (*.bmp *.png *.ico *.gif *.jpg *.jpeg)"));
    // Cancelling the chooser is also the way to remove a picture: one must be set, and the user
    // must confirm.
    if (chosen.isEmpty()) {
        if (!picture.isEmpty() &&
            m_library.interaction().confirm(tr("Voulez-vous supprimer l'image associée à cet indicateur ?"))) {
            picture.clear();
            showFlagPicture(flag);
        }
        return;
    }
    // A file whose size cannot be read gives an invalid QSize, which also differs from 16×16 and
    // is refused.
    if (QImageReader(chosen).size() != QSize(16, 16)) {
        m_library.interaction().warning(tr("L'image doit mesurer 16 pixels de large et de haut"));
        return;
    }
    // Stored in the form that folderForStorage() gives, with no setting name.
    picture = m_model.folderForStorage(QString(), chosen);
    showFlagPicture(flag);
}

void TOptionsForm::chooseStyle(const QString &name)
{
    // Works on a copy of the style. The draft changes only if the style form reports acceptance,
    // and only Group passes true as the fourth argument.
    TDisplayStyle style = m_model.style(name);
    if (!TDisplayStyleForm::edit(style, QString(), m_model.boolValue(QStringLiteral("AfficherDegrade")),
                                 name == QLatin1String("Group"), m_model.colour(QStringLiteral("OtherColor")),
                                 m_model.colour(QStringLiteral("OtherColorTo")), this))
        return;
    m_model.setValue(name, QVariant::fromValue(style));
    // Refilling the controls repaints the style button's swatch.
    showValues();
}

void TOptionsForm::showLookupSources(int current)
{
    QListWidget *list = ui->LookupSources;
    {
        // Blocking signals keeps the new items and their check states from reaching
        // lookupSourceChecked(), and setCurrentRow() from reaching the row handler. This is why
        // the arrows are enabled by hand below.
        const QSignalBlocker quiet(list);
        list->clear();
        for (const TLookupSources::Entry &e : std::as_const(m_lookupSources)) {
            auto *item = new QListWidgetItem(TLookupSources::titleOf(e.name), list);
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(e.on ? Qt::Checked : Qt::Unchecked);
        }
        list->setCurrentRow(current);
    }
    ui->btnLookupSourceUp->setEnabled(current > 0);
    ui->btnLookupSourceDown->setEnabled(current >= 0 && current + 1 < list->count());
}

// Moves the current source one step. For example, row 2 with delta -1 goes to row 1. With no
// current row, or a move past either end, nothing happens.
void TOptionsForm::moveLookupSource(int delta)
{
    const int row = ui->LookupSources->currentRow();
    const int to = row + delta;
    if (row < 0 || to < 0 || to >= m_lookupSources.size())
        return;
    m_lookupSources.move(row, to);
    // Writes the new order to the draft, then rebuilds the list with the moved source current.
    m_model.setValue(QStringLiteral("LookupSources"), TLookupSources::orderOf(m_lookupSources));
    showLookupSources(to);
}

void TOptionsForm::lookupSourceChecked(QListWidgetItem *item)
{
    const int row = ui->LookupSources->row(item);
    if (row < 0 || row >= m_lookupSources.size())
        return;
    // Records the user's check in the working list before deciding whether it may stand.
    m_lookupSources[row].on = item->checkState() == Qt::Checked;
    // One source at least stays on.
    if (TLookupSources::orderOf(m_lookupSources).isEmpty()) {
        // The entry and its box are turned back on. The box is changed with signals blocked, so
        // this handler is not re-entered.
        m_lookupSources[row].on = true;
        const QSignalBlocker quiet(ui->LookupSources);
        item->setCheckState(Qt::Checked);
    }
    // Recomputed after any re-check, so the draft always matches the list.
    m_model.setValue(QStringLiteral("LookupSources"), TLookupSources::orderOf(m_lookupSources));
}

void TOptionsForm::editProxy()
{
    // The proxy form edits the draft. The persistence flag only decides whether its session-only
    // notice is shown.
    TOptionsProxyForm form(m_model, m_library.configuration().secrets().secretsPersistent(), this);
    if (TModalRunner::exec(form) == QDialog::Accepted)
        form.store();
}

void TOptionsForm::editServiceKeys()
{
    // The keyring is asked only now, when the user wants to see the keys.
    m_model.readServiceKeys();
    TOptionsServiceKeysForm form(m_model, m_library.configuration().secrets().secretsPersistent(), this);
    if (TModalRunner::exec(form) == QDialog::Accepted)
        form.store();
}

void TOptionsForm::editTemplates()
{
    // The template form edits the draft, and the user's interaction is passed in for its messages.
    // store() runs only on OK.
    TOptionsEmailTemplateForm form(m_model, m_library.interaction(), this);
    if (TModalRunner::exec(form) == QDialog::Accepted)
        form.store();
}

void TOptionsForm::chooseFont()
{
    // Rebuilds the font from the draft's name and size.
    QFont font(m_model.text(QStringLiteral("PrintFontName")), m_model.intValue(QStringLiteral("PrintFontSize")));
    QFontDialog dialog(font, this);
    if (TModalRunner::exec(dialog) != QDialog::Accepted)
        return;
    const QFont chosen = dialog.selectedFont();
    m_model.setValue(QStringLiteral("PrintFontName"), chosen.family());
    // pointSize() is -1 for a font sized in pixels; such a font is stored as 12 points.
    m_model.setValue(QStringLiteral("PrintFontSize"), chosen.pointSize() > 0 ? chosen.pointSize() : 12);
    // Refilling the controls updates the font label.
    showValues();
}

void TOptionsForm::sharedDatabaseToggled(bool on)
{
    QString path;
    // Checking asks for a file, and a cancelled chooser gives an empty path. Unchecking stores an
    // empty path directly.
    if (on) {
        path = m_library.interaction().chooseOpenFile(tr("Base des emprunteurs partagée"),
                                                      m_library.configuration().programFolder(),
                                                      tr("Base des emprunteurs (*.emp)"));
    }
    m_model.setValue(QStringLiteral("SharedDatabase"), path);
    // An empty path, whether from a cancel or from unchecking, leaves the box unchecked.
    ui->chkSharedDatabase->setChecked(!path.isEmpty());
    ui->lblSharedDatabase->setText(TOptionsModel::sharedDatabaseLabel(path));
}

// Shows the message, then walks up from the failing control to the ancestor that is a page of the
// tab widget, switches to that page and focuses the control. If no control has the failure's field
// name, only the warning appears.
void TOptionsForm::showFailure(const TOptionsModel::Failure &failure)
{
    m_library.interaction().warning(failure.message);
    if (QWidget *w = control(failure.field)) {
        for (QWidget *p = w; p; p = p->parentWidget()) {
            const int index = ui->pcOptions->indexOf(p);
            if (index >= 0) {
                ui->pcOptions->setCurrentIndex(index);
                break;
            }
        }
        w->setFocus();
    }
}

// Validation comes first, then moving pictures, and only then the draft is applied. A failure in
// either step keeps the dialog open.
void TOptionsForm::accept()
{
    if (const auto failure = m_model.validate()) {
        showFailure(*failure);
        return;
    }
    if (!m_model.movePictures())
        return;
    // The outcome is recorded before closing, so run() can copy it after the modal loop.
    m_outcome = m_model.accept();
    QDialog::accept();
}
