/*
 * Shows one book read-only. The constructor embeds picture, link and keyword frames over one
 * TMediaServices and makes the widgets read-only. It also ties the four flag boxes to
 * restoreFlags, so clicking a box cannot leave it changed. load() copies the book's fields, memos,
 * rating, code-check colour and flags, then the pictures, links and keywords, and returns to the
 * first page. m_flags holds the values restoreFlags puts back; load() sets them before it first
 * calls restoreFlags.
 */
#include "TViewBookForm.h"

#include "TEditBookForm.h"
#include "ui/widgets/TRatingBox.h"
#include "core/TConfiguration.h"
#include "core/TRatings.h"
#include "data/TBook.h"
#include "editing/TBookFieldRules.h"
#include "ui/widgets/TModalRunner.h"
#include "ui/widgets/TViewLook.h"
#include "ui/media/TKeywordsFrame.h"
#include "ui/media/TLinkFrame.h"
#include "ui/media/TMediaServices.h"
#include "ui/media/TPictureFrame.h"
#include "ui_TViewBookForm.h"

#include <QCheckBox>

TViewBookForm::TViewBookForm(const TConfiguration &config, QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::TViewBookForm>())
    , m_config(config)
    , m_media(std::make_unique<TMediaServices>(config))
{
    ui->setupUi(this);
    m_pictures = new TPictureFrame(*m_media, ui->frmPictures);
    m_links = new TLinkFrame(*m_media, ui->frmLinks);
    m_keywords = new TKeywordsFrame(*m_media, ui->frmKeywords);
    ui->frmPictures->layout()->addWidget(m_pictures);
    ui->frmLinks->layout()->addWidget(m_links);
    ui->frmKeywords->layout()->addWidget(m_keywords);
    // Their groups already say what they hold.
    m_pictures->setLabelVisible(false);
    m_links->setLabelVisible(false);
    m_keywords->setLabelVisible(false);
    m_pictures->setKeepVisible(true);
    TViewLook::makeReadOnly(this);
    // The Button colour given to the rating label here is the same colour the code field gets when
    // its code passes the checks.
    QPalette rating = ui->lblRatingValue->palette();
    rating.setColor(QPalette::Window, rating.color(QPalette::Button));
    ui->lblRatingValue->setPalette(rating);

    // The order maps chkFlag1 to chkFlag4 onto book flags 1 to 4 and onto FlagLabels[0] to [3].
    m_flagBoxes = {ui->chkFlag1, ui->chkFlag2, ui->chkFlag3, ui->chkFlag4};
    // The boxes only show the flags: a click (or Space) puts all four back.
    for (QCheckBox *box : m_flagBoxes)
        connect(box, &QCheckBox::clicked, this, &TViewBookForm::restoreFlags);
}

TViewBookForm::~TViewBookForm() = default;

void TViewBookForm::load(const TBook &book, TGradientBackground::Surface surface)
{
    TGradientBackground::apply(this, surface, m_config);
    // The label of the published-place field shows the database's custom field label.
    ui->lblPublishedPlace->setText(m_config.Database.CustomFieldLabel);
    TViewLook::setText(ui->edtAuthors, book.AuthorsText(false, true));
    // Each widget is paired with the column it shows, and each is filled through book.Text(); a
    // new field needs both a widget and an entry here.
    const std::pair<QLineEdit *, BookColumn> fields[] = {
        {ui->edtTitle, BookColumn::Title},
        {ui->edtOriginalTitle, BookColumn::OriginalTitle},
        {ui->edtFormat, BookColumn::Format},
        {ui->edtCollection, BookColumn::Collection},
        {ui->edtCategory, BookColumn::Category},
        {ui->edtCode, BookColumn::Code},
        {ui->edtNumber, BookColumn::Number},
        {ui->edtSize, BookColumn::Size},
        {ui->edtYear, BookColumn::PublishedYear},
        {ui->edtPublisher, BookColumn::Publisher},
        {ui->edtPublishedPlace, BookColumn::PublishedPlace},
        {ui->edtCycle, BookColumn::Cycle},
        {ui->edtVolume, BookColumn::Volume},
        {ui->edtPages, BookColumn::PagesNb},
        {ui->edtAcquisitionDate, BookColumn::AcquisitionDate},
        {ui->edtCost, BookColumn::Cost},
        {ui->edtCurrency, BookColumn::Currency},
        {ui->edtQuote, BookColumn::Quote},
        {ui->edtQuoteCurrency, BookColumn::QuoteCurrency},
        {ui->edtLocation, BookColumn::Location},
        {ui->edtDimensions, BookColumn::Dimensions},
        {ui->edtWeight, BookColumn::Weight},
    };
    for (const auto &[field, column] : fields)
        TViewLook::setText(field, book.Text(column));
    TViewLook::setMemo(ui->memComments, book.Comments());
    TViewLook::setMemo(ui->memSummary, book.Summary());
    showRating(book.Rating());

    // The code in the editor's colour when it fails the checks.
    QPalette code = ui->edtCode->palette();
    // A code that fails codeLooksWrong gets the editor's bad-code colour; any other code gets the
    // dialog's Button colour.
    code.setColor(QPalette::Base, TBookFieldRules::codeLooksWrong(m_config, book.Code())
                                      ? TEditBookForm::badCodeColor()
                                      : palette().color(QPalette::Button));
    ui->edtCode->setPalette(code);

    // Flags are numbered from 1 but the arrays from 0, so at i = 0 the code reads Flag(1) and
    // FlagLabels[0]. A box whose label is empty is hidden but is still set from its flag.
    for (int i = 0; i < 4; ++i) {
        m_flags[size_t(i)] = book.Flag(i + 1);
        m_flagBoxes[size_t(i)]->setText(m_config.Database.FlagLabels[i]);
        m_flagBoxes[size_t(i)]->setVisible(!m_config.Database.FlagLabels[i].isEmpty());
    }
    // The boxes take the values just stored in m_flags.
    restoreFlags();

    m_pictures->fill(book.Pictures.toStringList(), m_config.bookPictureFolder());
    m_links->fill(book.Links.toStringList());
    m_keywords->SetText(book.Keywords());
    // The dialog returns to the first page at every load, because it can be reused after showing
    // the second page.
    ui->pgcBook->setCurrentIndex(0);
    ui->btnClose->setFocus();
}

// Text, pixmap and tooltip are all cleared first, so nothing from the previous book stays, and an
// empty rating leaves the label blank.
void TViewBookForm::showRating(const QString &value)
{
    QLabel *field = ui->lblRatingValue;
    field->clear();
    field->setToolTip(QString());
    // Nothing for an empty rating.
    if (value.isEmpty())
        return;
    const TRatingChoice shown = ratingDisplay(m_config, value);
    const QIcon icon = ratingIcon(shown);
    // Without an icon the rating shows as text; with an icon it shows as a 60×12 pixmap, and the
    // text moves to the tooltip.
    if (icon.isNull()) {
        field->setText(shown.text);
    } else {
        field->setPixmap(icon.pixmap(QSize(60, 12)));
        field->setToolTip(shown.text);
    }
}

// clicked is emitted after the box has toggled, so setting all four boxes back undoes the click.
void TViewBookForm::restoreFlags()
{
    for (size_t i = 0; i < 4; ++i)
        m_flagBoxes[i]->setChecked(m_flags[i]);
}

// Returns the dialog's result code from TModalRunner.
int TViewBookForm::run()
{
    return TModalRunner::exec(*this);
}
