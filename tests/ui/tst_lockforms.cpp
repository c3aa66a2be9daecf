/*
 * Qt Test suite for the lock configuration dialog (TLockForm), the unlock dialog (TUnlockForm) and
 * the File menu lock actions of a test main window. Dialogs are scripted through TModalRunner
 * drivers that type into the password boxes and click a button; form.run(config) then reports
 * Locked, Saved or Cancelled, and each test checks the configuration's lock flags and the stored
 * password through secrets(). The window tests use a temporary program folder made by
 * makeProgramFolder, so a second TTestWindow on the same folder sees what the first saved before
 * quitting. cleanup clears the driver after every test.
 */
#include "core/TConfiguration.h"
#include "library/TLocks.h"
#include "support/TScriptedInteraction.h"
#include "support/TTestHome.h"
#include "support/ui/TTestWindow.h"
#include "ui/core/TLockForm.h"
#include "ui/core/TUnlockForm.h"
#include "ui/widgets/TModalRunner.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {
// The spacing check walks the boxes in this order, so it must match their top-to-bottom order in
// the dialog.
const char *const kLocks[] = {"LockBookDatabase", "LockAuthorDatabase", "LockLoanDatabase", "LockBorrowerDatabase",
                              "LockPrint",        "LockImportExport",   "LockOptions",      "LockAutomaticLock"};

// Typed as a person would, accented letters included (which key clicks of
// the test library cannot send).
void type(QLineEdit *edit, const QString &text)
{
    edit->setFocus();
    // insert replaces the current selection, so typeBoth selects all first to type over the old
    // text.
    edit->insert(text);
}

void typeBoth(TLockForm &form, const QString &password, const QString &confirmation)
{
    form.passwordEdit()->selectAll();
    type(form.passwordEdit(), password);
    // clear makes sure an empty password leaves the box empty whatever was in it.
    if (password.isEmpty())
        form.passwordEdit()->clear();
    form.confirmationEdit()->selectAll();
    type(form.confirmationEdit(), confirmation);
    if (confirmation.isEmpty())
        form.confirmationEdit()->clear();
}

// A program folder whose configuration already exists (no first-run question).
void makeProgramFolder(const QString &folder)
{
    QDir().mkpath(folder);
    // A minimal ini with one [DIVERS] section, enough for the window to find an existing
    // configuration.
    QFile ini(folder + u"/Tomary.ini"_s);
    QVERIFY(ini.open(QIODevice::WriteOnly));
    ini.write("[DIVERS]\n");
}
} // namespace

class TestLockForms : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void cleanup() { TModalRunner::setDriver({}); }
    void lockDialogShowsTheBoxesOfTheModes_data();
    void lockDialogShowsTheBoxesOfTheModes();
    void mismatchKeepsTheDialogOpen_data();
    void mismatchKeepsTheDialogOpen();
    void cancelChangesNothing();
    void lockAndUnlockFromTheMenu();
    void standInNeverShowsThePassword();
    void automaticLockAfterQuit();

private:
    TTestHome m_home;
};

void TestLockForms::lockDialogShowsTheBoxesOfTheModes_data()
{
    QTest::addColumn<bool>("modes");
    QTest::newRow("modes on") << true;
    QTest::newRow("modes off") << false;
}

void TestLockForms::lockDialogShowsTheBoxesOfTheModes()
{
    QFETCH(bool, modes);
    QTemporaryDir tmp;
    TConfiguration config(tmp.path());
    config.LockPrint = true;
    config.LockAuthorDatabase = true;
    TScriptedInteraction ui;
    // Prepared before the modes are set, this form gives the height with every row shown, which
    // the zero difference of the "modes on" row relies on.
    TLockForm all(ui);
    all.prepare(config);
    all.show();
    config.ModeAuteur = config.ModePret = config.ModeEmprunteur = modes;
    TLockForm form(ui);
    form.prepare(config);
    form.show();
    // Waiting for exposure makes the focus check below meaningful offscreen.
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(form.windowTitle(), u"Configuration des verrouillages"_s);
    QCOMPARE(QApplication::focusWidget(), form.passwordEdit());
    QCOMPARE(form.passwordEdit()->echoMode(), QLineEdit::Password);
    QCOMPARE(form.confirmationEdit()->echoMode(), QLineEdit::Password);
    QCOMPARE(form.lockBox("LockAutomaticLock")->text(), u"Revérouillage automatique en sortie"_s);
    QVERIFY(form.lockBox("LockAutomaticLock")->isChecked());
    QVERIFY(form.lockBox("LockPrint")->isChecked());
    QVERIFY(form.lockBox("LockAuthorDatabase")->isChecked());
    QCOMPARE(form.saveButton()->text(), u"Sauver"_s);
    QCOMPARE(form.lockButton()->text(), u"Verrouiller"_s);
    QCOMPARE(form.cancelButton()->text(), u"Annuler"_s);
    // These three boxes follow the author, loan and borrower modes.
    for (const char *name : {"LockAuthorDatabase", "LockLoanDatabase", "LockBorrowerDatabase"})
        QCOMPARE(form.lockBox(name)->isVisible(), modes);
    // The shown boxes stand 23 pixels apart, and the dialog shrinks by the
    // rows it hides.
    int previous = -1;
    for (const char *name : kLocks) {
        QCheckBox *box = form.lockBox(name);
        if (!box->isVisible())
            continue;
        if (previous >= 0)
            QCOMPARE(box->y() - previous, 23);
        previous = box->y();
    }
    // Each hidden row takes 23 pixels, so three hidden rows shrink the dialog by 69.
    QCOMPARE(all.height() - form.height(), modes ? 0 : 3 * 23);
}

void TestLockForms::mismatchKeepsTheDialogOpen_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("confirmation");
    QTest::addColumn<bool>("viaLock");
    QTest::newRow("empty password, Sauver") << QString() << u"abc"_s << false;
    QTest::newRow("different, Verrouiller") << u"abc"_s << u"abd"_s << true;
    QTest::newRow("empty confirmation, Verrouiller") << u"abc"_s << QString() << true;
}

void TestLockForms::mismatchKeepsTheDialogOpen()
{
    QFETCH(QString, password);
    QFETCH(QString, confirmation);
    QFETCH(bool, viaLock);
    QTemporaryDir tmp;
    TConfiguration config(tmp.path());
    TScriptedInteraction ui;
    TLockForm form(ui);
    bool stayedOpen = false;
    bool focusBack = false;
    TModalRunner::setDriver([&](QDialog &) {
        typeBoth(form, password, confirmation);
        form.confirmationEdit()->setFocus();
        QTest::mouseClick(viaLock ? form.lockButton() : form.saveButton(), Qt::LeftButton);
        // A result of 0 means the dialog was neither accepted nor closed by the refused click.
        stayedOpen = form.isVisible() && form.result() == 0;
        focusBack = QApplication::focusWidget() == form.passwordEdit();
        // A matching pair followed by Verrouiller ends the run, so run returns Locked.
        typeBoth(form, u"juste"_s, u"juste"_s);
        QTest::mouseClick(form.lockButton(), Qt::LeftButton);
        return form.result();
    });
    QCOMPARE(form.run(config), TLockForm::Locked);
    QVERIFY(stayedOpen);
    QVERIFY(focusBack);
    // Each row, whatever its mismatch, gives exactly one warning.
    QCOMPARE(ui.messages, QStringList({u"W:Les deux mots de passe doivent être égaux"_s}));
    QVERIFY(config.LockActive);
    QVERIFY(config.secrets().lockPasswordMatches(u"juste"_s));
}

void TestLockForms::cancelChangesNothing()
{
    QTemporaryDir tmp;
    TConfiguration config(tmp.path());
    config.secrets().setLockPassword(u"garde"_s);
    // The digest is kept to prove Annuler leaves the stored password unchanged.
    const QString digest = config.secrets().lockPasswordDigest();
    TScriptedInteraction ui;
    TLockForm form(ui);
    TModalRunner::setDriver([&](QDialog &) {
        typeBoth(form, u"autre"_s, u"autre"_s);
        form.lockBox("LockPrint")->setChecked(true);
        QTest::mouseClick(form.cancelButton(), Qt::LeftButton);
        return form.result();
    });
    QCOMPARE(form.run(config), TLockForm::Cancelled);
    QCOMPARE(config.secrets().lockPasswordDigest(), digest);
    QVERIFY(!config.LockPrint);
    QVERIFY(!config.LockActive);
}

void TestLockForms::lockAndUnlockFromTheMenu()
{
    QTemporaryDir tmp;
    makeProgramFolder(tmp.path());
    TTestWindow w(tmp.path());
    QAction *lock = w.action("actFileLockDatabases");
    QAction *unlock = w.action("actFileUnlockDatabases");
    QVERIFY(lock->isEnabled() && lock->isVisible());
    QVERIFY(!unlock->isVisible());
    QVERIFY(w.action("actFileNew")->isEnabled());
    QVERIFY(w.action("actMiscellaneousOptions")->isEnabled());
    QCOMPARE(lock->shortcut(), QKeySequence(u"Ctrl+L"_s));
    QCOMPARE(unlock->shortcut(), QKeySequence(u"Ctrl+U"_s));

    // Accented letters are why typing goes through insert rather than key clicks.
    const QString password = u"Mot de passe à l'été"_s;
    TModalRunner::setDriver([&](QDialog &dialog) {
        auto &form = static_cast<TLockForm &>(dialog);
        typeBoth(form, password, password);
        // Locking the options disables the options action below, while the books stay unlocked so
        // New stays enabled.
        form.lockBox("LockOptions")->setChecked(true);
        QTest::mouseClick(form.lockButton(), Qt::LeftButton);
        return form.result();
    });
    w.trigger("actFileLockDatabases");
    QVERIFY(w.library.configuration().LockActive);
    QVERIFY(!lock->isVisible());
    QVERIFY(unlock->isVisible() && unlock->isEnabled());
    QVERIFY(!w.action("actMiscellaneousOptions")->isEnabled());
    QVERIFY(w.action("actFileNew")->isEnabled()); // the books are not locked

    // Unlocking: a wrong password warns and keeps the lock; Annuler says nothing.
    QString typed;
    bool cancel = false;
    TModalRunner::setDriver([&](QDialog &dialog) {
        auto &box = static_cast<TUnlockForm &>(dialog);
        [&] {
            QCOMPARE(box.windowTitle(), u"Déverrouillage"_s);
            QCOMPARE(box.passwordEdit()->echoMode(), QLineEdit::Password);
            QCOMPARE(box.passwordEdit()->maxLength(), 255);
            QVERIFY(box.passwordEdit()->text().isEmpty());
        }();
        type(box.passwordEdit(), typed);
        QTest::mouseClick(cancel ? box.cancelButton() : box.okButton(), Qt::LeftButton);
        return box.result();
    });
    // Only the case of the first letter differs, and the unlock is refused: the comparison is
    // case-sensitive.
    typed = u"mot de passe à l'été"_s;
    w.trigger("actFileUnlockDatabases");
    QCOMPARE(w.answers.messages, QStringList({u"W:Le mot de passe est incorrect"_s}));
    QVERIFY(w.library.configuration().LockActive);
    typed = password;
    // Annuler with the right password adds no message and keeps the lock.
    cancel = true;
    w.trigger("actFileUnlockDatabases");
    QCOMPARE(w.answers.messages.size(), 1);
    QVERIFY(w.library.configuration().LockActive);
    cancel = false;
    w.trigger("actFileUnlockDatabases");
    QCOMPARE(w.answers.messages.size(), 1);
    QVERIFY(!w.library.configuration().LockActive);
    QVERIFY(lock->isVisible() && lock->isEnabled());
    QVERIFY(!unlock->isVisible());
    QVERIFY(w.action("actMiscellaneousOptions")->isEnabled());
}

void TestLockForms::standInNeverShowsThePassword()
{
    QTemporaryDir tmp;
    TConfiguration config(tmp.path());
    config.secrets().setLockPassword(u"caché"_s);
    TScriptedInteraction ui;
    TLockForm form(ui);
    QString shown;
    TModalRunner::setDriver([&](QDialog &) {
        // With a password stored, both boxes show TLocks::standIn() instead of the password.
        shown = form.passwordEdit()->text();
        [&] { QCOMPARE(form.confirmationEdit()->text(), shown); }();
        form.lockBox("LockBookDatabase")->setChecked(true);
        QTest::mouseClick(form.saveButton(), Qt::LeftButton);
        return form.result();
    });
    QCOMPARE(form.run(config), TLockForm::Saved);
    QVERIFY(!shown.contains(u"caché"_s));
    QCOMPARE(shown, TLocks::standIn());
    QVERIFY(config.secrets().lockPasswordMatches(u"caché"_s)); // left alone, it stays
    QVERIFY(config.LockBookDatabase);
    QVERIFY(!config.LockActive);

    // Both fields emptied: no password any more.
    TModalRunner::setDriver([&](QDialog &) {
        // Both boxes emptied and saved removes the password.
        typeBoth(form, QString(), QString());
        QTest::mouseClick(form.saveButton(), Qt::LeftButton);
        return form.result();
    });
    QCOMPARE(form.run(config), TLockForm::Saved);
    QVERIFY(!config.secrets().hasLockPassword());
}

void TestLockForms::automaticLockAfterQuit()
{
    QTemporaryDir tmp;
    makeProgramFolder(tmp.path());
    {
        TTestWindow w(tmp.path());
        TModalRunner::setDriver([&](QDialog &dialog) {
            auto &form = static_cast<TLockForm &>(dialog);
            // Saved with the automatic lock box left as the dialog shows it, so the lock is not
            // active until the program quits.
            typeBoth(form, u"sortie"_s, u"sortie"_s);
            form.lockBox("LockBookDatabase")->setChecked(true);
            QTest::mouseClick(form.saveButton(), Qt::LeftButton);
            return form.result();
        });
        w.trigger("actFileLockDatabases");
        QVERIFY(!w.library.configuration().LockActive);
        QVERIFY(w.action("actFileNew")->isEnabled());
        w.main->quit();
    }
    // A fresh window on the same folder starts locked, with New disabled and Unlock offered.
    TTestWindow again(tmp.path());
    QVERIFY(again.library.configuration().LockActive);
    QVERIFY(!again.action("actFileNew")->isEnabled());
    QVERIFY(again.action("actFileUnlockDatabases")->isVisible());
    QVERIFY(TLocks::needsPassword(again.library.configuration()));
    QVERIFY(TLocks::unlock(again.library.configuration(), u"sortie"_s));
}

QTEST_MAIN(TestLockForms)
#include "tst_lockforms.moc"
