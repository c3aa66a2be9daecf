/*
 * Tests the figures and texts of the statistics window through the static functions of
 * TStatistics: formatting of use time, the number reader used on free-text fields, formatting of
 * counts, amounts and weights, and totals over books, authors, loans and borrowers. initTestCase
 * fixes the application clock and a French default locale for the whole run, so expected texts use
 * comma decimals and French words. init gives each test a fresh configuration and empty
 * collections in a new temporary folder. addBook fills the four text fields that the book totals
 * parse.
 */
#include "support/TScriptedInteraction.h"
#include "core/TClock.h"
#include "core/TConfiguration.h"
#include "library/TStatistics.h"
#include "data/TCollections.h"

#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

class TestStatistics : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void useTimeText_data();
    void useTimeText();
    void useTimeAddsThisRun();
    void leadingNumber_data();
    void leadingNumber();
    void texts_data();
    void texts();
    void bookTotals();
    void otherCurrenciesNeedAConverter();
    void authorsWithoutBooks();
    void loansAndBorrowers();

private:
    TBook *addBook(const QString &cost, const QString &currency, const QString &pages, const QString &weight);

    // The clock is a member, so it outlives every test. Its time sets today for the overdue checks
    // in loansAndBorrowers.
    TManualClock m_clock{QDateTime(QDate(2020, 6, 15), QTime(10, 0))};
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<TConfiguration> m_config;
    TScriptedInteraction m_ui;
    std::unique_ptr<TCollections> m_data;
};

void TestStatistics::initTestCase()
{
    setAppClock(&m_clock);
    // The French default locale is what makes amounts and ratios come out as 12,50 or 1 234,50.
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
}

void TestStatistics::cleanupTestCase()
{
    setAppClock(nullptr);
}

void TestStatistics::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_config = std::make_unique<TConfiguration>(m_dir->path());
    m_data = std::make_unique<TCollections>(*m_config, m_ui);
}

TBook *TestStatistics::addBook(const QString &cost, const QString &currency, const QString &pages,
                               const QString &weight)
{
    TBook *book = m_data->books().addNew();
    book->SetCost(cost);
    book->SetCurrency(currency);
    book->SetPagesNb(pages);
    book->SetWeight(weight);
    return book;
}

void TestStatistics::useTimeText_data()
{
    QTest::addColumn<double>("days");
    QTest::addColumn<QString>("text");
    // Days are shown as total hours, not wrapped at 24. 1.5 days gives 36:00:00, and five days
    // plus 3725 seconds gives 121:02:05, since 3725 s is 1 h 2 min 5 s. A negative total shows as
    // zero.
    QTest::newRow("nothing") << 0.0 << "00:00:00";
    QTest::newRow("61 seconds") << 61.0 / 86400 << "00:01:01";
    QTest::newRow("a day and a half") << 1.5 << "36:00:00";
    QTest::newRow("past 99 hours") << 5.0 + 3725.0 / 86400 << "121:02:05";
    QTest::newRow("negative") << -1.0 << "00:00:00";
}

void TestStatistics::useTimeText()
{
    QFETCH(double, days);
    QFETCH(QString, text);
    QCOMPARE(TStatistics::useTimeText(days), text);
}

void TestStatistics::useTimeAddsThisRun()
{
    m_config->DureeUtilisation = 2.0;
    // Ninety seconds after the configuration's start time are added to the stored two days: 48
    // hours plus 1 min 30 s.
    const QDateTime later = m_config->startTime().addSecs(90);
    QCOMPARE(TStatistics::useTimeText(TStatistics::useTimeDays(*m_config, later)), QStringLiteral("48:01:30"));
}

void TestStatistics::leadingNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    // Reads the number at the start of the text, with either a comma or a point as separator.
    // Leading spaces are skipped and reading stops at the first other character. Text that starts
    // with a letter gives 0, while a leading separator reads as a fraction (,5 gives 0.5).
    QTest::newRow("comma") << "12,50" << 12.5;
    QTest::newRow("point") << "12.5" << 12.5;
    QTest::newRow("unit after") << "350 g" << 350.0;
    QTest::newRow("spaces") << "  8 " << 8.0;
    QTest::newRow("separator alone at the end") << "7," << 7.0;
    QTest::newRow("negative") << "-3" << -3.0;
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("words") << "environ 20" << 0.0;
    QTest::newRow("fraction only") << ",5" << 0.5;
}

void TestStatistics::leadingNumber()
{
    QFETCH(QString, text);
    QFETCH(double, value);
    QCOMPARE(TStatistics::leadingNumber(text), value);
}

void TestStatistics::texts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    // Zero shows as the word Aucun rather than 0, in counts, percentages and ratios alike.
    QTest::newRow("zero count") << TStatistics::countText(0) << "Aucun";
    QTest::newRow("count") << TStatistics::countText(12) << "12";
    // One out of three is shown with two decimals as 33,33%, after the count itself.
    QTest::newRow("percent") << TStatistics::percentText(1, 3) << "1 (33,33%)";
    QTest::newRow("zero percent") << TStatistics::percentText(0, 3) << "Aucun";
    QTest::newRow("amount") << TStatistics::amountText(1234.5, QStringLiteral("€")) << "1 234,50 €";
    QTest::newRow("pages") << TStatistics::pagesText(480) << "480 pages";
    // Weights are given in grams and shown in kilograms: 1250 g is 1,25 Kg.
    QTest::newRow("weight in Kg") << TStatistics::weightText(1250) << "1,25 Kg";
    // Seven divided by two gives 3,50. A zero divisor gives Aucun instead of a division.
    QTest::newRow("ratio") << TStatistics::ratioText(7, 2) << "3,50";
    QTest::newRow("ratio without authors") << TStatistics::ratioText(7, 0) << "Aucun";
    // An empty file name is shown as a database not yet saved.
    QTest::newRow("new database") << TStatistics::bookFileText(QString()) << "Nouvelle base";
}

void TestStatistics::texts()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    // The French group separator is a narrow no-break space.
    text.replace(QChar(0x202F), QLatin1Char(' ')).replace(QChar(0xA0), QLatin1Char(' '));
    QCOMPARE(text, expected);
}

void TestStatistics::bookTotals()
{
    addBook(QStringLiteral("12,50"), QStringLiteral("€"), QStringLiteral("300"), QStringLiteral("450"))->SetFlag(1, true);
    TBook *second = addBook(QStringLiteral("7.5"), QString(), QStringLiteral("120"), QStringLiteral("250 g"));
    second->SetFlag(1, true);
    second->SetFlag(3, true);
    second->SetQuote(QStringLiteral("20"));
    second->SetQuoteCurrency(QStringLiteral("€"));
    second->SetReserved(true);
    addBook(QString(), QString(), QStringLiteral("abc"), QString());

    // The value adds only costs in the main currency or with no currency: 12,50 € plus 7.5 gives
    // 20. The pages add to 300 + 120 = 420, with abc counting as 0. The weights add to 450 + 250 g
    // = 700. Flag 1 is set on two books and flag 3 on one, and these show up as flags[0] and
    // flags[2], so the array starts at flag 1.
    const TStatistics::BookTotals totals = TStatistics::ofBooks(m_data->books(), QStringLiteral("€"));
    QCOMPARE(totals.count, 3);
    QCOMPARE(totals.value, 20.0);
    QCOMPARE(totals.quote, 20.0);
    QCOMPARE(totals.pages, qint64(420));
    QCOMPARE(totals.grams, 700.0);
    QCOMPARE(totals.flags[0], 2);
    QCOMPARE(totals.flags[1], 0);
    QCOMPARE(totals.flags[2], 1);
    QCOMPARE(totals.reserved, 1);
    QCOMPARE(totals.unconverted, 0);

    // The same figures from a list of books (the search results).
    const QList<TBook *> some = {second};
    QCOMPARE(TStatistics::ofBooks(some, QStringLiteral("€")).value, 7.5);
}

void TestStatistics::otherCurrenciesNeedAConverter()
{
    // A cost in another currency is left out of the value and counted as unconverted when no
    // converter is given. With a converter, only the foreign amount goes through it: 10 $ halved
    // is 5, so the value is 10 + 5 = 15.
    addBook(QStringLiteral("10"), QStringLiteral("€"), QString(), QString());
    addBook(QStringLiteral("10"), QStringLiteral("$"), QString(), QString());
    const TStatistics::BookTotals alone = TStatistics::ofBooks(m_data->books(), QStringLiteral("€"));
    QCOMPARE(alone.value, 10.0);
    QCOMPARE(alone.unconverted, 1);

    QStringList asked;
    const TStatistics::CurrencyConverter halve = [&asked](double amount, const QString &currency) {
        asked << currency;
        return std::optional<double>(amount / 2);
    };
    const TStatistics::BookTotals converted = TStatistics::ofBooks(m_data->books(), QStringLiteral("€"), halve);
    QCOMPARE(converted.value, 15.0);
    QCOMPARE(converted.unconverted, 0);
    QCOMPARE(asked, QStringList{QStringLiteral("$")}); // amounts in the main currency are not converted
}

void TestStatistics::authorsWithoutBooks()
{
    m_data->authors().addNew(QStringLiteral("Hugo"), QStringLiteral("Victor"), QString());
    m_data->authors().addNew(QStringLiteral("Zola"), QStringLiteral("Emile"), QString());
    m_data->authors().addNew(QStringLiteral("Sand"), QStringLiteral("George"), QString());
    for (int i = 0; i < 3; ++i) {
        TBook *book = m_data->books().addNew();
        book->AppendAuthor(QStringLiteral("HUGO"), QStringLiteral("Victor"), QString(), QStringLiteral("Auteur"));
    }
    // Books find their author by name whatever the case, so HUGO counts for Hugo. Hugo has all
    // three books, and Zola and Sand have none, which gives withoutBooks 2.
    const TStatistics::AuthorTotals totals = TStatistics::ofAuthors(m_data->authors());
    QCOMPARE(totals.count, 3);
    QCOMPARE(totals.withoutBooks, 2);
    QCOMPARE(totals.books, 3);
}

void TestStatistics::loansAndBorrowers()
{
    m_data->borrowers().addNew(QStringLiteral("Martin"), QStringLiteral("Paul"), QString());
    m_data->borrowers().addNew(QStringLiteral("Durand"), QStringLiteral("Anne"), QString());
    m_data->borrowers().addNew(QStringLiteral("Petit"), QStringLiteral("Luc"), QString());
    // Plain C strings for the four loan fields, converted from UTF-8 as each loan is filled.
    struct Row
    {
        const char *lastName, *firstName, *due, *returned;
    };
    // Today is 15/06/2020.
    const Row rows[] = {
        {"Martin", "Paul", "01/06/2020", ""},           // overdue
        {"Martin", "Paul", "30/06/2020", ""},           // open
        {"Durand", "Anne", "30/06/2020", ""},           // open
        {"Petit", "Luc", "01/01/2020", "02/01/2020"},   // returned
        {"Durand", "Anne", "01/05/2020", "10/05/2020"}, // returned late, not overdue now
    };
    for (const Row &row : rows) {
        TLoan *loan = m_data->loans().addNew();
        loan->SetBorrowerLastName(QString::fromUtf8(row.lastName));
        loan->SetBorrowerFirstName(QString::fromUtf8(row.firstName));
        loan->SetDueDate(QString::fromUtf8(row.due));
        loan->SetReturnedDate(QString::fromUtf8(row.returned));
    }
    // Links are built once all loans exist, before any total is read.
    m_data->loans().LinkRecords();

    // Open means no return date, which is true of three loans. Overdue means open with a due day
    // already past, which is only Martin's first loan. The Durand loan returned late does not
    // count now. So Martin and Durand have open loans, but only Martin has an overdue one.
    const TStatistics::LoanTotals loans = TStatistics::ofLoans(m_data->loans());
    QCOMPARE(loans.count, 5);
    QCOMPARE(loans.open, 3);
    QCOMPARE(loans.overdue, 1);

    const TStatistics::BorrowerTotals borrowers = TStatistics::ofBorrowers(m_data->borrowers(), m_data->loans());
    QCOMPARE(borrowers.count, 3);
    QCOMPARE(borrowers.withOpenLoans, 2);
    QCOMPARE(borrowers.withOverdueLoans, 1);
}

QTEST_GUILESS_MAIN(TestStatistics)
#include "tst_statistics.moc"
