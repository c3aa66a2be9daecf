/*
 * Edits one or several new loans, or changes existing ones. lend() and edit() each prepare the
 * form (clear, setMode, then the values), run it modally and, once sure the database was not
 * closed meanwhile, pass values() to TLending. In single mode the book boxes narrow the catalogue:
 * choosing an author, title or cycle lists the matching books through showBooks, while a number, a
 * code or a cycle with a volume picks one book through selectBook. m_chosen and m_shown keep that
 * result for chosenBook(). m_filling, raised while the code writes the boxes itself, keeps those
 * writes from re-entering the handlers.
 */
#include "TEditLoanForm.h"

#include "TBorrowerBoxes.h"
#include "ui_TEditLoanForm.h"

#include "core/TClock.h"
#include "core/TConfiguration.h"
#include "core/TDates.h"
#include "core/TNames.h"
#include "core/TUserInteraction.h"
#include "data/TChoiceLists.h"
#include "data/TCollections.h"
#include "loans/TDueDate.h"
#include "ui/widgets/TGradientBackground.h"
#include "ui/widgets/TModalRunner.h"
#include "ui/drawing/TDisplayStyleForm.h"
#include "ui/grid/TColorResolver.h"

#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QIcon>
#include <QMouseEvent>
#include <QScopedValueRollback>

namespace {
// A date box gets a calendar button that puts the chosen day in it.
void addCalendar(QLineEdit *box)
{
    // The button sits at the end of the line edit; each click builds a new popup calendar.
    QAction *calendar =
        box->addAction(QIcon::fromTheme(QStringLiteral("x-office-calendar")), QLineEdit::TrailingPosition);
    calendar->setToolTip(QCoreApplication::translate("TEditLoanForm", "Calendrier"));
    QObject::connect(calendar, &QAction::triggered, box, [box] {
        auto *popup = new QCalendarWidget(box);
        popup->setWindowFlags(Qt::Popup);
        // Deleted when closed, whether by a clicked day or by a click outside the popup.
        popup->setAttribute(Qt::WA_DeleteOnClose);
        const QDate date = parseDate(box->text());
        // An empty or unreadable date opens the calendar on today.
        popup->setSelectedDate(date.isValid() ? date : appClock().today());
        QObject::connect(popup, &QCalendarWidget::clicked, box, [box, popup](QDate day) {
            box->setText(formatDate(day));
            popup->close();
        });
        // Just under the box, left edges aligned.
        popup->move(box->mapToGlobal(QPoint(0, box->height())));
        popup->show();
    });
}

QString bookLine(const QString &author, const QString &title)
{
    // "Herbert" and "Dune" give "Herbert - Dune"; an empty author leaves the title alone.
    return author.isEmpty() ? title : author + QStringLiteral(" - ") + title;
}

QList<TBook *> booksWhere(const TBookCollection &books, BookColumn column, const QString &text)
{
    QList<TBook *> found;
    // Empty text finds nothing, rather than every book whose column is empty; otherwise the match
    // is of the whole value, ignoring case, not a prefix.
    if (text.isEmpty())
        return found;
    for (int i = 0; i < books.count(); ++i) {
        if (books.at(i)->View(column).compare(text, Qt::CaseInsensitive) == 0)
            found << books.at(i);
    }
    return found;
}
} // namespace

TEditLoanForm::TEditLoanForm(TCollections &collections, QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::TEditLoanForm>())
    , m_c(collections)
    , m_lending(collections)
{
    ui->setupUi(this);
    TGradientBackground::apply(this, TGradientBackground::Surface::LoanDialog, collections.configuration());
    m_borrower = new TBorrowerBoxes(m_c, ui->zdsBorrowerLastName, ui->zdsBorrowerFirstName, ui->zdsBorrowerCode, this);
    // Each borrower completion can change which boxes show multiple values.
    connect(m_borrower, &TBorrowerBoxes::changed, this, &TEditLoanForm::updateHighlights);
    for (QLineEdit *date : {ui->zdsLoanDate, ui->zdsDueDate, ui->zdsReturnedDate}) {
        addCalendar(date);
        // A date edit can change both the delay shown and its own highlight.
        connect(date, &QLineEdit::textChanged, this, [this] {
            updateDelay();
            updateHighlights();
        });
    }
    // Lets eventFilter put today in an empty returned date on a double click.
    ui->zdsReturnedDate->installEventFilter(this);
    connect(ui->zdsComments, &QPlainTextEdit::textChanged, this, &TEditLoanForm::updateHighlights);
    // Author, title, cycle and volume react only to textActivated (a list choice or Enter), while
    // number and code look a book up on every edit.
    connect(ui->zdsBookAuthor, &QComboBox::textActivated, this, &TEditLoanForm::authorChosen);
    connect(ui->zdsBookTitle, &QComboBox::textActivated, this, &TEditLoanForm::titleChosen);
    connect(ui->zdsBookCycle, &QComboBox::textActivated, this, &TEditLoanForm::cycleChosen);
    connect(ui->zdsBookVolume, &QComboBox::textActivated, this, &TEditLoanForm::volumeChosen);
    connect(ui->zdsBookNumber, &QComboBox::editTextChanged, this, &TEditLoanForm::numberTyped);
    connect(ui->zdsBookCode, &QComboBox::editTextChanged, this, &TEditLoanForm::codeTyped);
    // Of the book boxes only author and title are highlighted, so only their edits need a new
    // highlight.
    for (QComboBox *box : {ui->zdsBookAuthor, ui->zdsBookTitle})
        connect(box, &QComboBox::editTextChanged, this, &TEditLoanForm::updateHighlights);
    connect(ui->btnDeploy, &QToolButton::clicked, this, [this] { setDeployed(true); });
    connect(ui->btnColorChoice, &QPushButton::clicked, this, &TEditLoanForm::chooseColours);
    connect(ui->btnOk, &QPushButton::clicked, this, &TEditLoanForm::accept);
}

TEditLoanForm::~TEditLoanForm() = default;

QColor TEditLoanForm::multipleValuesColor()
{
    return TColorResolver::toQColor(0xAAFFFF, QPalette());
}

void TEditLoanForm::clear()
{
    // clear() and setEditText fire editTextChanged; without the guard numberTyped and codeTyped
    // would look books up during the reset.
    const QScopedValueRollback filling(m_filling, true);
    for (QComboBox *box : {ui->zdsBookAuthor, ui->zdsBookTitle, ui->zdsBookNumber, ui->zdsBookCycle, ui->zdsBookVolume,
                           ui->zdsBookCode}) {
        box->clear();
        box->setEditText(QString());
    }
    ui->zdsBooks->clear();
    // setTexts emits changed, which redraws the highlights; fillLists then refills the borrower
    // lists from the current borrowers and loans.
    m_borrower->setTexts(QString(), QString(), QString());
    m_borrower->fillLists();
    for (QLineEdit *date : {ui->zdsLoanDate, ui->zdsDueDate, ui->zdsReturnedDate})
        date->clear();
    ui->zdsComments->clear();
    m_shown.clear();
    m_chosen = nullptr;
    m_loans.clear();
    // The style state is reset here, so prepareNew and prepareModify must set it after clear(),
    // never before.
    m_style = TDisplayStyle::plain();
    m_styleChosen = false;
    m_stylesDiffer = false;
}

void TEditLoanForm::setMode(TLoanEditMode mode)
{
    m_mode = mode;
    const bool multi = mode == TLoanEditMode::NewMulti || mode == TLoanEditMode::ModifyMulti;
    switch (mode) {
    case TLoanEditMode::NewSingle:
        setWindowTitle(tr("Ajout d'un nouveau prêt"));
        break;
    case TLoanEditMode::NewMulti:
        setWindowTitle(tr("Ajout de nouveaux prêts"));
        break;
    case TLoanEditMode::ModifySingle:
        setWindowTitle(tr("Modification du prêt"));
        break;
    case TLoanEditMode::ModifyMulti:
        setWindowTitle(tr("Modification des prêts"));
        break;
    }
    // In multi mode the book group, which edits one book, gives way to a plain list of the books
    // or loans concerned.
    ui->grpBook->setVisible(!multi);
    ui->grpBooks->setVisible(multi);
    // The configuration can open the full book rows only for a single book; multi mode always
    // folds them.
    setDeployed(m_c.configuration().DeployLoanWindow && !multi);
}

void TEditLoanForm::setDeployed(bool deployed)
{
    m_deployed = deployed;
    for (QWidget *field : {static_cast<QWidget *>(ui->zdsBookNumber), static_cast<QWidget *>(ui->zdsBookCycle),
                           static_cast<QWidget *>(ui->zdsBookVolume), static_cast<QWidget *>(ui->zdsBookCode)})
        ui->layBook->setRowVisible(field, deployed);
    ui->btnDeploy->setVisible(!deployed);
    // The fixed height follows the four rows shown or hidden, so the dialog keeps no empty space.
    setFixedHeight(deployed ? DeployedHeight : FoldedHeight);
}

void TEditLoanForm::fillBookLists()
{
    const std::vector<QStringList> lists =
        bookChoices(m_c.books(), {BookColumn::AuthorsText, BookColumn::Title, BookColumn::Number, BookColumn::Cycle,
                                  BookColumn::Volume, BookColumn::Code});
    // bookChoices returns one list per requested column in that order; the boxes are listed in the
    // same order, so index i pairs them.
    QComboBox *boxes[] = {ui->zdsBookAuthor, ui->zdsBookTitle,  ui->zdsBookNumber,
                          ui->zdsBookCycle,  ui->zdsBookVolume, ui->zdsBookCode};
    const QScopedValueRollback filling(m_filling, true);
    for (size_t i = 0; i < lists.size(); ++i) {
        const QString text = boxes[i]->currentText();
        boxes[i]->clear();
        boxes[i]->addItems(lists[i]);
        // No item selected, then the text back: the refill keeps what each box showed.
        boxes[i]->setCurrentIndex(-1);
        boxes[i]->setEditText(text);
    }
}

void TEditLoanForm::prepareNew(const QList<TBook *> &books)
{
    clear();
    // One book, or none, gives single mode.
    setMode(books.size() > 1 ? TLoanEditMode::NewMulti : TLoanEditMode::NewSingle);
    // Set after clear(), which resets the flag to false.
    m_styleChosen = true; // new loans take the editor's colour set
    if (books.size() > 1) {
        for (const TBook *book : books)
            ui->zdsBooks->addItem(bookLine(book->AuthorsText(), book->Title()));
    } else {
        fillBookLists();
        if (!books.isEmpty()) {
            // The lists first hold the whole catalogue; authorChosen narrows them to that author's
            // books, and selectBook then picks the given one, which need not be the first of its
            // author. m_chosen is null after clear(), so authorChosen does not return early.
            authorChosen(books.first()->AuthorsText());
            selectBook(books.first());
        }
    }
    updateDelay();
    updateHighlights();
}

void TEditLoanForm::prepareModify(const QList<TLoan *> &loans)
{
    clear();
    setMode(loans.size() > 1 ? TLoanEditMode::ModifyMulti : TLoanEditMode::ModifySingle);
    const std::unique_ptr<TLoan> merged = TLending::mergedLoan(loans);
    // With no merged loan the form stays cleared in the mode set above, and m_loans stays empty.
    if (!merged)
        return;
    m_loans = loans;
    if (loans.size() > 1) {
        for (const TLoan *loan : loans)
            ui->zdsBooks->addItem(bookLine(loan->AuthorName(), loan->BookTitle()));
    } else {
        fillBookLists();
        // Number and code look up a book on each edit; without the guard, writing them would run
        // selectBook and overwrite the author and title just taken from the merged loan.
        const QScopedValueRollback filling(m_filling, true);
        ui->zdsBookAuthor->setEditText(merged->AuthorName());
        ui->zdsBookTitle->setEditText(merged->BookTitle());
        // A loan without a book keeps the merged author and title but leaves the other book boxes
        // empty and nothing chosen.
        if (TBook *book = loans.first()->Book) {
            m_shown = {book};
            m_chosen = book;
            ui->zdsBookNumber->setEditText(book->Number());
            ui->zdsBookCycle->setEditText(book->Cycle());
            ui->zdsBookVolume->setEditText(book->Volume());
            ui->zdsBookCode->setEditText(book->Code());
        }
    }
    m_borrower->setTexts(merged->BorrowerLastName(), merged->BorrowerFirstName(), merged->BorrowerCode());
    ui->zdsLoanDate->setText(merged->LoanDate());
    ui->zdsDueDate->setText(merged->DueDate());
    ui->zdsReturnedDate->setText(merged->ReturnedDate());
    ui->zdsComments->setPlainText(merged->Comments());
    m_style = merged->Style;
    m_stylesDiffer = merged->StyleDiffers;
    // When the loans' colours differ, values() reports no colour chosen until chooseColours
    // succeeds.
    m_styleChosen = !m_stylesDiffer;
    updateDelay();
    updateHighlights();
}

QList<TLoan *> TEditLoanForm::lend(const QList<TBook *> &books)
{
    const QList<TBook *> lendable = TLending::lendableBooks(books);
    // Books given but none lendable: the dialog never opens. An empty list opens it with no book.
    if (!books.isEmpty() && lendable.isEmpty())
        return {};
    prepareNew(lendable);
    // Taken before the dialog runs, for databaseClosedSince to compare with afterwards.
    const quint64 generation = m_c.books().generation();
    if (TModalRunner::exec(*this) != QDialog::Accepted)
        return {};
    // The books and loans it was opened on are gone with their database.
    if (m_c.databaseClosedSince(generation)) {
        m_c.interaction().error(TCollections::databaseClosedMessage());
        return {};
    }
    // Multi mode lends every lendable book with one set of values; single mode lends the book
    // chosenBook resolves from the title box.
    if (m_mode == TLoanEditMode::NewMulti)
        return m_lending.LendBooks(lendable, values());
    return m_lending.LendBooks({chosenBook()}, values());
}

bool TEditLoanForm::edit(const QList<TLoan *> &loans)
{
    // Nothing to edit: the dialog is not opened.
    if (loans.isEmpty())
        return false;
    prepareModify(loans);
    const quint64 generation = m_c.books().generation();
    if (TModalRunner::exec(*this) != QDialog::Accepted)
        return false;
    if (m_c.databaseClosedSince(generation)) {
        m_c.interaction().error(TCollections::databaseClosedMessage());
        return false;
    }
    // Only single mode passes a book; multi mode passes nullptr.
    return m_lending.EditLoans(loans, values(), m_mode == TLoanEditMode::ModifySingle ? chosenBook() : nullptr);
}

TLoanValues TEditLoanForm::values() const
{
    TLoanValues v;
    v.authorName = ui->zdsBookAuthor->currentText().trimmed();
    v.bookTitle = ui->zdsBookTitle->currentText().trimmed();
    v.lastName = ui->zdsBorrowerLastName->currentText().trimmed();
    v.firstName = ui->zdsBorrowerFirstName->currentText().trimmed();
    v.code = ui->zdsBorrowerCode->currentText().trimmed();
    v.loanDate = ui->zdsLoanDate->text().trimmed();
    v.dueDate = ui->zdsDueDate->text().trimmed();
    v.returnedDate = ui->zdsReturnedDate->text().trimmed();
    // Comments are kept as typed, unlike the trimmed fields above.
    v.comments = ui->zdsComments->toPlainText();
    v.style = m_style;
    v.styleChosen = m_styleChosen;
    return v;
}

TBook *TEditLoanForm::chosenBook() const
{
    // Tried in order: the chosen book while its title still matches the box ignoring case, then
    // the first shown book with that title, then the first in the catalogue. With "Dune" chosen, a
    // box holding " dune " trims to "dune" and returns that book. An empty title gives nullptr.
    const QString title = ui->zdsBookTitle->currentText().trimmed();
    if (title.isEmpty())
        return nullptr;
    if (m_chosen && m_chosen->Title().compare(title, Qt::CaseInsensitive) == 0)
        return m_chosen;
    for (TBook *book : m_shown) {
        if (book->Title().compare(title, Qt::CaseInsensitive) == 0)
            return book;
    }
    const QList<TBook *> byTitle = booksWhere(m_c.books(), BookColumn::Title, title);
    return byTitle.isEmpty() ? nullptr : byTitle.first();
}

void TEditLoanForm::showBooks(const QList<TBook *> &books)
{
    // Kept for chosenBook, which looks here before the whole catalogue.
    m_shown = books;
    const struct
    {
        QComboBox *box;
        BookColumn column;
    } boxes[] = {{ui->zdsBookTitle, BookColumn::Title},
                 {ui->zdsBookNumber, BookColumn::Number},
                 {ui->zdsBookCycle, BookColumn::Cycle},
                 {ui->zdsBookVolume, BookColumn::Volume},
                 {ui->zdsBookCode, BookColumn::Code}};
    {
        const QScopedValueRollback filling(m_filling, true);
        for (const auto &b : boxes) {
            b.box->clear();
            QStringList values;
            for (const TBook *book : books) {
                const QString value = book->Text(b.column);
                // Distinct non-empty values in book order: cycles "A", "A" and "" give the single
                // item "A".
                if (!value.isEmpty() && !values.contains(value))
                    values << value;
            }
            b.box->addItems(values);
            b.box->setCurrentIndex(-1);
            // Left empty so selectBook below writes the first book's values.
            b.box->setEditText(QString());
        }
    }
    // No match clears these boxes but keeps the author text.
    selectBook(books.isEmpty() ? nullptr : books.first());
}

void TEditLoanForm::selectBook(TBook *book)
{
    const QScopedValueRollback filling(m_filling, true);
    m_chosen = book;
    // With no book, the author box keeps whatever was typed.
    ui->zdsBookAuthor->setEditText(book ? book->AuthorsText() : ui->zdsBookAuthor->currentText());
    ui->zdsBookTitle->setEditText(book ? book->Title() : QString());
    ui->zdsBookNumber->setEditText(book ? book->Number() : QString());
    ui->zdsBookCycle->setEditText(book ? book->Cycle() : QString());
    ui->zdsBookVolume->setEditText(book ? book->Volume() : QString());
    ui->zdsBookCode->setEditText(book ? book->Code() : QString());
}

void TEditLoanForm::authorChosen(const QString &text)
{
    // Leaving a box also "chooses" its text again: the book already shown
    // keeps its place when the text is its own.
    if (m_filling || (m_chosen && m_chosen->AuthorsText().compare(text, Qt::CaseInsensitive) == 0))
        return;
    // showBooks selects the first match and writes its author text into the box.
    showBooks(booksWhere(m_c.books(), BookColumn::AuthorsText, text));
    // The chosen text is put back, so the box shows what was chosen rather than the book's own
    // casing, and keeps it when nothing matches.
    ui->zdsBookAuthor->setEditText(text);
    updateHighlights();
}

void TEditLoanForm::titleChosen(const QString &text)
{
    // Same rule as authorChosen: choosing the shown book's own title again keeps that book.
    if (!m_filling && !(m_chosen && m_chosen->Title().compare(text, Qt::CaseInsensitive) == 0))
        showBooks(booksWhere(m_c.books(), BookColumn::Title, text));
}

void TEditLoanForm::cycleChosen(const QString &text)
{
    if (!m_filling && !(m_chosen && m_chosen->Cycle().compare(text, Qt::CaseInsensitive) == 0))
        showBooks(booksWhere(m_c.books(), BookColumn::Cycle, text));
}

void TEditLoanForm::volumeChosen(const QString &text)
{
    if (m_filling)
        return;
    // The volume is looked up within the cycle now in the cycle box; when findByCycleAndVolume
    // finds no book the boxes stay as they are.
    if (TBook *book = m_c.books().findByCycleAndVolume(ui->zdsBookCycle->currentText(), text))
        selectBook(book);
}

void TEditLoanForm::numberTyped(const QString &text)
{
    if (m_filling)
        return;
    // When findByNumber finds no book for the text as typed so far, the other boxes stay as they
    // are.
    if (TBook *book = m_c.books().findByNumber(text))
        selectBook(book);
}

void TEditLoanForm::codeTyped(const QString &text)
{
    if (m_filling)
        return;
    if (TBook *book = m_c.books().findByCode(text))
        selectBook(book);
}

bool TEditLoanForm::eventFilter(QObject *watched, QEvent *event)
{
    // Only an empty returned date is filled; the event is consumed so the line edit does not also
    // handle the double click.
    if (watched == ui->zdsReturnedDate && event->type() == QEvent::MouseButtonDblClick &&
        ui->zdsReturnedDate->text().isEmpty()) {
        ui->zdsReturnedDate->setText(formatDate(appClock().today()));
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TEditLoanForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Only empty boxes get defaults, so the dates prepareModify wrote stay.
    if (ui->zdsLoanDate->text().isEmpty())
        ui->zdsLoanDate->setText(formatDate(appClock().today()));
    // The due date is filled only when the loan date parses; ComputeDueDate is given the
    // configuration alone.
    if (ui->zdsDueDate->text().isEmpty() && parseDate(ui->zdsLoanDate->text()).isValid())
        ui->zdsDueDate->setText(ComputeDueDate(m_c.configuration()));
    // Multi mode hides the book boxes, so focus goes to the borrower.
    const bool multi = m_mode == TLoanEditMode::NewMulti || m_mode == TLoanEditMode::ModifyMulti;
    if (multi)
        ui->zdsBorrowerLastName->setFocus();
    else
        ui->zdsBookAuthor->setFocus();
    updateDelay();
    updateHighlights();
}

void TEditLoanForm::updateDelay()
{
    const QString returned = ui->zdsReturnedDate->text();
    // A returned loan shows no delay at all.
    const bool returnedValid = !returned.isEmpty() && parseDate(returned).isValid();
    const auto n = loanDayDifference(ui->zdsDueDate->text(), returned, appClock().today());
    // A difference of exactly 0 also hides the delay; no difference (dates that do not parse)
    // shows the label with an empty number.
    const bool hidden = returnedValid || (n && *n == 0);
    ui->lblDelay->setVisible(!hidden);
    ui->zdsDelay->setVisible(!hidden);
    if (hidden)
        return;
    if (!n) {
        ui->zdsDelay->clear();
        return;
    }
    // Shown as a positive count: -3 gives "Reste" 3 in the normal text colour, 5 gives "Retard" 5
    // in red.
    ui->zdsDelay->setText(QString::number(qAbs(*n)));
    ui->lblDelay->setText(*n < 0 ? tr("Reste") : tr("Retard"));
    QPalette palette = ui->lblDelay->palette();
    palette.setColor(QPalette::WindowText, *n < 0 ? QApplication::palette().color(QPalette::WindowText) : Qt::red);
    ui->lblDelay->setPalette(palette);
}

void TEditLoanForm::updateHighlights()
{
    const bool multi = m_mode == TLoanEditMode::NewMulti || m_mode == TLoanEditMode::ModifyMulti;
    auto paint = [multi](QWidget *box, const QString &text) {
        // Starting from the application palette each time removes an earlier highlight once the
        // text no longer shows multiple values.
        QPalette palette = QApplication::palette(box);
        // Single mode never highlights.
        if (multi && isMultipleValues(text))
            palette.setColor(QPalette::Base, multipleValuesColor());
        box->setPalette(palette);
    };
    for (QComboBox *box : {ui->zdsBookAuthor, ui->zdsBookTitle, ui->zdsBorrowerLastName, ui->zdsBorrowerFirstName,
                           ui->zdsBorrowerCode}) {
        paint(box, box->currentText());
        // An editable combo box's line edit gets the same palette as the box.
        if (box->lineEdit())
            paint(box->lineEdit(), box->currentText());
    }
    for (QLineEdit *date : {ui->zdsLoanDate, ui->zdsDueDate, ui->zdsReturnedDate})
        paint(date, date->text());
    paint(ui->zdsComments, ui->zdsComments->toPlainText());
}

void TEditLoanForm::chooseColours()
{
    // Confirmation is asked only when changing several loans whose colours differ and no colour
    // has been chosen yet; after one accepted choice it is not asked again.
    if (m_mode == TLoanEditMode::ModifyMulti && m_stylesDiffer && !m_styleChosen &&
        !m_c.interaction().confirm(tr("La modification des couleurs s'appliquera à l'ensemble des livres "
                                      "sélectionnés. Voulez-vous continuer ?")))
        return;
    const TConfiguration &config = m_c.configuration();
    // A cancelled colour dialog leaves the style and both flags unchanged.
    if (!TDisplayStyleForm::edit(m_style, QString(), config.AfficherDegrade, false, config.LoanColor,
                                 config.LoanColorTo, this))
        return;
    m_styleChosen = true;
    // The chosen style now goes to every loan, so their colours no longer differ.
    m_stylesDiffer = false;
}

QWidget *TEditLoanForm::fieldWidget(TLoanField field) const
{
    // Maps the field of a failed check to its box, for accept() to focus.
    switch (field) {
    case TLoanField::BookTitle:
        return ui->zdsBookTitle;
    case TLoanField::LastName:
        return ui->zdsBorrowerLastName;
    case TLoanField::LoanDate:
        return ui->zdsLoanDate;
    case TLoanField::DueDate:
        return ui->zdsDueDate;
    case TLoanField::ReturnedDate:
        return ui->zdsReturnedDate;
    }
    return nullptr;
}

void TEditLoanForm::accept()
{
    const TLoanValues v = values();
    std::optional<TLoanCheckFailure> failure = checkLoanValues(m_c, v, m_mode);
    if (!failure)
        failure = checkOneOpenLoan(m_c, v, m_mode, chosenBook(), m_loans);
    // Warnings and errors alike keep the dialog open, with focus on the field at fault.
    if (failure) {
        if (failure->warning)
            m_c.interaction().warning(failure->message);
        else
            m_c.interaction().error(failure->message);
        fieldWidget(failure->field)->setFocus();
        return;
    }
    QDialog::accept();
}
