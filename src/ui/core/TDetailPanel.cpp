/*
 * Builds a read-only form of one record kind's fields once, then refills it from whichever grid
 * row is current. The constructor lays out one QFormLayout per tab page (two for books, one
 * otherwise). addField then creates an editor widget per column, sometimes paired with a jump
 * button, and keeps it in m_fields. showRecord is the only refresh path: refreshLabels takes
 * captions and row visibility from the grid's columns, refreshButtons enables the jump buttons
 * from the record's links, and a loop over the shapes writes the values. All the media frames
 * share one TMediaServices built from the configuration.
 */
#include "TDetailPanel.h"

#include "core/TCodes.h"
#include "core/TConfiguration.h"
#include "core/TNames.h"
#include "core/TRatings.h"
#include "data/TAuthor.h"
#include "data/TBook.h"
#include "data/TBorrower.h"
#include "data/TLoan.h"
#include "grid/TGrid.h"
#include "grid/TGridColumn.h"
#include "grid/TGridRow.h"
#include "ui/media/TKeywordsFrame.h"
#include "ui/media/TLinkFrame.h"
#include "ui/media/TMediaServices.h"
#include "ui/media/TPictureFrame.h"

#include <QCoreApplication>
#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QTextDocument>
#include <QToolButton>
#include <QVBoxLayout>

TDetailPanel::TDetailPanel(const TGrid &grid, const TConfiguration &configuration, Kind kind, QWidget *parent)
    : QWidget(parent)
    , m_grid(grid)
    , m_configuration(configuration)
    , m_kind(kind)
    , m_media(std::make_unique<TMediaServices>(configuration))
{
    // m_media is passed by reference to every links, keywords and picture frame the panel builds,
    // so this one setting covers all of them; it is set before addField creates any frame.
    m_media->viewCode = kind == Kind::Author ? 1 : 0;
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_pages = new QTabWidget(this);
    m_pages->setDocumentMode(true);
    layout->addWidget(m_pages);
    // Only books get a second page. Every other kind builds a single tab and hides its bar, so
    // m_forms then holds one form.
    const bool twoPages = kind == Kind::Book;
    for (const QString &title : twoPages ? QStringList{QCoreApplication::translate("TDetailPanel", "Général"), QCoreApplication::translate("TDetailPanel", "Détails")}
                                         : QStringList{QCoreApplication::translate("TDetailPanel", "Général")}) {
        auto *scroll = new QScrollArea(m_pages);
        scroll->setWidgetResizable(true);
        scroll->setFrameShape(QFrame::NoFrame);
        auto *content = new QWidget(scroll);
        auto *column = new QVBoxLayout(content);
        auto *form = new QFormLayout;
        column->addLayout(form);
        column->addStretch(1); // the fields stay together at the top
        form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
        scroll->setWidget(content);
        m_pages->addTab(scroll, title);
        m_forms << form;
    }
    if (!twoPages)
        m_pages->tabBar()->hide();

    // The fields in the order of the record's editor.
    switch (kind) {
    case Kind::Book: {
        using C = BookColumn;
        // A button is created before its field so addField can put both in the same row; it starts
        // out parented to the panel and is moved into that row there.
        m_showAuthor = addButton(tr("Voir l'auteur dans la base des auteurs"));
        addField(toIndex(C::AuthorsText), Shape::Line, 0, m_showAuthor);
        for (C c : {C::Title, C::OriginalTitle, C::Format, C::Collection})
            addField(toIndex(c), Shape::Line);
        addField(toIndex(C::Rating), Shape::Rating);
        for (C c : {C::Category, C::Code, C::Number, C::Size, C::PublishedYear, C::Publisher, C::PublishedPlace,
                    C::Cycle, C::Volume, C::PagesNb, C::AcquisitionDate, C::CostWithCurrency, C::QuoteWithCurrency,
                    C::Location})
            addField(toIndex(c), Shape::Line);
        for (C c : {C::Flag1, C::Flag2, C::Flag3, C::Flag4})
            addField(toIndex(c), Shape::Flag);
        m_showLoan = addButton(tr("Voir le prêt en cours de ce livre"));
        addField(toIndex(C::ReservationName), Shape::Line, 0, m_showLoan);
        for (C c : {C::Comments, C::Summary})
            addField(toIndex(c), Shape::Memo, 1);
        for (C c : {C::Dimensions, C::Weight})
            addField(toIndex(c), Shape::Line, 1);
        addField(toIndex(C::Link), Shape::Links, 1);
        addField(toIndex(C::Keywords), Shape::Keywords, 1);
        addField(toIndex(C::Picture), Shape::Pictures, 0);
        break;
    }
    case Kind::Author: {
        using C = AuthorColumn;
        for (C c : {C::FullName, C::LastName, C::FirstName, C::NickName, C::BirthDate, C::BirthPlace, C::DeathDate,
                    C::DeathPlace, C::Nationality, C::Period})
            addField(toIndex(c), Shape::Line);
        addField(toIndex(C::Comments), Shape::Memo);
        addField(toIndex(C::Link), Shape::Links);
        addField(toIndex(C::Picture), Shape::Pictures);
        break;
    }
    case Kind::Loan: {
        using C = LoanColumn;
        m_showAuthor = addButton(tr("Voir l'auteur dans la base des auteurs"));
        m_showBook = addButton(tr("Voir le livre dans la base des livres"));
        m_showBorrower = addButton(tr("Voir l'emprunteur dans la base des emprunteurs"));
        addField(toIndex(C::AuthorName), Shape::Line, 0, m_showAuthor);
        addField(toIndex(C::BookTitle), Shape::Line, 0, m_showBook);
        addField(toIndex(C::BorrowerName), Shape::Line, 0, m_showBorrower);
        for (C c : {C::LoanDate, C::DueDate, C::ReturnedDate, C::LastReminder})
            addField(toIndex(c), Shape::Line);
        addField(toIndex(C::Comments), Shape::Memo);
        break;
    }
    case Kind::Borrower: {
        using C = BorrowerColumn;
        for (C c : {C::FullName, C::LastName, C::FirstName})
            addField(toIndex(c), Shape::Line);
        addField(toIndex(C::Address), Shape::Memo);
        for (C c : {C::PostalCode, C::City, C::Phone, C::Email, C::Code})
            addField(toIndex(c), Shape::Line);
        addField(toIndex(C::Comments), Shape::Memo);
        break;
    }
    }
    // Only the buttons this kind created are non-null, so each name and connection below applies
    // just to those: books get author and loan, loans get author, book and borrower, and authors
    // and borrowers get none.
    const std::pair<QToolButton *, const char *> names[] = {{m_showAuthor, "btnShowAuthor"},
                                                            {m_showBook, "btnShowBook"},
                                                            {m_showBorrower, "btnShowBorrower"},
                                                            {m_showLoan, "btnShowLoan"}};
    for (const auto &[button, name] : names) {
        if (button)
            button->setObjectName(QLatin1String(name));
    }
    if (m_showAuthor)
        connect(m_showAuthor, &QToolButton::clicked, this, &TDetailPanel::showAuthorRequested);
    if (m_showBook)
        connect(m_showBook, &QToolButton::clicked, this, &TDetailPanel::showBookRequested);
    if (m_showBorrower)
        connect(m_showBorrower, &QToolButton::clicked, this, &TDetailPanel::showBorrowerRequested);
    if (m_showLoan)
        connect(m_showLoan, &QToolButton::clicked, this, &TDetailPanel::showLoanRequested);
    setMinimumWidth(330);
    // Filling with no record sets the captions and visibilities for the first time, leaves every
    // value empty, disables the jump buttons and hides the picture row.
    showRecord(nullptr);
}

TDetailPanel::~TDetailPanel() = default;

QToolButton *TDetailPanel::addButton(const QString &tip)
{
    auto *button = new QToolButton(this);
    button->setArrowType(Qt::RightArrow);
    button->setToolTip(tip);
    button->setAutoRaise(true);
    return button;
}

void TDetailPanel::addField(int index, Shape shape, int page, QToolButton *button)
{
    // A page past the last form falls back to the first one, so page 1 on a one-page panel lands
    // in the single "Général" form.
    QFormLayout *form = m_forms.value(page, m_forms.first());
    QWidget *parent = form->parentWidget();
    Field field{index, shape, page};
    const QString name = QStringLiteral("fld") + QString::number(index);
    switch (shape) {
    case Shape::Flag: {
        // Shows the flag only: a click puts it back to the record's value.
        auto *box = new QCheckBox(parent);
        // A click toggles the box, and flagClicked then puts back the value that showRecord stored
        // in its recordValue property, so the user cannot change a flag here.
        connect(box, &QCheckBox::clicked, this, [this, box] { flagClicked(box); });
        field.editor = box;
        break;
    }
    case Shape::Memo: {
        auto *text = new QPlainTextEdit(parent);
        text->setReadOnly(true);
        text->setMaximumHeight(90);
        field.editor = text;
        break;
    }
    case Shape::Links: {
        auto *frame = new TLinkFrame(*m_media, parent);
        frame->setLabelVisible(false);
        field.editor = frame;
        break;
    }
    case Shape::Keywords: {
        auto *frame = new TKeywordsFrame(*m_media, parent);
        frame->setLabelVisible(false);
        field.editor = frame;
        break;
    }
    case Shape::Pictures: {
        auto *frame = new TPictureFrame(*m_media, parent);
        frame->setLabelVisible(false);
        frame->setMinimumHeight(160);
        field.editor = frame;
        break;
    }
    // A rating is also a read-only line; only showRecord treats it differently, writing the
    // converted text and keeping the raw value as the tooltip.
    case Shape::Line:
    case Shape::Rating: {
        auto *line = new QLineEdit(parent);
        line->setReadOnly(true);
        field.editor = line;
        break;
    }
    }
    // The object name carries the column index, so column 12 gives "fld12".
    field.editor->setObjectName(name);
    QWidget *shown = field.editor;
    // With a button, the editor and the button share a fixed-height row widget, and that row goes
    // into the form instead of the editor; refreshLabels must then hide field.row to hide both.
    if (button) {
        field.row = new QWidget(parent);
        field.row->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        auto *row = new QHBoxLayout(field.row);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(2);
        field.editor->setParent(field.row);
        row->addWidget(field.editor, 1);
        button->setParent(field.row);
        row->addWidget(button);
        shown = field.row;
    }
    // A flag spans the whole form row with no label, because its caption is the check box's own
    // text. field.label therefore stays null for flags, and refreshLabels sets the box text
    // instead.
    if (shape == Shape::Flag) {
        form->addRow(shown);
    } else {
        field.label = new QLabel(parent);
        form->addRow(field.label, shown);
    }
    m_fields << field;
}

bool TDetailPanel::codeLooksInvalid(const QString &code, bool checkOn)
{
    // Nothing is marked when the check is off, when the code is empty, or when it equals
    // TMultipleValues.
    if (!checkOn || code.isEmpty() || code == TMultipleValues)
        return false;
    QString ean = code;
    // A code is marked only when it passes neither the ISBN check nor the EAN check.
    return !isIsbnValid(code) && !isEanValid(ean);
}

QColor TDetailPanel::invalidCodeColour()
{
    // 8421631 = 0x807FFF, stored blue-green-red.
    constexpr int value = 8421631;
    // The bytes are read lowest first: red 255 (0xFF), green 127 (0x7F), blue 128 (0x80).
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

QString TDetailPanel::ratingText(const QString &value, int ratingType, bool stars)
{
    // Empty and TMultipleValues both give empty text, and a non-zero rating type shows the stored
    // value unchanged.
    if (value.isEmpty() || value == TMultipleValues)
        return QString();
    if (ratingType != 0)
        return value;
    // Stored in French, shown in the interface language; read in either.
    const int rank = ratingWordIndex(value);
    // Without stars, a recognised word is translated, so index 2 gives the third entry of
    // ratingWords(); an unrecognised value (index -1) is shown as stored.
    if (!stars)
        return rank >= 0 ? ratingWords().at(rank) : value;
    // Ranks 0 to 4 give 5 down to 1 stars, so rank 1 gives four. Rank 5 gives a cross, and -1 or
    // any rank above 5 gives a question mark.
    if (rank >= 0 && rank < 5)
        return QString(5 - rank, QChar(0x2605)); // ★
    if (rank == 5)
        return QString(QChar(0x2717)); // ✗
    return QStringLiteral("?");
}

void TDetailPanel::refreshLabels(const TGridRow *record)
{
    // The labels follow the grid's columns: the flag and custom-field labels
    // belong to the database, and a flag without a label is not shown. The
    // picture's row shows only when there is a picture: each row is shown or
    // hidden once, since every change lays the window out again.
    for (Field &field : m_fields) {
        // The grid's data index is one above the field's column index, so field 3 reads the grid
        // column whose data index is 4.
        const TGridColumn *column = m_grid.ColumnByDataIndex(field.index + 1);
        // A field shows only when its column exists, is available and has a name; this is how a
        // flag without a label disappears.
        const bool shown = column && column->Available && !column->Name.isEmpty();
        QFormLayout *form = m_forms.value(field.page, m_forms.first());
        // Rows with a jump button are hidden through their row widget, so the button goes with the
        // field. The picture row also needs a record that has at least one picture.
        form->setRowVisible(field.row ? field.row : field.editor,
                            shown && (field.shape != Shape::Pictures || hasPictures(record)));
        if (!shown)
            continue;
        // "Prix + Monnaie" and the like read as their first word in a form.
        QString text = column->Name;
        const qsizetype plus = text.indexOf(QLatin1String(" + "));
        // Requiring plus > 0 keeps a name that starts with " + " whole instead of cutting it to
        // nothing; "Prix + Monnaie" becomes "Prix".
        if (plus > 0)
            text.truncate(plus);
        // The picture caption is fixed, whatever the column is called.
        if (field.shape == Shape::Pictures)
            text = tr("Image");
        if (field.shape == Shape::Flag)
            static_cast<QCheckBox *>(field.editor)->setText(text);
        else
            field.label->setText(text);
    }
}

void TDetailPanel::refreshButtons(const TGridRow *record)
{
    const TConfiguration &c = m_configuration;
    // The author button appears only in author mode and is enabled whenever a record is shown.
    if (m_showAuthor) {
        m_showAuthor->setVisible(c.ModeAuteur);
        m_showAuthor->setEnabled(record != nullptr);
    }
    // Only loan panels create the book and borrower buttons, so the record here is a TLoan. Each
    // button is enabled only when the loan points to a book or a borrower.
    if (m_showBook)
        m_showBook->setEnabled(record && static_cast<const TLoan *>(record)->Book);
    if (m_showBorrower) {
        m_showBorrower->setVisible(c.ModeEmprunteur);
        m_showBorrower->setEnabled(record && static_cast<const TLoan *>(record)->Borrower());
    }
    if (m_showLoan) {
        // The open loan of the book (a search result stands for its book).
        const auto *book = static_cast<const TBook *>(record);
        // A book with an Original is replaced by that Original before its current loan is looked
        // up.
        if (book && book->Original)
            book = book->Original;
        // The loan button is hidden outside loan mode and enabled only while the book has a
        // current loan.
        m_showLoan->setVisible(c.ModePret);
        m_showLoan->setEnabled(book && book->currentLoan());
    }
}

void TDetailPanel::flagClicked(QCheckBox *box)
{
    // Undoes the click by returning the box to the value the last showRecord stored, so a flag
    // changes only when a new record is shown.
    box->setChecked(box->property("recordValue").toBool());
}

bool TDetailPanel::hasPictures(const TGridRow *record) const
{
    if (!record)
        return false;
    // Loans and borrowers have no pictures; only book and author panels create a picture field.
    if (m_kind == Kind::Book)
        return static_cast<const TBook *>(record)->Pictures.count() > 0;
    if (m_kind == Kind::Author)
        return static_cast<const TAuthor *>(record)->Pictures.count() > 0;
    return false;
}

QStringList TDetailPanel::mediaList(const TGridRow *record, Shape shape) const
{
    // No record, or a loan or borrower panel, gives an empty list.
    if (!record)
        return {};
    const bool links = shape == Shape::Links;
    if (m_kind == Kind::Book) {
        const auto *book = static_cast<const TBook *>(record);
        return links ? book->Links.toStringList() : book->Pictures.toStringList();
    }
    if (m_kind == Kind::Author) {
        const auto *author = static_cast<const TAuthor *>(record);
        return links ? author->Links.toStringList() : author->Pictures.toStringList();
    }
    return {};
}

void TDetailPanel::showRecord(const TGridRow *record)
{
    // Labels run first because they also decide row visibility, the picture row included, so the
    // frames filled below are already shown or hidden.
    refreshLabels(record);
    refreshButtons(record);
    for (Field &field : m_fields) {
        // With no record, every field gets an empty value, so flags end unchecked and lines are
        // cleared.
        const QString value = record ? record->Values.text(field.index) : QString();
        switch (field.shape) {
        case Shape::Flag: {
            auto *box = static_cast<QCheckBox *>(field.editor);
            // Only the exact text "1" checks the flag. The value is also kept on the box for
            // flagClicked.
            const bool on = value == QLatin1String("1");
            box->setProperty("recordValue", on);
            box->setChecked(on);
            break;
        }
        case Shape::Memo: {
            // An empty page stays as it is (emptying it again lays it out again).
            auto *text = static_cast<QPlainTextEdit *>(field.editor);
            if (!value.isEmpty() || !text->document()->isEmpty())
                text->setPlainText(value);
            break;
        }
        case Shape::Links:
            // Links and pictures come from the record's own lists rather than from the grid text,
            // while keywords use the text value.
            static_cast<TLinkFrame *>(field.editor)->fill(mediaList(record, field.shape));
            break;
        case Shape::Keywords:
            static_cast<TKeywordsFrame *>(field.editor)->SetText(value);
            break;
        case Shape::Pictures:
            // Its row was shown or hidden with the labels.
            static_cast<TPictureFrame *>(field.editor)->fill(mediaList(record, field.shape),
                                                             m_kind == Kind::Author
                                                                 ? m_configuration.RepertImagesAuteur
                                                                 : m_configuration.bookPictureFolder());
            break;
        case Shape::Rating:
            // The line shows stars, a word or the raw value as ratingText decides, and the tooltip
            // always keeps the stored value.
            static_cast<QLineEdit *>(field.editor)
                ->setText(ratingText(value, m_configuration.RatingType, m_configuration.NoteEtoile));
            static_cast<QLineEdit *>(field.editor)->setToolTip(value);
            break;
        case Shape::Line: {
            auto *line = static_cast<QLineEdit *>(field.editor);
            // The fields followed by a unit (price, quote, dimensions, weight)
            // line up on the right when asked.
            const bool unit = m_kind == Kind::Book &&
                              (field.index == toIndex(BookColumn::CostWithCurrency) ||
                               field.index == toIndex(BookColumn::QuoteWithCurrency) ||
                               field.index == toIndex(BookColumn::Dimensions) ||
                               field.index == toIndex(BookColumn::Weight));
            // Right alignment applies only to the book's four unit fields and only when
            // AlignUnitFields is on; every other line is left-aligned.
            const Qt::Alignment alignment = unit && m_configuration.AlignUnitFields
                                                ? Qt::AlignRight | Qt::AlignVCenter
                                                : Qt::AlignLeft | Qt::AlignVCenter;
            // A field whose text and alignment stay is not painted again;
            // putting the cursor back at the start also clears a selection.
            if (line->alignment() != alignment)
                line->setAlignment(alignment);
            if (line->text() != value)
                line->setText(value);
            // This runs even when the text is unchanged, so a long value is always shown from its
            // start.
            line->setCursorPosition(0);
            // The book's code field gets the invalid colour when codeLooksInvalid reports it under
            // CheckIsbnCode; otherwise it gets the panel's Button colour in place of the usual
            // base colour.
            if (m_kind == Kind::Book && field.index == toIndex(BookColumn::Code)) {
                QPalette palette = line->palette();
                palette.setColor(QPalette::Base, codeLooksInvalid(value, m_configuration.CheckIsbnCode)
                                                     ? invalidCodeColour()
                                                     : this->palette().color(QPalette::Button));
                line->setPalette(palette);
            }
            break;
        }
        }
    }
}
