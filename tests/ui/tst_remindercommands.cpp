#include "core/TConfiguration.h"
#include "core/TDates.h"
#include "core/TProgramFlags.h"
#include "data/TCollections.h"
#include "library/TLibrary.h"
#include "support/TScriptedInteraction.h"
#include "support/TSmtpPeer.h"
#include "support/TTestHome.h"
#include "support/TTestText.h"
#include "ui/core/TMain.h"
#include "ui/widgets/TMainActions.h"

#include <QAction>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

// The reminder e-mails from the main window, against a local SMTP peer: sent
// at start when the settings ask it, from the loans tab and from the
// borrowers tab; the dates are in the loan file at once, and what was
// reminded today is not reminded again.
class TestReminderCommands : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void automaticRunAtStart();
    void commandsOfBothTabs();

private:
    void writeDataSet(bool automatic);
    QList<QStringList> storedReminders();
    QAction *action(TMain &main, const char *name) { return main.actions().action(QString::fromLatin1(name)); }

    TTestHome m_home;
    QTemporaryDir m_dir;
    QTemporaryDir m_peerFolder;
    TSmtpPeer m_peer;
    QString m_liv;
};

void TestReminderCommands::initTestCase()
{
    QVERIFY(m_home.isValid());
    QVERIFY2(m_peer.start(m_peerFolder.path(), {}), qPrintable(m_peer.error()));
    m_liv = m_dir.filePath(s("Bib.LIV"));
    QDir().mkpath(m_dir.filePath(s("Livre")));
    QDir().mkpath(m_dir.filePath(s("Auteur")));
    programFlags().switches.databasePath = m_liv;
}

void TestReminderCommands::cleanupTestCase()
{
    m_peer.stop();
}

void TestReminderCommands::writeDataSet(bool automatic)
{
    for (const QString &name : QDir(m_dir.path()).entryList(QDir::Files))
        QFile::remove(m_dir.filePath(name));
    TScriptedInteraction ui;
    TConfiguration config(m_dir.path());
    config.NoWarning = true;
    config.FixedFolder = m_dir.path();
    config.NomBaseLivres = m_liv;
    config.ModePret = true;
    config.ModeEmprunteur = true;
    config.ReminderEmails = true;
    config.AutomaticReminder = automatic;
    config.ReminderSummary = true;
    config.ReminderServer = s("127.0.0.1");
    config.ReminderPort = QString::number(m_peer.port());
    config.ReminderName = s("Bibliothèque");
    config.ReminderEmail = s("biblio@example.org");
    config.computeDatabasePaths(false);
    {
        TCollections c(config, ui);
        for (const char *title : {"Un", "Deux"}) {
            TBook *b = c.books().addNew();
            b->AppendAuthor(s("Hugo"), s("Victor"), QString(), s("Auteur"));
            b->SetTitle(s(title));
            TLoan *loan = c.loans().addNew();
            loan->SetAuthorName(s("Hugo Victor"));
            loan->SetBookTitle(s(title));
            loan->SetBorrowerNames(s("Durand"), s("Anne"));
            loan->SetLoanDate(s("01/01/2000"));
            loan->SetDueDate(s("01/02/2000"));
        }
        c.borrowers().addNew(s("Durand"), s("Anne"), s("A1"))->SetEmail(s("anne@example.org"));
        QCOMPARE(c.books().SaveFile(m_liv, false, true), TBookFile::SaveResult::Saved);
        QCOMPARE(c.borrowers().SaveFile(), TBorrowerFile::SaveResult::Saved);
        QCOMPARE(c.loans().SaveFile(), TLoanFile::SaveResult::Saved);
        c.borrowers().releaseLock();
    }
    QVERIFY(config.save(ui));
}

QList<QStringList> TestReminderCommands::storedReminders()
{
    TScriptedInteraction ui;
    TConfiguration config(m_dir.path());
    config.NoWarning = true;
    config.FixedFolder = m_dir.path();
    config.NomBaseLivres = m_liv;
    config.computeDatabasePaths(false);
    TCollections c(config, ui);
    c.loans().LoadFile(QString(), false);
    QList<QStringList> found;
    for (int i = 0; i < c.loans().count(); ++i)
        found.append(c.loans().at(i)->Reminders.toStringList());
    return found;
}

void TestReminderCommands::automaticRunAtStart()
{
    writeDataSet(true);
    const qsizetype before = m_peer.messages().size();
    const QString today = formatDate(QDate::currentDate());
    {
        TScriptedInteraction answers;
        TLibrary library(m_dir.path(), answers);
        TMain main(library);
        QCOMPARE(m_peer.messages().size(), before + 1);
        QVERIFY2(answers.messages.contains(s("I:Nombre de courriels de relance envoyés = 1\r\n"
                                             "Nombre de prêts hors délai concernés = 2/2")),
                 qPrintable(answers.messages.join(u'|')));
        // In the file already, before any save of the window.
        QCOMPARE(storedReminders(), (QList<QStringList>{{today}, {today}}));
        main.quitWithoutSaving();
    }
    {
        // The next start sends nothing; with the window not shown yet, no summary.
        TScriptedInteraction answers;
        TLibrary library(m_dir.path(), answers);
        TMain main(library);
        QCOMPARE(m_peer.messages().size(), before + 1);
        QVERIFY2(!answers.messages.join(u'|').contains(s("courriel")), qPrintable(answers.messages.join(u'|')));
        main.quitWithoutSaving();
    }
}

void TestReminderCommands::commandsOfBothTabs()
{
    writeDataSet(false);
    const qsizetype before = m_peer.messages().size();
    TScriptedInteraction answers;
    TLibrary library(m_dir.path(), answers);
    TMain main(library);
    main.show();
    QCOMPARE(m_peer.messages().size(), before);
    QVERIFY(action(main, "actLoanSendReminders")->isVisible());

    // Refused at the confirmation: nothing leaves.
    answers.expect(s("Confirmez-vous l'envoi des courriels de relance ?"), TUserInteraction::Answer::No);
    action(main, "actLoanSendReminders")->trigger();
    QCOMPARE(m_peer.messages().size(), before);

    answers.expect(s("Confirmez-vous l'envoi des courriels de relance ?"), TUserInteraction::Answer::Yes);
    action(main, "actLoanSendReminders")->trigger();
    QCOMPARE(m_peer.messages().size(), before + 1);
    QCOMPARE(answers.messages.last(),
             s("I:Nombre de courriels de relance envoyés = 1\r\nNombre de prêts hors délai concernés = 2/2"));
    QCOMPARE(m_peer.messages().last().value(u"subject").toString(), s("Restitution de livres en prêt"));

    // The borrower's command on the same borrower: reminded today already.
    TGrid &borrowers = main.grid(TGridKind::Borrowers);
    borrowers.SelectionModel().SetCurrentRow(1);
    borrowers.SelectionModel().SetRowSelected(1, true);
    main.currentRecordChanged(TGridKind::Borrowers);
    answers.expect(s("Confirmez-vous l'envoi des courriels de relance ?"), TUserInteraction::Answer::Yes);
    action(main, "actBorrowerSendReminder")->trigger();
    QCOMPARE(m_peer.messages().size(), before + 1);
    QCOMPARE(answers.messages.last(), s("I:Aucun courriel de relance n'a été envoyé"));
    QVERIFY(answers.done());
    main.quitWithoutSaving();
}

QTEST_MAIN(TestReminderCommands)
#include "tst_remindercommands.moc"
