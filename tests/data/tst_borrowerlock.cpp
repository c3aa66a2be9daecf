/*
 * Exercises the lock on the borrower file between real processes: the test binary relaunches
 * itself with --lock-child so several processes race for the same .lck file. Each slot gets a
 * fresh empty data file from init(), and cleanup() kills and deletes every child started through
 * startChild. Lock files are hand-written with lockText to stage a holder from another program,
 * computer or day. TScriptedInteraction records the messages and supplies scripted answers, so the
 * tests can check what the user would be told. main() chooses between child mode and running the
 * test slots.
 */
#include "core/TClock.h"
#include "core/TConfiguration.h"
#include "core/TDates.h"
#include "core/TProcessTable.h"
#include "data/TBorrowerCollection.h"
#include "data/TBorrowerLock.h"
#include "support/TScriptedInteraction.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <cstdio>
#include <iostream>

namespace {

// Child mode: this binary run again as a program that wants the lock.
//   --lock-child FILE contend : waits for FILE.go, tries once, says TAKEN or
//                               REFUSED; a taker holds until its input ends.
//   --lock-child FILE hold    : takes the lock and holds it until killed.
int runChild(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // main has already checked for exactly four arguments: argv[2] is the data file and argv[3]
    // the mode.
    const QString file = QString::fromLocal8Bit(argv[2]);
    const QString mode = QString::fromLocal8Bit(argv[3]);
    TBorrowerLock lock(file);
    if (mode == u"contend") {
        QElapsedTimer waited;
        waited.start();
        // Contenders poll every 200 µs for the .go file so that they all call take() as close
        // together as possible; after 30 s they try anyway instead of hanging.
        while (!QFile::exists(file + QStringLiteral(".go")) && waited.elapsed() < 30000)
            QThread::usleep(200);
    }
    const bool taken = lock.take();
    // std::endl flushes, so the parent's readAnswer sees the line while this child still holds the
    // lock.
    std::cout << (taken ? "TAKEN" : "REFUSED") << std::endl;
    if (!taken)
        return 0;
    if (mode == u"hold") {
        // A holder never exits on its own; the test kills it, which leaves its .lck file behind as
        // a left-over.
        for (;;)
            QThread::sleep(1);
    }
    std::string line;
    // Blocks until the parent closes the child's input, so a taker keeps the lock until every
    // contender has answered.
    std::getline(std::cin, line);
    lock.release();
    return 0;
}

// Builds lock-file text with the program path, computer name and day number, each on a CRLF-ended
// line, plus a process id line only when pid is positive. For example, ("p", "PC", 5) gives
// "p\r\nPC\r\n5\r\n".
QString lockText(const QString &program, const QString &computer, qint64 day, qint64 pid = 0)
{
    QString t = program + QStringLiteral("\r\n") + computer + QStringLiteral("\r\n") + QString::number(day) +
                QStringLiteral("\r\n");
    if (pid > 0)
        t += QString::number(pid) + QStringLiteral("\r\n");
    return t;
}

void writeText(const QString &path, const QString &text)
{
    QFile f(path);
    // Truncate makes the new text replace any earlier contents; empty text gives an empty file,
    // used for the data file and the .go signal.
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text.toUtf8());
}

qint64 today()
{
    // Same day scale as the lock file's day line, so tests can write today() - 3 for a lock three
    // days old.
    return dayNumber(appClock().today());
}

} // namespace

// The lock file of the borrower file, between real processes.
class TestBorrowerLock : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void onlyOneOfManyStartingTogether();
    void killedHolderIsLeftOver();
    void ownLeftOverReplacedSilently();
    void otherProgramOnThisComputer_data();
    void otherProgramOnThisComputer();
    void otherComputerEarlierDay();
    void otherComputerToday();
    void releaseKeepsAnotherProgramsLock();
    void programNames_data();
    void programNames();

private:
    QProcess *startChild(const QString &mode);
    QString readAnswer(QProcess *child);

    // One directory serves every slot of the test object; init() resets the files inside it.
    QTemporaryDir m_dir;
    QString m_data;
    // Owns every child started by startChild until cleanup() deletes them.
    QList<QProcess *> m_children;
};

void TestBorrowerLock::init()
{
    m_data = m_dir.filePath(QStringLiteral("Tomary.emp"));
    // Removing the leftover .lck and .go files means each slot starts unlocked and with contenders
    // not yet released.
    QFile::remove(m_data + QStringLiteral(".lck"));
    QFile::remove(m_data + QStringLiteral(".go"));
    writeText(m_data, QString());
}

void TestBorrowerLock::cleanup()
{
    for (QProcess *p : std::as_const(m_children)) {
        // Only children still running are killed, with up to 5 s to finish, before all of them are
        // deleted.
        if (p->state() != QProcess::NotRunning) {
            p->kill();
            p->waitForFinished(5000);
        }
        delete p;
    }
    m_children.clear();
}

QProcess *TestBorrowerLock::startChild(const QString &mode)
{
    auto *p = new QProcess;
    m_children << p;
    // Forwarding stderr keeps the child's diagnostics visible while stdout stays free for its
    // one-line answer.
    p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Relaunches this same binary; main sees --lock-child with four arguments and runs runChild.
    p->start(QCoreApplication::applicationFilePath(), {QStringLiteral("--lock-child"), m_data, mode});
    return p;
}

QString TestBorrowerLock::readAnswer(QProcess *child)
{
    // Loops until a whole line is available, because data may arrive in pieces; after 30 s of
    // silence it returns "NO ANSWER" so the caller's check fails with a readable value.
    while (!child->canReadLine()) {
        if (!child->waitForReadyRead(30000))
            return QStringLiteral("NO ANSWER");
    }
    return QString::fromUtf8(child->readLine()).trimmed();
}

void TestBorrowerLock::onlyOneOfManyStartingTogether()
{
    // Eight rounds of four contenders make a race more likely to show; each round exactly one must
    // answer TAKEN.
    for (int round = 0; round < 8; ++round) {
        QList<QProcess *> round_children;
        for (int i = 0; i < 4; ++i)
            round_children << startChild(QStringLiteral("contend"));
        for (QProcess *p : round_children)
            QVERIFY(p->waitForStarted());
        writeText(m_data + QStringLiteral(".go"), QString());
        int taken = 0;
        for (QProcess *p : round_children) {
            const QString answer = readAnswer(p);
            QVERIFY2(answer == u"TAKEN" || answer == u"REFUSED", qPrintable(answer));
            // The bool adds as 0 or 1.
            taken += answer == u"TAKEN";
        }
        QCOMPARE(taken, 1);
        for (QProcess *p : round_children) {
            // Closing the input ends the taker's getline so that it releases; refused children
            // have already returned.
            p->closeWriteChannel();
            QVERIFY(p->waitForFinished(30000));
        }
        // Once every child has exited, the absence of the lock file shows that release() deletes
        // it.
        QVERIFY2(!QFile::exists(m_data + QStringLiteral(".lck")), "the holder released the lock");
        // Removing the signal makes the next round's contenders wait again.
        QFile::remove(m_data + QStringLiteral(".go"));
    }
}

void TestBorrowerLock::killedHolderIsLeftOver()
{
    QProcess *holder = startChild(QStringLiteral("hold"));
    QCOMPARE(readAnswer(holder), QStringLiteral("TAKEN"));
    TBorrowerLock mine(m_data);
    // While the holder lives, both a second lock in this process and another process are refused.
    QVERIFY(!mine.take());
    QProcess *second = startChild(QStringLiteral("contend"));
    writeText(m_data + QStringLiteral(".go"), QString());
    QCOMPARE(readAnswer(second), QStringLiteral("REFUSED"));

    // Killing the holder leaves its .lck file behind, as checked next; take() must still succeed
    // and rewrite the holder with this process's pid.
    holder->kill();
    QVERIFY(holder->waitForFinished(30000));
    QVERIFY(QFile::exists(m_data + QStringLiteral(".lck")));
    QVERIFY(mine.take());
    QVERIFY(mine.isHeld());
    TBorrowerLock::Holder h;
    QVERIFY(mine.readHolder(h));
    QCOMPARE(h.pid, TProcessTable::currentPid());
    mine.release();
    QVERIFY(!QFile::exists(m_data + QStringLiteral(".lck")));
}

void TestBorrowerLock::ownLeftOverReplacedSilently()
{
    // Written by an earlier run of this very program, without a process id.
    writeText(m_data + QStringLiteral(".lck"),
              lockText(QCoreApplication::applicationFilePath(), QSysInfo::machineHostName(), today() - 2));
    // The lock names this very program on this computer, two days old, with no pid; CanChange must
    // replace it without any message or question and stamp today's day.
    TConfiguration config(m_dir.path());
    TScriptedInteraction ui;
    TBorrowerCollection borrowers(config, ui);
    QVERIFY(borrowers.CanChange());
    QVERIFY(ui.messages.isEmpty() && ui.questions.isEmpty());
    TBorrowerLock::Holder h;
    QVERIFY(borrowers.lock().readHolder(h));
    QCOMPARE(h.day, today());
    borrowers.releaseLock();
}

void TestBorrowerLock::otherProgramOnThisComputer_data()
{
    QTest::addColumn<bool>("running");
    QTest::newRow("running") << true;
    QTest::newRow("not running") << false;
}

void TestBorrowerLock::otherProgramOnThisComputer()
{
    QFETCH(bool, running);
    qint64 pid = 0;
    // Without a running holder the lock names a different program with pid 0 and is taken
    // silently; with one, the live child's pid and the same file name under another directory must
    // be refused with exactly one message.
    QString program = QStringLiteral("/opt/vinylo/Vinylo.exe");
    if (running) {
        QProcess *child = startChild(QStringLiteral("hold"));
        QCOMPARE(readAnswer(child), QStringLiteral("TAKEN"));
        pid = child->processId();
        // Another copy of the program, installed elsewhere.
        program = QStringLiteral("/elsewhere/") + QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    }
    writeText(m_data + QStringLiteral(".lck"), lockText(program, QSysInfo::machineHostName(), today(), pid));
    TConfiguration config(m_dir.path());
    TScriptedInteraction ui;
    TBorrowerCollection borrowers(config, ui);
    QCOMPARE(borrowers.CanChange(), !running);
    if (running) {
        QCOMPARE(ui.messages.size(), 1);
        QVERIFY(ui.messages.at(0).contains(QStringLiteral("fermez tout d'abord ce logiciel")));
    } else {
        QVERIFY(ui.messages.isEmpty());
        borrowers.releaseLock();
    }
}

void TestBorrowerLock::otherComputerEarlierDay()
{
    writeText(m_data + QStringLiteral(".lck"),
              lockText(QStringLiteral("C:\\Programmes\\Vinylo\\Vinylo.exe"), QStringLiteral("BUREAU-2"), today() - 3));
    TConfiguration config(m_dir.path());
    TScriptedInteraction ui;
    // Scripted answers are used in order: No makes the first CanChange fail, Yes lets the second
    // override and take the lock, and ui.done() confirms that both were used.
    ui.expect(QStringLiteral("utilisée par Vinylo sur l'ordinateur BUREAU-2 depuis 3 jour(s)"),
              TUserInteraction::Answer::No);
    ui.expect(QStringLiteral("depuis 3 jour(s)"), TUserInteraction::Answer::Yes);
    TBorrowerCollection borrowers(config, ui);
    QVERIFY(!borrowers.CanChange());
    QVERIFY(borrowers.CanChange());
    QVERIFY(borrowers.lock().isHeld());
    QVERIFY(ui.done());
    borrowers.releaseLock();
    QVERIFY(!QFile::exists(m_data + QStringLiteral(".lck")));
}

void TestBorrowerLock::otherComputerToday()
{
    writeText(m_data + QStringLiteral(".lck"),
              lockText(QStringLiteral("/usr/bin/tomary"), QStringLiteral("BUREAU-2"), today(), 12345));
    TConfiguration config(m_dir.path());
    TScriptedInteraction ui;
    TBorrowerCollection borrowers(config, ui);
    // A same-day lock from another computer is refused with a single message and no question.
    QVERIFY(!borrowers.CanChange());
    QCOMPARE(ui.messages.size(), 1);
    QVERIFY(ui.messages.at(0).contains(QStringLiteral("utilisée par Tomary sur l'ordinateur BUREAU-2. Opération")));
    // Reading the list does not take it either, and nothing gets saved.
    config.NoWarning = true;
    // Whatever loading reports, the collection must end up marked NotOwner, skip saving and leave
    // the other computer's lock file in place.
    QVERIFY(borrowers.LoadFile().status != TBorrowerFile::LoadStatus::Loaded || borrowers.NotOwner);
    QVERIFY(borrowers.NotOwner);
    QCOMPARE(borrowers.SaveFile(), TBorrowerFile::SaveResult::Skipped);
    QVERIFY(QFile::exists(m_data + QStringLiteral(".lck")));
}

void TestBorrowerLock::releaseKeepsAnotherProgramsLock()
{
    TBorrowerLock mine(m_data);
    QVERIFY(mine.take());
    // Someone overrode it (an answer Yes on another computer).
    QFile::remove(m_data + QStringLiteral(".lck"));
    writeText(m_data + QStringLiteral(".lck"), lockText(QStringLiteral("/usr/bin/tomary"), QStringLiteral("PC"), 1));
    mine.release();
    QVERIFY(QFile::exists(m_data + QStringLiteral(".lck")));
}

void TestBorrowerLock::programNames_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("name");
    // The expected names show the directory, letter case and .exe ending being ignored, while any
    // file name outside the known set gives "UNKNOWN", even one that only starts with a known
    // name.
    QTest::newRow("tomary") << QStringLiteral("/usr/bin/tomary") << QStringLiteral("Tomary");
    QTest::newRow("windows") << QStringLiteral("C:\\Prog\\VINYLO.EXE") << QStringLiteral("Vinylo");
    QTest::newRow("reelmark") << QStringLiteral("reelmark.exe") << QStringLiteral("Reelmark");
    QTest::newRow("other") << QStringLiteral("/usr/bin/tomary-cli") << QStringLiteral("UNKNOWN");
}

void TestBorrowerLock::programNames()
{
    QFETCH(QString, path);
    QTEST(TBorrowerLock::programName(path), "name");
}

int main(int argc, char **argv)
{
    // Child mode is checked before creating an application here, since runChild creates its own.
    if (argc == 4 && qstrcmp(argv[1], "--lock-child") == 0)
        return runChild(argc, argv);
    QCoreApplication app(argc, argv);
    TestBorrowerLock test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_borrowerlock.moc"
