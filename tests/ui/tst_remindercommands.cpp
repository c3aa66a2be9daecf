/*
 * Drives the main window's reminder commands against a local SMTP peer started once for the whole
 * case, checking how many messages reach it, what the scripted interaction reports and which
 * reminder dates end up in the loan file. Each test rewrites the data folder through writeDataSet,
 * then opens a library and main window on it. storedReminders reopens the loan file separately, so
 * a check sees what is on disk rather than the window's memory. The shared peer's message list
 * grows across tests, so each test counts from the size it noted at its start. One test runs its
 * own slow peer to cancel mid-send, and the last drives the desktop question box through the modal
 * runner's driver.
 */
#include "core/TConfiguration.h"
#include "core/TDates.h"
#include "core/TProgramFlags.h"
#include "data/TCollections.h"
#include "library/TLibrary.h"
#include "support/TCliRun.h"
#include "support/TScriptedInteraction.h"
#include "support/TSmtpPeer.h"
#include "support/TTestHome.h"
#include "support/TTestText.h"
#include "ui/core/TMain.h"
#include "ui/widgets/TGuiInteraction.h"
#include "ui/widgets/TMainActions.h"
#include "ui/widgets/TModalRunner.h"
#include "ui/widgets/TTextPreviewForm.h"

#include <QAction>
#include <QJsonArray>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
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
    void cancelWhileSendingKeepsWhatLeft();
    void previewInTheConfirmationIsTheDryRun();
    void previewButtonOfTheQuestion();

private:
    // Durand Anne with two overdue loans; with `second`, Martin Paul with one
    // more. The server is the test's peer unless `port` names another.
    void writeDataSet(bool automatic, bool second = false, quint16 port = 0);
    // Returns one list of reminder dates per loan, in file order, read through a fresh
    // configuration and collections; a loan never reminded gives an empty list.
    QList<QStringList> storedReminders();
    // Looks the action up by object name in the window's action collection; the result is used
    // without a null check.
    QAction *action(TMain &main, const char *name) { return main.actions().action(QString::fromLatin1(name)); }

    // Its validity is the first check of initTestCase.
    TTestHome m_home;
    // Holds the books database, the other data files and the picture folders; every test reuses it
    // after writeDataSet clears its files.
    QTemporaryDir m_dir;
    QTemporaryDir m_peerFolder;
    // Started once in initTestCase and stopped in cleanupTestCase, so its received messages
    // accumulate over all tests.
    TSmtpPeer m_peer;
    // Path of the books database, also set in the program flags so every window and the
    // command-line run open this file.
    QString m_liv;
};

void TestReminderCommands::initTestCase()
{
    QVERIFY(m_home.isValid());
    // Started with default options; on failure the peer's own error text is shown.
    QVERIFY2(m_peer.start(m_peerFolder.path(), {}), qPrintable(m_peer.error()));
    m_liv = m_dir.filePath(s("Bib.LIV"));
    // The picture folders are made up front and survive writeDataSet, which removes only plain
    // files.
    QDir().mkpath(m_dir.filePath(s("Livre")));
    QDir().mkpath(m_dir.filePath(s("Auteur")));
    programFlags().switches.databasePath = m_liv;
}

void TestReminderCommands::cleanupTestCase()
{
    m_peer.stop();
}

void TestReminderCommands::writeDataSet(bool automatic, bool second, quint16 port)
{
    // Only files are listed, so the data files are removed but the picture subfolders stay.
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
    // A port of zero means the shared peer; the cancel test passes its slow peer's port instead.
    config.ReminderPort = QString::number(port ? port : m_peer.port());
    config.ReminderName = s("Bibliothèque");
    config.ReminderEmail = s("biblio@example.org");
    config.computeDatabasePaths(false);
    {
        // The collections live in this inner scope and are gone before the configuration is saved
        // below.
        TCollections c(config, ui);
        // Two books and two overdue loans for the same borrower, so one message covers both loans;
        // that is the "2/2" in the reports later.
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
        // With `second`, a third loan to a second borrower makes two messages to send, one per
        // borrower.
        if (second) {
            TBook *b = c.books().addNew();
            b->AppendAuthor(s("Zola"), s("Emile"), QString(), s("Auteur"));
            b->SetTitle(s("Nana"));
            TLoan *loan = c.loans().addNew();
            loan->SetAuthorName(s("Zola Emile"));
            loan->SetBookTitle(s("Nana"));
            loan->SetBorrowerNames(s("Martin"), s("Paul"));
            loan->SetLoanDate(s("01/01/2000"));
            loan->SetDueDate(s("01/02/2000"));
            c.borrowers().addNew(s("Martin"), s("Paul"), s("A2"))->SetEmail(s("paul@example.org"));
        }
        QCOMPARE(c.books().SaveFile(m_liv, false, true), TBookFile::SaveResult::Saved);
        QCOMPARE(c.borrowers().SaveFile(), TBorrowerFile::SaveResult::Saved);
        QCOMPARE(c.loans().SaveFile(), TLoanFile::SaveResult::Saved);
        // The borrower file's lock is released by hand before the window later opens the same
        // files.
        c.borrowers().releaseLock();
    }
    // Saved last, so the next TLibrary on this folder reads these reminder settings.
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
    // Dates are compared with today's formatted date, so the checks hold on whatever day the test
    // runs.
    const QString today = formatDate(QDate::currentDate());
    {
        TScriptedInteraction answers;
        TLibrary library(m_dir.path(), answers);
        // Constructing the window alone triggers the automatic run; it is never shown here.
        TMain main(library);
        // One borrower, so exactly one message for both overdue loans.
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
        // Still one message: both loans were reminded today, so the second start sends nothing.
        QCOMPARE(m_peer.messages().size(), before + 1);
        QVERIFY2(!answers.messages.join(u'|').contains(s("courriel")), qPrintable(answers.messages.join(u'|')));
        main.quitWithoutSaving();
    }
}

void TestReminderCommands::commandsOfBothTabs()
{
    // Automatic sending is off, so opening and showing the window sends nothing.
    writeDataSet(false);
    const qsizetype before = m_peer.messages().size();
    TScriptedInteraction answers;
    TLibrary library(m_dir.path(), answers);
    TMain main(library);
    main.show();
    QCOMPARE(m_peer.messages().size(), before);
    // Visible because loan mode and reminder e-mails are on in the written configuration.
    QVERIFY(action(main, "actLoanSendReminders")->isVisible());

    // Refused at the confirmation: nothing leaves.
    answers.expect(s("Confirmez-vous l'envoi des courriels de relance ?"), TUserInteraction::Answer::No);
    action(main, "actLoanSendReminders")->trigger();
    // The refused confirmation leaves the peer's count unchanged.
    QCOMPARE(m_peer.messages().size(), before);

    answers.expect(s("Confirmez-vous l'envoi des courriels de relance ?"), TUserInteraction::Answer::Yes);
    action(main, "actLoanSendReminders")->trigger();
    QCOMPARE(m_peer.messages().size(), before + 1);
    QCOMPARE(answers.messages.last(),
             s("I:Nombre de courriels de relance envoyés = 1\r\nNombre de prêts hors délai concernés = 2/2"));
    // The plural subject, since the message covers two books.
    QCOMPARE(m_peer.messages().last().value(u"subject").toString(), s("Restitution de livres en prêt"));

    // The borrower's command on the same borrower: reminded today already.
    TGrid &borrowers = main.grid(TGridKind::Borrowers);
    // The borrower row is made current and selected by hand, and currentRecordChanged is called so
    // the borrower command acts on it.
    borrowers.SelectionModel().SetCurrentRow(1);
    borrowers.SelectionModel().SetRowSelected(1, true);
    main.currentRecordChanged(TGridKind::Borrowers);
    answers.expect(s("Confirmez-vous l'envoi des courriels de relance ?"), TUserInteraction::Answer::Yes);
    action(main, "actBorrowerSendReminder")->trigger();
    // The count stays at one more because both loans were already reminded today.
    QCOMPARE(m_peer.messages().size(), before + 1);
    QCOMPARE(answers.messages.last(), s("I:Aucun courriel de relance n'a été envoyé"));
    // Every scripted answer was consumed.
    QVERIFY(answers.done());
    main.quitWithoutSaving();
}

void TestReminderCommands::cancelWhileSendingKeepsWhatLeft()
{
    // After its first message the server is slow: "Annuler" is clicked
    // while the second waits.
    QTemporaryDir folder;
    // A separate peer, so its slowness leaves the shared one untouched.
    TSmtpPeer slow;
    TSmtpPeer::Options options;
    // From its second message on, the peer answers slowly, keeping the sending loop busy.
    options.slowAfter = 1;
    QVERIFY2(slow.start(folder.path(), options), qPrintable(slow.error()));
    // Two borrowers, so two messages, the second of which meets the slow peer.
    writeDataSet(false, true, slow.port());
    const QString today = formatDate(QDate::currentDate());
    TScriptedInteraction answers;
    TLibrary library(m_dir.path(), answers);
    TMain main(library);
    main.show();
    auto *cancel = main.findChild<QPushButton *>(s("btnProgressCancel"));
    QVERIFY(cancel);
    QVERIFY(!cancel->isVisible());
    QStringList seen;
    // Polls every 10 ms while the triggered command is running; the first tick after the slow peer
    // holds a message records whether Cancel is visible and clicks it, and every later tick does
    // nothing.
    QTimer watch;
    watch.setInterval(10);
    connect(&watch, &QTimer::timeout, this, [&] {
        if (!seen.isEmpty() || slow.messages().isEmpty())
            return;
        seen << (cancel->isVisible() ? s("shown") : s("hidden"));
        QTest::mouseClick(cancel, Qt::LeftButton);
    });
    watch.start();
    answers.expect(s("Confirmez-vous l'envoi des courriels de relance ?"), TUserInteraction::Answer::Yes);
    // Returns only once sending has stopped after the cancel click.
    action(main, "actLoanSendReminders")->trigger();
    watch.stop();
    // Exactly one observation was made, and the button was visible while sending.
    QCOMPARE(seen, QStringList{s("shown")});
    QVERIFY(!cancel->isVisible());
    // The peer is stopped before its received messages are read.
    slow.stop();
    const QList<QJsonObject> received = slow.messages();
    QCOMPARE(received.size(), 1);
    // The e-mail that left has its dates, in the file already; the other
    // loans have none.
    const bool anne = received[0].value(u"rcpt_tos").toArray().contains(s("anne@example.org"));
    const QList<QStringList> stored = storedReminders();
    QCOMPARE(stored.size(), 3);
    int dated = 0;
    for (const QStringList &dates : stored) {
        QVERIFY(dates.isEmpty() || dates == QStringList{today});
        dated += !dates.isEmpty();
    }
    QCOMPARE(dated, anne ? 2 : 1);
    QVERIFY2(answers.messages.join(u'|').contains(s("Nombre de courriels de relance envoyés = 1")),
             qPrintable(answers.messages.join(u'|')));
    QVERIFY(answers.done());
    main.quitWithoutSaving();
}

void TestReminderCommands::previewInTheConfirmationIsTheDryRun()
{
    // Two borrowers, so the preview holds two messages with different subjects.
    writeDataSet(false, true);
    const qsizetype before = m_peer.messages().size();
    {
        TScriptedInteraction answers;
        TLibrary library(m_dir.path(), answers);
        TMain main(library);
        main.show();
        answers.expect(s("Confirmez-vous l'envoi des courriels de relance ?"), TUserInteraction::Answer::No);
        action(main, "actLoanSendReminders")->trigger();
        QCOMPARE(m_peer.messages().size(), before);
        // The confirmation came with exactly one preview, even though the answer was No.
        QCOMPARE(answers.previews.size(), 1);
        main.quitWithoutSaving();
        // The command-line dry run on the same folder and database, after the window has quit.
        const TCliRun dry = runCli({s("remind"), s("--dry-run"), s("--program-folder"), m_dir.path(), m_liv});
        QCOMPARE(dry.code, 0);
        // The window's preview is the dry run's output with only a title prefixed.
        QCOMPARE(answers.previews[0], s("Aperçu des courriels de relance: ") + dry.outText());
        // The singular subject, since the second borrower has one book.
        QVERIFY2(dry.outText().contains(s("À : paul@example.org\nObjet : Restitution d'un livre en prêt")),
                 qPrintable(dry.outText()));
        QVERIFY(dry.outText().contains(s("À : anne@example.org\nObjet : Restitution de livres en prêt")));
    }
    // After a refusal and a dry run, none of the three loans has a reminder date.
    QCOMPARE(storedReminders(), (QList<QStringList>{{}, {}, {}}));
}

void TestReminderCommands::previewButtonOfTheQuestion()
{
    // The question box of the desktop program: "Aperçu" opens the preview,
    // which closes back onto the same question.
    TGuiInteraction gui;
    // Counts calls to the text producer, which should run only when the preview is opened.
    int made = 0;
    QStringList seen;
    // Every modal dialog goes to this driver instead of a user: the preview form is recorded and
    // rejected, and the question box clicks the preview button the first time and Yes the second.
    TModalRunner::setDriver([&](QDialog &dialog) {
        if (auto *form = qobject_cast<TTextPreviewForm *>(&dialog)) {
            seen << s("preview ") + form->windowTitle() + s(": ") + form->text();
            return int(QDialog::Rejected);
        }
        auto *box = qobject_cast<QMessageBox *>(&dialog);
        if (!box)
            return int(QDialog::Rejected);
        seen << s("question ") + box->text();
        // seen holds one entry just after the first question is recorded, which selects the
        // preview button.
        QAbstractButton *button = seen.size() == 1 ? box->findChild<QAbstractButton *>(s("btnPreview"))
                                                   : box->button(QMessageBox::Yes);
        if (button)
            QTest::mouseClick(button, Qt::LeftButton);
        // The box's result after the click is what the runner returns for it.
        return box->result();
    });
    const bool yes = gui.confirmWithPreview(s("Envoyer ?"), s("Aperçu des courriels"), [&] {
        ++made;
        return s("À : anne@example.org");
    });
    // Cleared so later dialogs are not driven by this lambda and its locals.
    TModalRunner::setDriver(nullptr);
    QVERIFY(yes);
    QCOMPARE(made, 1);
    // The question, then the preview, then the same question again, in that order.
    QCOMPARE(seen, (QStringList{s("question Envoyer ?"), s("preview Aperçu des courriels: À : anne@example.org"),
                                s("question Envoyer ?")}));
}

QTEST_MAIN(TestReminderCommands)
#include "tst_remindercommands.moc"
