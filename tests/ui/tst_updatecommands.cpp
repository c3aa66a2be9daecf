/*
 * Drives the update commands of a test window against a local HTTP or TLS server that serves a
 * news feed, and checks which message box or message each feed produces. Each test writes a
 * settings file pointing the site at the server and builds the window on that folder. It then
 * triggers the menu action, or calls check(true) for a quiet check, and waits for the checkDone
 * signal. Modal boxes never block: the TModalRunner driver is set per test and cleared in cleanup,
 * records the buttons and clicks one by its object name. The opener and launcher are replaced so
 * nothing leaves the process and their arguments can be compared.
 */
#include "support/TLocalHttpServer.h"
#include "core/TConfiguration.h"
#include "core/TDesktopOpener.h"
#include "support/TScriptedInteraction.h"
#include "support/ui/TTestWindow.h"
#include "ui/core/TMainCommands.h"
#include "ui/update/TUpdateCommands.h"
#include "ui/widgets/TModalRunner.h"

#include <QAbstractButton>
#include <QAction>
#include <QFile>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// Records what would be opened in the browser.
struct TRecordingOpener : TDesktopOpener
{
    // Every address passed to open, in call order. The site test compares the list whole, so a
    // second open of the same address would show up as a duplicate.
    QStringList opened;
    // Reports success without opening anything, so the command under test carries on as if the
    // browser had started.
    Result open(const QString &fileOrAddress) override
    {
        opened << fileOrAddress;
        return Result::Opened;
    }
};

// Writes the settings file the window reads from folder. An empty site leaves WebSite empty, which
// the last test relies on to disable the commands.
void writeSettings(const QString &folder, const QString &site)
{
    QFile ini(folder + u"/Tomary.ini"_s);
    // QVERIFY returns only from this void helper: a failed open is recorded as a failure, but the
    // calling test keeps running.
    QVERIFY(ini.open(QIODevice::WriteOnly));
    // No automatic check 3 s after the window shows: the tests start theirs.
    ini.write("[DIVERS]\r\nCheckUpdates=0\r\nWebSite=" + site.toLatin1() + "\r\n");
}

// A minimal feed whose single item title carries the version. feed("99.0") gives a version above
// the built one; feed of the built version text gives an equal one.
QByteArray feed(const char *version)
{
    return QByteArray("<rss><channel><item><title>Tomary v") + version + "</title></item></channel></rss>";
}

} // namespace

class TestUpdateCommands : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Clears the dialog driver after each test function, so a lambda that captured a finished
    // test's locals is never called again.
    void cleanup() { TModalRunner::setDriver({}); }
    void newerVersionOffersTheSite_data();
    void newerVersionOffersTheSite();
    void askedCheckTellsTheLatest();
    void noWebSiteDisablesTheCommands();
    void newerVersionOffersTheUpgrade_data();
    void newerVersionOffersTheUpgrade();
};

// Three rows: a digest in the feed and a launch that starts; a digest and a launch that fails; no
// digest, where no upgrade is offered.
void TestUpdateCommands::newerVersionOffersTheUpgrade_data()
{
    QTest::addColumn<bool>("digest");
    QTest::addColumn<bool>("started");
    QTest::newRow("started") << true << true;
    QTest::newRow("not started") << true << false;
    QTest::newRow("no digest") << false << false;
}

void TestUpdateCommands::newerVersionOffersTheUpgrade()
{
    QFETCH(bool, digest);
    QFETCH(bool, started);
    // When present, the digest is 64 'a' characters in a sha256 element, the length of a hex
    // SHA-256 sum.
    const QByteArray item = QByteArray("<item><title>Tomary v99.0</title>")
                            + (digest ? "<sha256>" + QByteArray(64, 'a') + "</sha256>" : QByteArray()) + "</item>";
    TLocalHttpServer server([&](const QByteArray &, QTcpSocket *socket) {
        socket->write(TLocalHttpServer::answer("200 OK", "text/xml", "<rss><channel>" + item + "</channel></rss>"));
    });
    // The server listens with TLS, and the checker is then given the test authority so the local
    // server's certificate is accepted.
    QVERIFY(server.listenTls());
    QTemporaryDir folder;
    writeSettings(folder.path(), server.url("").toString());
    TTestWindow w(folder.path());
    TUpdateCommands &commands = w.main->commands().updateCommands();
    commands.checker().setCaCertificates(TLocalHttpServer::testAuthority());
    QStringList launched;
    // Stands in for starting a process. It records program, arguments and working folder flat in
    // one list and returns the row's started value as the launch result.
    commands.setLauncher([&](const QString &program, const QStringList &arguments, const QString &where) {
        launched << program << arguments << where;
        return started;
    });
    QStringList buttons;
    // Drives every modal dialog, and returns 0 at once for anything that is not a message box. It
    // gathers the box's button texts, clicks Upgrade if present or else Close, and returns the
    // dialog's result as exec would.
    TModalRunner::setDriver([&](QDialog &dialog) {
        auto *box = qobject_cast<QMessageBox *>(&dialog);
        if (!box)
            return 0;
        for (QAbstractButton *b : box->buttons())
            buttons << b->text();
        if (QAbstractButton *upgrade = box->findChild<QAbstractButton *>(u"btnUpgrade"_s))
            upgrade->click();
        else
            box->findChild<QAbstractButton *>(u"btnClose"_s)->click();
        return dialog.result();
    });
    QSignalSpy done(&commands, &TUpdateCommands::checkDone);
    w.trigger("actHelpCheckUpdates");
    // Waits up to 30 s for checkDone, which the other tests show is emitted on failure as well as
    // on success.
    QVERIFY(done.wait(30000));
    // Sorted so the comparison does not depend on the order in which the box lays out its buttons.
    buttons.sort();
    if (!digest) {
        // Without the archive's digest nothing could be checked: no upgrade.
        QCOMPARE(buttons, QStringList({u"Fermer"_s, u"Visiter le site"_s}));
        QVERIFY(launched.isEmpty());
        QVERIFY(w.main->isVisible());
        return;
    }
    QCOMPARE(buttons, QStringList({u"Fermer"_s, u"Mettre à jour"_s, u"Visiter le site"_s}));
    // The upgrade is the running executable itself, given /upgrade and started in the executable's
    // own folder.
    QCOMPARE(launched, QStringList({QCoreApplication::applicationFilePath(), u"/upgrade"_s,
                                    QCoreApplication::applicationDirPath()}));
    // A started upgrade closes the window with no message. A failed start leaves the window open
    // with exactly one message, recorded with its E: kind prefix.
    if (started) {
        QVERIFY(w.answers.messages.isEmpty());
        QTRY_VERIFY(!w.main->isVisible()); // closed as Quit closes, for the upgrade to replace the files
    } else {
        QCOMPARE(w.answers.messages.size(), 1);
        QVERIFY2(w.answers.messages.first().startsWith(
                     u"E:La mise à jour de Tomary a été interrompue suite à l'erreur suivante :\n"_s),
                 qPrintable(w.answers.messages.first()));
        QVERIFY(w.main->isVisible());
    }
}

// Rows: Visit or Close after the menu command, and Visit after a quiet check, which still shows
// the box when a newer version exists.
void TestUpdateCommands::newerVersionOffersTheSite_data()
{
    QTest::addColumn<bool>("visit");
    QTest::addColumn<bool>("quiet");
    QTest::newRow("Visiter le site") << true << false;
    QTest::newRow("Fermer") << false << false;
    QTest::newRow("quiet check, Visiter le site") << true << true;
}

void TestUpdateCommands::newerVersionOffersTheSite()
{
    QFETCH(bool, visit);
    QFETCH(bool, quiet);
    TLocalHttpServer server([](const QByteArray &, QTcpSocket *socket) {
        socket->write(TLocalHttpServer::answer("200 OK", "text/xml", feed("99.0")));
    });
    // Plain HTTP here, so no authority has to be given to the checker.
    QVERIFY(server.listen());
    QTemporaryDir folder;
    writeSettings(folder.path(), server.url("").toString());
    TTestWindow w(folder.path());
    TUpdateCommands &commands = w.main->commands().updateCommands();
    TRecordingOpener opener;
    commands.setOpener(&opener);
    QString shown;
    QStringList buttons;
    TModalRunner::setDriver([&](QDialog &dialog) {
        auto *box = qobject_cast<QMessageBox *>(&dialog);
        if (!box)
            return 0;
        // The box text is captured while the dialog is modal and compared after the check ends.
        shown = box->text();
        for (QAbstractButton *b : box->buttons())
            buttons << b->text();
        QAbstractButton *press = box->findChild<QAbstractButton *>(visit ? u"btnVisit"_s : u"btnClose"_s);
        press->click();
        return dialog.result();
    });
    QSignalSpy done(&commands, &TUpdateCommands::checkDone);
    if (quiet)
        commands.check(true);
    else
        w.trigger("actHelpCheckUpdates");
    QVERIFY(done.wait(30000));
    // The built version text is lower-cased before it is inserted, so any capital letter in it
    // appears in lower case in the message.
    QCOMPARE(shown, u"Vous utilisez actuellement la version %1 de Tomary.\n"
                    u"La version 99.0 est disponible sur le site du logiciel."_s
                        .arg(QStringLiteral(TOMARY_VERSION_TEXT).toLower()));
    buttons.sort();
    QCOMPARE(buttons, QStringList({u"Fermer"_s, u"Visiter le site"_s}));
    // Visit opens the software page under the WebSite root, exactly once. Close leaves the list
    // empty.
    QCOMPARE(opener.opened, visit ? QStringList{server.url("/freeware/tomary/tomary.htm").toString()} : QStringList());
    // No message besides the box: the box alone tells of the newer version.
    QVERIFY(w.answers.messages.isEmpty());
}

void TestUpdateCommands::askedCheckTellsTheLatest()
{
    // The feed names the built version, so the asked check reports it as the latest with an I:
    // message.
    QByteArray answer = TLocalHttpServer::answer("200 OK", "text/xml", feed(TOMARY_VERSION_TEXT));
    // Captures answer by reference, so reassigning it below changes what later requests receive
    // without restarting the server.
    TLocalHttpServer server([&](const QByteArray &, QTcpSocket *socket) { socket->write(answer); });
    QVERIFY(server.listen());
    QTemporaryDir folder;
    writeSettings(folder.path(), server.url("").toString());
    TTestWindow w(folder.path());
    TUpdateCommands &commands = w.main->commands().updateCommands();
    QSignalSpy done(&commands, &TUpdateCommands::checkDone);
    w.trigger("actHelpCheckUpdates");
    QVERIFY(done.wait(30000));
    QCOMPARE(w.answers.messages,
             QStringList{u"I:Vous utilisez actuellement la version %1 de Tomary.\n"
                         u"Il s'agit de la version la plus récente du logiciel."_s
                             .arg(QStringLiteral(TOMARY_VERSION_TEXT).toLower())});
    // The quiet check says nothing of the same version.
    commands.check(true);
    // The spy keeps counting, and wait returns on the next emission, so each check gets its own
    // wait.
    QVERIFY(done.wait(30000));
    QCOMPARE(w.answers.messages.size(), 1);
    // Nor of a site that does not answer; asked for, the failure is told.
    answer = TLocalHttpServer::answer("404 Not Found", "text/html", "no");
    // A quiet check against a 404 still emits checkDone but adds no message, so the count stays at
    // one.
    commands.check(true);
    QVERIFY(done.wait(30000));
    QCOMPARE(w.answers.messages.size(), 1);
    w.trigger("actHelpCheckUpdates");
    QVERIFY(done.wait(30000));
    // The asked check against the same 404 adds a W: message, the second in the list.
    QCOMPARE(w.answers.messages.size(), 2);
    QVERIFY2(w.answers.messages.last().startsWith(u"W:La recherche d'une nouvelle version de Tomary a échoué :\n"_s),
             qPrintable(w.answers.messages.last()));
}

// With an empty WebSite, every action that reaches the site is disabled, and a quiet check does
// not start the checker.
void TestUpdateCommands::noWebSiteDisablesTheCommands()
{
    QTemporaryDir folder;
    writeSettings(folder.path(), QString());
    TTestWindow w(folder.path());
    QVERIFY(w.library.configuration().WebSite.isEmpty());
    for (const char *name : {"actHelpCheckUpdates", "actHelpShowMainPage", "actHelpShowSoftwarePage",
                             "actHelpShowDonationPage"})
        QVERIFY2(!w.action(name)->isEnabled(), name);
    TUpdateCommands &commands = w.main->commands().updateCommands();
    commands.check(true);
    // isRunning is false straight after check(true), which shows the check was refused rather than
    // started.
    QVERIFY(!commands.checker().isRunning());
}

QTEST_MAIN(TestUpdateCommands)
#include "tst_updatecommands.moc"
