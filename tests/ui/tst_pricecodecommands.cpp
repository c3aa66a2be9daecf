// "Appliquer les codes prix" from the main window: the prices reach the
// lists and the detail panel of the current book.
#include "data/TBook.h"
#include "data/TCollections.h"
#include "data/TPriceCode.h"
#include "support/TTestHome.h"
#include "support/ui/TTestWindow.h"
#include "ui/core/TDetailPanel.h"
#include "ui/core/TMainCommands.h"

#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using Answer = TUserInteraction::Answer;

class TestPriceCodeCommands : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void appliedPricesReachTheCurrentBooksDetails();

private:
    TTestHome m_home;
};

// The book's publisher (Folio) and size (F1) match the code row {Folio, <Toutes>, F1, 5,50}, where
// <Toutes> stands for any collection, so applying the codes should set the price to 5,50.
void TestPriceCodeCommands::appliedPricesReachTheCurrentBooksDetails()
{
    QVERIFY(m_home.isValid());
    QTemporaryDir dir;
    QVERIFY(QDir().mkpath(dir.filePath(u"Livre"_s)) && QDir().mkpath(dir.filePath(u"Auteur"_s)));
    TTestWindow w(dir.path());
    TBook *book = w.c().books().addNew();
    book->SetTitle(u"Le Petit Prince"_s);
    book->SetPublisher(u"Folio"_s);
    book->SetSize(u"F1"_s);
    w.library.priceCodes().add({u"Folio"_s, u"<Toutes>"_s, u"F1"_s, u"5,50"_s});
    // Selecting the book makes it the current one shown in the detail panel, where the "fld35"
    // line edit holds its price and is still empty.
    w.select(TGridKind::Books, {book});
    const auto *price = w.main->detailPanel(TGridKind::Books)->findChild<QLineEdit *>(u"fld35"_s);
    QVERIFY(price);
    QVERIFY(price->text().isEmpty());

    // The confirmation is answered Yes, and done() then checks that it was actually asked.
    w.answers.expect(u"remplacer le prix"_s, Answer::Yes);
    w.trigger("actMiscellaneousApplyPriceCode");
    QVERIFY(w.answers.done());
    QCOMPARE(book->Cost(), u"5,50"_s);
    // startsWith is used rather than equality, so the field may show more text after the number.
    QVERIFY(price->text().startsWith(u"5,50"_s));
}

QTEST_MAIN(TestPriceCodeCommands)
#include "tst_pricecodecommands.moc"
