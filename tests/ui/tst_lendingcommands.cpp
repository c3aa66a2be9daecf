/*
 * Drives lending through the main window from start to finish. initTestCase writes a database of
 * seven books by Hugo Victor and two borrowers into a temporary folder. The single test opens it
 * with TLibrary and TMain, selects rows by title with select() and fires actions; each modal
 * dialog is answered by a TModalRunner driver that fills fields and clicks OK through typeAndOk,
 * or aborts the run when no dialog is expected. A manual clock fixes today, so the loan, due and
 * return dates are known. After saving, a second TLibrary reopens the files to count loans and
 * reservations, and the command-line dump checks the stored first loan.
 */
#include "core/TClock.h"
#include "core/TConfiguration.h"
#include "core/TDates.h"
#include "core/TProgramFlags.h"
#include "data/TCollections.h"
#include "library/TDatabaseSet.h"
#include "library/TLibrary.h"
#include "support/TCliRun.h"
#include "support/TScriptedInteraction.h"
#include "support/TTestHome.h"
#include "support/TTestText.h"
#include "ui/core/TMain.h"
#include "ui/widgets/TMainActions.h"
#include "ui/core/TMainCommands.h"
#include "ui/widgets/TModalRunner.h"
#include "ui/loans/TEditLoanForm.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Types a name into a combo box of a dialog, then clicks OK.
int typeAndOk(QDialog &dialog, const char *box, const QString &text)
{
    auto *combo = dialog.findChild<QComboBox *>(QString::fromLatin1(box));
    // Selecting first makes the typed text replace whatever the box already holds.
    combo->lineEdit()->selectAll();
    QTest::keyClicks(combo->lineEdit(), text);
    QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("btnOk")), Qt::LeftButton);
    // The dialog's result becomes the driver's return value, standing in for the result of the
    // modal loop.
    return dialog.result();
}
} // namespace

// Lending from the main window as a new user would: from the books list,
// several at once, to a named borrower, returning, reserving; the lists and
// the files follow.
class TestLendingCommands : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void lendReturnReserveAndRestart();

private:
    void select(TMain &main, TGridKind kind, const QStringList &titles);
    QAction *action(TMain &main, const char *name) { return main.actions().action(QString::fromLatin1(name)); }
    void triggerMenuEntry(TMain &main, const char *command, const QString &entry);

    TTestHome m_home;
    QTemporaryDir m_dir;
    QString m_liv;
};

void TestLendingCommands::initTestCase()
{
    QVERIFY(m_home.isValid());
    m_liv = m_dir.filePath(QStringLiteral("Bib.LIV"));
    // The picture folders exist: the first start asks nothing about them.
    QDir().mkpath(m_dir.filePath(QStringLiteral("Livre")));
    QDir().mkpath(m_dir.filePath(QStringLiteral("Auteur")));
    TScriptedInteraction ui;
    TConfiguration config(m_dir.path());
    config.NoWarning = true;
    config.FixedFolder = m_dir.path();
    config.NomBaseLivres = m_liv;
    config.computeDatabasePaths(false);
    TCollections c(config, ui);
    for (const char *title : {"Un", "Deux", "Trois", "Quatre", "Cinq", "Six", "Sept"}) {
        TBook *b = c.books().addNew();
        b->AppendAuthor(s("Hugo"), s("Victor"), QString(), s("Auteur"));
        b->SetTitle(s(title));
    }
    // The third argument is the borrower's code; Martin Paul's P2 is checked on a loan below.
    c.borrowers().addNew(s("Durand"), s("Anne"), s("A1"));
    c.borrowers().addNew(s("Martin"), s("Paul"), s("P2"));
    QCOMPARE(c.books().SaveFile(m_liv, false, true), TBookFile::SaveResult::Saved);
    QCOMPARE(c.borrowers().SaveFile(), TBorrowerFile::SaveResult::Saved);
    // Done before this collection goes away and the test opens the same files through a library.
    c.borrowers().releaseLock();
}

void TestLendingCommands::cleanup()
{
    // Without this, a driver left by a failed test would answer dialogs of the next one.
    TModalRunner::setDriver({});
}

void TestLendingCommands::select(TMain &main, TGridKind kind, const QStringList &titles)
{
    TGrid &grid = main.grid(kind);
    grid.SelectionModel().UnselectAll();
    // Display rows count from 1; rows with no record are skipped.
    for (int row = 1; row <= grid.DisplayRowCount(); ++row) {
        const TGridRow *record = grid.RecordAt(row);
        if (!record)
            continue;
        // Column holding the title: 5 in the books list, 1 in the loans list.
        const int titleColumn = kind == TGridKind::Books ? 5 : 1;
        if (titles.contains(record->Values.text(titleColumn))) {
            // Each match becomes current in turn, so the last matching row ends up current.
            grid.SelectionModel().SetCurrentRow(row);
            grid.SelectionModel().SetRowSelected(row, true);
        }
    }
    // Tells the window that the current record changed, as a click would, so the enabled and
    // visible actions follow the selection.
    main.currentRecordChanged(kind);
}

void TestLendingCommands::triggerMenuEntry(TMain &main, const char *command, const QString &entry)
{
    QMenu *menu = action(main, command)->menu();
    QVERIFY(menu);
    // Emitting aboutToShow fills the sub-menu as opening it would.
    Q_EMIT menu->aboutToShow();
    QStringList entries;
    for (QAction *a : menu->actions())
        entries << a->text();
    // Exactly the two borrowers, last name first.
    QCOMPARE(entries, (QStringList{s("Durand Anne"), s("Martin Paul")}));
    for (QAction *a : menu->actions()) {
        if (a->text() == entry)
            a->trigger();
    }
}

void TestLendingCommands::lendReturnReserveAndRestart()
{
    // Loans made below are dated on this clock's day.
    TManualClock clock(QDateTime(QDate(2017, 10, 24), QTime(12, 0)));
    setAppClock(&clock);
    programFlags().switches.databasePath = m_liv;
    // Shared by both library lifetimes; expected questions are queued with expect and checked with
    // done.
    TScriptedInteraction answers;
    {
        TLibrary library(m_dir.path(), answers);
        TMain main(library);
        main.show();
        TConfiguration &config = library.configuration();
        // A default loan length of 14 days, which gives the due date checked on Cinq.
        config.DureeDefaut = 14;
        config.Reservation = true;
        // Run after the settings change so that the window's actions reflect them, the reserve
        // command among them.
        main.refreshState();
        TCollections &c = library.collections();
        TGrid &loans = main.grid(TGridKind::Loans);
        // Finds a book by title; returns null when no book has that title.
        auto book = [&c](const char *title) {
            for (int i = 0; i < c.books().count(); ++i) {
                if (c.books().at(i)->Title() == s(title))
                    return c.books().at(i);
            }
            return static_cast<TBook *>(nullptr);
        };

        // One book from the books list, through the editor.
        select(main, TGridKind::Books, {s("Un")});
        QVERIFY(action(main, "actBookLoan")->isEnabled());
        TModalRunner::setDriver([](QDialog &d) { return typeAndOk(d, "zdsBorrowerLastName", s("Durand")); });
        action(main, "actBookLoan")->trigger();
        QCOMPARE(c.loans().count(), 1);
        QCOMPARE(loans.RecordCount(), 1);
        QVERIFY(book("Un")->Lent);
        QCOMPARE(book("Un")->AlertStyle, config.BookLoaned);
        QVERIFY(c.books().isModified());
        // The new loan becomes the current row of the loans list.
        QCOMPARE(loans.RecordAt(loans.SelectionModel().CurrentRow()), c.loans().at(0));
        // The selection of the books list survived the refresh; the loan commands follow it.
        QVERIFY(!action(main, "actBookLoan")->isVisible());
        QVERIFY(action(main, "actBookLoanClose")->isVisible());

        // Three at once: the editor in multi mode.
        select(main, TGridKind::Books, {s("Deux"), s("Trois"), s("Quatre")});
        // Only the multi-loan dialog is answered; any other dialog gets 0, a rejection.
        TModalRunner::setDriver([](QDialog &d) {
            return d.windowTitle() == s("Ajout de nouveaux prêts") ? typeAndOk(d, "zdsBorrowerLastName", s("Durand"))
                                                                   : 0;
        });
        action(main, "actBookLoan")->trigger();
        // One earlier loan plus three gives four.
        QCOMPARE(c.loans().count(), 4);
        QCOMPARE(loans.RecordCount(), 4);

        // To a named borrower, from the sub-menu.
        TModalRunner::setDriver([](QDialog &) -> int {
            qFatal("no dialog expected");
            return 0;
        });
        select(main, TGridKind::Books, {s("Cinq")});
        triggerMenuEntry(main, "actBookLoanTo", s("Martin Paul"));
        QCOMPARE(c.loans().count(), 5);
        QCOMPARE(book("Cinq")->currentLoan()->BorrowerCode(), s("P2"));
        // Fourteen days after the clock's day.
        QCOMPARE(book("Cinq")->currentLoan()->DueDate(), s("07/11/2017"));

        // A double click on a loan opens it in the editor.
        select(main, TGridKind::Loans, {s("Deux")});
        // Only the loan editor is answered: it gets a new due date and OK.
        TModalRunner::setDriver([](QDialog &d) {
            if (d.windowTitle() != s("Modification du prêt"))
                return 0;
            d.findChild<QLineEdit *>(QStringLiteral("zdsDueDate"))->setText(s("30/11/2017"));
            QTest::mouseClick(d.findChild<QPushButton *>(QStringLiteral("btnOk")), Qt::LeftButton);
            return d.result();
        });
        main.commands().listDoubleClicked(TGridKind::Loans);
        // Leaving the author box on OK kept the loan on its own book.
        QVERIFY(book("Deux")->Lent && book("Deux")->currentLoan());
        QCOMPARE(book("Deux")->currentLoan()->DueDate(), s("30/11/2017"));
        // Back to aborting on any dialog for the steps that need none.
        TModalRunner::setDriver([](QDialog &) -> int {
            qFatal("no dialog expected");
            return 0;
        });

        // Return one from the loans list.
        select(main, TGridKind::Loans, {s("Un")});
        action(main, "actLoanClose")->trigger();
        QVERIFY(!book("Un")->Lent);
        QCOMPARE(book("Un")->AlertStyle.Color, TColors::None);
        // Returned on the clock's day; a returned loan takes the OldLoan style.
        QCOMPARE(c.loans().at(0)->ReturnedDate(), s("24/10/2017"));
        QCOMPARE(c.loans().at(0)->AlertStyle, config.OldLoan);

        // Reserve one for Paul Martin, then lend it to Anne Durand: asked, kept.
        select(main, TGridKind::Books, {s("Six")});
        QVERIFY(action(main, "actBookReserve")->isVisible());
        TModalRunner::setDriver([](QDialog &d) {
            return d.windowTitle() == s("Réservation") ? typeAndOk(d, "zdsLastName", s("Martin")) : 0;
        });
        action(main, "actBookReserve")->trigger();
        QVERIFY(book("Six")->Reserved());
        QCOMPARE(book("Six")->ReservationName(), s("Martin Paul"));
        QCOMPARE(book("Six")->AlertStyle, config.BookReserved);
        // Lending a reserved book asks first; Yes lends it and keeps the reservation, and done()
        // confirms that the question was asked.
        answers.expect(s("Le livre 'Six' a déjà été réservé par Martin Paul le 24/10/2017."),
                       TUserInteraction::Answer::Yes);
        triggerMenuEntry(main, "actBookLoanTo", s("Durand Anne"));
        QVERIFY(answers.done());
        QVERIFY(book("Six")->Lent && book("Six")->Reserved());
        // Six loans: Un and three more by the editor, then Cinq and Six from the sub-menu.
        QCOMPARE(c.loans().count(), 6);

        // Overdue: the due day has come.
        clock.setNow(QDateTime(QDate(2017, 11, 7), QTime(9, 0)));
        QVERIFY(book("Cinq")->currentLoan()->IsOverdueLoan());

        // Saved explicitly, then closed without saving or asking again.
        QVERIFY(library.databases().save());
        main.quitWithoutSaving();
    }
    // Restarted: all there.
    {
        // Reopened from the saved files with the same scripted answers.
        TLibrary library(m_dir.path(), answers);
        TMain main(library);
        TCollections &c = library.collections();
        QCOMPARE(c.loans().count(), 6);
        QCOMPARE(main.grid(TGridKind::Loans).RecordCount(), 6);
        int lent = 0, reserved = 0;
        for (int i = 0; i < c.books().count(); ++i) {
            lent += c.books().at(i)->Lent;
            reserved += c.books().at(i)->Reserved();
        }
        // Six loans less the returned one leave five books lent; only Six is reserved.
        QCOMPARE(lent, 5);
        QCOMPARE(reserved, 1);
        main.quitWithoutSaving();
    }
    // The clock is unhooked before this local one goes out of scope.
    setAppClock(nullptr);
    const TCliRun dump = runCli({s("dump"), s("--loans"), m_liv});
    QCOMPARE(dump.code, 0);
    const QStringList dumped = dump.outText().split(u'\n', Qt::SkipEmptyParts);
    // One line per loan.
    QCOMPARE(dumped.size(), 6);
    // The first loan, Un to Durand Anne, with its loan, due and return dates as tab-separated
    // fields.
    QVERIFY(dumped.first().contains(s("\tUn\tDurand Anne\tDurand\tAnne\t24/10/2017\t07/11/2017\t24/10/2017\t")));
}

QTEST_MAIN(TestLendingCommands)
#include "tst_lendingcommands.moc"
