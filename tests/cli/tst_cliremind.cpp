/*
 * Runs the remind command on a fresh program folder for each test. writeDataSet saves two
 * borrowers, three overdue loans and settings that send reminders to a local SMTP port. reminders
 * reloads the loan file and returns the reminder dates kept for each loan. Tests either run dry,
 * send to a TSmtpPeer on a listening port, or aim at a closed port where any sending attempt would
 * fail.
 */
#include "core/TConfiguration.h"
#include "core/TSingleInstance.h"
#include "data/TBorrowerCollection.h"
#include "data/TCollections.h"
#include "support/TCliRun.h"
#include "support/TScriptedInteraction.h"
#include "support/TSmtpPeer.h"
#include "support/TTestText.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// tomary-cli remind: the reminder e-mails of a program folder's settings,
// shown (--dry-run) or sent to a local SMTP peer, the dates kept in the loan
// file so that a second run sends nothing.
class TestCliRemind : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void dryRunSendsNothing();
    void sendsOnceAndKeepsTheDates();
    void unreadablePasswordFile();
    void refusedWhileTheDesktopProgramRuns();

private:
    void writeDataSet(quint16 port);
    QList<QStringList> reminders();
    TCliRun remind(const QStringList &extra);

    std::unique_ptr<QTemporaryDir> m_dir;
};

// Each test gets a new folder, since a sending run stores reminder dates that would change the
// other tests' results.
void TestCliRemind::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestCliRemind::cleanup()
{
    m_dir.reset();
}

void TestCliRemind::writeDataSet(quint16 port)
{
    TScriptedInteraction ui;
    TConfiguration config(m_dir->path());
    config.NoWarning = true;
    config.NomBaseLivres = m_dir->filePath(s("base.LIV"));
    config.ModePret = true;
    config.ModeEmprunteur = true;
    config.ReminderEmails = true;
    config.ReminderServer = s("127.0.0.1");
    config.ReminderPort = QString::number(port);
    config.ReminderName = s("Bibliothèque");
    config.ReminderEmail = s("biblio@example.org");
    config.computeDatabasePaths(false);
    {
        TCollections c(config, ui);
        // Only the first borrower has an e-mail address, so the second borrower's loan is counted
        // as having none.
        c.borrowers().addNew(s("Dupont"), s("Jean"), s("J1"))->SetEmail(s("Jean Dupont <jean@example.org>"));
        c.borrowers().addNew(s("Martin"), s("Paul"), s("P1"));
        const struct {
            const char *title, *last, *first;
        } loans[] = {{"Les Misérables", "Dupont", "Jean"}, {"Notre-Dame de Paris", "Dupont", "Jean"},
                     {"Quatrevingt-treize", "Martin", "Paul"}};
        for (const auto &l : loans) {
            TLoan *loan = c.loans().addNew();
            loan->SetAuthorName(s("Hugo Victor"));
            loan->SetBookTitle(s(l.title));
            loan->SetBorrowerNames(s(l.last), s(l.first));
            loan->SetLoanDate(s("01/01/2000"));
            // The due date is long past, so all three loans are overdue.
            loan->SetDueDate(s("01/02/2000"));
        }
        QCOMPARE(c.borrowers().SaveFile(), TBorrowerFile::SaveResult::Saved);
        QCOMPARE(c.loans().SaveFile(), TLoanFile::SaveResult::Saved);
        // Releasing the lock leaves no lock file for the command to find.
        c.borrowers().releaseLock();
    }
    // Settings are saved after the collections are destroyed. The command reads them, including
    // the reminder server and port, through --program-folder.
    QVERIFY(config.save(ui));
}

QList<QStringList> TestCliRemind::reminders()
{
    TScriptedInteraction ui;
    TConfiguration config(m_dir->path());
    config.NoWarning = true;
    config.NomBaseLivres = m_dir->filePath(s("base.LIV"));
    config.computeDatabasePaths(false);
    TCollections c(config, ui);
    c.loans().LoadFile(QString(), false);
    QList<QStringList> found;
    for (int i = 0; i < c.loans().count(); ++i)
        found.append(c.loans().at(i)->Reminders.toStringList());
    return found;
}

TCliRun TestCliRemind::remind(const QStringList &extra)
{
    return runCli(QStringList{s("remind"), s("--program-folder"), m_dir->path()} + extra, m_dir->path());
}

void TestCliRemind::dryRunSendsNothing()
{
    // A closed port: a dry run must not connect, and any attempt to send would fail.
    writeDataSet(TSmtpPeer::closedPort());
    const TCliRun run = remind({s("--dry-run")});
    QVERIFY2(run.code == 0, run.err.constData());
    const QString out = run.outText();
    QVERIFY2(out.contains(s("À : Jean Dupont <jean@example.org>\n")), qPrintable(out));
    QVERIFY(out.contains(s("Objet : Restitution de livres en prêt\n")));
    QVERIFY(out.contains(s(" - Hugo Victor - Les Misérables - échéance : 01/02/2000\n"
                           " - Hugo Victor - Notre-Dame de Paris - échéance : 01/02/2000\n")));
    QVERIFY(!out.contains(s("Martin")));
    // The loan whose borrower has no address is reported on standard error.
    QVERIFY2(run.errText().contains(s("faute d'adresse = 1")), run.err.constData());
    // A dry run stores no reminder date.
    for (const QStringList &dates : reminders())
        QVERIFY(dates.isEmpty());
}

void TestCliRemind::sendsOnceAndKeepsTheDates()
{
    QTemporaryDir peerFolder;
    TSmtpPeer peer;
    QVERIFY2(peer.start(peerFolder.path(), {}), qPrintable(peer.error()));
    writeDataSet(peer.port());
    QFile password(m_dir->filePath(s("motdepasse")));
    QVERIFY(password.open(QIODevice::WriteOnly));
    password.write("inutile\n");
    password.close();

    // Only the first run gets the password file. The second run below sends nothing, so it needs
    // none.
    const TCliRun first = remind({s("--password-file"), password.fileName(), m_dir->filePath(s("base.LIV"))});
    QVERIFY2(first.code == 0, first.err.constData());
    // One e-mail to the one borrower with an address, covering 2 of the 3 overdue loans.
    QVERIFY2(first.outText().contains(s("Nombre de courriels de relance envoyés = 1\n"
                                        "Nombre de prêts hors délai concernés = 2/3")),
             first.out.constData());
    const QString today = QDate::currentDate().toString(s("dd/MM/yyyy"));
    // Both loans of that borrower now carry today's date, and the third stays empty. This assumes
    // the check runs on the same day as the send.
    QCOMPARE(reminders(), (QList<QStringList>{{today}, {today}, {}}));

    const TCliRun second = remind({});
    QVERIFY2(second.code == 0, second.err.constData());
    QVERIFY2(second.outText().contains(s("Aucun courriel de relance n'a été envoyé")), second.out.constData());
    peer.stop();
    // Across both runs the peer received exactly one message.
    QCOMPARE(peer.messages().size(), 1);
    QCOMPARE(peer.messages().first().value(u"subject").toString(), s("Restitution de livres en prêt"));
}

void TestCliRemind::unreadablePasswordFile()
{
    writeDataSet(TSmtpPeer::closedPort());
    const TCliRun run = remind({s("--password-file"), m_dir->filePath(s("absent"))});
    QCOMPARE(run.code, 1);
    QVERIFY2(run.errText().contains(s("ne peut pas être lu")), run.err.constData());
}

void TestCliRemind::refusedWhileTheDesktopProgramRuns()
{
    writeDataSet(TSmtpPeer::closedPort());
    // Holding the single-instance lock in this process makes the command see the desktop program
    // as open, so a sending run exits with code 1.
    TSingleInstance desktop;
    QVERIFY(desktop.acquire());
    const TCliRun run = remind({});
    QCOMPARE(run.code, 1);
    QVERIFY2(run.errText().contains(s("Tomary est ouvert")), run.err.constData());
    // A dry run reads only: allowed.
    QCOMPARE(remind({s("--dry-run")}).code, 0);
}

QTEST_GUILESS_MAIN(TestCliRemind)
#include "tst_cliremind.moc"
