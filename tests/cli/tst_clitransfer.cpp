/*
 * Runs the tomary-cli transfer command between two generated databases in a temporary folder made
 * fresh for each test, and checks the outcome through the dump command. init builds a 50-book
 * source and a 2-book target in a subfolder, so counts such as 5 and 47 below follow from those
 * sizes. cli checks the exit code and returns the run. lines turns a successful run's output into
 * its non-empty lines, where the tests read a book's identifier from the first tab-separated
 * field.
 */
#include "support/TCliRun.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

// tomary-cli transfer: books moved or copied into another database, with
// their loans, through the desktop program's transfer.
class TestCliTransfer : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void moveWithLoans();
    void copyKeepsTheSource();
    void wrongArguments_data();
    void wrongArguments();

private:
    // Passes the temporary folder to runCli, which the relative database names depend on, and
    // checks the exit code against expectedCode, 0 unless given.
    TCliRun cli(const QStringList &arguments, int expectedCode = 0);
    QStringList lines(const QStringList &arguments);

    // Replaced by init before every test, so no test sees another's databases.
    std::unique_ptr<QTemporaryDir> m_dir;
};

TCliRun TestCliTransfer::cli(const QStringList &arguments, int expectedCode)
{
    const TCliRun run = runCli(arguments, m_dir->path());
    // Printed before the comparison so that an unexpected exit code shows the command's error text
    // in the log.
    if (run.code != expectedCode)
        qWarning("%s", run.err.constData());
    // QCOMPARE returns from its function on failure, which a function returning TCliRun cannot do;
    // the lambda records the failure and the run is still returned.
    [&] { QCOMPARE(run.code, expectedCode); }();
    return run;
}

QStringList TestCliTransfer::lines(const QStringList &arguments)
{
    // Only for commands expected to succeed, since cli gets the default code 0; the empty piece
    // after the last newline is dropped.
    return cli(arguments).outText().split(u'\n', Qt::SkipEmptyParts);
}

void TestCliTransfer::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    // Seeded so the generated books and loans are the same on every run.
    cli({QStringLiteral("generate"), QStringLiteral("--books"), QStringLiteral("50"), QStringLiteral("--seed"),
         QStringLiteral("1"), QStringLiteral("source.LIV")});
    // The subfolder is created first, then filled by the second generate.
    QDir(m_dir->path()).mkdir(QStringLiteral("autre"));
    cli({QStringLiteral("generate"), QStringLiteral("--books"), QStringLiteral("2"), QStringLiteral("--seed"),
         QStringLiteral("2"), QStringLiteral("autre/cible.LIV")});
}

void TestCliTransfer::moveWithLoans()
{
    // Books with loans: the generated loans name their books.
    const QStringList loans = lines({QStringLiteral("dump"), QStringLiteral("--loans"), QStringLiteral("source.LIV")});
    // Three distinct lent books are wanted, so at least three loans are needed.
    QVERIFY(loans.size() >= 3);
    // The first field of a loan is its book's identifier.
    QStringList ids;
    // Keeps the first three distinct book identifiers in loan order; a book lent several times is
    // taken once.
    for (const QString &loan : loans) {
        const QString id = loan.section(u'\t', 0, 0);
        if (ids.size() < 3 && !ids.contains(id))
            ids << id;
    }
    // Fails if every loan belongs to fewer than three books.
    QCOMPARE(ids.size(), 3);
    int lentLoans = 0;
    // Counts every loan of the chosen books, not one per book: contains yields a bool that adds 0
    // or 1.
    for (const QString &loan : loans)
        lentLoans += ids.contains(loan.section(u'\t', 0, 0));
    // Taken before the move, so the target's own generated loans are allowed for.
    const int targetLoansBefore =
        lines({QStringLiteral("dump"), QStringLiteral("--loans"), QStringLiteral("autre/cible.LIV")}).size();

    // The chosen identifiers follow the two database names as extra arguments.
    const TCliRun run = cli(QStringList{QStringLiteral("transfer"), QStringLiteral("--move"), QStringLiteral("--loans"),
                                        QStringLiteral("source.LIV"), QStringLiteral("autre/cible.LIV")}
                            + ids);
    QVERIFY2(run.outText().contains(QStringLiteral("Livres déplacés : 3")), run.out.constData());

    const QStringList target = lines({QStringLiteral("dump"), QStringLiteral("autre/cible.LIV")});
    // The target's 2 books plus the 3 moved.
    QCOMPARE(target.size(), 5);
    // Moved books are appended after the target's two, in the order their identifiers were given.
    for (int i = 0; i < 3; ++i)
        QCOMPARE(target.at(2 + i).section(u'\t', 0, 0), ids.at(i));
    // Every loan of a moved book arrives with it.
    QCOMPARE(lines({QStringLiteral("dump"), QStringLiteral("--loans"), QStringLiteral("autre/cible.LIV")}).size(),
             targetLoansBefore + lentLoans);
    const QStringList source = lines({QStringLiteral("dump"), QStringLiteral("source.LIV")});
    // 50 minus the 3 moved books; their loans leave the source as well.
    QCOMPARE(source.size(), 47);
    QCOMPARE(lines({QStringLiteral("dump"), QStringLiteral("--loans"), QStringLiteral("source.LIV")}).size(),
             loans.size() - lentLoans);
}

void TestCliTransfer::copyKeepsTheSource()
{
    const QStringList books = lines({QStringLiteral("dump"), QStringLiteral("source.LIV")});
    // The fifth book of the source.
    const QString id = books.at(4).section(u'\t', 0, 0);
    cli({QStringLiteral("transfer"), QStringLiteral("--copy"), QStringLiteral("source.LIV"),
         QStringLiteral("autre/cible.LIV"), id});
    // A copy leaves every source line as it was.
    QCOMPARE(lines({QStringLiteral("dump"), QStringLiteral("source.LIV")}), books);
    // Twice: the second copy takes a fresh identifier.
    const TCliRun again = cli({QStringLiteral("transfer"), QStringLiteral("--copy"), QStringLiteral("source.LIV"),
                               QStringLiteral("autre/cible.LIV"), id});
    // The first copy already holds this identifier in the target, so the second reports one new
    // identifier.
    QVERIFY2(again.outText().contains(QStringLiteral("Nouveaux identifiants : 1")), again.out.constData());
    const QStringList target = lines({QStringLiteral("dump"), QStringLiteral("autre/cible.LIV")});
    // 2 generated books plus the two copies.
    QCOMPARE(target.size(), 4);
    QCOMPARE(target.at(2).section(u'\t', 0, 0), id);
    QVERIFY(target.at(3).section(u'\t', 0, 0) != id);
    // From the second field onward the two copies are equal.
    QCOMPARE(target.at(3).section(u'\t', 1), target.at(2).section(u'\t', 1));
}

void TestCliTransfer::wrongArguments_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("code");
    const QString s = QStringLiteral("source.LIV"), t = QStringLiteral("autre/cible.LIV");
    // Missing operation, both operations or no identifier expect code 2; an identifier absent from
    // the source or a target file that does not exist expect code 1.
    QTest::newRow("no operation") << QStringList{s, t, QStringLiteral("x")} << 2;
    QTest::newRow("both operations") << QStringList{QStringLiteral("--copy"), QStringLiteral("--move"), s, t,
                                                    QStringLiteral("x")}
                                     << 2;
    QTest::newRow("no identifier") << QStringList{QStringLiteral("--copy"), s, t} << 2;
    QTest::newRow("unknown identifier") << QStringList{QStringLiteral("--copy"), s, t, QStringLiteral("nul")} << 1;
    QTest::newRow("missing target") << QStringList{QStringLiteral("--copy"), s, QStringLiteral("rien.LIV"),
                                                   QStringLiteral("x")}
                                    << 1;
}

void TestCliTransfer::wrongArguments()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, code);
    // Taken before the run: no failing row may change the target, as the last comparison checks.
    const QStringList before = lines({QStringLiteral("dump"), QStringLiteral("autre/cible.LIV")});
    // The row's code goes to cli, so a mismatch fails there with the error text printed.
    cli(QStringList{QStringLiteral("transfer")} + arguments, code);
    QCOMPARE(lines({QStringLiteral("dump"), QStringLiteral("autre/cible.LIV")}), before);
}

QTEST_GUILESS_MAIN(TestCliTransfer)
#include "tst_clitransfer.moc"
