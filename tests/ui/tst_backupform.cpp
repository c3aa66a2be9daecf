/*
 * Qt Test cases for the backup dialog, each run offscreen through a TModalRunner driver. The
 * driver is a lambda that acts on the dialog while it is modal, and whatever it returns becomes
 * the dialog's outcome. A TScriptedInteraction stands in for message boxes: it records each
 * warning and question, and answers the questions queued with expect. The three tests check that
 * OK validates the target folder, where the folder chooser starts, and that the main window's
 * backup action copies the library into the chosen folder.
 */
#include "core/TConfiguration.h"
#include "library/TBackup.h"
#include "support/TScriptedInteraction.h"
#include "support/TTestHome.h"
#include "support/ui/TTestWindow.h"
#include "ui/core/TBackupForm.h"
#include "ui/widgets/TModalRunner.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace Qt::Literals::StringLiterals;

namespace {
// Creates every missing parent folder, then writes the content. If the open fails, QVERIFY marks
// the running test as failed and returns from this helper only, so the calling test goes on.
void touch(const QString &path, const QByteArray &content = "x")
{
    // QFile::open in WriteOnly mode does not create missing folders, so the parents must exist
    // first.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(content);
}
} // namespace

class TestBackupForm : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Runs after each test. An empty driver keeps a lambda that captured a finished test's locals
    // from driving a later dialog.
    void cleanup() { TModalRunner::setDriver({}); }
    void okChecksTheFolderBeforeClosing();
    void browseStartsInTheTypedFolderOrTheProgramFolder_data();
    void browseStartsInTheTypedFolderOrTheProgramFolder();
    void menuBacksUpTheLibrary();

private:
    TTestHome m_home;
};

// One modal session, with OK pressed five times. After each press the step records whether the
// dialog accepted ("closed") or refused and stayed "open".
void TestBackupForm::okChecksTheFolderBeforeClosing()
{
    QTemporaryDir tmp;
    const QString program = tmp.path() + u"/Programme"_s;
    touch(program + u"/Tomary.aut"_s);
    TConfiguration config(program);
    config.computeDatabasePaths(false);
    const TBackup::Sources sources = TBackup::sources(config);
    const QString documents = tmp.path() + u"/Documents"_s;
    touch(documents + u"/lettre.odt"_s);
    // A plain file, so any path below it can never be created as a folder.
    touch(tmp.path() + u"/plain"_s);

    TScriptedInteraction ui;
    TBackupForm form(ui);
    QStringList steps;
    // The form is shown once, so all five presses happen inside this single call. The value
    // returned at the end becomes the result of run.
    TModalRunner::setDriver([&](QDialog &) {
        const auto press = [&](const QString &folder) {
            form.setFolder(folder);
            QTest::mouseClick(form.okButton(), Qt::LeftButton);
            // result() stays at Rejected while OK refuses the folder, and turns to Accepted only
            // when the form closes itself.
            steps << (form.result() == QDialog::Accepted ? u"closed"_s : u"open"_s);
        };
        // The program folder, and a folder above it, hold sources.
        press(program);
        // The parent of the program folder is refused as well, which gives the second "contient
        // des bases de données" warning checked below.
        press(tmp.path());
        // Under a file: nothing can be made there.
        press(tmp.path() + u"/plain/sub"_s);
        // Not empty: No keeps the dialog open on the folder; Yes closes it,
        // and nothing is deleted before the backup is whole.
        ui.expect(u"n'est pas vide"_s, TUserInteraction::Answer::No);
        // expect queues the answer given to the next question that contains the text, so each
        // press on the non-empty folder takes one answer in order.
        press(documents);
        ui.expect(u"n'est pas vide"_s, TUserInteraction::Answer::Yes);
        press(documents);
        return form.result();
    });
    QVERIFY(form.run(sources));
    // The five presses give four refusals, then the accept that followed the Yes answer.
    QCOMPARE(steps, QStringList({u"open"_s, u"open"_s, u"open"_s, u"open"_s, u"closed"_s}));
    // Only the three warnings are counted here. The two questions go to ui.questions, not to
    // messages.
    QCOMPARE(ui.messages.size(), 3);
    QVERIFY(ui.messages.at(0).startsWith(u"W:Le dossier "_s));
    QVERIFY(ui.messages.at(0).contains(u"contient des bases de données ou la configuration à sauvegarder"_s));
    QVERIFY(ui.messages.at(1).contains(u"contient des bases de données"_s));
    // The text is checked both against the form's own function and as a literal, so a change to
    // the wording fails one comparison or the other.
    QCOMPARE(ui.messages.at(2), u"W:"_s + TBackupForm::cannotCreateWarning());
    QCOMPARE(ui.messages.at(2),
             u"W:La création du dossier de sauvegarde est impossible. Opération annulée."_s);
    QCOMPARE(ui.questions.first(), u"Le dossier de sauvegarde n'est pas vide. Souhaitez-vous continuer ?\n"
                                   "ATTENTION : Tout le contenu de ce dossier sera irrémédiablement effacé"_s);
    QVERIFY(QFile::exists(documents + u"/lettre.odt"_s));
    QVERIFY(ui.done());

    // A folder that does not exist yet is made with its parents.
    const QString fresh = tmp.path() + u"/Sauvegardes/Lundi"_s;
    // The same form is run a second time. Neither level of the new path exists yet, and the
    // pictures box is ticked before OK.
    TModalRunner::setDriver([&](QDialog &) {
        form.setFolder(fresh);
        form.picturesBox()->setChecked(true);
        QTest::mouseClick(form.okButton(), Qt::LeftButton);
        return form.result();
    });
    QVERIFY(form.run(sources));
    QVERIFY(QDir(fresh).exists());
    // options() reflects the boxes as they were at OK. The configuration box was never ticked, so
    // it reads false.
    QVERIFY(form.options().pictures);
    QVERIFY(!form.options().configuration);
}

void TestBackupForm::browseStartsInTheTypedFolderOrTheProgramFolder_data()
{
    QTest::addColumn<bool>("typedExists");
    QTest::newRow("typed folder exists") << true;
    QTest::newRow("typed folder missing") << false;
}

// Runs once with the typed folder present and once without it.
void TestBackupForm::browseStartsInTheTypedFolderOrTheProgramFolder()
{
    QFETCH(bool, typedExists);
    QTemporaryDir tmp;
    const QString program = tmp.path() + u"/Programme"_s;
    QDir().mkpath(program);
    TConfiguration config(program);
    const QString typed = tmp.path() + u"/Tapé"_s;
    if (typedExists)
        QDir().mkpath(typed);

    // Records where the chooser starts.
    struct Chooser : TScriptedInteraction
    {
        QString start;
        QString chooseFolder(const QString &caption, const QString &startFolder) override
        {
            start = startFolder;
            return TScriptedInteraction::chooseFolder(caption, startFolder);
        }
    } ui;
    const QString chosen = tmp.path() + u"/Choisi"_s;
    ui.expectChoice(chosen);
    TBackupForm form(ui);
    TModalRunner::setDriver([&](QDialog &) {
        form.setFolder(typed);
        QTest::mouseClick(form.browseButton(), Qt::LeftButton);
        // The dialog closes as cancelled, so run returns false. The test then checks only the side
        // effects of Browse.
        return int(QDialog::Rejected);
    });
    QVERIFY(!form.run(TBackup::sources(config)));
    // The chooser's caption is recorded in questions, and it is the only entry there.
    QCOMPARE(ui.questions, QStringList({u"Sélectionner le dossier  de sauvegarde des bases de données"_s}));
    // An existing typed folder is used as the start; a missing one falls back to the program
    // folder.
    QCOMPARE(ui.start, typedExists ? typed : config.programFolder());
    // The chosen folder replaces the typed text in the field, even though the dialog was then
    // cancelled.
    QCOMPARE(form.folder(), chosen);
    // programFolder() ends with a slash, hence the one appended to currentPath. The working
    // directory is expected to be the program folder once the test has run.
    QCOMPARE(QDir::currentPath() + u'/', config.programFolder());
}

void TestBackupForm::menuBacksUpTheLibrary()
{
    QTemporaryDir tmp;
    const QString program = tmp.path() + u"/Programme"_s;
    const QString other = tmp.path() + u"/Autres"_s;
    touch(other + u"/Ancienne.LIV"_s, "old books");
    // The recent list names a database outside the program folder, so the backup must fetch it
    // from there. The final message counts exactly 1 database.
    touch(program + u"/Tomary.ini"_s,
          QString(u"[RECENT]\nDatabase1="_s + other + u"/Ancienne.LIV\n"_s).toUtf8());
    const QString target = tmp.path() + u"/Sauvegarde"_s;
    TTestWindow w(program);
    TModalRunner::setDriver([&](QDialog &dialog) {
        // The cast assumes the only modal dialog this action opens is the backup form.
        auto &form = static_cast<TBackupForm &>(dialog);
        form.setFolder(target);
        // Ticking the configuration box is what brings the .ini file into the target, as checked
        // below.
        form.configurationBox()->setChecked(true);
        QTest::mouseClick(form.okButton(), Qt::LeftButton);
        return form.result();
    });
    // The action must be enabled before it is triggered, or the trigger would not run the backup
    // at all.
    QVERIFY(w.action("actFileBackup")->isEnabled());
    w.trigger("actFileBackup");
    QVERIFY(w.answers.done());
    QCOMPARE(w.answers.messages,
             QStringList({u"I:L'opération de sauvegarde est terminée. Elle a permis de copier 1 bases de données "
                          "dans le répertoire suivant : \n"_s
                          + target}));
    QVERIFY(QFile::exists(target + u"/Ancienne.LIV"_s));
    QVERIFY(QFile::exists(target + u"/Tomary.ini"_s));
    // The whole target folder is then read back through the library's own check.
    QVERIFY(TBackup::verify(target).ok);
    // No override cursor may be left in place once the action has returned.
    QVERIFY(!QApplication::overrideCursor());
}

QTEST_MAIN(TestBackupForm)
#include "tst_backupform.moc"
