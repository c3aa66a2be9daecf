// The whole start-up and close of a data set, without a window: the files a
// real run reads at start and writes at close.
#include "support/TScriptedInteraction.h"
#include "library/TLibrary.h"
#include "core/TProgramFlags.h"
#include "data/TLoan.h"

#include <QCryptographicHash>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

class TestLibrary : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void startUpReadsTheWholeDataSet();
    void quitWithoutSavingLeavesEveryFileAndTheLock();
    void saveOnCloseWritesWhatChanged();

private:
    void startUp(TLibrary &library);
    QByteArray digest(const QString &name) const;

    QTemporaryDir m_dir;
    QString m_book;
};

void TestLibrary::init()
{
    programFlags() = TProgramFlags();
    QDir(m_dir.path()).removeRecursively();
    QDir().mkpath(m_dir.path() + QStringLiteral("/Livre"));
    QDir().mkpath(m_dir.path() + QStringLiteral("/Auteur"));
    m_book = m_dir.path() + QStringLiteral("/Bib.LIV");
    QProcess cli;
    cli.start(QStringLiteral(TOMARY_CLI_PATH),
              {QStringLiteral("generate"), QStringLiteral("--books"), QStringLiteral("300"), QStringLiteral("--seed"),
               QStringLiteral("7"), m_book});
    QVERIFY(cli.waitForFinished(60000));
    QCOMPARE(cli.exitCode(), 0);
}

void TestLibrary::startUp(TLibrary &library)
{
    QVERIFY(library.loadConfiguration());
    library.loadAuthorFile();
    library.openFirstDatabase(m_book);
    library.loadBorrowerFile();
    library.loadLoanFile();
}

QByteArray TestLibrary::digest(const QString &name) const
{
    QFile f(m_dir.path() + QLatin1Char('/') + name);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha1);
}

void TestLibrary::startUpReadsTheWholeDataSet()
{
    TScriptedInteraction ui;
    TLibrary library(m_dir.path(), ui);
    startUp(library);
    TCollections &c = library.collections();
    QCOMPARE(c.books().count(), 300);
    QCOMPARE(c.authors().count(), 100);
    QCOMPARE(c.borrowers().count(), 6);
    // Read once, not once for the open and again after the borrowers.
    QCOMPARE(c.loans().count(), 60);
    int linked = 0;
    for (int i = 0; i < c.loans().count(); ++i)
        linked += (c.loans().at(i)->Book && c.loans().at(i)->Borrower()) ? 1 : 0;
    QCOMPARE(linked, 60);
    QCOMPARE(library.configuration().NomBaseLivres, m_book);
    QVERIFY(!programFlags().booksModified);
    library.clear();
}

void TestLibrary::quitWithoutSavingLeavesEveryFileAndTheLock()
{
    const QStringList files = {QStringLiteral("Bib.LIV"), QStringLiteral("Bib.PRE"), QStringLiteral("Tomary.aut"),
                               QStringLiteral("Tomary.emp")};
    QList<QByteArray> before;
    for (const QString &f : files)
        before << digest(f);
    {
        TScriptedInteraction ui;
        TLibrary library(m_dir.path(), ui);
        startUp(library);
        QVERIFY(QFile::exists(m_dir.path() + QStringLiteral("/Tomary.emp.lck"))); // held while running
        library.books().at(0)->SetTitle(QStringLiteral("Changé"));
        programFlags().booksModified = true;
        // Quit without saving: no database file, only the configuration.
        library.emptyCacheFolder();
        library.accumulateUseTime();
        library.saveConfiguration();
        library.clear();
    }
    for (int i = 0; i < files.size(); ++i)
        QVERIFY2(digest(files.at(i)) == before.at(i), qPrintable(files.at(i)));
    QVERIFY(QFile::exists(m_dir.path() + QStringLiteral("/Tomary.ini")));
    // The borrower file is not left locked.
    const QStringList left = QDir(m_dir.path()).entryList(QDir::Files);
    for (const QString &name : left)
        QVERIFY2(!name.contains(QLatin1String("lock"), Qt::CaseInsensitive) && !name.endsWith(QLatin1String(".lck")),
                 qPrintable(name));
}

void TestLibrary::saveOnCloseWritesWhatChanged()
{
    {
        TScriptedInteraction ui;
        TLibrary library(m_dir.path(), ui);
        startUp(library);
        library.books().at(0)->SetTitle(QStringLiteral("Titre changé à la main"));
        programFlags().booksModified = true;
        QVERIFY(library.saveDatabasesOnClose());
        library.saveConfiguration();
        library.clear();
    }
    programFlags() = TProgramFlags();
    TScriptedInteraction ui;
    TLibrary again(m_dir.path(), ui);
    // The configuration now names the database: no command-line path needed.
    QVERIFY(again.loadConfiguration());
    again.loadAuthorFile();
    again.openFirstDatabase(QString());
    again.loadBorrowerFile();
    again.loadLoanFile();
    QCOMPARE(again.books().count(), 300);
    QCOMPARE(again.books().at(0)->Title(), QStringLiteral("Titre changé à la main"));
    QCOMPARE(again.collections().loans().count(), 60);
    QVERIFY(QFile::exists(m_book + QStringLiteral(".old")));
    again.clear();
}

QTEST_GUILESS_MAIN(TestLibrary)
#include "tst_library.moc"
