/*
 * Generates a seeded data set once with the generate command, then checks the counts that info
 * reports and the program folder that generate --folder writes. It also checks that loading and
 * saving each kind of record in process leaves its dump byte-identical, and that a truncated
 * author file still dumps in part with code 1. The tests share the files in m_dir.
 * roundTripDumpsIdentically rewrites them in place, so later tests read files saved in process
 * rather than by generate.
 */
#include "core/TConfiguration.h"
#include "data/TCollections.h"
#include "support/TCliRun.h"
#include "support/TScriptedInteraction.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

// tomary-cli over a whole data set: generate writes authors, loans and
// borrowers in proportion; info counts them; dump shows them, and a load and
// save in the program leaves every dump unchanged.
class TestCliRecords : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void generateInProportion();
    void generateFolderOpensWhole();
    void roundTripDumpsIdentically_data();
    void roundTripDumpsIdentically();
    void damagedFileIsReported();

private:
    QByteArray cli(const QStringList &arguments, int expectedCode = 0);

    QTemporaryDir m_dir;
    QString m_liv;
};

// Runs the program in the shared folder. On an unexpected code it prints standard error, then
// records the failure inside a lambda, because QCOMPARE returns and this function must return a
// value.
QByteArray TestCliRecords::cli(const QStringList &arguments, int expectedCode)
{
    const TCliRun run = runCli(arguments, m_dir.path());
    if (run.code != expectedCode)
        qWarning("%s", run.err.constData());
    [&] { QCOMPARE(run.code, expectedCode); }();
    return run.out;
}

void TestCliRecords::initTestCase()
{
    m_liv = m_dir.filePath(QStringLiteral("base.LIV"));
    // The fixed seed makes counts and dumps repeat between runs. With 600 books the checks below
    // expect 200 authors, 12 borrowers and 120 loans: one author per three books, one borrower per
    // fifty and one loan per five.
    cli({QStringLiteral("generate"), QStringLiteral("--books"), QStringLiteral("600"), QStringLiteral("--seed"),
         QStringLiteral("7"), QStringLiteral("base.LIV")});
}

void TestCliRecords::generateInProportion()
{
    const QString info = QString::fromUtf8(cli({QStringLiteral("info"), QStringLiteral("base.LIV")}));
    // info names each file with its full path, followed by its count.
    QVERIFY2(info.contains(QStringLiteral("Auteurs (") + m_dir.filePath(QStringLiteral("Tomary.aut")) + u") : 200"),
             qPrintable(info));
    QVERIFY(info.contains(QStringLiteral(") : 12\n"))); // borrowers
    QVERIFY(info.contains(QStringLiteral(".PRE) : 120 dont ")));
    // Every loan must be linked to both a book and a borrower.
    QVERIFY(info.contains(QStringLiteral("Prêts liés à un livre : 120, à un emprunteur : 120")));
    // Current, overdue and returned loans are all there.
    const QStringList loans =
        QString::fromUtf8(cli({QStringLiteral("dump"), QStringLiteral("--loans"), QStringLiteral("base.LIV")}))
            .split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(loans.size(), 120);
    // Loads the data in process to count loan states that info does not print.
    TScriptedInteraction ui;
    TConfiguration config(m_dir.path());
    TCollections c(config, ui);
    config.NomBaseLivres = m_liv;
    config.computeDatabasePaths(false);
    c.books().LoadFile(m_liv, TBookFile::LoadMode::Detached);
    c.loans().LoadFile(QString(), false);
    c.loans().LinkRecords();
    int open = 0, overdue = 0, lent = 0;
    for (int i = 0; i < c.loans().count(); ++i) {
        // The bool results add as 0 or 1.
        open += c.loans().at(i)->IsOpen();
        overdue += c.loans().at(i)->IsOverdue();
    }
    for (int i = 0; i < c.books().count(); ++i)
        lent += c.books().at(i)->Lent;
    // The loans must mix open, overdue and returned ones. Each open loan marks one book as lent,
    // so the Lent flags over all books sum to the open count.
    QVERIFY(open > overdue && overdue > 0 && open < 120);
    QCOMPARE(lent, open);
    // The command must leave no lock file behind on the borrower file.
    QVERIFY(!QFile::exists(m_dir.filePath(QStringLiteral("Tomary.emp.lck"))));
}

// generate --folder writes a program folder whose settings name the
// database, with the authors and borrowers where the program reads them.
void TestCliRecords::generateFolderOpensWhole()
{
    const QString folder = m_dir.filePath(QStringLiteral("programme"));
    cli({QStringLiteral("generate"), QStringLiteral("--books"), QStringLiteral("300"), QStringLiteral("--folder"),
         QStringLiteral("programme")});
    TScriptedInteraction ui;
    TConfiguration config(folder);
    QCOMPARE(config.load(ui), TConfiguration::LoadResult::Loaded);
    QVERIFY(ui.done());
    QCOMPARE(config.fileName(), folder + QStringLiteral("/Tomary.ini"));
    QCOMPARE(QFileInfo(config.bookFile()).absoluteFilePath(), folder + QStringLiteral("/Bibliotheque.LIV"));
    config.computeDatabasePaths(true);
    TCollections c(config, ui);
    c.books().LoadFile(config.bookFile(), TBookFile::LoadMode::Detached);
    c.authors().LoadFile(QString());
    c.borrowers().LoadFile();
    c.loans().LoadFile(QString(), false);
    // Same ratios as the 600-book set: 300 books give 100 authors, 6 borrowers and 60 loans.
    QCOMPARE(c.books().count(), 300);
    QCOMPARE(c.authors().count(), 100);
    QCOMPARE(c.borrowers().count(), 6);
    QCOMPARE(c.loans().count(), 60);
    QCOMPARE(QFileInfo(config.authorFile()).absolutePath(), folder);
}

void TestCliRecords::roundTripDumpsIdentically_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("authors") << QStringLiteral("--authors");
    QTest::newRow("loans") << QStringLiteral("--loans");
    QTest::newRow("borrowers") << QStringLiteral("--borrowers");
}

void TestCliRecords::roundTripDumpsIdentically()
{
    QFETCH(QString, kind);
    const QByteArray before = cli({QStringLiteral("dump"), kind, QStringLiteral("base.LIV")});
    // More than ten lines, so an empty dump cannot pass as unchanged.
    QVERIFY(before.count('\n') > 10);
    {
        TScriptedInteraction ui;
        TConfiguration config(m_dir.path());
        config.NoWarning = true;
        config.CheckExternalLinks = false;
        config.NomBaseLivres = m_liv;
        config.computeDatabasePaths(false);
        TCollections c(config, ui);
        if (kind == u"--authors") {
            c.authors().LoadFile();
            QCOMPARE(c.authors().SaveFile(), TAuthorFile::SaveResult::Saved);
        } else if (kind == u"--loans") {
            c.loans().LoadFile(QString(), false);
            QCOMPARE(c.loans().SaveFile(), TLoanFile::SaveResult::Saved);
        } else {
            c.borrowers().LoadFile();
            QCOMPARE(c.borrowers().SaveFile(), TBorrowerFile::SaveResult::Saved);
        }
        // Loading and saving must show no message to the user.
        QVERIFY(ui.messages.isEmpty());
    }
    QCOMPARE(cli({QStringLiteral("dump"), kind, QStringLiteral("base.LIV")}), before);
}

void TestCliRecords::damagedFileIsReported()
{
    QTemporaryDir other;
    const QString aut = other.filePath(QStringLiteral("Tomary.aut"));
    QVERIFY(QFile::copy(m_dir.filePath(QStringLiteral("Tomary.aut")), aut));
    QFile f(aut);
    QVERIFY(f.open(QIODevice::ReadWrite));
    // Cutting the file to half its size makes it end in the middle of the records.
    f.resize(f.size() / 2);
    f.close();
    // Code 1, yet the records before the damage are still dumped: more than ten lines but fewer
    // than the 200 of the whole file.
    const QByteArray dumped = cli({QStringLiteral("dump"), QStringLiteral("--authors"), aut}, 1);
    QVERIFY(dumped.count('\n') > 10);
    QVERIFY(dumped.count('\n') < 200);
}

QTEST_GUILESS_MAIN(TestCliRecords)
#include "tst_clirecords.moc"
