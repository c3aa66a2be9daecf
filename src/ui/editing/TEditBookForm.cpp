/*
 * Shows a TBookEditor's values in the book dialog. m_fields pairs each book column with its
 * widget, and showFields, readFields and updateMarks walk that table to move values between the
 * widgets and the editor. The authors' widgets are handed to TEditBookAuthors; pictures, links and
 * keywords go to frames over one TMediaServices. Typed values stay in the widgets until
 * readFields, which OK, OK-again, Previous/Next and the web lookup call first; widget changes
 * meanwhile only run updateMarks. An event filter installed on the whole application proposes a
 * price when some drop-downs lose focus, and shows OK-again while Shift is held.
 */
#include "TEditBookForm.h"
#include "data/TPriceCode.h"

#include "ui/widgets/TDateCalendar.h"
#include "TEditBookAuthors.h"
#include "ui/widgets/TRatingBox.h"
#include "TRecordFields.h"
#include "core/TChoiceList.h"
#include "core/TConfiguration.h"
#include "core/TUserInteraction.h"
#include "editing/TKeywordText.h"
#include "core/TDates.h"
#include "core/TNames.h"
#include "core/TRatings.h"
#include "data/TChoiceLists.h"
#include "data/TCollections.h"
#include "ui/widgets/TMainActions.h"
#include "ui/widgets/TModalRunner.h"
#include "ui/drawing/TDisplayStyleForm.h"
#include "ui/media/TKeywordsFrame.h"
#include "ui/media/TLinkFrame.h"
#include "ui/media/TMediaServices.h"
#include "ui/media/TMediaSupport.h"
#include "ui/media/TPictureFrame.h"
#include "ui_TEditBookForm.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTimer>
#include <QToolTip>

#include <cmath>

namespace {

// One hook for the whole program, set through setWebLookup; while it is empty, the Web button is
// disabled and lookUpOnWeb does nothing.
TEditBookForm::WebLookup &webLookupHook()
{
    static TEditBookForm::WebLookup hook;
    return hook;
}

} // namespace

void TEditBookForm::setWebLookup(WebLookup lookup)
{
    webLookupHook() = std::move(lookup);
}

// The widgets are read first, so the lookup sees what is typed now. The authors are the list's
// entries when there are several, otherwise the single fields, unless those hold no name.
TEditorValues TEditBookForm::lookupValues()
{
    readFields();
    TEditorValues v;
    v.title = m_editor.text(BookColumn::Title);
    v.cycle = m_editor.text(BookColumn::Cycle);
    v.volume = m_editor.text(BookColumn::Volume);
    v.format = m_editor.text(BookColumn::Format);
    v.dimensions = m_editor.text(BookColumn::Dimensions);
    v.weight = m_editor.text(BookColumn::Weight);
    v.code = m_editor.text(BookColumn::Code);
    v.year = m_editor.text(BookColumn::PublishedYear);
    v.publisher = m_editor.text(BookColumn::Publisher);
    v.pages = m_editor.text(BookColumn::PagesNb);
    v.price = m_editor.text(BookColumn::Cost);
    v.currency = m_editor.text(BookColumn::Currency);
    v.comment = m_editor.text(BookColumn::Comments);
    v.hasLinks = !m_editor.links.isEmpty();
    v.hasPictures = !m_editor.pictures.isEmpty();
    const TEditorAuthors &a = m_editor.authors();
    v.multiAuthor = a.severalAuthors();
    if (v.multiAuthor) {
        for (const TAuthorEntry &e : a.entries())
            v.authors.append({e.lastName, e.firstName, e.nickName, e.role});
    } else if (!a.fields.hasNoName()) {
        v.authors.append({a.fields.lastName, a.fields.firstName, a.fields.nickName, a.fields.role});
    }
    return v;
}

// readFields runs first, so that showFields at the end does not drop typed values the merge leaves
// alone. A link is added only if it is not already there.
void TEditBookForm::applyLookup(const TEditorMerge &merge)
{
    readFields();
    for (const auto &value : merge.values)
        m_editor.setText(value.first, value.second);
    if (!merge.link.isEmpty() && !m_editor.links.contains(merge.link))
        m_editor.links.append(merge.link);
    if (merge.setPictures)
        m_editor.pictures = merge.pictures;
    // The authors are replaced outright: cleared, then either listed or put in the single fields.
    // The single branch takes the first looked-up author, so merge.authors must hold at least one
    // here.
    if (merge.setAuthors) {
        TEditorAuthors &a = m_editor.authors();
        a.clearAll(); // back to the single fields, empty
        if (merge.multiAuthor) {
            a.setSeveralAuthors(true, false);
            for (const TLookupAuthor &l : merge.authors)
                a.addEntry({l.lastName, l.firstName, l.nickName, l.role});
        } else {
            const TLookupAuthor &l = merge.authors.first();
            a.fields = {l.lastName, l.firstName, l.nickName, l.role};
        }
    }
    showFields();
}

// The author passed is the first author's name as the configuration formats it, or an empty string
// when there is none. The merge is applied only when the hook returns true.
void TEditBookForm::lookUpOnWeb()
{
    if (!webLookupHook())
        return;
    const TEditorValues values = lookupValues();
    QString author;
    if (!values.authors.isEmpty()) {
        const TLookupAuthor &first = values.authors.first();
        author = formatName(m_editor.configuration(), first.lastName, first.firstName, first.nickName, false);
    }
    TEditorMerge merge;
    if (webLookupHook()(values.code, author, values.title, windowTitle(), values, merge))
        applyLookup(merge);
}

// For a combo box with a line edit, the line edit gets the palette and the box gets it as well.
// Nothing is set when both colours already match, because updateMarks calls this for every field
// on each change. Editable combo boxes keep their button colour.
void TEditBookForm::setBase(QWidget *widget, const QColor &color)
{
    QWidget *target = widget;
    if (auto *box = qobject_cast<QComboBox *>(widget); box && box->lineEdit())
        target = box->lineEdit();
    QPalette palette = target->palette();
    if (palette.color(QPalette::Base) == color && palette.color(QPalette::Button) == color)
        return;
    palette.setColor(QPalette::Base, color);
    if (!qobject_cast<QComboBox *>(widget) || !static_cast<QComboBox *>(widget)->isEditable())
        palette.setColor(QPalette::Button, color);
    target->setPalette(palette);
    if (target != widget)
        widget->setPalette(palette);
}

namespace {

// A fixed list of currency signs; fillChoices puts the configured currency first when the list
// lacks it.
const QStringList &currencies()
{
    static const QStringList list = {QStringLiteral("€"), QStringLiteral("$"), QStringLiteral("¥"),
                                     QStringLiteral("£"), QStringLiteral("C$"), QStringLiteral("F")};
    return list;
}

} // namespace

// m_authors is made before buildFields and fillChoices, because fillChoices hands it the author
// choices.
TEditBookForm::TEditBookForm(TBookEditor &editor, QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::TEditBookForm>())
    , m_editor(editor)
{
    ui->setupUi(this);
    m_authors = new TEditBookAuthors(*ui, m_editor, this, [this] { updateMarks(); });
    buildFields();
    fillChoices();
    fillRatings();

    const TConfiguration &config = m_editor.configuration();
    ui->lblPublishedPlace->setText(config.Database.CustomFieldLabel);
    QCheckBox *flags[] = {ui->chkFlag1, ui->chkFlag2, ui->chkFlag3, ui->chkFlag4};
    // A flag whose configured label is empty is hidden; each flag change only refreshes the marks.
    for (int i = 0; i < 4; ++i) {
        flags[i]->setText(config.Database.FlagLabels[i]);
        flags[i]->setVisible(!config.Database.FlagLabels[i].isEmpty());
        connect(flags[i], &QCheckBox::stateChanged, this, [this] { updateMarks(); });
    }

    // What other parts of the program will bring: their places, for now.
    // The frames in their places.
    m_media = std::make_unique<TMediaServices>(editor.configuration(), &editor.collections().interaction());
    // The keywords in use are gathered from the books each time the frame asks for them.
    m_media->keywordsInUse = [this] { return keywordsInUse(m_editor.collections().books()); };
    m_pictures = new TPictureFrame(*m_media, ui->frmPictures);
    m_links = new TLinkFrame(*m_media, ui->frmLinks);
    m_keywords = new TKeywordsFrame(*m_media, ui->frmKeywords);
    const std::pair<QLabel *, QWidget *> places[] = {
        {ui->lblPicturesPlace, m_pictures}, {ui->lblLinksPlace, m_links}, {ui->lblKeywordsPlace, m_keywords}};
    // Each placeholder label is hidden, and its frame joins the placeholder's parent layout.
    for (const auto &[place, frame] : places) {
        place->hide();
        place->parentWidget()->layout()->addWidget(frame);
    }
    m_pictures->SetEditMode(true);
    m_links->SetEditMode(true);
    m_keywords->SetEditMode(true);
    // Their groups already say what they hold.
    m_pictures->setLabelVisible(false);
    m_links->setLabelVisible(false);
    m_keywords->setLabelVisible(false);
    connect(ui->btnWeb, &QPushButton::clicked, this, &TEditBookForm::lookUpOnWeb);
    connect(ui->btnStyle, &QPushButton::clicked, this, &TEditBookForm::chooseStyle);
    // The duplicate line is grey and the storage note rust red; both wrap.
    QPalette quiet = ui->lblDuplicate->palette();
    quiet.setColor(QPalette::WindowText, QColor(0x60, 0x60, 0x60));
    ui->lblDuplicate->setPalette(quiet);
    ui->lblDuplicate->setWordWrap(true);
    QPalette warn = ui->lblStorage->palette();
    warn.setColor(QPalette::WindowText, QColor(0xB0, 0x30, 0x00));
    ui->lblStorage->setPalette(warn);
    ui->lblStorage->setWordWrap(true);

    // The calendar of the acquisition date.
    attachDateCalendar(ui->btnCalendar, ui->edtAcquisitionDate, [this] { updateMarks(); });

    // Title menus: the letter cases, then the usual editing actions.
    using TBookFieldRules::TitleCase;
    for (QLineEdit *title : {ui->edtTitle, ui->edtOriginalTitle}) {
        title->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(title, &QLineEdit::customContextMenuRequested, this, [this, title](const QPoint &at) {
            QMenu *menu = title->createStandardContextMenu();
            menu->addSeparator();
            const struct
            {
                const char *text;
                TitleCase letterCase;
            } cases[] = {{"C&lassique", TitleCase::Sentence},
                         {"&Majuscule", TitleCase::Upper},
                         {"M&inuscule", TitleCase::Lower},
                         {"Mi&xte", TitleCase::Mixed}};
            // The original title when the title does not have the focus.
            QLineEdit *target = ui->edtTitle->hasFocus() || title == ui->edtTitle ? title : ui->edtOriginalTitle;
            for (const auto &c : cases) {
                // Each case entry rewrites the chosen field's whole text with
                // TBookFieldRules::applyTitleCase, then refreshes the marks.
                menu->addAction(tr(c.text), this, [this, target, letterCase = c.letterCase] {
                    target->setText(TBookFieldRules::applyTitleCase(target->text(), letterCase));
                    updateMarks();
                });
            }
            menu->exec(title->mapToGlobal(at));
            delete menu;
        });
    }
    // The code: "Convertir en code EAN".
    ui->edtCode->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ui->edtCode, &QLineEdit::customContextMenuRequested, this, [this](const QPoint &at) {
        QMenu *menu = ui->edtCode->createStandardContextMenu();
        menu->addSeparator();
        QAction *ean = menu->addAction(tr("Convertir en code EAN"), this, [this] {
            ui->edtCode->setText(TBookFieldRules::toEan(ui->edtCode->text()));
            updateMarks();
        });
        // The EAN entry is greyed out unless canConvertToEan accepts the current code.
        ean->setEnabled(TBookFieldRules::canConvertToEan(ui->edtCode->text()));
        menu->exec(ui->edtCode->mapToGlobal(at));
        delete menu;
    });
    // The number field gets the editor's first free number.
    connect(ui->btnFirstFreeNumber, &QToolButton::clicked, this, [this] {
        ui->edtNumber->setText(m_editor.firstFreeNumber());
        updateMarks();
    });

    // Buttons.
    ui->btnOkAgain->setToolTip(tr("Prise en compte des modifications puis réouverture de la fenêtre"));
    // OK-again stays hidden until Shift is held in add mode; see showOkAgain and eventFilter.
    ui->btnOkAgain->hide();
    connect(ui->btnOk, &QPushButton::clicked, this, [this] { ok(); });
    connect(ui->btnOkAgain, &QPushButton::clicked, this, [this] { okAgain(); });
    connect(ui->btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui->btnPrevious, &QToolButton::clicked, this, [this] { go(-1); });
    connect(ui->btnNext, &QToolButton::clicked, this, [this] { go(1); });
    connect(ui->btnHelp, &QToolButton::clicked, this, [this] {
        QToolTip::showText(ui->btnHelp->mapToGlobal(QPoint(0, ui->btnHelp->height())), okAgainHelp(), ui->btnHelp);
    });
    // Installed on the application, so this filter sees every object's events; eventFilter keeps
    // the key handling to widgets of this window.
    qApp->installEventFilter(this);
}

TEditBookForm::~TEditBookForm() = default;

QColor TEditBookForm::multipleValuesColor()
{
    return QColor(0xFF, 0xFF, 0xAA); // 0xAAFFFF as the program writes colours (blue first)
}

QColor TEditBookForm::badCodeColor()
{
    return QColor(0xFF, 0x80, 0x80); // 0x8080FF
}

QString TEditBookForm::okAgainHelp()
{
    return tr("Maintenez la touche Maj enfoncée : le bouton OK enregistre alors ce livre puis rouvre la fenêtre, "
              "vide, pour en saisir un autre.");
}

// The table's order fixes the order in which updateMarks looks for the first storage note.
void TEditBookForm::buildFields()
{
    m_fields = {
        {BookColumn::Title, ui->edtTitle},
        {BookColumn::OriginalTitle, ui->edtOriginalTitle},
        {BookColumn::Format, ui->cbxFormat},
        {BookColumn::Collection, ui->cbxCollection},
        {BookColumn::Rating, ui->cbxRating},
        {BookColumn::Category, ui->cbxCategory},
        {BookColumn::Code, ui->edtCode},
        {BookColumn::Number, ui->edtNumber},
        {BookColumn::Size, ui->cbxSize},
        {BookColumn::PublishedYear, ui->edtYear},
        {BookColumn::Publisher, ui->cbxPublisher},
        {BookColumn::PublishedPlace, ui->cbxPublishedPlace},
        {BookColumn::Cycle, ui->cbxCycle},
        {BookColumn::Volume, ui->edtVolume},
        {BookColumn::PagesNb, ui->edtPages},
        {BookColumn::AcquisitionDate, ui->edtAcquisitionDate},
        {BookColumn::Cost, ui->edtCost},
        {BookColumn::Currency, ui->cbxCurrency},
        {BookColumn::Quote, ui->edtQuote},
        {BookColumn::QuoteCurrency, ui->cbxQuoteCurrency},
        {BookColumn::Location, ui->cbxLocation},
        {BookColumn::Comments, ui->memComments},
        {BookColumn::Summary, ui->memSummary},
        {BookColumn::Dimensions, ui->edtDimensions},
        {BookColumn::Weight, ui->edtWeight},
    };
    // The typed lengths; the year's mask is its own limit.
    const struct
    {
        QComboBox *box;
        int length;
    } lengths[] = {{ui->cbxFormat, 50},    {ui->cbxCollection, 50},     {ui->cbxCategory, 50}, {ui->cbxSize, 50},
                   {ui->cbxPublisher, 50}, {ui->cbxPublishedPlace, 50}, {ui->cbxCycle, 50},    {ui->cbxLocation, 100},
                   {ui->cbxCurrency, 6},   {ui->cbxQuoteCurrency, 6}};
    for (const auto &l : lengths) {
        l.box->lineEdit()->setMaxLength(l.length);
        l.box->setInsertPolicy(QComboBox::NoInsert);
    }
    // Each kind of widget reports its own change signal to updateMarks; combo boxes report both
    // text and index changes, so non-editable ones are covered as well.
    for (const Field &f : m_fields) {
        if (auto *line = qobject_cast<QLineEdit *>(f.widget))
            connect(line, &QLineEdit::textChanged, this, [this] { updateMarks(); });
        else if (auto *box = qobject_cast<QComboBox *>(f.widget)) {
            connect(box, &QComboBox::currentTextChanged, this, [this] { updateMarks(); });
            connect(box, &QComboBox::currentIndexChanged, this, [this] { updateMarks(); });
        } else if (auto *memo = qobject_cast<QPlainTextEdit *>(f.widget))
            connect(memo, &QPlainTextEdit::textChanged, this, [this] { updateMarks(); });
    }
}

// bookChoices returns one list per column, in the order of `columns`. Indexes 0 to 7 fill the
// eight book drop-downs. Indexes 8 to 10 are the author names, each merged with the author base's,
// and 11 is the roles. For example, values[8] holds the last names.
void TEditBookForm::fillChoices()
{
    // Every drop-down of the books in one pass over the books; the author
    // base adds its names.
    const std::vector<BookColumn> columns = {
        BookColumn::Format,    BookColumn::Collection,     BookColumn::Category,       BookColumn::Size,
        BookColumn::Publisher, BookColumn::PublishedPlace, BookColumn::Cycle,          BookColumn::Location,
        BookColumn::AuthorLastName, BookColumn::AuthorFirstName, BookColumn::AuthorNickName, BookColumn::AuthorRole};
    TCollections &c = m_editor.collections();
    const std::vector<QStringList> values = bookChoices(c.books(), columns);
    QComboBox *boxes[] = {ui->cbxFormat, ui->cbxCollection, ui->cbxCategory, ui->cbxSize,
                          ui->cbxPublisher, ui->cbxPublishedPlace, ui->cbxCycle, ui->cbxLocation};
    for (size_t i = 0; i < std::size(boxes); ++i)
        boxes[i]->addItems(values[i]);
    const AuthorColumn authorColumns[] = {AuthorColumn::LastName, AuthorColumn::FirstName, AuthorColumn::NickName};
    for (int part = 0; part < 3; ++part) {
        TChoiceList merged;
        for (const QString &v : values[size_t(8 + part)])
            merged.add(v);
        for (const QString &v : ::authorChoices(c.authors(), authorColumns[part]))
            merged.add(v);
        m_authorChoices[size_t(part)] = merged.values();
    }
    m_authorChoices[3] = values[11];
    m_authors->setChoices(m_authorChoices);
    // The configured currency goes first when it is not among the fixed signs; both currency boxes
    // take the same list.
    QStringList money = currencies();
    if (!money.contains(m_editor.configuration().Monaie))
        money.prepend(m_editor.configuration().Monaie);
    ui->cbxCurrency->addItems(money);
    ui->cbxQuoteCurrency->addItems(money);
}

// Only rating type 2 adds the ratings already found in the books; the other types pass an empty
// list.
void TEditBookForm::fillRatings()
{
    const TConfiguration &config = m_editor.configuration();
    fillRatingBox(ui->cbxRating, config,
                  config.RatingType == 2 ? bookChoices(m_editor.collections().books(), BookColumn::Rating)
                                         : QStringList());
}

// A non-editable combo box with no selection reads as the multiple-values marker TMultipleValues.
QString TEditBookForm::fieldText(const Field &f) const
{
    // The year's mask leaves blanks where nothing was typed.
    if (f.column == BookColumn::PublishedYear)
        return static_cast<const QLineEdit *>(f.widget)->text().trimmed();
    if (auto *box = qobject_cast<const QComboBox *>(f.widget); box && !box->isEditable())
        return box->currentIndex() < 0 ? TMultipleValues : box->currentText();
    return TRecordFields::text(f.widget);
}

// A non-editable combo box shows no selection for the multiple-values marker. findText also gives
// -1 for a text it lacks, which fieldText then reads as TMultipleValues.
void TEditBookForm::setFieldText(const Field &f, const QString &text)
{
    if (f.column == BookColumn::PublishedYear) {
        TRecordFields::setYear(static_cast<QLineEdit *>(f.widget), text);
        return;
    }
    if (auto *box = qobject_cast<QComboBox *>(f.widget); box && !box->isEditable())
        box->setCurrentIndex(isMultipleValues(text) ? -1 : box->findText(text));
    else
        TRecordFields::setText(f.widget, text);
}

// The OK tooltip and the help button appear only when adding; Web is hidden in a multi-edit and
// disabled without a hook. Previous and Next are shown only for a single modified book with
// browseRow() above 0. The duplicate index is prepared outside modify mode, and the first page is
// shown.
void TEditBookForm::load()
{
    setWindowTitle(m_editor.caption());
    // The gradient of the list the books come from.
    TMediaSupport::setGradientBackground(this, TMediaSupport::viewColours(m_editor.configuration(), m_editor.source()),
                                         m_editor.configuration().AfficherDegrade);
    const bool adding = m_editor.mode() == TBookEditor::Mode::Add;
    const bool multi = m_editor.multiEdit();
    ui->btnOk->setToolTip(adding ? okAgainHelp() : QString());
    ui->btnHelp->setVisible(adding);
    ui->btnWeb->setVisible(!multi);
    ui->btnWeb->setEnabled(bool(webLookupHook()));
    ui->btnWeb->setToolTip(webLookupHook() ? QString() : TMainActions::notAvailableTip());
    const bool browse = m_editor.mode() == TBookEditor::Mode::Modify && !multi && m_editor.browseRow() > 0;
    ui->btnPrevious->setVisible(browse);
    ui->btnNext->setVisible(browse);
    if (m_editor.mode() != TBookEditor::Mode::Modify)
        prepareDuplicates();
    showFields();
    ui->pgcBook->setCurrentIndex(0);
    if (m_editor.authors().severalAuthors())
        ui->lstAuthors->setFocus();
    else
        ui->cbxLastName->setFocus();
}

// The finder given through setDuplicateFinder is used if there is one; otherwise the form makes
// its own. m_building stops a second timer when load runs again, for example after OK-again, while
// the first index is still being made.
void TEditBookForm::prepareDuplicates()
{
    if (!m_duplicates) {
        m_ownDuplicates = std::make_unique<TDuplicateFinder>(m_editor.collections().books());
        m_duplicates = m_ownDuplicates.get();
    }
    if (m_duplicates->isBuilt()) {
        // Kept from the last opening (or the last book stored): only what
        // changed since is indexed again.
        m_duplicates->update();
        return;
    }
    if (m_building)
        return;
    // The first index of a large library is made in steps while the dialog
    // is shown; the line appears once it is complete.
    m_building = true;
    // With a zero interval, the timer runs one buildStep(20000) per pass of the event loop until
    // it returns true. The timer then deletes itself, and updateMarks shows the warning.
    auto *timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, [this, timer] {
        if (m_duplicates->buildStep(20000)) {
            m_duplicates->update(); // books stored between the steps
            m_building = false;
            timer->stop();
            timer->deleteLater();
            updateMarks();
        }
    });
    timer->start(0);
}

// m_showing stops updateMarks during the writes; it runs once at the end. A flag is tristate only
// while its state is grayed, so the user cannot choose grayed again once it is cleared.
void TEditBookForm::showFields()
{
    m_showing = true;
    for (const Field &f : m_fields)
        setFieldText(f, m_editor.text(f.column));
    QCheckBox *flags[] = {ui->chkFlag1, ui->chkFlag2, ui->chkFlag3, ui->chkFlag4};
    for (int n = 1; n <= 4; ++n) {
        const TBookEditor::FlagState state = m_editor.flag(n);
        flags[n - 1]->setTristate(state == TBookEditor::FlagState::Grayed);
        flags[n - 1]->setCheckState(state == TBookEditor::FlagState::Grayed    ? Qt::PartiallyChecked
                                    : state == TBookEditor::FlagState::Checked ? Qt::Checked
                                                                               : Qt::Unchecked);
    }
    m_authors->show();
    m_pictures->fill(m_editor.pictures, m_editor.configuration().bookPictureFolder());
    m_links->fill(m_editor.links);
    m_keywords->SetText(m_editor.text(BookColumn::Keywords));
    m_showing = false;
    ui->btnPrevious->setEnabled(m_editor.canGo(-1));
    ui->btnNext->setEnabled(m_editor.canGo(1));
    updateMarks();
}

// Flag check states map back to the editor's three flag states, and the authors' fields are read
// through TEditBookAuthors.
void TEditBookForm::readFields()
{
    for (const Field &f : m_fields)
        m_editor.setText(f.column, fieldText(f));
    QCheckBox *flags[] = {ui->chkFlag1, ui->chkFlag2, ui->chkFlag3, ui->chkFlag4};
    for (int n = 1; n <= 4; ++n) {
        const Qt::CheckState state = flags[n - 1]->checkState();
        m_editor.setFlag(n, state == Qt::PartiallyChecked ? TBookEditor::FlagState::Grayed
                            : state == Qt::Checked        ? TBookEditor::FlagState::Checked
                                                          : TBookEditor::FlagState::Unchecked);
    }
    m_authors->read();
    // A frame showing several books' differing lists leaves them alone.
    if (!m_pictures->Multiple())
        m_editor.pictures = m_pictures->Pictures();
    if (!m_links->Multiple())
        m_editor.links = m_links->Links();
    m_editor.setText(BookColumn::Keywords, m_keywords->Text());
}

// Runs on each widget change, but is skipped while showFields writes the widgets.
void TEditBookForm::updateMarks()
{
    if (m_showing)
        return;
    const bool multi = m_editor.multiEdit();
    const QColor window = palette().color(QPalette::Base);
    const bool list = m_editor.configuration().RatingType == 0;
    QString storage;
    for (const Field &f : m_fields) {
        const QString text = fieldText(f);
        bool marked = multi && isMultipleValues(text);
        // The rating uses the plain rule only in a multi-edit with rating type 0. Otherwise it is
        // marked only when its box is editable. Outside a multi-edit, marked is always false.
        if (f.column == BookColumn::Rating && !(multi && list))
            marked = multi && isMultipleValues(text) && ui->cbxRating->isEditable();
        QColor color = marked ? multipleValuesColor() : window;
        // A code that TBookFieldRules finds wrong gets the bad-code colour, whatever the
        // multiple-values mark says.
        if (f.column == BookColumn::Code && TBookFieldRules::codeLooksWrong(m_editor.configuration(), text))
            color = badCodeColor();
        setBase(f.widget, color);
        if (storage.isEmpty())
            storage = TBookFieldRules::storageNote(text);
    }
    const QString authorNote = m_authors->updateMarks(window);
    // A field's storage note comes before the authors' note.
    if (storage.isEmpty())
        storage = authorNote;
    ui->lblStorage->setText(storage);
    ui->lblStorage->setVisible(!storage.isEmpty());

    QString duplicate;
    // The warning needs a built index and is not given when modifying. The first author is taken
    // from the list's first entry or from the single boxes' current texts, since the widgets are
    // not yet read into the editor.
    if (m_duplicates && m_duplicates->isBuilt() && m_editor.mode() != TBookEditor::Mode::Modify) {
        const TEditorAuthors &authors = m_editor.authors();
        TAuthorEntry first = authors.severalAuthors()
                                 ? (authors.count() > 0 ? authors.entry(0) : TAuthorEntry())
                                 : TAuthorEntry{ui->cbxLastName->currentText(), ui->cbxFirstName->currentText(),
                                                ui->cbxNickName->currentText(), QString()};
        duplicate = m_duplicates->warning(ui->edtCode->text(), ui->edtTitle->text(), first.lastName, first.firstName,
                                          first.nickName);
    }
    ui->lblDuplicate->setText(duplicate);
    ui->lblDuplicate->setVisible(!duplicate.isEmpty());
}

// Store keeps the stored books and accepts, Close rejects the dialog, and StayOpen leaves it open
// with the fields already in the editor.
void TEditBookForm::ok()
{
    readFields();
    switch (m_editor.checkOnOk()) {
    case TBookEditor::OkOutcome::Store:
        m_changed << m_editor.store();
        accept();
        break;
    case TBookEditor::OkOutcome::Close:
        reject();
        break;
    case TBookEditor::OkOutcome::StayOpen:
        break;
    }
}

// The book is stored and the editor cleared. load then runs again for the new book, updating the
// duplicate index and restoring the plain OK button.
void TEditBookForm::okAgain()
{
    if (m_editor.refuseIfDatabaseClosed()) {
        reject();
        return;
    }
    readFields();
    m_changed << m_editor.storeAndClear();
    showOkAgain(false);
    load();
}

// The book being left is recorded before moving and added to m_changed at most once; when go()
// fails, the form stays on the same book. editBooks selects the last book added here.
void TEditBookForm::go(int delta)
{
    if (m_editor.refuseIfDatabaseClosed()) {
        reject();
        return;
    }
    readFields();
    TBook *left = m_editor.currentBook();
    if (!m_editor.go(delta))
        return;
    if (!m_changed.contains(left))
        m_changed << left;
    showFields();
}

// Outside add mode, the plain OK button always stays.
void TEditBookForm::showOkAgain(bool shown)
{
    const bool adding = m_editor.mode() == TBookEditor::Mode::Add;
    ui->btnOkAgain->setVisible(shown && adding);
    ui->btnOk->setVisible(!(shown && adding));
}

// Does nothing without price codes or when ProposedCost returns no value. A proposed price is cut
// to the cost field's maximum length.
void TEditBookForm::proposePrice()
{
    if (!m_editor.priceCodes)
        return;
    const std::optional<QString> price = m_editor.priceCodes->ProposedCost(
        ui->cbxPublisher->currentText(), ui->cbxCollection->currentText(), ui->cbxSize->currentText(),
        ui->edtCost->text());
    if (price)
        ui->edtCost->setText(price->left(ui->edtCost->maxLength()));
}

// Leaving one of the four drop-downs, or its line edit, proposes a price. Pressing Shift in this
// window shows OK-again, and releasing any key hides it. The event is always passed on to
// QDialog::eventFilter, so nothing is consumed here.
bool TEditBookForm::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusOut && isVisible()) {
        for (QComboBox *box : {ui->cbxCollection, ui->cbxSize, ui->cbxPublisher, ui->cbxFormat}) {
            if (watched == box || (box->lineEdit() && watched == box->lineEdit())) {
                proposePrice();
                break;
            }
        }
    }
    if ((event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) && isVisible()) {
        auto *widget = qobject_cast<QWidget *>(watched);
        if (widget && widget->window() == this) {
            auto *key = static_cast<QKeyEvent *>(event);
            if (event->type() == QEvent::KeyPress && key->key() == Qt::Key_Shift)
                showOkAgain(true);
            else if (event->type() == QEvent::KeyRelease)
                showOkAgain(false);
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Returns what TModalRunner::exec returns for this dialog.
int TEditBookForm::run()
{
    return TModalRunner::exec(*this);
}

void TEditBookForm::chooseStyle()
{
    // The confirmation is asked only in a multi-edit whose books' styles differ. After an accepted
    // edit, styleDiffers is cleared, so the question is not asked again.
    if (m_editor.multiEdit() && m_editor.styleDiffers &&
        !m_editor.collections().interaction().confirm(
            tr("La modification des couleurs s'appliquera à l'ensemble des livres sélectionnés. Voulez-vous "
               "continuer ?")))
        return;
    // The colours of the list the books come from.
    const TConfiguration &config = m_editor.configuration();
    const auto [left, right] = TMediaSupport::viewColours(config, m_editor.source());
    if (TDisplayStyleForm::edit(m_editor.style, QString(), config.AfficherDegrade, false, left, right, this))
        m_editor.styleDiffers = false;
}
