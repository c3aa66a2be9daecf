/*
 * Drives the main window's "Importer" command end to end in a test window over a temporary folder.
 * Scripted answers supply the chosen files and the replies to questions, and TModalRunner's driver
 * plays each modal dialog in place of a user. Results are checked in the book collection, the
 * books grid and the messages shown, and, after saving, in a dump from the command-line tool. The
 * cases are a Babelio export through the wizard, a wizard cancelled, a run cancelled while records
 * are built, and an XML document that is imported without the wizard.
 */
#include "data/TCollections.h"
#include "library/TDatabaseSet.h"
#include "support/TCliRun.h"
#include "support/TTestHome.h"
#include "support/ui/TTestWindow.h"
#include "ui/exchange/TImportCommands.h"
#include "ui/exchange/TImportForm.h"
#include "ui/grid/TGridView.h"
#include "ui/widgets/TModalRunner.h"

#include <QAction>
#include <QPushButton>
#include <QTimer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// The "Importer" commands of the main window: the file dialog, the wizard,
// the books in the list; saved, they are in the book file.
class TestImportCommands : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void babelioThroughTheWizardThenSaved();
    void cancelledWizardChangesNothing();
    void cancelDuringProgressKeepsNothing();
    void xmlDocumentThroughTheImportCommand();

private:
    TTestHome m_home;
};

void TestImportCommands::babelioThroughTheWizardThenSaved()
{
    QTemporaryDir dir;
    // The picture folders are there: the start asks nothing.
    QDir().mkpath(dir.filePath(u"Livre"_s));
    QDir().mkpath(dir.filePath(u"Auteur"_s));
    const QString babelio = QStringLiteral(TOMARY_SHARED_TESTDATA "/import/babelio_Biblio_export21507.csv");
    TTestWindow w(dir.path());
    QVERIFY(w.action("actFileImportBookDatabase")->isEnabled());
    // Queues the path that the next file dialog returns.
    w.answers.expectChoice(babelio);
    QStringList dialogs;
    // The driver is called for each modal dialog; every dialog that is not the import form is
    // rejected.
    TModalRunner::setDriver([&](QDialog &dialog) {
        dialogs << dialog.objectName();
        auto *form = qobject_cast<TImportForm *>(&dialog);
        if (!form)
            return int(QDialog::Rejected);
        // QCOMPARE returns from the function it sits in, which must return void; the lambda gives
        // it one inside a driver that returns an int.
        [&] { QCOMPARE(form->windowTitle(), u"Importation - Etape 1 sur 3"_s); }();
        form->applyReadyProfile(u"Babelio"_s);
        form->finish();
        // The form's result after finish is what the modal run returns.
        return form->result();
    });
    w.trigger("actFileImportBookDatabase");
    // Exactly one modal dialog was shown, the import form.
    QCOMPARE(dialogs, QStringList{u"TImportForm"_s});
    QCOMPARE(w.c().books().count(), 650);
    // Importing marks the collection modified but does not save it.
    QVERIFY(w.c().books().isModified());
    QCOMPARE(w.main->grid(TGridKind::Books).RecordCount(), 650);
    QVERIFY(!w.answers.messages.isEmpty());
    QVERIFY2(w.answers.messages.last().contains(u"Enregistrements importés : 650"_s), qPrintable(w.answers.messages.last()));

    const QString saved = dir.filePath(u"Babelio.LIV"_s);
    w.answers.expectChoice(saved);
    // saveAs writes to the path queued just before.
    QVERIFY(w.library.databases().saveAs());
    const TCliRun dump = runCli({u"dump"_s, saved});
    QCOMPARE(dump.code, 0);
    // The dump prints one non-empty line per book.
    QCOMPARE(dump.outText().split(u'\n', Qt::SkipEmptyParts).size(), 650);
    QVERIFY(dump.outText().contains(u"Ragots intimes"_s));
}

void TestImportCommands::cancelledWizardChangesNothing()
{
    QTemporaryDir dir;
    QDir().mkpath(dir.filePath(u"Livre"_s));
    QDir().mkpath(dir.filePath(u"Auteur"_s));
    TTestWindow w(dir.path());
    w.c().books().addNew()->SetTitle(u"Gardé"_s);
    w.main->refreshLists();
    w.answers.expectChoice(QStringLiteral(TOMARY_SHARED_TESTDATA "/import/goodreads_library_export.csv"));
    // The question is answered Yes, yet the wizard below is rejected, so the existing book must
    // stay.
    w.answers.expect(u"Voulez-vous effacer la base de livre actuelle"_s, TUserInteraction::Answer::Yes);
    TModalRunner::setDriver([](QDialog &) { return int(QDialog::Rejected); });
    w.trigger("actFileImportBookDatabase");
    QCOMPARE(w.c().books().count(), 1);
    QCOMPARE(w.c().books().at(0)->Title(), u"Gardé"_s);
}

void TestImportCommands::cancelDuringProgressKeepsNothing()
{
    QTemporaryDir dir;
    QDir().mkpath(dir.filePath(u"Livre"_s));
    QDir().mkpath(dir.filePath(u"Auteur"_s));
    TTestWindow w(dir.path());
    w.c().books().addNew()->SetTitle(u"Gardé"_s);
    // The flag is cleared so the test can tell whether the cancelled run set it again.
    w.c().books().setModified(false);
    w.main->refreshLists();
    auto *cancel = w.main->findChild<QPushButton *>(u"btnProgressCancel"_s);
    QVERIFY(cancel);
    // The cancel button is hidden while no run is going on.
    QVERIFY(!cancel->isVisible());

    w.answers.expectChoice(QStringLiteral(TOMARY_SHARED_TESTDATA "/import/babelio_Biblio_export21507.csv"));
    w.answers.expect(u"Voulez-vous effacer la base de livre actuelle"_s, TUserInteraction::Answer::Yes);
    // While the records are built: the button is there, the window does not
    // close, and a click on the button stops the run.
    QStringList seen;
    TModalRunner::setDriver([&](QDialog &dialog) {
        auto *form = qobject_cast<TImportForm *>(&dialog);
        if (!form)
            return int(QDialog::Rejected);
        form->applyReadyProfile(u"Babelio"_s);
        form->finish();
        // The zero-delay timer fires from the event loop after the wizard returns, while the
        // records are being built; close() returning false shows the window refused to close
        // during the run.
        QTimer::singleShot(0, w.main.get(), [&] {
            seen << (cancel->isVisible() ? u"shown"_s : u"hidden"_s);
            seen << (w.main->close() ? u"closed"_s : u"open"_s);
            QTest::mouseClick(cancel, Qt::LeftButton);
        });
        return form->result();
    });
    w.trigger("actFileImportBookDatabase");
    // The button was visible and the window stayed open during the run.
    QCOMPARE(seen, (QStringList{u"shown"_s, u"open"_s}));
    QVERIFY(!cancel->isVisible());
    QCOMPARE(w.c().books().count(), 1);
    QCOMPARE(w.c().books().at(0)->Title(), u"Gardé"_s);
    QVERIFY(!w.c().books().isModified());
    // The cancelled run left no authors behind either.
    QCOMPARE(w.c().authors().count(), 0);
    QCOMPARE(w.main->grid(TGridKind::Books).RecordCount(), 1);
    for (const QString &message : w.answers.messages)
        QVERIFY2(!message.contains(u"Enregistrements importés"_s), qPrintable(message));
    // All scripted answers were used.
    QVERIFY(w.answers.done());
}

void TestImportCommands::xmlDocumentThroughTheImportCommand()
{
    QTemporaryDir dir;
    QDir().mkpath(dir.filePath(u"Livre"_s));
    QDir().mkpath(dir.filePath(u"Auteur"_s));
    const QString xml = dir.filePath(u"livres.xml"_s);
    {
        QFile f(xml);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The file is written in ISO-8859-1 with CRLF around the document and bare LF inside it;
        // the test expects the accented text decoded and the comment's line break read back as
        // CRLF.
        f.write("<?xml version='1.0' encoding='ISO-8859-1' ?>\r\n"
                "<Tomary Version=\"1.0\" Name=\"Autre\" Description=\"Biblioth\xE8que de Lise\">\n"
                " <Book Id=\"20240101120000001\">\n"
                "  <Authors><Author><LastName>Zola</LastName><FirstName>Emile</FirstName><NickName/>"
                "<Role>Auteur</Role></Author></Authors>\n"
                "  <Title>Germinal</Title>\n"
                "  <Comments>Mine\nNord</Comments>\n"
                " </Book>\n"
                " <Book Id=\"20240101120000002\">\n"
                "  <Title>Les Mis\xE9rables</Title>\n"
                " </Book>\n"
                "</Tomary>\r\n");
    }
    TTestWindow w(dir.path());
    const QString before = w.main->windowTitle();
    QVERIFY(!before.contains(u"Lise"_s));
    w.answers.expectChoice(xml);
    // Only the file choice is scripted; done() then shows that no further question was asked.
    w.trigger("actFileImportBookDatabase");
    QVERIFY(w.answers.done());
    QVERIFY(!w.answers.messages.isEmpty());
    QVERIFY2(w.answers.messages.last().contains(u"Enregistrements importés : 2"_s), qPrintable(w.answers.messages.last()));
    QCOMPARE(w.c().books().count(), 2);
    QCOMPARE(w.main->grid(TGridKind::Books).RecordCount(), 2);
    // The LF in the comment comes back as CRLF.
    QCOMPARE(w.c().books().at(0)->Comments(), u"Mine\r\nNord"_s);
    QCOMPARE(w.c().books().at(1)->Title(), u"Les Misérables"_s);
    QVERIFY(w.c().books().isModified());
    // The document's description is the database's now, and the caption shows it.
    QCOMPARE(w.library.configuration().Database.Description, u"Bibliothèque de Lise"_s);
    QCOMPARE(w.main->windowTitle(), u"Tomary - Bibliothèque de Lise"_s);

    // The next import opens its file dialog on the kind of file chosen last.
    w.answers.expectChoice(QString());
    // An empty choice cancels the file dialog, so nothing more is imported.
    w.trigger("actFileImportBookDatabase");
    // The filters offered by the cancelled dialog are recorded: the text filter first, the XML
    // filter last.
    QCOMPARE(w.answers.fileFilters.size(), 2);
    QVERIFY2(w.answers.fileFilters.first().startsWith(u"Fichier Texte"_s), qPrintable(w.answers.fileFilters.first()));
    QVERIFY2(w.answers.fileFilters.last().startsWith(u"Fichier XML"_s), qPrintable(w.answers.fileFilters.last()));
    QCOMPARE(w.c().books().count(), 2);
}

QTEST_MAIN(TestImportCommands)
#include "tst_importcommands.moc"
