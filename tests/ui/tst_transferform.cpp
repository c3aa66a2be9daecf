// The transfer dialog driven with the mouse: its caption by count, the recent
// databases offered, the two refusals of OK, the loan box hidden without
// loans, and the choices kept from one opening to the next. From the main
// window: a move of the selected books, its summary, the target opened after.
#include "core/TConfiguration.h"
#include "data/TBook.h"
#include "data/TCollections.h"
#include "support/TScriptedInteraction.h"
#include "support/TTestHome.h"
#include "support/ui/TTestWindow.h"
#include "ui/editing/TTransferForm.h"
#include "ui/widgets/TModalRunner.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// init writes two empty databases before every case, "courante.LIV" and "autre.LIV"; the refusal
// cases rely on which of them exists. The dialog is run through the modal driver, and ask()
// returns true when OK is accepted.
class TestTransferForm : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    // The driver lambdas capture locals of the case by reference, so the driver is cleared after
    // each case.
    void cleanup() { TModalRunner::setDriver(nullptr); }
    void refusals_data();
    void refusals();
    void captionChoicesAndKeptOptions();
    void loanBoxHiddenWithoutLoans();
    void moveFromTheWindowTellsItsSummaryAndOpensTheTarget_data();
    void moveFromTheWindowTellsItsSummaryAndOpensTheTarget();

private:
    // Path of a file inside the case-shared temporary folder.
    QString file(const QString &name) const { return QDir(m_dir.path()).filePath(name); }

    TTestHome m_home;
    QTemporaryDir m_dir;
};

void TestTransferForm::init()
{
    // Empty files are enough; the "no such file" row shows that a target which does not exist is
    // refused.
    for (const char *name : {"courante.LIV", "autre.LIV"}) {
        QFile f(file(QString::fromLatin1(name)));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
}

void TestTransferForm::refusals_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("message");
    // An empty target and a missing file get the same message. Any spelling of the current
    // database gets the other one.
    QTest::newRow("empty") << QString() << u"I:Merci de sélectionner la base de destination avant de continuer"_s;
    QTest::newRow("no such file") << u"absente.LIV"_s
                                  << u"I:Merci de sélectionner la base de destination avant de continuer"_s;
    QTest::newRow("current, other case") << u"COURANTE.liv"_s
                                         << u"I:Vous ne pouvez effectuer un transfert vers la base courante"_s;
    QTest::newRow("current") << u"courante.LIV"_s
                             << u"I:Vous ne pouvez effectuer un transfert vers la base courante"_s;
}

void TestTransferForm::refusals()
{
    QFETCH(QString, target);
    QFETCH(QString, message);
    // (the case-folded comparison is the only one a case-sensitive file
    // system needs no file for)
    if (target == u"COURANTE.liv"_s) {
        QFile f(file(target));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    TScriptedInteraction ui;
    TConfiguration config(m_dir.path());
    config.NomBaseLivres = file(u"courante.LIV"_s);
    TTransferForm form(config, ui);
    bool stayedOpen = false;
    // The first OK is refused and the dialog stays open with a message. A valid target then lets
    // OK accept, so ask() returns.
    TModalRunner::setDriver([&](QDialog &dialog) {
        auto *box = dialog.findChild<QComboBox *>(u"cbxTarget"_s);
        box->setEditText(target.isEmpty() ? QString() : file(target));
        QTest::mouseClick(dialog.findChild<QPushButton *>(u"btnOk"_s), Qt::LeftButton);
        stayedOpen = dialog.isVisible() && dialog.result() != QDialog::Accepted;
        // QCOMPARE returns from its function on failure; the immediately invoked lambda keeps that
        // bare return out of the driver, which must return an int.
        [&] { QCOMPARE(ui.messages, QStringList{message}); }();
        // Then a good target is taken.
        box->setEditText(file(u"autre.LIV"_s));
        QTest::mouseClick(dialog.findChild<QPushButton *>(u"btnOk"_s), Qt::LeftButton);
        return dialog.result();
    });
    // A count of 2 books on the books tab; the answer is true because the second OK was accepted.
    QVERIFY(form.ask(2, TGradientBackground::Surface::BooksTab));
    QVERIFY(stayedOpen);
    QCOMPARE(form.target(), file(u"autre.LIV"_s));
}

void TestTransferForm::captionChoicesAndKeptOptions()
{
    TScriptedInteraction ui;
    TConfiguration config(m_dir.path());
    config.ModePret = true;
    config.NomBaseLivres = file(u"courante.LIV"_s);
    // The recent list holds the current database, the other one and an empty slot. Only
    // "autre.LIV" is offered, since the current one and the empty slot are left out.
    config.Recent = {config.makeDatabase(file(u"courante.LIV"_s)), config.makeDatabase(file(u"autre.LIV"_s)),
                     config.makeDatabase(TDatabase::emptySlotText())};
    TTransferForm form(config, ui);
    QStringList offered;
    TModalRunner::setDriver([&](QDialog &dialog) {
        auto *box = dialog.findChild<QComboBox *>(u"cbxTarget"_s);
        for (int i = 0; i < box->count(); ++i)
            offered << box->itemText(i);
        box->setCurrentIndex(0);
        [&] {
            // At first use: a move, every box ticked.
            QVERIFY(dialog.findChild<QRadioButton *>(u"rbMove"_s)->isChecked());
            QVERIFY(dialog.findChild<QCheckBox *>(u"chkOpenTarget"_s)->isChecked());
            QVERIFY(dialog.findChild<QCheckBox *>(u"chkLoans"_s)->isChecked());
            QVERIFY(dialog.findChild<QCheckBox *>(u"chkPictures"_s)->isChecked());
        }();
        // On the indicator: a button takes clicks on its indicator and text only.
        auto *copy = dialog.findChild<QRadioButton *>(u"rbCopy"_s);
        // x = 6 at half height puts the click on the indicator, so the button changes state.
        QTest::mouseClick(copy, Qt::LeftButton, Qt::NoModifier, QPoint(6, copy->height() / 2));
        auto *pictures = dialog.findChild<QCheckBox *>(u"chkPictures"_s);
        QTest::mouseClick(pictures, Qt::LeftButton, Qt::NoModifier, QPoint(6, pictures->height() / 2));
        QTest::mouseClick(dialog.findChild<QPushButton *>(u"btnOk"_s), Qt::LeftButton);
        return dialog.result();
    });
    QVERIFY(form.ask(1, TGradientBackground::Surface::BooksTab));
    QCOMPARE(form.windowTitle(), u"Transfert du livre"_s);
    QCOMPARE(offered, QStringList{file(u"autre.LIV"_s)});
    // The copy and the unticked pictures box were taken, while the untouched loan box stays
    // ticked.
    QVERIFY(!form.options().move);
    QVERIFY(!form.options().pictures);
    QVERIFY(form.options().loans);

    // Reused: the choices stay.
    TModalRunner::setDriver([](QDialog &dialog) {
        QTest::mouseClick(dialog.findChild<QPushButton *>(u"btnOk"_s), Qt::LeftButton);
        return dialog.result();
    });
    // A count of 4 gives the plural caption. The target and options of the first opening are kept,
    // and no message was shown.
    QVERIFY(form.ask(4, TGradientBackground::Surface::SearchTab));
    QCOMPARE(form.windowTitle(), u"Transfert des livres"_s);
    QCOMPARE(form.target(), file(u"autre.LIV"_s));
    QVERIFY(!form.options().move);
    QVERIFY(!form.options().pictures);
    QVERIFY(ui.messages.isEmpty());
}

void TestTransferForm::loanBoxHiddenWithoutLoans()
{
    TScriptedInteraction ui;
    TConfiguration config(m_dir.path());
    config.ModePret = false;
    TTransferForm form(config, ui);
    // Prepared and shown without running the dialog, so visibility can be checked directly.
    form.prepare(2, TGradientBackground::Surface::BooksTab);
    form.show();
    // With ModePret off, the loan box is hidden, unticked, and the options carry no loans.
    QVERIFY(!form.findChild<QCheckBox *>(u"chkLoans"_s)->isVisible());
    QVERIFY(!form.findChild<QCheckBox *>(u"chkLoans"_s)->isChecked());
    QVERIFY(!form.options().loans);
}

void TestTransferForm::moveFromTheWindowTellsItsSummaryAndOpensTheTarget_data()
{
    QTest::addColumn<bool>("move");
    QTest::addColumn<QString>("summary");
    // Two books are transferred and one loan follows them; no pictures exist, so none are copied
    // or deleted.
    QTest::newRow("move") << true
                          << u"I:Livres déplacés : 2\nPrêts transférés : 1\nImages copiées : 0, supprimées : 0"_s;
    QTest::newRow("copy") << false
                          << u"I:Livres copiés : 2\nPrêts transférés : 1\nImages copiées : 0, supprimées : 0"_s;
}

void TestTransferForm::moveFromTheWindowTellsItsSummaryAndOpensTheTarget()
{
    QFETCH(bool, move);
    QFETCH(QString, summary);
    QVERIFY(m_home.isValid());
    // A program folder of its own: the window keeps its settings there.
    QTemporaryDir dir;
    const auto file = [&dir](const QString &name) { return QDir(dir.path()).filePath(name); };
    const QString target = file(u"cible.LIV"_s);
    // (picture folders there: the first start asks nothing about them)
    QVERIFY(QDir().mkpath(file(u"Livre"_s)) && QDir().mkpath(file(u"Auteur"_s)));
    TTestWindow window(dir.path());
    TConfiguration &config = window.library.configuration();
    {
        TBookCollection books(config, window.answers);
        books.setPrivateOptions(std::make_unique<TDatabaseOptions>());
        books.addNew()->SetTitle(u"Déjà là"_s);
        QCOMPARE(books.SaveFile(target, false, false), TBookFile::SaveResult::Saved);
    }
    QList<TGridRow *> chosen;
    // Three books are added and two are chosen; "Quatrevingt-treize" stays behind.
    for (const QString &title : {u"Notre-Dame de Paris"_s, u"Les Misérables"_s, u"Quatrevingt-treize"_s}) {
        TBook *book = window.c().books().addNew();
        book->SetTitle(title);
        if (title != u"Quatrevingt-treize"_s)
            chosen << book;
    }
    TLoan *loan = window.c().loans().addNew();
    // The loan is on book 1, "Les Misérables", one of the chosen books, so the summary counts one
    // loan transferred.
    loan->SetBookId(window.c().books().at(1)->Id());
    loan->SetBookTitle(window.c().books().at(1)->Title());
    loan->SetBorrowerNames(u"Durand"_s, u"Jean"_s);
    loan->SetLoanDate(u"01/02/2024"_s);
    // The current database path is set and its paths computed before the books and loans are saved
    // to it.
    config.NomBaseLivres = file(u"courante.LIV"_s);
    config.computeDatabasePaths(false);
    QCOMPARE(window.c().books().SaveFile(config.NomBaseLivres, false, true), TBookFile::SaveResult::Saved);
    QCOMPARE(window.c().loans().SaveFile(config.loanFile()), TLoanFile::SaveResult::Saved);
    window.select(TGridKind::Books, chosen);

    TModalRunner::setDriver([&](QDialog &dialog) {
        dialog.findChild<QComboBox *>(u"cbxTarget"_s)->setEditText(target);
        // The dialog starts on "move", so only the copy row needs a different choice.
        if (!move)
            dialog.findChild<QRadioButton *>(u"rbCopy"_s)->setChecked(true);
        QTest::mouseClick(dialog.findChild<QPushButton *>(u"btnOk"_s), Qt::LeftButton);
        return dialog.result();
    });
    window.trigger("actBookTransfer");
    // On failure the message prints every recorded message joined with '|'.
    QVERIFY2(window.answers.messages.contains(summary), qPrintable(window.answers.messages.join(u'|')));
    // The target is the database shown now, with both books and the loan.
    QCOMPARE(config.NomBaseLivres, target);
    QStringList titles;
    for (int i = 0; i < window.c().books().count(); ++i)
        titles << window.c().books().at(i)->Title();
    titles.sort();
    // The target holds its own book plus the two moved or copied ones.
    QCOMPARE(titles, (QStringList{u"Déjà là"_s, u"Les Misérables"_s, u"Notre-Dame de Paris"_s}));
    QCOMPARE(window.c().loans().count(), 1);
    QCOMPARE(window.c().loans().at(0)->BookTitle(), u"Les Misérables"_s);
}

QTEST_MAIN(TestTransferForm)
#include "tst_transferform.moc"
