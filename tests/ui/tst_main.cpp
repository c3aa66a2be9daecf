#include "support/TScriptedInteraction.h"
#include "core/TLibrary.h"
#include "core/TProgramFlags.h"
#include "ui/core/TApplication.h"
#include "ui/core/TMain.h"
#include "ui/core/TMainActions.h"
#include "data/TBook.h"

#include <QAction>
#include <QLabel>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

class TestMain : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cancelKeepsNeverSavedBooksOpen();
    void noClosesWithoutSavingTheBooks();
    void quitWithoutSavingAsksNothing();
    void listsShowTheDataSet();
    void droppedFiles_data();
    void droppedFiles();
    void anotherInstanceMessage();
    void backupModeMakesTheFolderAndExits_data();
    void backupModeMakesTheFolderAndExits();
    void secondStartHandsOverItsDatabase();

private:
    QTemporaryDir m_tmp;
};

void TestMain::init()
{
    programFlags() = TProgramFlags();
    // Picture folders present: no first-run question about them.
    QDir().mkpath(m_tmp.path() + QStringLiteral("/Livre"));
    QDir().mkpath(m_tmp.path() + QStringLiteral("/Auteur"));
}

void TestMain::cancelKeepsNeverSavedBooksOpen()
{
    TScriptedInteraction answers;
    answers.expect(QStringLiteral("Voulez vous sauvegarder la nouvelle base actuellement en mémoire ?"),
                   TUserInteraction::Answer::Cancel);
    TLibrary library(m_tmp.path(), answers);
    TMain main(library);
    main.show();
    programFlags().booksModified = true;
    main.quit();
    QVERIFY(answers.done());
    QVERIFY(main.isVisible());
    QVERIFY(!main.isClosing());
}

void TestMain::noClosesWithoutSavingTheBooks()
{
    TScriptedInteraction answers;
    answers.expect(QStringLiteral("nouvelle base"), TUserInteraction::Answer::No);
    TLibrary library(m_tmp.path(), answers);
    TMain main(library);
    main.show();
    programFlags().booksModified = true;
    main.quit();
    QVERIFY(answers.done());
    QVERIFY(!main.isVisible());
}

void TestMain::quitWithoutSavingAsksNothing()
{
    TScriptedInteraction answers; // any question fails the test
    TLibrary library(m_tmp.path(), answers);
    TMain main(library);
    main.show();
    programFlags().booksModified = true;
    main.quitWithoutSaving();
    QVERIFY(!main.isVisible());
    QVERIFY(answers.questions.isEmpty());
}

void TestMain::listsShowTheDataSet()
{
    QTemporaryDir data;
    QDir().mkpath(data.path() + QStringLiteral("/Livre"));
    QDir().mkpath(data.path() + QStringLiteral("/Auteur"));
    const QString book = data.path() + QStringLiteral("/Bib.LIV");
    QProcess cli;
    cli.start(QStringLiteral(TOMARY_CLI_PATH), {QStringLiteral("generate"), QStringLiteral("--books"),
                                                QStringLiteral("300"), book});
    QVERIFY(cli.waitForFinished(60000));
    QCOMPARE(cli.exitCode(), 0);

    programFlags().switches.databasePath = book;
    TScriptedInteraction answers;
    TLibrary library(data.path(), answers);
    TMain main(library);
    main.show();
    auto *counter = main.findChild<QLabel *>(QStringLiteral("stbCounter"));
    QVERIFY(counter);
    QCOMPARE(main.grid(TGridKind::Books).RecordCount(), 300);
    QCOMPARE(counter->text(), QStringLiteral("300 livres"));
    QCOMPARE(main.grid(TGridKind::Loans).RecordCount(), 60);

    // "Sélection" > "Tout sélectionner" from the books' pop-up.
    main.actions().action(QStringLiteral("actSelectAll"))->trigger();
    QCOMPARE(counter->text(), QStringLiteral("300 livres (300)"));

    // Choosing an author fills the list of its books.
    main.tabs()->setCurrentIndex(1);
    QCOMPARE(counter->text(), QStringLiteral("100 auteurs"));
    TGrid &authors = main.grid(TGridKind::Authors);
    authors.SetCurrentRow(1);
    authors.SetRowSelected(1, true);
    QVERIFY(main.grid(TGridKind::AuthorBooks).RecordCount() > 0);

    // New empties the lists (nothing was changed: no question).
    main.actions().action(QStringLiteral("actFileNew"))->trigger();
    main.tabs()->setCurrentIndex(0);
    QCOMPARE(main.grid(TGridKind::Books).RecordCount(), 0);
    QCOMPARE(counter->text(), QStringLiteral("aucun livre"));
    QVERIFY(answers.questions.isEmpty());
    main.quitWithoutSaving();
}

void TestMain::droppedFiles_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("one LIV") << QStringList{QStringLiteral("Livres.LIV")} << true;
    QTest::newRow("lower-case extension") << QStringList{QStringLiteral("livres.liv")} << true;
    QTest::newRow("two LIV") << QStringList{QStringLiteral("Livres.LIV"), QStringLiteral("livres.liv")} << false;
    QTest::newRow("other extension") << QStringList{QStringLiteral("Livres.PRE")} << false;
    QTest::newRow("missing file") << QStringList{QStringLiteral("absent.LIV")} << false;
    QTest::newRow("nothing") << QStringList{} << false;
}

void TestMain::droppedFiles()
{
    QFETCH(QStringList, names);
    QStringList paths;
    for (const QString &name : names) {
        const QString path = m_tmp.path() + QLatin1Char('/') + name;
        if (!name.startsWith(QLatin1String("absent"))) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        paths << path;
    }
    QTEST(TMain::acceptsDroppedFiles(paths), "accepted");
}

void TestMain::anotherInstanceMessage()
{
    QCOMPARE(TApplication::anotherInstanceMessage(),
             QStringLiteral("Une autre instance de Tomary  a été détectée.\nIl est préférable de l'utiliser."));
}

void TestMain::backupModeMakesTheFolderAndExits_data()
{
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<int>("exitCode");
    QTest::newRow("capitals, mixed-case folder")
        << QStringLiteral("/BACKUP:%1/Mes Sauvegardes/Lundi") << QStringLiteral("Mes Sauvegardes/Lundi") << 0;
    QTest::newRow("folder under a file") << QStringLiteral("/backup:%1/fichier/sous") << QString() << 1;
}

void TestMain::backupModeMakesTheFolderAndExits()
{
    QFETCH(QString, argument);
    QFETCH(QString, folder);
    QTemporaryDir tmp;
    QFile plain(tmp.path() + QStringLiteral("/fichier"));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();
    if (!folder.isEmpty()) {
        // A non-empty backup folder is emptied first.
        QDir().mkpath(tmp.path() + QLatin1Char('/') + folder + QStringLiteral("/vieux"));
    }
    QProcess tomary;
    tomary.start(QStringLiteral(TOMARY_APP_PATH), {argument.arg(tmp.path()), QStringLiteral("/config")});
    QVERIFY(tomary.waitForFinished(60000));
    QTEST(tomary.exitCode(), "exitCode");
    if (!folder.isEmpty()) {
        QDir made(tmp.path() + QLatin1Char('/') + folder);
        QVERIFY(made.exists());
        QVERIFY(made.entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
        // The letter case of the folder is the one typed.
        QVERIFY(QDir(tmp.path()).entryList().contains(QStringLiteral("Mes Sauvegardes")));
    }
}

void TestMain::secondStartHandsOverItsDatabase()
{
    // The program folder is the executable's: give it its picture folders so
    // a first run there asks nothing.
    const QString programFolder = QFileInfo(QStringLiteral(TOMARY_APP_PATH)).absolutePath();
    QDir().mkpath(programFolder + QStringLiteral("/Livre"));
    QDir().mkpath(programFolder + QStringLiteral("/Auteur"));
    const QString lock = qEnvironmentVariable("XDG_RUNTIME_DIR") + QStringLiteral("/tomary-Aum.lock");
    const QString socket = qEnvironmentVariable("XDG_RUNTIME_DIR") + QStringLiteral("/tomary-Aum.socket");
    QFile::remove(lock); // left by an earlier run that was killed
    // A fresh configuration: nothing left by an earlier run to reopen.
    QFile::remove(programFolder + QStringLiteral("/Tomary.ini"));
    QProcess first;
    first.start(QStringLiteral(TOMARY_APP_PATH), {});
    QVERIFY(first.waitForStarted());
    // Ready when it listens.
    QTRY_VERIFY_WITH_TIMEOUT(
        [&socket] {
            QLocalSocket probe;
            probe.connectToServer(socket);
            return probe.waitForConnected(100);
        }(),
        60000);

    const QString database = m_tmp.path() + QStringLiteral("/Ma base.LIV");
    {
        TScriptedInteraction none;
        TLibrary scratch(m_tmp.path(), none);
        scratch.books().addNew()->SetTitle(QStringLiteral("Les Fleurs du mal"));
        QCOMPARE(scratch.books().SaveFile(database, false, false), TBookFile::SaveResult::Saved);
    }
    QProcess second;
    // The path comes in two pieces, as a shell without quotes splits it.
    second.start(QStringLiteral(TOMARY_APP_PATH), database.split(QLatin1Char(' ')));
    QVERIFY(second.waitForFinished(60000));
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);
    QVERIFY(first.state() == QProcess::Running);

    // The end of the session closes the first one as Quit does.
    ::kill(pid_t(first.processId()), SIGTERM);
    QVERIFY(first.waitForFinished(60000));
    QCOMPARE(first.exitStatus(), QProcess::NormalExit);
    QCOMPARE(first.exitCode(), 0);
    QVERIFY(!QFile::exists(lock));
}

QTEST_MAIN(TestMain)
#include "tst_main.moc"
