/*
 * Builds a loan file of five loans once in a temporary folder, then runs the command-line
 * program's loans command on it as a separate process and checks the tab-separated listing, the
 * overdue filter, the iCalendar output and the exit codes. initTestCase must run first: every
 * other test reads the loan file it saves. The cli helper runs the program in the shared folder
 * and fails the test on an unexpected exit code. The calendar test also writes its output files
 * into that folder.
 */
#include "core/TConfiguration.h"
#include "data/TCollections.h"
#include "support/TCliRun.h"
#include "support/TScriptedInteraction.h"
#include "support/TTestText.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// tomary-cli loans: the current or overdue loans for scripts, and the due
// dates as an iCalendar file.
class TestCliLoans : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void currentLoans();
    void overdueLoans();
    void calendar();
    void wrongArguments();

private:
    QByteArray cli(const QStringList &arguments, int expectedCode = 0);

    QTemporaryDir m_dir;
};

// The program runs with the temporary folder as its working directory, so relative names such as
// base.LIV resolve there. Standard error is printed first when the code differs, so the failure
// shows why.
QByteArray TestCliLoans::cli(const QStringList &arguments, int expectedCode)
{
    const TCliRun run = runCli(arguments, m_dir.path());
    if (run.code != expectedCode)
        qWarning("%s", run.err.constData());
    // QCOMPARE returns from its enclosing function on failure, and this function must return a
    // value. Inside the lambda, that return leaves only the lambda, and the failure is still
    // recorded.
    [&] { QCOMPARE(run.code, expectedCode); }();
    return run.out;
}

void TestCliLoans::initTestCase()
{
    TScriptedInteraction ui;
    TConfiguration config(m_dir.path());
    config.NoWarning = true;
    config.NomBaseLivres = m_dir.filePath(QStringLiteral("base.LIV"));
    // The other database paths are derived from NomBaseLivres, so this call comes after that name
    // is set.
    config.computeDatabasePaths(false);
    TCollections c(config, ui);
    // Due dates far from any day the test may run on.
    const struct
    {
        // An empty due or returned string leaves that date unset. Only the loan with a returned
        // date is no longer current.
        const char *title, *borrower, *due, *returned;
    } loans[] = {
        {"Futur", "Durand", "31/12/2099", ""},           {"Passé\tavec tab", "Martin", "01/02/2001", ""},
        {"Rendu", "Durand", "01/01/2001", "02/01/2001"}, {"Sans date", "Petit", "", ""},
        {"Plus ancien", "Martin", "01/01/2000", ""},
    };
    // Every loan shares the author, the loan date and the borrower's first name. The expected
    // lines therefore differ only in due date, borrower, title and state.
    for (const auto &l : loans) {
        TLoan *loan = c.loans().addNew();
        loan->SetAuthorName(s("Hugo Victor"));
        loan->SetBookTitle(s(l.title));
        loan->SetBorrowerNames(s(l.borrower), s("Anne"));
        loan->SetLoanDate(s("01/01/2000"));
        loan->SetDueDate(s(l.due));
        loan->SetReturnedDate(s(l.returned));
    }
    // Every later test reads this file, so a failed save stops them all from meaning anything.
    QCOMPARE(c.loans().SaveFile(), TLoanFile::SaveResult::Saved);
}

void TestCliLoans::currentLoans()
{
    // Fields are due date, loan date, borrower, author, title and state. Overdue loans come first,
    // oldest due date first, and the undated loan comes last. The returned loan is left out. A tab
    // inside a title is written as backslash-t, so it cannot split a field.
    const QStringList lines = QString::fromUtf8(cli({s("loans"), s("base.LIV")})).split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines, (QStringList{
                        s("01/01/2000\t01/01/2000\tMartin Anne\tHugo Victor\tPlus ancien\ten retard"),
                        s("01/02/2001\t01/01/2000\tMartin Anne\tHugo Victor\tPassé\\tavec tab\ten retard"),
                        s("31/12/2099\t01/01/2000\tDurand Anne\tHugo Victor\tFutur\ten cours"),
                        s("\t01/01/2000\tPetit Anne\tHugo Victor\tSans date\ten cours"),
                    }));
}

void TestCliLoans::overdueLoans()
{
    const QStringList lines =
        QString::fromUtf8(cli({s("loans"), s("--overdue"), s("base.LIV")})).split(u'\n', Qt::SkipEmptyParts);
    // Only the two past-due, unreturned loans remain, in the same order as in the full listing.
    QCOMPARE(lines.size(), 2);
    QVERIFY(lines.at(0).contains(s("Plus ancien")));
    QVERIFY(lines.at(1).contains(s("Passé")));
}

void TestCliLoans::calendar()
{
    // With --ics the events go only to the named file, and standard output stays empty.
    QCOMPARE(cli({s("loans"), s("--ics"), s("prets.ics"), s("base.LIV")}), QByteArray());
    QFile file(m_dir.filePath(QStringLiteral("prets.ics")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray ics = file.readAll();
    QVERIFY(ics.startsWith("BEGIN:VCALENDAR\r\n"));
    QCOMPARE(ics.count("BEGIN:VEVENT"), 3); // the current loans that have a due date
    QVERIFY(ics.contains("DTSTART;VALUE=DATE:20991231\r\n"));
    QVERIFY(!ics.contains("Rendu"));
    // Written again: the same events, the same UIDs.
    cli({s("loans"), s("--ics"), s("again.ics"), s("base.LIV")});
    QFile again(m_dir.filePath(QStringLiteral("again.ics")));
    QVERIFY(again.open(QIODevice::ReadOnly));
    // Whole UID lines are kept in file order, so the comparison also requires the same order. Each
    // line keeps its trailing carriage return, since the split is on line feeds only.
    auto uids = [](const QByteArray &text) {
        QList<QByteArray> found;
        for (const QByteArray &line : text.split('\n')) {
            if (line.startsWith("UID:"))
                found << line;
        }
        return found;
    };
    QCOMPARE(uids(again.readAll()), uids(ics));
}

void TestCliLoans::wrongArguments()
{
    // A missing database name, --ics without a file name and an unknown option each give the usage
    // code 2.
    cli({s("loans")}, 2);
    cli({s("loans"), s("--ics")}, 2);
    cli({s("loans"), s("--bad"), s("base.LIV")}, 2);
    // A loan file that cannot be read whole is a failure.
    QFile broken(m_dir.filePath(QStringLiteral("broken.PRE")));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("not a loan file\r\n");
    broken.close();
    cli({s("loans"), s("broken.LIV")}, 1);
    // No loan file: no loans.
    QCOMPARE(cli({s("loans"), s("none.LIV")}), QByteArray());
}

QTEST_GUILESS_MAIN(TestCliLoans)
#include "tst_cliloans.moc"
