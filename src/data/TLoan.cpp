/*
 * Implements a loan record whose column values live in Values. The setters cut text to each
 * column's length, keep the derived BorrowerName in step with the two name columns, and recompute
 * the state colour when a due or return date changes. The open and overdue state is cached against
 * the revision of Values, so the many colour queries reread the dates only after a change.
 * Copying, intersecting and restoring serve working copies of one or several loans. CheckDates
 * repairs loaded dates and links old loans to their book, and the reminder methods decide when an
 * e-mail is due.
 */
#include "TLoan.h"

#include "core/TClock.h"
#include "core/TConfiguration.h"
#include "core/TDates.h"
#include "core/TNames.h"
#include "data/TBook.h"
#include "data/TBookFinder.h"
#include "data/TBorrower.h"
#include "data/TRecordId.h"

#include <QCoreApplication>

// One entry per LoanColumn, in enum order. Each gives the key, the translatable heading, the kind,
// the maximum length (0: no limit) and whether SetText may write the column. BorrowerName and
// LastReminder are not settable because they are derived.
const TRecordColumnInfo LoanColumns[LoanColumnCount] = {
    {"AuthorName", QT_TRANSLATE_NOOP("TLoan", "Auteur"), ckText, 255, true},
    {"BookTitle", QT_TRANSLATE_NOOP("TLoan", "Titre"), ckText, 255, true},
    {"BorrowerName", QT_TRANSLATE_NOOP("TLoan", "Emprunteur"), ckText, 0, false},
    {"BorrowerLastName", QT_TRANSLATE_NOOP("TLoan", "Nom de l'emprunteur"), ckText, 50, true},
    {"BorrowerFirstName", QT_TRANSLATE_NOOP("TLoan", "Prénom de l'emprunteur"), ckText, 50, true},
    {"LoanDate", QT_TRANSLATE_NOOP("TLoan", "Date de prêt"), ckDate, 10, true},
    {"DueDate", QT_TRANSLATE_NOOP("TLoan", "Date due"), ckDate, 10, true},
    {"ReturnedDate", QT_TRANSLATE_NOOP("TLoan", "Date de retour"), ckDate, 10, true},
    {"Comments", QT_TRANSLATE_NOOP("TLoan", "Commentaire"), ckText, 0, true},
    {"BorrowerCode", QT_TRANSLATE_NOOP("TLoan", "Code de l'emprunteur"), ckText, 50, true},
    {"LastReminder", QT_TRANSLATE_NOOP("TLoan", "Dernière relance"), ckDate, 0, false},
};

namespace {

// The context matches that of the QT_TRANSLATE_NOOP headings, so heading() finds their
// translations.
QString tr(const char *text)
{
    return QCoreApplication::translate("TLoan", text);
}

// Day number of a date text; an unreadable date counts as day 0.
qint64 dayOf(QStringView text)
{
    // An empty or garbled reminder date thus reads as far in the past in IsReminderDue.
    const QDate date = parseDate(text);
    return date.isValid() ? dayNumber(date) : 0;
}
} // namespace

TLoan::TLoan(const TConfiguration *config)
    : TRecord(config)
{}

TLoan::~TLoan() = default;


// The table holds the source text, and translation happens on each call, so the current language
// is used.
QString TLoan::heading(int column)
{
    return tr(columnInfo(column).heading);
}

// Columns that are not settable are ignored silently. Cutting works on a view of text, so a
// 300-character title is stored as its first 255 characters.
void TLoan::SetText(LoanColumn column, const QString &text)
{
    const TRecordColumnInfo &info = columnInfo(toIndex(column));
    if (!info.settable)
        return;
    QStringView value(text);
    if (info.maxLength > 0 && value.size() > info.maxLength)
        value.truncate(info.maxLength);
    Values.set(toIndex(column), value);
    switch (column) {
    case LoanColumn::BorrowerLastName:
    case LoanColumn::BorrowerFirstName:
        refreshBorrowerName();
        break;
    case LoanColumn::DueDate:
    case LoanColumn::ReturnedDate:
        UpdateAlertStyle();
        break;
    default:
        break;
    }
}

// Cuts like SetText does (50 characters per name) but stores directly. This way BorrowerName is
// rebuilt once rather than once per name.
void TLoan::SetBorrowerNames(const QString &lastName, const QString &firstName)
{
    for (const auto &[column, text] : {std::pair{LoanColumn::BorrowerLastName, &lastName},
                                       std::pair{LoanColumn::BorrowerFirstName, &firstName}}) {
        QStringView value(*text);
        const int maxLength = columnInfo(toIndex(column)).maxLength;
        if (maxLength > 0 && value.size() > maxLength)
            value.truncate(maxLength);
        Values.set(toIndex(column), value);
    }
    refreshBorrowerName();
}

void TLoan::refreshBorrowerName()
{
    QString name;
    appendFormattedName(name, Config(), View(LoanColumn::BorrowerLastName), View(LoanColumn::BorrowerFirstName),
                        QStringView(), false);
    Values.set(toIndex(LoanColumn::BorrowerName), name);
}

void TLoan::RefreshDerived()
{
    refreshBorrowerName();
}

void TLoan::SetBookId(const QString &id)
{
    m_bookId = id.left(TRecordId::MaxLength);
}

bool TLoan::IsOpen() const
{
    dueDay(); // reads both when the values changed
    return m_open;
}

// m_dueKnown covers the first call, when m_dueRevision may already equal the current revision. Any
// stored change, not only to a date, triggers a reread.
qint64 TLoan::dueDay() const
{
    if (!m_dueKnown || m_dueRevision != Values.revision()) {
        const QStringView text = View(LoanColumn::DueDate);
        const QDate due = text.isEmpty() ? QDate() : parseDate(text);
        m_dueDay = text.isEmpty() ? 0 : due.isValid() ? due.toJulianDay() : -1;
        m_open = View(LoanColumn::ReturnedDate).isEmpty();
        m_dueRevision = Values.revision();
        m_dueKnown = true;
    }
    return m_dueDay;
}

// A readable due date before today is overdue, and one after today is not. On the due day itself,
// the loan becomes overdue just after local midnight. The now.date() > due test covers the date
// changing between the two clock reads.
bool TLoan::IsOverdue() const
{
    if (!IsOpen())
        return false;
    const qint64 day = dueDay();
    if (day == 0)
        return false;
    if (day < 0)
        return true; // day 0 is long past
    const QDate due = QDate::fromJulianDay(day);
    // After the start of the due day, told from the local date and time
    // (QDate::startOfDay() asks the C library for the time zone on every
    // call, which costs more than the rest of a loan's load).
    const QDate today = appClock().today();
    if (today != due)
        return today > due;
    const QDateTime now = appClock().now();
    return now.date() > due || (now.date() == due && now.time() > QTime(0, 0));
}

TBorrower *TLoan::Borrower() const
{
    return static_cast<TBorrower *>(LinkedRow);
}

void TLoan::SetBorrower(TBorrower *borrower)
{
    LinkedRow = borrower;
}

// Columns go through SetText, so lengths are cut and BorrowerName is rebuilt. Styles are copied
// last, so the source's AlertStyle replaces the one SetText just computed. Assigning a loan to
// itself does nothing.
void TLoan::AssignFrom(const TLoan &source)
{
    if (&source == this)
        return;
    Reminders.assign(source.Reminders);
    for (int c = 0; c < LoanColumnCount; ++c) {
        if (LoanColumns[c].settable)
            SetText(LoanColumn(c), source.Text(LoanColumn(c)));
    }
    m_bookId = source.m_bookId;
    Author = source.Author;
    Book = source.Book;
    LinkedRow = source.LinkedRow;
    Style = source.Style;
    AlertStyle = source.AlertStyle;
}

// Builds the working copy of several loans, one call per further loan. A column becomes
// TMultipleValues wherever the loans disagree, and so does the reminder list when its texts
// differ. Differing styles only set StyleDiffers.
void TLoan::IntersectWith(const TLoan &other)
{
    if (&other == this)
        return;
    if (Reminders.text() != other.Reminders.text())
        Reminders.assign(QStringList{TMultipleValues});
    for (LoanColumn c : {LoanColumn::AuthorName, LoanColumn::BookTitle, LoanColumn::BorrowerLastName,
                         LoanColumn::BorrowerFirstName, LoanColumn::BorrowerCode, LoanColumn::LoanDate,
                         LoanColumn::DueDate, LoanColumn::ReturnedDate, LoanColumn::Comments}) {
        if (View(c) != other.View(c))
            SetText(c, TMultipleValues);
    }
    if (Style != other.Style)
        StyleDiffers = true;
}

void TLoan::RestoreOriginal()
{
    if (Original)
        AssignFrom(*Original);
}

// Invalid dates take the configuration's text for an empty field. Linking runs only for a loan
// with no BookId and a finder. The found book's identifier is stored, and only an open loan marks
// the book lent.
void TLoan::CheckDates(bool linkToBook, TBookFinder *books)
{
    const QString empty = replaceEmptyField(Config(), QString());
    for (LoanColumn c : {LoanColumn::LoanDate, LoanColumn::DueDate, LoanColumn::ReturnedDate}) {
        if (!isDateText(View(c), false))
            SetText(c, empty);
    }
    if (!linkToBook || !m_bookId.isEmpty() || !books)
        return;
    TBook *book = books->byAuthorAndTitle(AuthorName(), BookTitle());
    if (!book)
        return;
    SetBookId(book->Id());
    Book = book;
    if (IsOpen()) {
        book->Lent = true;
        book->CurrentLoan = this;
    }
}

// The colour is reset first, so no old colour stays when the loan functions or colours are off. An
// open loan that is not overdue keeps no colour.
void TLoan::UpdateAlertStyle()
{
    AlertStyle.Color = TColors::None;
    const TConfiguration &config = Config();
    if (!config.ModePret || !config.Couleurs)
        return;
    if (!IsOpen())
        AlertStyle = config.OldLoan;
    else if (IsOverdue())
        AlertStyle = config.LoanOverdue;
}

// For example, one reminder gives the plain label, and three give "Relance #3".
QString TLoan::ReminderText() const
{
    if (Reminders.size() < 2)
        return tr("Dernière relance") + QStringLiteral(" = ") + LastReminder();
    return tr("Relance #%1 = %2").arg(Reminders.size()).arg(LastReminder());
}

// For a first reminder, the due day plus DelayBeforeReminder must lie before today. For example,
// with due day 100 and a delay of 7, a reminder is due from day 108. A further reminder needs
// MultipleReminder and the last reminder's day plus DelayMultipleReminder before today.
bool TLoan::IsReminderDue() const
{
    const TConfiguration &config = Config();
    if (!config.ReminderEmails || !config.ModeEmprunteur || !IsOverdue())
        return false;
    const qint64 today = dayNumber(appClock().today());
    if (dayOf(View(LoanColumn::DueDate)) + config.DelayBeforeReminder >= today)
        return false;
    if (Reminders.isEmpty())
        return true;
    return config.MultipleReminder && dayOf(LastReminder()) + config.DelayMultipleReminder < today;
}
