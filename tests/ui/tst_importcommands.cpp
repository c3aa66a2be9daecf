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
    w.answers.expectChoice(babelio);
    QStringList dialogs;
    TModalRunner::setDriver([&](QDialog &dialog) {
        dialogs << dialog.objectName();
        auto *form = qobject_cast<TImportForm *>(&dialog);
        if (!form)
            return int(QDialog::Rejected);
        [&] { QCOMPARE(form->windowTitle(), u"Importation - Etape 1 sur 3"_s); }();
        form->applyReadyProfile(u"Babelio"_s);
        form->finish();
        return form->result();
    });
    w.trigger("actFileImportBookDatabase");
    QCOMPARE(dialogs, QStringList{u"TImportForm"_s});
    QCOMPARE(w.c().books().count(), 650);
    QVERIFY(w.c().books().isModified());
    QCOMPARE(w.main->grid(TGridKind::Books).RecordCount(), 650);
    QVERIFY(!w.answers.messages.isEmpty());
    QVERIFY2(w.answers.messages.last().contains(u"Enregistrements importés : 650"_s), qPrintable(w.answers.messages.last()));

    const QString saved = dir.filePath(u"Babelio.LIV"_s);
    w.answers.expectChoice(saved);
    QVERIFY(w.library.databases().saveAs());
    const TCliRun dump = runCli({u"dump"_s, saved});
    QCOMPARE(dump.code, 0);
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
    w.c().books().setModified(false);
    w.main->refreshLists();
    auto *cancel = w.main->findChild<QPushButton *>(u"btnProgressCancel"_s);
    QVERIFY(cancel);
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
        QTimer::singleShot(0, w.main.get(), [&] {
            seen << (cancel->isVisible() ? u"shown"_s : u"hidden"_s);
            seen << (w.main->close() ? u"closed"_s : u"open"_s);
            QTest::mouseClick(cancel, Qt::LeftButton);
        });
        return form->result();
    });
    w.trigger("actFileImportBookDatabase");
    QCOMPARE(seen, (QStringList{u"shown"_s, u"open"_s}));
    QVERIFY(!cancel->isVisible());
    QCOMPARE(w.c().books().count(), 1);
    QCOMPARE(w.c().books().at(0)->Title(), u"Gardé"_s);
    QVERIFY(!w.c().books().isModified());
    QCOMPARE(w.c().authors().count(), 0);
    QCOMPARE(w.main->grid(TGridKind::Books).RecordCount(), 1);
    for (const QString &message : w.answers.messages)
        QVERIFY2(!message.contains(u"Enregistrements importés"_s), qPrintable(message));
    QVERIFY(w.answers.done());
}

QTEST_MAIN(TestImportCommands)
#include "tst_importcommands.moc"
