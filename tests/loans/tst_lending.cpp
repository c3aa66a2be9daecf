/*
 * Tests the lending rules of TLending and the loan checks against real collections, with no
 * window: due dates across week-ends and public holidays, lending one or several books and the
 * states and alert styles that follow, the loan limit, reservations and the questions they raise,
 * editing, returning and deleting loans, and the editor's validation messages. TCollectionsFixture
 * provides the configuration, collections and scripted interaction. init fixes the application
 * clock at noon and turns reservations on before the collections open; cleanup releases TLending
 * before closing the collections it was built on. m_ui is given the answers it must reply with
 * through expect, and records the messages and questions it receives.
 */
#include "core/TClock.h"
#include "core/TConfiguration.h"
#include "core/TDates.h"
#include "data/TCollections.h"
#include "loans/TDueDate.h"
#include "loans/TLending.h"
#include "loans/TLoanChecks.h"
#include "support/TCollectionsFixture.h"
#include "support/TScriptedInteraction.h"
#include "support/TTestText.h"

#include <QTemporaryDir>
#include <QTest>

using Answer = TUserInteraction::Answer;

namespace {
// Parses a day/month/year literal with the program's own date parser, so table rows turn into the
// same dates the code under test uses.
QDate d(const char *text)
{
    return parseDate(QString::fromLatin1(text));
}
} // namespace

// The rules of lending: due dates, states, the loan limit, reservations and
// the editor's checks, on collections without any window.
class TestLending : public QObject, protected TCollectionsFixture
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void easter_data();
    void easter();
    void dueDate_data();
    void dueDate();
    void dueDateWithoutOpenDay();
    void lendFromEditorAndStates();
    void dueDayIsOverdue();
    void lendBooksToFollowsTheLimit();
    void editorLimitCheck_data();
    void editorLimitCheck();
    void reservationWhenLending_data();
    void reservationWhenLending();
    void reservationFulfilledIgnoresCaseAndBlanks();
    void editSeveralLoans();
    void editOneLoanChangesBook();
    void returnLoans();
    void reserveAndCancel();
    void reservationExpiresAtLoad_data();
    void reservationExpiresAtLoad();
    void deleteAndClear();
    void editorChecks_data();
    void editorChecks();
    void dayDifference_data();
    void dayDifference();
    void oneOpenLoanPerBook_data();
    void oneOpenLoanPerBook();

private:
    TBook *addBook(const char *id, const char *last, const char *title);
    TLoan *addOpenLoan(TBook *book, const char *last, const char *first);
    TLoanValues valuesFor(const char *last, const char *first) const;

    // Shared by every test. init resets it, since several tests move it.
    TManualClock m_clock{QDateTime(QDate(2017, 10, 24), QTime(12, 0))};
    std::unique_ptr<TLending> m_lending;
};

void TestLending::init()
{
    m_clock.setNow(QDateTime(QDate(2017, 10, 24), QTime(12, 0)));
    setAppClock(&m_clock);
    // Reservations are switched on before the collections open, so every test lends under the
    // reservation rules unless it switches them off itself.
    openCollections([](TConfiguration &config) { config.Reservation = true; });
    m_lending = std::make_unique<TLending>(*m_c);
}

void TestLending::cleanup()
{
    // TLending was built on the collections, so it is released before they are closed.
    m_lending.reset();
    closeCollections();
    setAppClock(nullptr);
}

TBook *TestLending::addBook(const char *id, const char *last, const char *title)
{
    TBook *b = m_c->books().addNew();
    b->SetId(s(id));
    b->AppendAuthor(s(last), QString(), QString(), s("Auteur"));
    b->SetTitle(s(title));
    return b;
}

// Lends the book to the named borrower with today's loan date and the configured due date, copying
// the author and title from the book. It returns whatever LendBook returns.
TLoan *TestLending::addOpenLoan(TBook *book, const char *last, const char *first)
{
    TLoanValues v = valuesFor(last, first);
    v.authorName = book->AuthorsText();
    v.bookTitle = book->Title();
    return m_lending->LendBook(book, v);
}

// Fills editor values the way the dialog would for a new loan: both names, today's loan date and
// the due date from ComputeDueDate. Every other field stays empty.
TLoanValues TestLending::valuesFor(const char *last, const char *first) const
{
    TLoanValues v;
    v.lastName = s(last);
    v.firstName = s(first);
    v.loanDate = formatDate(m_clock.today());
    v.dueDate = ComputeDueDate(*m_config);
    return v;
}

void TestLending::easter_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<QDate>("sunday");
    QTest::newRow("2049") << 2049 << QDate(2049, 4, 18);
    QTest::newRow("2076") << 2076 << QDate(2076, 4, 19);
    QTest::newRow("2024 (March)") << 2024 << QDate(2024, 3, 31);
    // These two rows are the earliest and the latest days Easter Sunday can fall on.
    QTest::newRow("1818 (earliest)") << 1818 << QDate(1818, 3, 22);
    QTest::newRow("2038 (latest)") << 2038 << QDate(2038, 4, 25);
}

void TestLending::easter()
{
    QFETCH(int, year);
    QFETCH(QDate, sunday);
    QCOMPARE(easterSunday(year), sunday);
    // Easter Monday, Ascension (39 days after Easter) and Whit Monday (50 days after) are
    // holidays. Easter Sunday and Whit Sunday themselves are not.
    QVERIFY(!isPublicHoliday(sunday));
    QVERIFY(isPublicHoliday(sunday.addDays(1)));   // Easter Monday
    QVERIFY(isPublicHoliday(sunday.addDays(39)));  // Ascension
    QVERIFY(!isPublicHoliday(sunday.addDays(49))); // Whit Sunday
    QVERIFY(isPublicHoliday(sunday.addDays(50)));  // Whit Monday
}

void TestLending::dueDate_data()
{
    QTest::addColumn<QDate>("today");
    QTest::addColumn<int>("days");
    QTest::addColumn<bool>("weekEndOpen");
    QTest::addColumn<bool>("holidaysOpen");
    QTest::addColumn<QDate>("due");
    // Fourteen days on reaches 11 November, a holiday. With holidays closed the due day moves to
    // the next open day, which is the Sunday because week-ends are open in this row.
    QTest::newRow("11 November skipped") << d("28/10/2017") << 14 << true << false << d("12/11/2017");
    QTest::newRow("11 November open") << d("28/10/2017") << 14 << true << true << d("11/11/2017");
    // Four days after a Tuesday is a Saturday. With week-ends closed the due day moves to the
    // Monday.
    QTest::newRow("Saturday to Monday") << d("10/10/2017") << 4 << false << false << d("16/10/2017");
    // Fourteen days land on the Saturday before Easter. Sunday and Easter Monday are both closed,
    // so the loan is due on the Tuesday, or on the Monday when holidays are open.
    QTest::newRow("Saturday, Easter Monday") << d("03/04/2049") << 14 << false << false << d("20/04/2049");
    QTest::newRow("Saturday, Easter Monday open") << d("03/04/2049") << 14 << false << true << d("19/04/2049");
    QTest::newRow("Saturday, Whit Monday") << d("23/05/2076") << 14 << false << false << d("09/06/2076");
    // Fourteen days land on Ascension Thursday, so the loan is due on the Friday.
    QTest::newRow("Ascension") << d("13/05/2049") << 14 << false << false << d("28/05/2049");
    QTest::newRow("1 May, 8 May") << d("17/04/2017") << 14 << true << false << d("02/05/2017");
    // Fourteen days land on Christmas, a Friday. The closed week-end then pushes the due day to
    // the Monday.
    QTest::newRow("25 December, then week-end") << d("11/12/2020") << 14 << false << false << d("28/12/2020");
    // A duration of zero gives no due date at all, compared through formatDate of a null date.
    QTest::newRow("no duration") << d("28/10/2017") << 0 << true << false << QDate();
}

void TestLending::dueDate()
{
    QFETCH(QDate, today);
    QFETCH(int, days);
    QFETCH(bool, weekEndOpen);
    QFETCH(bool, holidaysOpen);
    QFETCH(QDate, due);
    m_clock.setNow(QDateTime(today, QTime(10, 0)));
    // DureeDefaut is the loan length in days. Saturday and Sunday are switched together, and
    // Holiday covers public holidays.
    m_config->DureeDefaut = days;
    m_config->Saturday = weekEndOpen;
    m_config->Sunday = weekEndOpen;
    m_config->Holiday = holidaysOpen;
    QCOMPARE(ComputeDueDate(*m_config), formatDate(due));
}

void TestLending::dueDateWithoutOpenDay()
{
    m_config->DureeDefaut = 14;
    for (bool *day : {&m_config->Monday, &m_config->Tuesday, &m_config->Wednesday, &m_config->Thursday,
                      &m_config->Friday, &m_config->Saturday, &m_config->Sunday})
        *day = false;
    // With every weekday closed no due day can be found, and the result is empty.
    QCOMPARE(ComputeDueDate(*m_config), QString());
    // Only Thursday open: Ascension Thursday moves a week on.
    m_config->Thursday = true;
    m_clock.setNow(QDateTime(d("13/05/2049"), QTime(10, 0)));
    QCOMPARE(ComputeDueDate(*m_config), s("03/06/2049"));
}

void TestLending::lendFromEditorAndStates()
{
    m_config->DureeDefaut = 14;
    // Automatic creation turns an unknown name typed in the editor into a borrower record, as the
    // next two checks on the borrower count and on Durand Anne show.
    m_config->BorrowerCreationAuto = true;
    TBook *one = addBook("1", "Hugo", "Un");
    TBook *two = addBook("2", "Zola", "Deux");
    TBook *three = addBook("3", "Verne", "Trois");
    TBook *lent = addBook("4", "Sand", "Quatre");
    addOpenLoan(lent, "Martin", "Paul");
    QCOMPARE(m_c->borrowers().count(), 1);
    // Cleared so the later isModified check shows that lending marks the books as changed.
    m_c->books().setModified(false);

    // Several books: one loan each, names and dates from the editor, author
    // and title from each book; the lent one is dropped first.
    const QList<TBook *> books = TLending::lendableBooks({one, two, lent, three});
    QCOMPARE(books.size(), 3);
    TLoanValues v = valuesFor("Durand", "Anne");
    v.comments = s("rendre vite");
    // LendBooks is given the lent book as well and skips it. So three loans are made, each taking
    // its author, title and id from its own book.
    const QList<TLoan *> made = m_lending->LendBooks({one, two, lent, three}, v);
    QCOMPARE(made.size(), 3);
    QCOMPARE(m_c->loans().count(), 4);
    QCOMPARE(made.at(1)->BookTitle(), s("Deux"));
    QCOMPARE(made.at(1)->AuthorName(), two->AuthorsText());
    QCOMPARE(made.at(1)->BookId(), s("2"));
    // The clock's day plus fourteen days falls on a Tuesday, an open day, so no shift applies.
    QCOMPARE(made.at(1)->DueDate(), s("07/11/2017"));
    QCOMPARE(made.at(1)->Comments(), s("rendre vite"));
    for (TBook *b : books) {
        QVERIFY(b->Lent);
        QCOMPARE(b->currentLoan()->Book, b);
        QCOMPARE(b->AlertStyle, m_config->BookLoaned);
    }
    QCOMPARE(made.at(0)->Borrower(), m_c->borrowers().FindByNames(s("Durand"), s("Anne")));
    QCOMPARE(made.at(0)->Borrower()->AlertStyle.Color, TColors::None); // BorrowerLoanColor is off
    QCOMPARE(m_lending->CountCurrentLoans(s("Durand"), s("Anne")), 3);
    // Borrower names are compared with case here, so a lower-case durand counts no loan.
    QCOMPARE(m_lending->CountCurrentLoans(s("durand"), s("Anne")), 0);
    QVERIFY(m_c->books().isModified());
    QCOMPARE(TLending::currentLoansOf({one, two}), (QList<TLoan *>{made.at(0), made.at(1)}));

    // A loan entered already returned leaves its book free.
    TBook *five = addBook("5", "Camus", "Cinq");
    v = valuesFor("Durand", "Anne");
    v.bookTitle = five->Title();
    v.returnedDate = formatDate(m_clock.today());
    TLoan *old = m_lending->LendBook(five, v);
    QVERIFY(!five->Lent);
    QCOMPARE(old->BookId(), s("5"));
    // A loan entered already returned takes the OldLoan style, and its book gets no Lent mark.
    QCOMPARE(old->AlertStyle, m_config->OldLoan);
    // A title of no known book gives a loan without a book.
    v = valuesFor("Durand", "Anne");
    v.bookTitle = s("Inconnu");
    QCOMPARE(m_lending->LendBook(nullptr, v)->Book, nullptr);
}

void TestLending::dueDayIsOverdue()
{
    // A one-day loan is due the next day. One second into that day it already counts as overdue.
    m_config->DureeDefaut = 1;
    TBook *book = addBook("1", "Hugo", "Un");
    TLoan *loan = addOpenLoan(book, "Durand", "Anne");
    QCOMPARE(loan->DueDate(), s("25/10/2017"));
    QVERIFY(!loan->IsOverdueLoan());
    m_clock.setNow(QDateTime(QDate(2017, 10, 25), QTime(0, 0, 1)));
    QVERIFY(loan->IsOverdueLoan());
    // Called after the clock has moved so the loan and its book take the overdue alert styles.
    m_lending->RefreshStateColours();
    QCOMPARE(loan->AlertStyle, m_config->LoanOverdue);
    QCOMPARE(book->AlertStyle, m_config->BookOverdue);
    // The editor shows neither "Reste" nor "Retard" on the due day.
    QCOMPARE(loanDayDifference(loan->DueDate(), loan->ReturnedDate(), m_clock.today()), std::optional<qint64>(0));

    // Without a duration there is no due date, and never a delay.
    m_config->DureeDefaut = 0;
    TLoan *open = addOpenLoan(addBook("2", "Zola", "Deux"), "Durand", "Anne");
    QCOMPARE(open->DueDate(), QString());
    m_clock.setNow(QDateTime(QDate(2030, 1, 1), QTime(12, 0)));
    QVERIFY(!open->IsOverdueLoan());
}

void TestLending::lendBooksToFollowsTheLimit()
{
    // At most two open loans per borrower. Further down the limit is set to 0, and lending then
    // goes through.
    m_config->LoanLimit = 2;
    m_config->DureeDefaut = 14;
    m_c->borrowers().addNew(s("Durand"), s("Anne"), s("A1"));
    addOpenLoan(addBook("0", "Sand", "Zéro"), "Durand", "Anne");
    TBook *one = addBook("1", "Hugo", "Un");
    TBook *two = addBook("2", "Zola", "Deux");
    TBook *three = addBook("3", "Verne", "Trois");
    // One loan already: the second is made, then the limit stops the rest.
    const QList<TLoan *> made = m_lending->LendBooksTo({one, two, three}, s("DURAND anne"));
    QCOMPARE(made.size(), 1);
    QCOMPARE(m_ui.messages, QStringList{s("W:Cet emprunteur a déjà 2 prêt(s) de livre en cours, il ne peut en "
                                          "emprunter davantage")});
    QCOMPARE(made.at(0)->Book, one);
    // The code from the borrower record is copied onto the loan.
    QCOMPARE(made.at(0)->BorrowerCode(), s("A1"));
    QCOMPARE(made.at(0)->LoanDate(), s("24/10/2017"));
    QCOMPARE(made.at(0)->DueDate(), s("07/11/2017"));
    QVERIFY(one->Lent && !two->Lent && !three->Lent);
    // An unknown name lends nothing.
    QVERIFY(m_lending->LendBooksTo({two}, s("Personne")).isEmpty());
    // A name known only from a loan resolves too.
    m_config->LoanLimit = 0;
    addOpenLoan(addBook("4", "Camus", "Quatre"), "Petit", "Jean");
    // Petit Jean has no borrower record, only the open loan just made, and the name still resolves
    // from it.
    QCOMPARE(m_lending->LendBooksTo({two}, s("petit jean")).size(), 1);
}

void TestLending::editorLimitCheck_data()
{
    QTest::addColumn<int>("current");
    QTest::addColumn<TLoanEditMode>("mode");
    QTest::addColumn<bool>("refused");
    // The new modes count the loan being added against the limit, while modifying an existing loan
    // is never refused here. One loan plus three new at once passes the check, even though it ends
    // at four, over the limit.
    QTest::newRow("two loans, new loan") << 2 << TLoanEditMode::NewSingle << true;
    QTest::newRow("two loans, several new") << 2 << TLoanEditMode::NewMulti << true;
    QTest::newRow("two loans, modify one") << 2 << TLoanEditMode::ModifySingle << false;
    QTest::newRow("one loan, three new at once") << 1 << TLoanEditMode::NewMulti << false;
}

void TestLending::editorLimitCheck()
{
    QFETCH(int, current);
    QFETCH(TLoanEditMode, mode);
    QFETCH(bool, refused);
    m_config->LoanLimit = 2;
    m_config->BorrowerCreationAuto = true;
    for (int i = 0; i < current; ++i)
        addOpenLoan(addBook(QByteArray::number(i).constData(), "Hugo", "Un"), "Durand", "Anne");
    TLoanValues v = valuesFor("Durand", "Anne");
    v.bookTitle = s("Un");
    const auto failure = checkLoanValues(*m_c, v, mode);
    QCOMPARE(failure.has_value(), refused);
    if (refused) {
        // The refusal is a warning pointing at the last-name field, with the same text the lending
        // rules use.
        QCOMPARE(failure->message, TLending::loanLimitMessage(2));
        QCOMPARE(failure->field, TLoanField::LastName);
        QVERIFY(failure->warning);
    } else if (mode == TLoanEditMode::NewMulti) {
        // The editor's OK then lends all three.
        QList<TBook *> books{addBook("a", "A", "a"), addBook("b", "B", "b"), addBook("c", "C", "c")};
        QCOMPARE(m_lending->LendBooks(books, v).size(), 3);
        QCOMPARE(m_lending->CountCurrentLoans(s("Durand"), s("Anne")), 4);
    }
}

void TestLending::reservationWhenLending_data()
{
    QTest::addColumn<int>("books");
    QTest::addColumn<QList<int>>("answers"); // TUserInteraction::Answer, one per question
    QTest::addColumn<int>("lent");
    // Off: the first book is reserved for the borrower it is lent to, whose
    // reservation is then fulfilled without a question.
    QTest::addColumn<bool>("firstStillReserved");
    // Each answer replies to one question in turn. A book reserved for someone else asks whether
    // to lend anyway, and only Yes lends it.
    QTest::newRow("one, Yes: lent, kept") << 1 << QList<int>{int(Answer::Yes)} << 1 << true;
    QTest::newRow("one, No: not lent") << 1 << QList<int>{int(Answer::No)} << 0 << true;
    QTest::newRow("three, No then Yes") << 3 << QList<int>{int(Answer::No), int(Answer::Yes), int(Answer::No)} << 1
                                        << true;
    // Yes lends the first book. No to all then refuses the second and third without asking again.
    QTest::newRow("three, No to all") << 3 << QList<int>{int(Answer::Yes), int(Answer::NoToAll)} << 1 << true;
    QTest::newRow("three, Yes to all") << 3 << QList<int>{int(Answer::YesToAll)} << 3 << true;
    // The only book is reserved for Bernard Luc himself, so it is lent with no question and its
    // reservation is cleared.
    QTest::newRow("one, for the borrower: fulfilled") << 1 << QList<int>{} << 1 << false;
    // The first book is fulfilled without a question. The second asks, and the one answer covers
    // both remaining books.
    QTest::newRow("three, first for the borrower, then No to all")
        << 3 << QList<int>{int(Answer::NoToAll)} << 1 << false;
    QTest::newRow("three, first for the borrower, then Yes to all")
        << 3 << QList<int>{int(Answer::YesToAll)} << 3 << false;
}

void TestLending::reservationWhenLending()
{
    QFETCH(int, books);
    QFETCH(QList<int>, answers);
    QFETCH(int, lent);
    QFETCH(bool, firstStillReserved);
    m_c->borrowers().addNew(s("Bernard"), s("Luc"), QString());
    QList<TBook *> selection;
    for (int i = 0; i < books; ++i) {
        // Titles run Titre A, Titre B and so on, adding i to the letter A.
        TBook *b = addBook(QByteArray::number(i).constData(), "Hugo", QByteArray("Titre ").append('A' + i).constData());
        // When firstStillReserved is false, the first book is reserved for Bernard Luc, the
        // borrower it is lent to. Every other book, and the first one otherwise, is reserved for
        // Arnaud Alice.
        if (i == 0 && !firstStillReserved)
            QCOMPARE(m_lending->ReserveBooks({b}, s("Bernard"), s("Luc")), 1);
        else
            QCOMPARE(m_lending->ReserveBooks({b}, s("Arnaud"), s("Alice")), 1);
        selection << b;
    }
    for (int a : answers)
        m_ui.expect(s("a déjà été réservé par"), Answer(a));
    const int made = int(m_lending->LendBooksTo(selection, s("Bernard Luc")).size());
    QCOMPARE(made, lent);
    QCOMPARE(selection.first()->Reserved(), firstStillReserved);
    // Fulfilling a reservation clears the holder's name along with the Reserved flag.
    QCOMPARE(selection.first()->ReservationName().isEmpty(), !firstStillReserved);
    for (TBook *b : selection.mid(1))
        QVERIFY(b->Reserved()); // lending to someone else keeps every reservation
    // Exactly one question was asked per scripted answer.
    QCOMPARE(m_ui.questions.size(), answers.size());
    if (!answers.isEmpty()) {
        // The first question names Titre A, or Titre B when the first book's reservation was
        // fulfilled without asking. Its text gives the holder and the day of the reservation.
        const QString asked = firstStillReserved ? s("Titre A") : s("Titre B");
        QVERIFY(m_ui.questions.first().contains(
            s("Le livre '%1' a déjà été réservé par Arnaud Alice le 24/10/2017.").arg(asked)));
    }
    // The single book asks Yes/No, several Yes/No/No to all/Yes to all
    // (the script tells them apart by the answer it may give).
}

void TestLending::reservationFulfilledIgnoresCaseAndBlanks()
{
    TBook *b = addBook("1", "Hugo", "Un");
    m_lending->ReserveBooks({b}, s("Arnaud"), s("Alice"));
    // Reserved by A and lent to A: the reservation is fulfilled, unasked.
    TLoanValues v = valuesFor(" ARNAUD ", "alice");
    v.bookTitle = b->Title();
    QVERIFY(m_lending->LendBook(b, v));
    QVERIFY(!b->Reserved());
    // Fulfilling clears the reservation date as well as the name and the flag.
    QCOMPARE(b->ReservationDate(), QString());
    QCOMPARE(b->ReservationName(), QString());
    QVERIFY(m_ui.questions.isEmpty());
    // With reservations off, a reservation is neither asked about nor cleared.
    m_config->Reservation = false;
    TBook *other = addBook("2", "Zola", "Deux");
    other->SetReserved(true);
    other->SetReservationLastName(s("Arnaud"));
    QVERIFY(m_lending->LendBook(other, v));
    QVERIFY(other->Reserved());
}

void TestLending::editSeveralLoans()
{
    TBook *one = addBook("1", "Hugo", "Un");
    TBook *two = addBook("2", "Zola", "Deux");
    TLoan *first = addOpenLoan(one, "Durand", "Anne");
    TLoan *second = addOpenLoan(two, "Martin", "Paul");
    second->SetDueDate(s("30/10/2017"));
    first->Style.FontBold = true;
    // mergedLoan shows a field that all loans share as its value, and a field that differs as
    // three dots. Here the loan date is shared while the names and due dates differ, and the
    // differing bold font sets StyleDiffers.
    const auto merged = TLending::mergedLoan({first, second});
    QCOMPARE(merged->BorrowerLastName(), s("..."));
    QCOMPARE(merged->LoanDate(), s("24/10/2017"));
    QCOMPARE(merged->DueDate(), s("..."));
    QVERIFY(merged->StyleDiffers);
    // Fields left at "..." keep each loan's own value; the others are written.
    TLoanValues v;
    v.authorName = s("...");
    v.bookTitle = s("...");
    v.lastName = merged->BorrowerLastName();
    v.firstName = merged->BorrowerFirstName();
    v.code = s("...");
    v.loanDate = s("20/10/2017");
    v.dueDate = merged->DueDate();
    v.returnedDate = s("24/10/2017");
    v.comments = s("rendus ensemble");
    // Both loans get the new loan date, return date and comments, while keeping their own names,
    // books and due dates.
    QVERIFY(m_lending->EditLoans({first, second}, v));
    QCOMPARE(first->BorrowerLastName(), s("Durand"));
    QCOMPARE(second->BorrowerName(), s("Martin Paul"));
    QCOMPARE(second->DueDate(), s("30/10/2017"));
    QCOMPARE(first->BookTitle(), s("Un"));
    QCOMPARE(first->LoanDate(), s("20/10/2017"));
    QCOMPARE(second->Comments(), s("rendus ensemble"));
    QVERIFY(first->Style.FontBold); // the colour set was not chosen
    // Returned in the editor: both books are free; re-opened: lent again.
    QVERIFY(!one->Lent && !two->Lent);
    v.returnedDate.clear();
    // Values are given in brace order. The empty return date reopens the loan, which makes book
    // one lent again with this loan as its current one.
    QVERIFY(m_lending->EditLoans({first}, TLoanValues{s("Hugo"), s("Un"), s("Durand"), s("Anne"), {}, s("20/10/2017"),
                                                      {}, {}, {}, {}, false}));
    QVERIFY(one->Lent);
    QCOMPARE(one->currentLoan(), first);
}

void TestLending::editOneLoanChangesBook()
{
    TBook *one = addBook("1", "Hugo", "Un");
    TBook *two = addBook("2", "Zola", "Deux");
    TLoan *loan = addOpenLoan(one, "Durand", "Anne");
    m_lending->ReserveBooks({two}, s("Arnaud"), s("Alice"));
    TLoanValues v = valuesFor("Durand", "Anne");
    v.authorName = two->AuthorsText();
    v.bookTitle = two->Title();
    // The other book is reserved for someone else: No abandons everything.
    m_ui.expect(s("Le livre 'Deux' a déjà été réservé par Arnaud Alice"), Answer::No);
    // The third argument is the newly chosen book. Answering No leaves the loan and both books
    // exactly as they were.
    QVERIFY(!m_lending->EditLoans({loan}, v, two));
    QCOMPARE(loan->BookTitle(), s("Un"));
    QCOMPARE(loan->Book, one);
    m_ui.expect(s("Le livre 'Deux' a déjà été réservé par Arnaud Alice"), Answer::Yes);
    // Yes moves the loan. The first book is freed, and the second becomes lent while keeping
    // Arnaud Alice's reservation, because the borrower is someone else.
    QVERIFY(m_lending->EditLoans({loan}, v, two));
    QCOMPARE(loan->Book, two);
    QCOMPARE(loan->BookId(), s("2"));
    QCOMPARE(loan->BookTitle(), s("Deux"));
    QVERIFY(!one->Lent && !one->CurrentLoan);
    QVERIFY(two->Lent && two->Reserved());
    QCOMPARE(two->currentLoan(), loan);
}

void TestLending::returnLoans()
{
    TBook *one = addBook("1", "Hugo", "Un");
    TBook *two = addBook("2", "Zola", "Deux");
    TLoan *first = addOpenLoan(one, "Durand", "Anne");
    TLoan *second = addOpenLoan(two, "Durand", "Anne");
    second->SetReturnedDate(s("01/01/2017")); // returned long ago, by hand
    m_clock.setNow(QDateTime(QDate(2017, 11, 2), QTime(9, 0)));
    // From the books: the current loans of the lent ones.
    QCOMPARE(m_lending->ReturnLoans(TLending::currentLoansOf({one, two})), 1);
    QCOMPARE(first->ReturnedDate(), s("02/11/2017"));
    QVERIFY(!one->Lent && !one->CurrentLoan);
    QCOMPARE(one->AlertStyle.Color, TColors::None);
    // The returned loan takes the OldLoan style, and its book loses any alert colour.
    QCOMPARE(first->AlertStyle, m_config->OldLoan);
    // Returning again overwrites the earlier date.
    QCOMPARE(m_lending->ReturnLoans({second}), 1);
    QCOMPARE(second->ReturnedDate(), s("02/11/2017"));
    // An old loan returned again does not free a book lent since.
    TLoan *third = addOpenLoan(one, "Martin", "Paul");
    QCOMPARE(m_lending->ReturnLoans({first}), 1);
    QVERIFY(one->Lent);
    QCOMPARE(one->currentLoan(), third);
}

void TestLending::reserveAndCancel()
{
    m_c->borrowers().addNew(s("Arnaud"), s("Alice"), QString());
    TBook *one = addBook("1", "Hugo", "Un");
    TBook *two = addBook("2", "Zola", "Deux");
    m_lending->ReserveBooks({one}, s("Bernard"), s("Luc"));
    // Already reserved books are left alone.
    QCOMPARE(m_lending->ReserveBooksFor({one, two}, s("alice arnaud")), 0); // not "first last"
    // Only book two is free to reserve, so one reservation is made, in the name of the borrower
    // record.
    QCOMPARE(m_lending->ReserveBooksFor({one, two}, s("ARNAUD Alice")), 1);
    QCOMPARE(one->ReservationLastName(), s("Bernard"));
    QCOMPARE(two->ReservationName(), s("Arnaud Alice"));
    QCOMPARE(two->ReservationDate(), s("24/10/2017"));
    // A reserved book that is not lent shows with the BookReserved style.
    QCOMPARE(two->AlertStyle, m_config->BookReserved);
    // A lent and reserved book shows as lent.
    m_ui.expect(s("a déjà été réservé par Arnaud Alice"), Answer::Yes);
    addOpenLoan(two, "Martin", "Paul");
    QVERIFY(two->Lent);
    QCOMPARE(two->AlertStyle, m_config->BookLoaned);
    m_c->books().setModified(false);
    // The count covers only books that were reserved, so 2 of the three, with the new book three
    // not counted.
    QCOMPARE(m_lending->CancelReservations({one, two, addBook("3", "Verne", "Trois")}), 2);
    QVERIFY(!one->Reserved() && one->ReservationName().isEmpty() && one->ReservationDate().isEmpty());
    QVERIFY(m_c->books().isModified());
}

void TestLending::reservationExpiresAtLoad_data()
{
    QTest::addColumn<int>("daysLater");
    QTest::addColumn<QString>("reservationDate");
    QTest::addColumn<bool>("kept");
    // With a delay of three days, a reservation still holds three days later and is dropped on the
    // fourth. An empty or unreadable reservation date is dropped at once.
    QTest::newRow("D + 3") << 3 << s("24/10/2017") << true;
    QTest::newRow("D + 4") << 4 << s("24/10/2017") << false;
    QTest::newRow("no date") << 0 << QString() << false;
    QTest::newRow("not a date") << 0 << s("hier") << false;
}

void TestLending::reservationExpiresAtLoad()
{
    QFETCH(int, daysLater);
    QFETCH(QString, reservationDate);
    QFETCH(bool, kept);
    m_config->ExpirationDelay = 3;
    const QString liv = m_dir->filePath(QStringLiteral("base.LIV"));
    m_config->NomBaseLivres = liv;
    m_config->computeDatabasePaths(false);
    TBook *book = addBook("1", "Hugo", "Un");
    m_lending->ReserveBooks({book}, s("Arnaud"), s("Alice"));
    book->SetReservationDate(reservationDate);
    QCOMPARE(m_c->books().SaveFile(liv, false, true), TBookFile::SaveResult::Saved);
    // Released before a second set of collections loads the same file, and released again at the
    // end for that second set.
    m_c->borrowers().releaseLock();

    // Expiry is decided when the file is loaded, measured against the clock, so the clock moves
    // before loading.
    m_clock.setNow(QDateTime(QDate(2017, 10, 24).addDays(daysLater), QTime(8, 0)));
    TCollections again(*m_config, m_ui);
    QCOMPARE(again.LoadAll(liv).books.status, TBookFile::LoadStatus::Loaded);
    QCOMPARE(again.books().at(0)->Reserved(), kept);
    QCOMPARE(again.books().at(0)->ReservationName().isEmpty(), !kept);
    again.borrowers().releaseLock();
}

void TestLending::deleteAndClear()
{
    TBook *one = addBook("1", "Hugo", "Un");
    TBook *two = addBook("2", "Zola", "Deux");
    TLoan *first = addOpenLoan(one, "Durand", "Anne");
    addOpenLoan(two, "Durand", "Anne");
    // Deleting asks first. No keeps the loan, so its book stays lent.
    m_ui.expect(s("Souhaitez-vous effacer cette entrée de la base des prêts ?"), Answer::No);
    QVERIFY(!m_lending->DeleteLoans({first}));
    QVERIFY(one->Lent);
    m_ui.expect(s("Souhaitez-vous effacer cette entrée de la base des prêts ?"), Answer::Yes);
    QVERIFY(m_lending->DeleteLoans({first}));
    QVERIFY(!one->Lent && two->Lent);
    // ClearLoans asks a single question for all loans and, on Yes, empties them and frees every
    // lent book.
    m_ui.expect(s("Tous les prêts seront irrémédiablement effacés. Voulez-vous continuer ?"), Answer::Yes);
    QVERIFY(m_lending->ClearLoans());
    QCOMPARE(m_c->loans().count(), 0);
    QVERIFY(!two->Lent && !two->CurrentLoan);
}

void TestLending::editorChecks_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("last");
    QTest::addColumn<QString>("loanDate");
    QTest::addColumn<QString>("dueDate");
    QTest::addColumn<QString>("returnedDate");
    QTest::addColumn<QString>("message");
    QTest::addColumn<TLoanField>("field");
    const QString ok = s("20/10/2017");
    // Rows are numbered in the order of the checks. Each failing row breaks only its own check,
    // and the message names the field to focus.
    QTest::newRow("1 no book") << QString() << s("Durand") << ok << ok << QString()
                               << s("Le choix d'un livre est obligatoire.") << TLoanField::BookTitle;
    QTest::newRow("2 no borrower") << s("Un") << QString() << ok << ok << QString()
                                   << s("Le choix d'un emprunteur est obligatoire.") << TLoanField::LastName;
    QTest::newRow("3 unknown borrower") << s("Un") << s("Inconnu") << ok << ok << QString()
                                        << s("Cet emprunteur est introuvable dans la base des emprunteurs")
                                        << TLoanField::LastName;
    QTest::newRow("4 no loan date") << s("Un") << s("Durand") << QString() << ok << QString()
                                    << s("La date du prêt est obligatoire") << TLoanField::LoanDate;
    QTest::newRow("5 bad loan date") << s("Un") << s("Durand") << s("32/10/2017") << ok << QString()
                                     << s("Le format de la date de prêt est incorrect (32/10/2017).")
                                     << TLoanField::LoanDate;
    QTest::newRow("6 bad due date") << s("Un") << s("Durand") << ok << s("2017/10/20") << QString()
                                    << s("La format de la date due est incorrect (2017/10/20).") << TLoanField::DueDate;
    // A due date of -- is accepted as text in place of a date.
    QTest::newRow("6 replacement text passes")
        << s("Un") << s("Durand") << ok << s("--") << QString() << QString() << TLoanField::DueDate;
    QTest::newRow("7 bad return date") << s("Un") << s("Durand") << ok << ok << s("x")
                                       << s("La format de la date de retour est incorrect (x).")
                                       << TLoanField::ReturnedDate;
    QTest::newRow("8 due before loan") << s("Un") << s("Durand") << ok << s("19/10/2017") << QString()
                                       << s("La date due est antérieure à celle du prêt.") << TLoanField::DueDate;
    QTest::newRow("9 returned before loan")
        << s("Un") << s("Durand") << ok << ok << s("19/10/2017")
        << s("La date de retour est antérieure à celle du prêt.") << TLoanField::ReturnedDate;
    // A return date later than the clock's day is refused, while the day itself passes.
    QTest::newRow("10 returned tomorrow") << s("Un") << s("Durand") << ok << ok << s("25/10/2017")
                                          << s("La date de retour est dans le futur.") << TLoanField::ReturnedDate;
    QTest::newRow("equal dates pass") << s("Un") << s("Durand") << ok << ok << ok << QString() << TLoanField::DueDate;
    QTest::newRow("returned today passes")
        << s("Un") << s("Durand") << ok << ok << s("24/10/2017") << QString() << TLoanField::DueDate;
    // Three dots in a field mark multiple values, and such a field is not parsed.
    QTest::newRow("multiple values pass")
        << s("Un") << s("...") << s("...") << s("...") << s("...") << QString() << TLoanField::DueDate;
}

void TestLending::editorChecks()
{
    QFETCH(QString, title);
    QFETCH(QString, last);
    QFETCH(QString, loanDate);
    QFETCH(QString, dueDate);
    QFETCH(QString, returnedDate);
    QFETCH(QString, message);
    QFETCH(TLoanField, field);
    m_c->borrowers().addNew(s("Durand"), s("Anne"), QString());
    TLoanValues v;
    v.bookTitle = title;
    v.lastName = last;
    v.firstName = last.isEmpty() ? QString() : s("Anne");
    v.loanDate = loanDate;
    v.dueDate = dueDate;
    v.returnedDate = returnedDate;
    const auto failure = checkLoanValues(*m_c, v, TLoanEditMode::NewSingle);
    // No failure compares as an empty message, and in that case the field column is not read.
    QCOMPARE(failure ? failure->message : QString(), message);
    if (failure)
        QCOMPARE(failure->field, field);
    // In multi mode no book box is checked.
    if (title.isEmpty())
        QVERIFY(!checkLoanValues(*m_c, v, TLoanEditMode::NewMulti).has_value());
}

void TestLending::dayDifference_data()
{
    QTest::addColumn<QString>("due");
    QTest::addColumn<QString>("returned");
    QTest::addColumn<int>("difference"); // -1000: none shown
    // The value is today minus the due day, in days: negative means days left, positive days late.
    // A valid return date, or a missing or multiple due date, gives no value. An unreadable return
    // date counts as none.
    QTest::newRow("two days left") << s("26/10/2017") << QString() << -2;
    QTest::newRow("three days late") << s("21/10/2017") << QString() << 3;
    QTest::newRow("returned") << s("21/10/2017") << s("22/10/2017") << -1000;
    QTest::newRow("bad return date counts as none") << s("21/10/2017") << s("xx") << 3;
    QTest::newRow("no due date") << QString() << QString() << -1000;
    QTest::newRow("several due dates") << s("...") << QString() << -1000;
}

void TestLending::dayDifference()
{
    QFETCH(QString, due);
    QFETCH(QString, returned);
    QFETCH(int, difference);
    const auto n = loanDayDifference(due, returned, m_clock.today());
    QCOMPARE(n ? int(*n) : -1000, difference);
}

void TestLending::oneOpenLoanPerBook_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("returned"); // the editor's return date is today, else empty
    QTest::addColumn<QString>("holder"); // the borrower the refusal names; empty: allowed
    QTest::addColumn<TLoanField>("field");
    // Each change is tried both still open and entered returned. Only the open form, which would
    // give a book a second open loan, is refused. The refusal names the current holder and the
    // field to focus.
    QTest::newRow("new loan of a lent book") << s("new") << false << s("Martin Paul") << TLoanField::BookTitle;
    QTest::newRow("new loan of a lent book, entered returned")
        << s("new") << true << QString() << TLoanField::BookTitle;
    QTest::newRow("open loan moved onto a lent book") << s("move") << false << s("Martin Paul") << TLoanField::BookTitle;
    QTest::newRow("loan returned while moved onto a lent book")
        << s("move") << true << QString() << TLoanField::BookTitle;
    QTest::newRow("returned loan of a lent book reopened")
        << s("reopen") << false << s("Martin Paul") << TLoanField::ReturnedDate;
    QTest::newRow("returned loan of a lent book kept returned")
        << s("reopen") << true << QString() << TLoanField::ReturnedDate;
    // Reopening two returned loans of the same book together would open both, so it is refused,
    // naming Durand Anne.
    QTest::newRow("two returned loans of one book reopened together")
        << s("reopenBoth") << false << s("Durand Anne") << TLoanField::ReturnedDate;
    QTest::newRow("two returned loans of one book kept returned")
        << s("reopenBoth") << true << QString() << TLoanField::ReturnedDate;
}

void TestLending::oneOpenLoanPerBook()
{
    QFETCH(QString, change);
    QFETCH(bool, returned);
    QFETCH(QString, holder);
    QFETCH(TLoanField, field);
    TBook *lent = addBook("1", "Hugo", "Un");
    TBook *other = addBook("2", "Zola", "Deux");
    TLoan *older = addOpenLoan(lent, "Martin", "Paul");
    const QString today = formatDate(m_clock.today());
    TLoanValues v = valuesFor("Petit", "Jean");
    v.authorName = lent->AuthorsText();
    v.bookTitle = lent->Title();
    v.returnedDate = returned ? today : QString();
    // The same values marked returned today, used to make past loans without lending the book
    // again.
    TLoanValues history = v;
    history.returnedDate = today;

    std::optional<TLoanCheckFailure> failure;
    bool done = false;
    if (change == s("new")) {
        // The check and LendBook are run separately, so both the check's refusal and the lending
        // rule's own refusal can be compared.
        failure = checkOneOpenLoan(*m_c, v, TLoanEditMode::NewSingle, lent);
        done = m_lending->LendBook(lent, v) != nullptr;
    } else if (change == s("move")) {
        TLoan *mine = addOpenLoan(other, "Petit", "Jean");
        failure = checkOneOpenLoan(*m_c, v, TLoanEditMode::ModifySingle, lent, {mine});
        done = m_lending->EditLoans({mine}, v, lent);
        // A refused move leaves the loan on the other book, and that book stays lent.
        QCOMPARE(mine->Book, done ? lent : other);
        QCOMPARE(other->Lent, !done);
    } else if (change == s("reopen")) {
        TLoan *old = m_lending->LendBook(lent, history);
        QVERIFY(old && !old->IsOpen());
        failure = checkOneOpenLoan(*m_c, v, TLoanEditMode::ModifySingle, lent, {old});
        done = m_lending->EditLoans({old}, v, lent);
        // The loan is still not open either way: the edit was refused, or the loan was kept
        // returned.
        QVERIFY(!old->IsOpen());
    } else {
        history.authorName = other->AuthorsText();
        history.bookTitle = other->Title();
        TLoan *first = m_lending->LendBook(other, history);
        history.lastName = s("Durand");
        history.firstName = s("Anne");
        TLoan *second = m_lending->LendBook(other, history);
        // Several loans: the names differ, the rest is typed.
        TLoanValues several = v;
        several.authorName = several.bookTitle = several.lastName = several.firstName = s("...");
        // No single book applies to several loans, hence the null book.
        failure = checkOneOpenLoan(*m_c, several, TLoanEditMode::ModifyMulti, nullptr, {second, first});
        done = m_lending->EditLoans({second, first}, several);
        QVERIFY(!second->IsOpen() && !first->IsOpen());
        QVERIFY(!other->Lent);
    }
    // The change goes through exactly when no holder is expected, and the check fails exactly when
    // one is.
    QCOMPARE(done, holder.isEmpty());
    QCOMPARE(failure.has_value(), !holder.isEmpty());
    if (failure) {
        QVERIFY2(failure->message.contains(s("est déjà prêté à %1").arg(holder)), qPrintable(failure->message));
        QCOMPARE(failure->field, field);
        // The rules refuse by themselves too, saying why.
        QCOMPARE(m_ui.messages, QStringList{s("E:") + failure->message});
    }
    // One open loan per book, and it is the book's current loan.
    for (int i = 0; i < m_c->books().count(); ++i) {
        TBook *book = m_c->books().at(i);
        QList<TLoan *> open;
        for (int j = 0; j < m_c->loans().count(); ++j) {
            if (m_c->loans().at(j)->Book == book && m_c->loans().at(j)->IsOpen())
                open << m_c->loans().at(j);
        }
        QVERIFY2(open.size() <= 1, qPrintable(book->Title()));
        QCOMPARE(book->Lent, open.size() == 1);
        QCOMPARE(book->currentLoan(), open.isEmpty() ? nullptr : open.first());
    }
    // Whatever the change, the first loan stays the lent book's current loan.
    QCOMPARE(lent->currentLoan(), older);
    // Returning the first loan leaves the book free and nothing open on it.
    QCOMPARE(m_lending->ReturnLoans({older}), 1);
    QVERIFY(!lent->Lent && !lent->CurrentLoan);
}

QTEST_GUILESS_MAIN(TestLending)
#include "tst_lending.moc"
