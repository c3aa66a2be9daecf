/*
 * Unit tests for author, loan and borrower records, run against a fixed manual clock and a
 * configuration kept in a temporary directory. Before each test, init installs the clock as the
 * application clock and builds a fresh configuration. After each test, cleanup destroys that
 * configuration before removing the clock, so settings one test changes never reach the next. The
 * data-driven cases, loan states and reminders, pair a _data slot that adds columns and rows with
 * a slot that fetches them and compares through QTEST.
 */
#include "core/TClock.h"
#include "core/TConfiguration.h"
#include "core/TDates.h"
#include "core/TNames.h"
#include "data/TAuthor.h"
#include "data/TBorrower.h"
#include "data/TLoan.h"

#include <QTemporaryDir>
#include <QTest>

// The author, loan and borrower records: cuts, derived columns, bound lists,
// loan states and reminders.
class TestRecords : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void authorDerivedAndCuts();
    void authorLists();
    void authorDetailsEmpty();
    void authorIntersect();
    void authorDates();
    void loanStates_data();
    void loanStates();
    void loanColoursFollowReturn();
    void reminderText();
    void reminderDue_data();
    void reminderDue();
    void borrowerNameOrder();

private:
    // The test day is fixed at noon, so every "days from today" comparison for due dates and
    // reminders gives the same result whenever the suite runs.
    TManualClock m_clock{QDateTime(QDate(2017, 10, 24), QTime(12, 0))};
    QTemporaryDir m_dir;
    // Recreated in init, so settings toggled by one test (colours, empty-field replacement, name
    // order) start from defaults in the next; records are given the raw pointer.
    std::unique_ptr<TConfiguration> m_config;
};

void TestRecords::init()
{
    setAppClock(&m_clock);
    m_config = std::make_unique<TConfiguration>(m_dir.path());
}

void TestRecords::cleanup()
{
    // Torn down in the reverse of init's order: configuration first, then the clock.
    m_config.reset();
    setAppClock(nullptr);
}

void TestRecords::authorDerivedAndCuts()
{
    TAuthor a(m_config.get());
    a.SetLastName(QStringLiteral("Martin"));
    a.SetFirstName(QStringLiteral("Jean"));
    const QString plain = a.FullName();
    QVERIFY(plain.contains(u"Martin") && plain.contains(u"Jean"));
    // Once a nickname is set it replaces the computed full name, which is why the plain form is
    // captured first; FormattedName(true) appends that plain form in parentheses.
    a.SetNickName(QStringLiteral("Zed"));
    QCOMPARE(a.FullName(), QStringLiteral("Zed"));
    QCOMPARE(a.FormattedName(true), QStringLiteral("Zed (") + plain + u')');
    // A date text with a five-digit year is cut to ten characters, so the last digit of the year
    // is dropped.
    a.SetBirthDate(QStringLiteral("01/02/19999"));
    QCOMPARE(a.BirthDate(), QStringLiteral("01/02/1999"));
    // Last names are held to 50 characters: 60 typed, 50 kept.
    a.SetLastName(QString(60, u'x'));
    QCOMPARE(a.LastName().size(), 50);
    // The three names at once: cut the same way, the full name follows.
    TAuthor b(m_config.get());
    b.SetNames(QString(60, u'y'), QStringLiteral("Jean"), QString());
    QCOMPARE(b.LastName(), QString(50, u'y'));
    QVERIFY(b.FullName().contains(QString(50, u'y')) && b.FullName().contains(u"Jean"));
    b.SetNames(QStringLiteral("Martin"), QStringLiteral("Jean"), QStringLiteral("Zed"));
    QCOMPARE(b.FullName(), QStringLiteral("Zed"));
    // Comments are not cut at this length: all 5000 characters come back.
    a.SetComments(QString(5000, u'c'));
    QCOMPARE(a.Comments().size(), 5000);
    // The hint is built from FullName, which has become the nickname.
    QCOMPARE(a.GetHint(), QStringLiteral("Auteur : Zed"));
}

void TestRecords::authorLists()
{
    TAuthor a(m_config.get());
    a.Pictures.append(QStringLiteral("a.jpg"));
    a.Pictures.append(QStringLiteral("b.jpg"));
    a.Links.append(QStringLiteral("http://x"));
    // Picture and Link read the first entry of their lists: removing the head exposes the next
    // one, and an empty list gives an empty string.
    QCOMPARE(a.Picture(), QStringLiteral("a.jpg"));
    QCOMPARE(a.Link(), QStringLiteral("http://x"));
    a.Pictures.removeAt(0);
    QCOMPARE(a.Picture(), QStringLiteral("b.jpg"));
    a.Pictures.clear();
    QCOMPARE(a.Picture(), QString());
}

void TestRecords::authorDetailsEmpty()
{
    TAuthor a(m_config.get());
    a.SetLastName(QStringLiteral("Martin"));
    a.Links.append(QStringLiteral("http://x"));
    // A name and a link alone still count as empty details; a picture or a nationality each makes
    // them non-empty.
    QVERIFY(a.DetailsEmpty());
    a.Pictures.append(QStringLiteral("p.jpg"));
    QVERIFY(!a.DetailsEmpty());
    a.Pictures.clear();
    a.SetNationality(QStringLiteral("française"));
    QVERIFY(!a.DetailsEmpty());
}

void TestRecords::authorIntersect()
{
    TAuthor a(m_config.get());
    TAuthor b(m_config.get());
    a.SetNames(QStringLiteral("Martin"), QStringLiteral("Jean"), QString());
    b.SetNames(QStringLiteral("Martin"), QStringLiteral("Paul"), QString());
    a.Pictures.append(QStringLiteral("a.jpg"));
    b.Style.FontBold = true;
    TAuthor copy(m_config.get());
    // The copy starts as a and keeps only what both share. The equal last names survive. The
    // differing first names, and the pictures (b has none), become the multiple-values marker.
    // Bold on one side only raises StyleDiffers.
    copy.AssignFrom(a);
    copy.IntersectWith(b);
    QCOMPARE(copy.LastName(), QStringLiteral("Martin"));
    QCOMPARE(copy.FirstName(), TMultipleValues);
    QCOMPARE(copy.Picture(), TMultipleValues);
    QVERIFY(copy.StyleDiffers);
}

void TestRecords::authorDates()
{
    TAuthor a(m_config.get());
    a.SetBirthDate(QStringLiteral("1950"));
    a.SetDeathDate(QStringLiteral("31/02/2000"));
    // CheckDates keeps a year alone as a valid partial date but empties an impossible day such as
    // the 31st of February.
    a.CheckDates();
    QCOMPARE(a.BirthDate(), QStringLiteral("1950"));
    QCOMPARE(a.DeathDate(), QString());
    // With empty-field replacement on, an unreadable date ends as the configured replacement text.
    m_config->RemplacerChampsVides = true;
    a.SetDeathDate(QStringLiteral("2x"));
    a.CheckDates();
    QCOMPARE(a.DeathDate(), m_config->ChaineRemplacement);
}

void TestRecords::loanStates_data()
{
    QTest::addColumn<QString>("due");
    QTest::addColumn<QString>("returned");
    QTest::addColumn<bool>("open");
    QTest::addColumn<bool>("overdue");
    // With the clock on the due day itself the loan already counts as overdue; due one day later,
    // it does not.
    QTest::newRow("due today") << QStringLiteral("24/10/2017") << QStringLiteral("") << true << true;
    QTest::newRow("due tomorrow") << QStringLiteral("25/10/2017") << QStringLiteral("") << true << false;
    // A missing due date never makes an open loan overdue, while an unreadable one does.
    QTest::newRow("no due date") << QStringLiteral("") << QStringLiteral("") << true << false;
    QTest::newRow("unreadable due date") << QStringLiteral("xx") << QStringLiteral("") << true << true;
    // A returned loan is closed and not overdue, even though it came back after its due date.
    QTest::newRow("returned late") << QStringLiteral("01/10/2017") << QStringLiteral("20/10/2017") << false << false;
}

void TestRecords::loanStates()
{
    QFETCH(QString, due);
    QFETCH(QString, returned);
    TLoan loan(m_config.get());
    loan.SetDueDate(due);
    loan.SetReturnedDate(returned);
    QTEST(loan.IsOpen(), "open");
    QTEST(loan.IsOverdue(), "overdue");
    // The loan seen through its TLoanState base must report the same overdue state as
    // IsOverdueLoan.
    const TLoanState &state = loan;
    QCOMPARE(state.IsOverdue(), loan.IsOverdueLoan());
    // A due date changed after being asked is read again.
    loan.SetDueDate(QStringLiteral("01/01/2999"));
    QVERIFY(!loan.IsOverdue());
    loan.SetDueDate(QStringLiteral("01/01/2000"));
    QCOMPARE(loan.IsOverdue(), loan.IsOpen());
}

void TestRecords::loanColoursFollowReturn()
{
    TLoan loan(m_config.get());
    loan.SetDueDate(QStringLiteral("01/10/2017"));
    // AlertStyle is recomputed on each date change. Open and past due gives the overdue style,
    // returned gives the old-loan style, and due in the future gives no colour.
    QCOMPARE(loan.AlertStyle, m_config->LoanOverdue);
    loan.SetReturnedDate(QStringLiteral("02/10/2017"));
    QCOMPARE(loan.AlertStyle, m_config->OldLoan);
    loan.SetReturnedDate(QString());
    loan.SetDueDate(QStringLiteral("01/12/2017"));
    QCOMPARE(loan.AlertStyle.Color, TColors::None);
    // With colours switched off, even an overdue loan gets no colour.
    m_config->Couleurs = false;
    loan.SetDueDate(QStringLiteral("01/10/2017"));
    QCOMPARE(loan.AlertStyle.Color, TColors::None);
}

void TestRecords::reminderText()
{
    TLoan loan(m_config.get());
    loan.Reminders.append(QStringLiteral("01/10/2017"));
    QCOMPARE(loan.LastReminder(), QStringLiteral("01/10/2017"));
    // A single reminder reads as the last reminder; with several, the text numbers the last one by
    // the list size, three here.
    QCOMPARE(loan.ReminderText(), QStringLiteral("Dernière relance = 01/10/2017"));
    loan.Reminders.append(QStringLiteral("08/10/2017"));
    loan.Reminders.append(QStringLiteral("15/10/2017"));
    QCOMPARE(loan.ReminderText(), QStringLiteral("Relance #3 = 15/10/2017"));
    loan.Reminders.clear();
    QCOMPARE(loan.LastReminder(), QString());
}

void TestRecords::reminderDue_data()
{
    QTest::addColumn<QString>("due");
    QTest::addColumn<QStringList>("reminders");
    QTest::addColumn<bool>("multiple");
    QTest::addColumn<bool>("expected");
    // A first reminder is due only after DelayBeforeReminder days past the due date (3 below):
    // five days late is due, two days late is not.
    QTest::newRow("five days late, none sent") << QStringLiteral("19/10/2017") << QStringList() << false << true;
    QTest::newRow("two days late, none sent") << QStringLiteral("22/10/2017") << QStringList() << false << false;
    // After a reminder has been sent, another one needs multiple reminders enabled and at least
    // DelayMultipleReminder days (7) since the last one. One day since is too soon; ten days is
    // enough.
    QTest::newRow("one sent, no multiple")
        << QStringLiteral("01/10/2017") << QStringList{QStringLiteral("10/10/2017")} << false << false;
    QTest::newRow("sent yesterday, delay 7")
        << QStringLiteral("19/10/2017") << QStringList{QStringLiteral("23/10/2017")} << true << false;
    QTest::newRow("sent ten days ago, delay 7")
        << QStringLiteral("01/10/2017") << QStringList{QStringLiteral("14/10/2017")} << true << true;
}

void TestRecords::reminderDue()
{
    QFETCH(QString, due);
    QFETCH(QStringList, reminders);
    QFETCH(bool, multiple);
    // All four reminder settings are set before the loan is built; only the multiple flag comes
    // from the row.
    m_config->ReminderEmails = true;
    m_config->DelayBeforeReminder = 3;
    m_config->MultipleReminder = multiple;
    m_config->DelayMultipleReminder = 7;
    TLoan loan(m_config.get());
    loan.SetDueDate(due);
    loan.Reminders.assign(reminders);
    QTEST(loan.IsReminderDue(), "expected");
    // Turning reminder e-mails off afterwards, without rebuilding the loan, stops any due
    // reminder, so the setting is read on each call.
    m_config->ReminderEmails = false;
    QVERIFY(!loan.IsReminderDue());
}

void TestRecords::borrowerNameOrder()
{
    TBorrower b(m_config.get());
    b.SetLastName(QStringLiteral("Durand"));
    b.SetFirstName(QStringLiteral("Anne"));
    const QString first = b.FullName();
    // Flipping the name order and then touching a name rebuilds FullName in the other order, so
    // the first name moves from its earlier position.
    m_config->NomPrenom = !m_config->NomPrenom;
    b.SetFirstName(QStringLiteral("Annie"));
    QVERIFY(b.FullName().indexOf(u"Annie") != first.indexOf(u"Anne"));
    QVERIFY(b.FullName().contains(u"Durand"));
    // Phone numbers are cut to 20 characters.
    b.SetPhone(QString(30, u'1'));
    QCOMPARE(b.Phone().size(), 20);
    TBorrower c(m_config.get());
    c.AssignFrom(b);
    QCOMPARE(c.FullName(), b.FullName());
    c.SetCity(QStringLiteral("Lyon"));
    // As with authors, the intersection keeps the shared last name and turns the differing city
    // into the multiple-values marker.
    c.IntersectWith(b);
    QCOMPARE(c.City(), TMultipleValues);
    QCOMPARE(c.LastName(), QStringLiteral("Durand"));
}

// Runs the tests with a core application and no GUI.
QTEST_GUILESS_MAIN(TestRecords)
#include "tst_records.moc"
