// Two real processes contend for the single-instance lock: this test runs
// itself again as a child that takes the lock, or hands over a path.
#include "core/TSingleInstance.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <QTextStream>
#include <QTimer>

#include <csignal>

namespace {
const QString key()
{
    return QStringLiteral("test-") + QString::number(QCoreApplication::applicationPid());
}

// Child modes: "--hold KEY" takes the lock, prints "primary" or "secondary",
// then waits to be killed; "--send KEY PATH" hands a path over.
int childMain(const QStringList &args)
{
    TSingleInstance instance(args.at(1));
    QTextStream out(stdout);
    if (args.at(0) == QLatin1String("--hold")) {
        out << (instance.acquire() ? "primary" : "secondary") << Qt::endl;
        QTimer::singleShot(30000, qApp, &QCoreApplication::quit);
        return QCoreApplication::exec();
    }
    out << (instance.sendPath(args.at(2)) ? "sent" : "unsent") << Qt::endl;
    return 0;
}
} // namespace

class TestSingleInstance : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void secondProcessIsRefused();
    void pathIsHandedToTheFirst();
    void lockOfAKilledProcessIsTakenOver();
    void handOverDuringAQuestion();
    void onlyWholeLinesCount_data();
    void onlyWholeLinesCount();
    void silentPeerIsLetGo();

private:
    QProcess *startChild(const QStringList &args)
    {
        auto *p = new QProcess(this);
        p->start(QCoreApplication::applicationFilePath(), args);
        return p;
    }
    static QString firstLine(QProcess *p)
    {
        if (!p->canReadLine())
            p->waitForReadyRead(10000);
        return QString::fromUtf8(p->readLine()).trimmed();
    }
};

void TestSingleInstance::secondProcessIsRefused()
{
    QProcess *first = startChild({QStringLiteral("--hold"), key()});
    QCOMPARE(firstLine(first), QStringLiteral("primary"));
    QProcess *second = startChild({QStringLiteral("--hold"), key()});
    QCOMPARE(firstLine(second), QStringLiteral("secondary"));
    // Nor may this process take it while the first holds it.
    TSingleInstance here(key());
    QVERIFY(!here.acquire());
    first->kill();
    second->kill();
    first->waitForFinished();
    second->waitForFinished();
}

void TestSingleInstance::pathIsHandedToTheFirst()
{
    TSingleInstance primary(key() + QStringLiteral("-send"));
    QVERIFY(primary.acquire());
    QSignalSpy received(&primary, &TSingleInstance::pathReceived);
    QProcess *sender = startChild({QStringLiteral("--send"), key() + QStringLiteral("-send"),
                                   QStringLiteral("/home/anne/Mes livres/Été.LIV")});
    QTRY_COMPARE_WITH_TIMEOUT(received.count(), 1, 10000);
    QCOMPARE(received.at(0).at(0).toString(), QStringLiteral("/home/anne/Mes livres/Été.LIV"));
    QVERIFY(sender->state() == QProcess::NotRunning || sender->waitForFinished());
    QCOMPARE(QString::fromUtf8(sender->readAllStandardOutput()).trimmed(), QStringLiteral("sent"));
}

void TestSingleInstance::lockOfAKilledProcessIsTakenOver()
{
    // A first instance that crashes leaves its lock and its socket file behind.
    const QString k = key() + QStringLiteral("-killed");
    QProcess *first = startChild({QStringLiteral("--hold"), k});
    QCOMPARE(firstLine(first), QStringLiteral("primary"));
    ::kill(pid_t(first->processId()), SIGKILL);
    QVERIFY(first->waitForFinished());
    TSingleInstance after(k);
    QVERIFY(QFileInfo::exists(after.lockPath()));
    QVERIFY(QFileInfo(after.socketPath()).exists()); // stale: nobody listens on it

    // With nobody listening on the stale socket, a hand-over fails at once instead of hanging.
    QElapsedTimer clock;
    clock.start();
    QVERIFY(!after.sendPath(QStringLiteral("x.LIV"), 5000));
    QVERIFY(clock.elapsed() < 4000);

    // The next start takes the lock over, listens on the same socket again and gets paths.
    QVERIFY(after.acquire());
    QSignalSpy received(&after, &TSingleInstance::pathReceived);
    QProcess *sender = startChild({QStringLiteral("--send"), k, QStringLiteral("/tmp/y.LIV")});
    QTRY_COMPARE_WITH_TIMEOUT(received.count(), 1, 10000);
    QCOMPARE(received.at(0).at(0).toString(), QStringLiteral("/tmp/y.LIV"));
    QVERIFY(sender->state() == QProcess::NotRunning || sender->waitForFinished());
    QCOMPARE(QString::fromUtf8(sender->readAllStandardOutput()).trimmed(), QStringLiteral("sent"));
}

void TestSingleInstance::handOverDuringAQuestion()
{
    // The first path opens a question (a nested event loop) in the first
    // instance. While it is open, its sender goes away and a second start
    // hands over another path: the socket code must not be re-entered or
    // left with a deleted socket, and the second path waits its turn.
    const QString k = key() + QStringLiteral("-nested");
    TSingleInstance primary(k);
    QVERIFY(primary.acquire());
    QStringList received;
    int depth = 0;
    int deepest = 0;
    QProcess *second = nullptr;
    connect(&primary, &TSingleInstance::pathReceived, this, [&](const QString &path) {
        received << path;
        deepest = std::max(deepest, ++depth);
        if (received.size() == 1) {
            second = startChild({QStringLiteral("--send"), k, QStringLiteral("/tmp/second.LIV")});
            QEventLoop question;
            // The question stays open until the second start has handed over and gone.
            connect(second, &QProcess::finished, &question, [&question] { QTimer::singleShot(500, &question, &QEventLoop::quit); });
            QTimer::singleShot(15000, &question, &QEventLoop::quit);
            question.exec();
        }
        --depth;
    });
    QProcess *first = startChild({QStringLiteral("--send"), k, QStringLiteral("/tmp/first.LIV")});
    QTRY_COMPARE_WITH_TIMEOUT(received.size(), 2, 20000);
    QCOMPARE(received, (QStringList{QStringLiteral("/tmp/first.LIV"), QStringLiteral("/tmp/second.LIV")}));
    QCOMPARE(deepest, 1);
    QVERIFY(first->state() == QProcess::NotRunning || first->waitForFinished());
    QCOMPARE(QString::fromUtf8(first->readAllStandardOutput()).trimmed(), QStringLiteral("sent"));
    QCOMPARE(QString::fromUtf8(second->readAllStandardOutput()).trimmed(), QStringLiteral("sent"));
}

void TestSingleInstance::onlyWholeLinesCount_data()
{
    QTest::addColumn<QByteArray>("sent");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("several lines") << QByteArray("/a/Un.LIV\n/b/Deux.LIV\n") << QStringList{QStringLiteral("/a/Un.LIV"), QStringLiteral("/b/Deux.LIV")};
    QTest::newRow("last line cut short") << QByteArray("/a/Un.LIV\n/b/Deu") << QStringList{QStringLiteral("/a/Un.LIV")};
    QTest::newRow("no newline at all") << QByteArray("/a/Un.LIV") << QStringList{};
    QTest::newRow("blank lines") << QByteArray("\n  \n/a/Un.LIV\r\n") << QStringList{QStringLiteral("/a/Un.LIV")};
    QTest::newRow("nothing") << QByteArray() << QStringList{};
}

void TestSingleInstance::onlyWholeLinesCount()
{
    QFETCH(QByteArray, sent);
    QFETCH(QStringList, expected);
    // Socket paths are short (108 bytes): a number per row, not its name.
    static int row = 0;
    const QString k = key() + QStringLiteral("-l") + QString::number(++row);
    TSingleInstance primary(k);
    QVERIFY(primary.acquire());
    QSignalSpy received(&primary, &TSingleInstance::pathReceived);
    {
        // Written in two pieces, as a slow sender would.
        QLocalSocket peer;
        peer.connectToServer(primary.socketPath());
        QVERIFY(peer.waitForConnected(5000));
        peer.write(sent.left(sent.size() / 2));
        QVERIFY(sent.isEmpty() || peer.waitForBytesWritten(5000));
        QTest::qWait(100);
        peer.write(sent.mid(sent.size() / 2));
        QVERIFY(sent.size() < 2 || peer.waitForBytesWritten(5000));
        QTest::qWait(100);
        // Nothing is handed on before the peer is done.
        QCOMPARE(received.count(), 0);
    }
    // The peer is gone: whole lines are handed on, after the socket code has returned.
    if (!expected.isEmpty())
        QTRY_COMPARE_WITH_TIMEOUT(received.count(), int(expected.size()), 10000);
    QTest::qWait(300);
    QStringList paths;
    for (const QList<QVariant> &args : std::as_const(received))
        paths << args.at(0).toString();
    QCOMPARE(paths, expected);
}

void TestSingleInstance::silentPeerIsLetGo()
{
    const QString k = key() + QStringLiteral("-silent");
    TSingleInstance primary(k);
    QVERIFY(primary.acquire());
    QSignalSpy received(&primary, &TSingleInstance::pathReceived);
    // A whole line, then silence without hanging up: the connection is
    // dropped at its time limit and what came is not handed on.
    QLocalSocket peer;
    peer.connectToServer(primary.socketPath());
    QVERIFY(peer.waitForConnected(5000));
    peer.write("/a/Un.LIV\n");
    QVERIFY(peer.waitForBytesWritten(5000));
    // The instance's limit is 10 s.
    QTRY_COMPARE_WITH_TIMEOUT(peer.state(), QLocalSocket::UnconnectedState, 20000);
    QTest::qWait(300);
    QCOMPARE(received.count(), 0);
}

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (!args.isEmpty() && (args.first() == QLatin1String("--hold") || args.first() == QLatin1String("--send")))
        return childMain(args);
    TestSingleInstance test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_singleinstance.moc"
