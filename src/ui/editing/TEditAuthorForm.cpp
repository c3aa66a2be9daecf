/*
 * Shows a TAuthorEditor's values in a dialog and writes each typed change back into the editor as
 * it happens. The constructor pairs each author column with its widget in m_fields, so showing,
 * reading and marking all walk the same table. load must follow one of the editor's open calls: it
 * fills the drop-downs and then shows the values. The m_showing flag keeps the widgets' own change
 * reports from feeding back while values are written into them. OK reads every field once more,
 * lets the editor check and store, and keeps the stored authors for changedAuthors.
 */
#include "TEditAuthorForm.h"

#include "ui/widgets/TDateCalendar.h"
#include "TEditBookForm.h"
#include "TRecordFields.h"
#include "core/TClock.h"
#include "core/TConfiguration.h"
#include "core/TUserInteraction.h"
#include "data/TChoiceLists.h"
#include "data/TCollections.h"
#include "ui/widgets/TModalRunner.h"
#include "ui/drawing/TDisplayStyleForm.h"
#include "ui/media/TLinkFrame.h"
#include "ui/media/TMediaServices.h"
#include "ui/media/TMediaSupport.h"
#include "ui/media/TPictureFrame.h"
#include "ui_TEditAuthorForm.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

// The view code of the authors list (its colours).
constexpr int AuthorsView = 1;

} // namespace

TEditAuthorForm::TEditAuthorForm(TAuthorEditor &editor, QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::TEditAuthorForm>())
    , m_editor(editor)
{
    ui->setupUi(this);
    // The order of this table is the index each edit handler captures below; entries must not be
    // reordered or removed after the loop that connects them.
    m_fields = {
        {AuthorColumn::LastName, ui->cbxLastName},     {AuthorColumn::FirstName, ui->cbxFirstName},
        {AuthorColumn::NickName, ui->cbxNickName},     {AuthorColumn::BirthDate, ui->edtBirthDate},
        {AuthorColumn::BirthPlace, ui->edtBirthPlace}, {AuthorColumn::DeathDate, ui->edtDeathDate},
        {AuthorColumn::DeathPlace, ui->edtDeathPlace}, {AuthorColumn::Nationality, ui->cbxNationality},
        {AuthorColumn::Period, ui->cbxPeriod},         {AuthorColumn::Comments, ui->memComments},
    };
    for (QComboBox *box : {ui->cbxLastName, ui->cbxFirstName, ui->cbxNickName, ui->cbxNationality, ui->cbxPeriod})
        TRecordFields::prepareDropDown(box, 50);
    // Each handler captures its index, not the field, and looks the entry up again in m_fields
    // when it fires.
    for (int i = 0; i < m_fields.size(); ++i)
        TRecordFields::onEdited(m_fields.at(i).widget, this, [this, i] { edited(m_fields.at(i)); });
    // The period field's label comes from the configuration's custom field name.
    ui->lblPeriod->setText(editor.configuration().ChampPerso);
    // A day picked changes the field's text, which the field reports.
    attachDateCalendar(ui->btnBirthCalendar, ui->edtBirthDate, {});
    attachDateCalendar(ui->btnDeathCalendar, ui->edtDeathDate, {});

    // The picture and link frames in their places.
    m_media = std::make_unique<TMediaServices>(editor.configuration(), &editor.collections().interaction());
    m_media->viewCode = AuthorsView;
    m_pictures = new TPictureFrame(*m_media, ui->frmPictures);
    m_links = new TLinkFrame(*m_media, ui->frmLinks);
    ui->lblPicturesPlace->hide();
    ui->lblLinksPlace->hide();
    ui->frmPictures->layout()->addWidget(m_pictures);
    ui->frmLinks->layout()->addWidget(m_links);
    m_pictures->SetEditMode(true);
    m_links->SetEditMode(true);
    m_pictures->setLabelVisible(false);
    m_links->setLabelVisible(false);
    ui->frmPictures->setMinimumSize(220, 170);

    connect(ui->btnStyle, &QPushButton::clicked, this, &TEditAuthorForm::chooseStyle);
    connect(ui->btnOk, &QPushButton::clicked, this, &TEditAuthorForm::ok);
    connect(ui->btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

TEditAuthorForm::~TEditAuthorForm() = default;

// The three name drop-downs take the editor's own name lists, in last, first, nickname order;
// nationality and period take the values found in the author collection.
void TEditAuthorForm::fillChoices()
{
    const std::array<QStringList, 3> names = m_editor.nameChoices();
    QComboBox *nameBoxes[] = {ui->cbxLastName, ui->cbxFirstName, ui->cbxNickName};
    for (size_t p = 0; p < 3; ++p)
        TRecordFields::setChoices(nameBoxes[p], names[p]);
    TAuthorCollection &authors = m_editor.collections().authors();
    TRecordFields::setChoices(ui->cbxNationality, authorChoices(authors, AuthorColumn::Nationality));
    TRecordFields::setChoices(ui->cbxPeriod, authorChoices(authors, AuthorColumn::Period));
}

// The title and gradient come first. The drop-downs are filled before the values are shown, and
// the focus goes to the last name.
void TEditAuthorForm::load()
{
    setWindowTitle(m_editor.caption());
    const TConfiguration &config = m_editor.configuration();
    TMediaSupport::setGradientBackground(this, TMediaSupport::viewColours(config, AuthorsView), config.AfficherDegrade);
    fillChoices();
    showFields();
    ui->cbxLastName->setFocus();
}

// While m_showing is set, edited() ignores the change reports that setText causes. Add mode starts
// the picture frame empty on the author pictures folder; the other modes show the editor's
// pictures. The marks are refreshed only after the flag is cleared.
void TEditAuthorForm::showFields()
{
    m_showing = true;
    for (const Field &f : m_fields)
        TRecordFields::setText(f.widget, m_editor.text(f.column));
    const QString folder = m_editor.configuration().RepertImagesAuteur;
    if (m_editor.mode() == TAuthorEditor::Mode::Add)
        m_pictures->clear(folder);
    else
        m_pictures->fill(m_editor.pictures, folder);
    m_links->fill(m_editor.links);
    m_showing = false;
    updateMarks();
}

// Every field is written back, even the ones edits already wrote, so OK sees the widgets' final
// texts.
void TEditAuthorForm::readFields()
{
    for (const Field &f : m_fields)
        m_editor.setText(f.column, TRecordFields::text(f.widget));
    // A frame showing several authors' differing lists leaves them alone.
    if (!m_pictures->Multiple())
        m_editor.pictures = m_pictures->Pictures();
    if (!m_links->Multiple())
        m_editor.links = m_links->Links();
}

// Runs on every edit. The text goes to the editor at once. For a name, the editor's matching name
// handler runs, and the other two names are shown again from the editor. For example, typing a
// last name may fill the first name and nickname, while the last name box itself is not rewritten.
void TEditAuthorForm::edited(const Field &field)
{
    if (m_showing)
        return;
    const AuthorColumn column = field.column;
    m_editor.setText(column, TRecordFields::text(field.widget));
    bool names = true;
    switch (column) {
    case AuthorColumn::LastName:
        m_editor.lastNameChanged();
        break;
    case AuthorColumn::FirstName:
        m_editor.firstNameChanged();
        break;
    case AuthorColumn::NickName:
        m_editor.nickNameChanged();
        break;
    default:
        names = false;
        break;
    }
    // m_showing is set so that rewriting the other name boxes does not run edited() again for
    // them.
    if (names) {
        // The completed names are shown; the typed one keeps its cursor.
        m_showing = true;
        for (const Field &f : m_fields) {
            if (f.column != column && (f.column == AuthorColumn::LastName || f.column == AuthorColumn::FirstName ||
                                       f.column == AuthorColumn::NickName))
                TRecordFields::setText(f.widget, m_editor.text(f.column));
        }
        m_showing = false;
    }
    updateMarks();
}

// A field whose column the editor marks gets the multiple-values colour; the others get the
// palette's base colour. The age is worked out from today's date on each call, so it follows the
// date fields as they are typed.
void TEditAuthorForm::updateMarks()
{
    // Every field follows the editor (the dialog writes each change there).
    const QColor window = palette().color(QPalette::Base);
    for (const Field &f : m_fields)
        TEditBookForm::setBase(f.widget, m_editor.marked(f.column) ? TEditBookForm::multipleValuesColor() : window);
    ui->edtAge->setText(m_editor.age(appClock().today()));
    // The picture frame names a fetched picture after the author.
    m_pictures->setProposedName(m_editor.formattedName());
}

// The confirmation is asked only in a multi-edit whose authors' styles differ. After an accepted
// edit, styleDiffers is cleared, so the question is not asked again in this dialog.
void TEditAuthorForm::chooseStyle()
{
    if (m_editor.multiEdit() && m_editor.styleDiffers &&
        !m_editor.collections().interaction().confirm(
            tr("La modification des couleurs s'appliquera à l'ensemble des auteurs sélectionnés. Voulez-vous "
               "continuer ?")))
        return;
    const TConfiguration &config = m_editor.configuration();
    const auto [left, right] = TMediaSupport::viewColours(config, AuthorsView);
    if (TDisplayStyleForm::edit(m_editor.style, tr("Appliquer également aux livres de l'auteur"),
                                config.AfficherDegrade, false, left, right, this))
        m_editor.styleDiffers = false;
}

// When checkOnOk refuses, the dialog stays open, with the fields already written to the editor.
// Otherwise what store returns becomes changedAuthors, and the dialog is accepted.
void TEditAuthorForm::ok()
{
    readFields();
    if (!m_editor.checkOnOk(appClock().today()))
        return;
    m_changed = m_editor.store();
    accept();
}

// Returns what TModalRunner::exec returns for this dialog.
int TEditAuthorForm::run()
{
    return TModalRunner::exec(*this);
}
