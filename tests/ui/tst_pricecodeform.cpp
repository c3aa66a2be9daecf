// "Gérer les codes de prix" driven offscreen: the grid of a publisher and
// collection stored when the choice changes and on OK, the green entries,
// a new publisher, Cancel.
#include "core/TConfiguration.h"
#include "data/TBookCollection.h"
#include "data/TPriceCode.h"
#include "support/TScriptedInteraction.h"
#include "support/TTestHome.h"
#include "ui/editing/TPriceCodeForm.h"
#include "ui/widgets/TModalRunner.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QListWidget>
#include <QToolButton>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// Fixture for the price-code dialog: init builds a new configuration, book collection and code
// collection for each test, and cleanup removes the modal driver and destroys them in the reverse
// order.
class TestPriceCodeForm : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void gridStoredOnChangeAndOk();
    void newPublisherAndCancel();
    void sizesStayInViewWhilePriceIsTyped();

private:
    TTestHome m_home;
    QTemporaryDir m_dir;
    TScriptedInteraction m_ui;
    // The collections are built on this configuration and on m_ui, so cleanup destroys them before
    // it.
    std::unique_ptr<TConfiguration> m_config;
    std::unique_ptr<TBookCollection> m_books;
    std::unique_ptr<TPriceCodeCollection> m_codes;
};

namespace {
// Makes the item whose text matches exactly the current item of the list; Qt::MatchFixedString
// ignores case. A failed QVERIFY2 returns from this helper only, not from the calling test.
void select(QListWidget *list, const QString &text)
{
    const auto found = list->findItems(text, Qt::MatchFixedString);
    QVERIFY2(!found.isEmpty(), qPrintable(text));
    list->setCurrentItem(found.first());
}
// Opens the cell's editor, selects its existing text and types over it, so the typed text replaces
// the old content instead of being added to it.
void type(QTableWidget *grid, int row, int column, const QString &text)
{
    grid->setCurrentCell(row, column);
    // Editors closed before are gone first, so the one found is the new one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    grid->editItem(grid->item(row, column));
    // findChild returns the first QLineEdit below the grid, which is why old editors are deleted
    // first.
    auto *editor = grid->findChild<QLineEdit *>();
    QVERIFY(editor);
    editor->selectAll();
    QTest::keyClicks(editor, text);
}
// Gives one "sizes=price" string per row, with an empty string for a missing item; a grid with one
// blank row gives {"="}.
QStringList cells(const QTableWidget *grid)
{
    QStringList out;
    for (int r = 0; r < grid->rowCount(); ++r)
        out << (grid->item(r, 0) ? grid->item(r, 0)->text() : QString()) + u'='
                   + (grid->item(r, 1) ? grid->item(r, 1)->text() : QString());
    return out;
}
} // namespace

// The book offers Folio and Policier in the dialog's lists, and the only stored code belongs to
// Pocket.
void TestPriceCodeForm::init()
{
    m_config = std::make_unique<TConfiguration>(m_dir.path());
    m_books = std::make_unique<TBookCollection>(*m_config, m_ui);
    m_codes = std::make_unique<TPriceCodeCollection>(*m_config, m_ui);
    TBook *b = m_books->addNew();
    b->SetPublisher(u"Folio"_s);
    b->SetCollection(u"Policier"_s);
    m_codes->add({u"Pocket"_s, u"<Toutes>"_s, u"P1"_s, u"4"_s});
}

void TestPriceCodeForm::cleanup()
{
    // The driver is removed so that dialogs opened by a later test are not driven by this test's
    // lambda.
    TModalRunner::setDriver(nullptr);
    m_codes.reset();
    m_books.reset();
    m_config.reset();
}

void TestPriceCodeForm::gridStoredOnChangeAndOk()
{
    // The driver is given the dialog, and its return value is used as the dialog's result.
    TModalRunner::setDriver([](QDialog &dialog) {
        auto *publishers = dialog.findChild<QListWidget *>(u"lstPublishers"_s);
        auto *collections = dialog.findChild<QListWidget *>(u"lstCollections"_s);
        auto *grid = dialog.findChild<QTableWidget *>(u"grdCodes"_s);
        // The checks run in an inner lambda returning void, because QCOMPARE can only return from
        // such a function; after a failure, OK is still clicked and a result returned, so the
        // dialog does not stay open.
        [&] {
            select(publishers, u"Folio"_s);
            // Folio has no codes yet, so it is drawn in the palette's normal text colour.
            QCOMPARE(publishers->currentItem()->foreground().color(), dialog.palette().color(QPalette::Text));
            select(collections, u"Policier"_s);
            // A combination without codes starts with one empty row.
            QCOMPARE(cells(grid), QStringList{u"="_s});
            type(grid, 0, 0, u"F1;F2"_s);
            type(grid, 0, 1, u"7,10"_s);
            QTest::mouseClick(dialog.findChild<QToolButton *>(u"btnAddRow"_s), Qt::LeftButton);
            type(grid, 1, 0, u"F3"_s);
            type(grid, 1, 1, u"8"_s);
            // Another collection: the rows are stored, the grid empty again.
            select(collections, u"<Toutes>"_s);
            QCOMPARE(cells(grid), QStringList{u"="_s});
            QCOMPARE(collections->findItems(u"Policier"_s, Qt::MatchFixedString).first()->foreground().color(),
                     QColor(0x00, 0x80, 0x00));
            // This row belongs to Folio with <Toutes> and is stored when Policier is selected
            // again.
            type(grid, 0, 0, u"F9"_s);
            type(grid, 0, 1, u"9"_s);
            select(collections, u"Policier"_s);
            QCOMPARE(cells(grid), (QStringList{u"F1;F2=7,10"_s, u"F3=8"_s}));
            // The first row deleted; the one being typed in is stored by OK.
            grid->setCurrentCell(0, 0);
            QTest::mouseClick(dialog.findChild<QToolButton *>(u"btnDeleteRow"_s), Qt::LeftButton);
            // After the deletion the F3 row is row 0; its editor is still open when OK is clicked.
            type(grid, 0, 1, u"8,50"_s);
        }();
        QTest::mouseClick(dialog.findChild<QPushButton *>(u"btnOk"_s), Qt::LeftButton);
        return dialog.result();
    });
    QVERIFY(TPriceCodeForm::run(*m_codes, *m_books));
    // The F1;F2 row was deleted, F3 took the price typed last, and the Pocket code is unchanged.
    QCOMPARE(m_codes->codes(), (QList<TPriceCode>{{u"Pocket"_s, u"<Toutes>"_s, u"P1"_s, u"4"_s},
                                                  {u"Folio"_s, u"<Toutes>"_s, u"F9"_s, u"9"_s},
                                                  {u"Folio"_s, u"Policier"_s, u"F3"_s, u"8,50"_s}}));
    QVERIFY(m_ui.messages.isEmpty());
}

void TestPriceCodeForm::newPublisherAndCancel()
{
    // The form is constructed directly instead of through run(), so its own slots and reject() can
    // be called.
    TPriceCodeForm form(*m_codes, *m_books);
    QStringList asked;
    // askName is replaced: the first call returns a name with spaces around it, and the second
    // returns only a blank.
    form.askName = [&asked](const QString &title, const QString &prompt) {
        asked << title + u'|' + prompt;
        return asked.size() == 1 ? u"  Points  "_s : u" "_s;
    };
    QTest::mouseClick(form.findChild<QPushButton *>(u"btnNewPublisher"_s), Qt::LeftButton);
    // The name is trimmed, and the new publisher starts on <Toutes>.
    QCOMPARE(form.publisher(), u"Points"_s);
    QCOMPARE(form.collection(), u"<Toutes>"_s);
    QTest::mouseClick(form.findChild<QPushButton *>(u"btnNewCollection"_s), Qt::LeftButton);
    QCOMPARE(asked, (QStringList{u"Nouvel éditeur|Veuillez saisir le nom du nouvel éditeur"_s,
                                 u"Nouvelle collection|Veuillez saisir le nom de la nouvelle collection"_s}));
    // The blank name adds no collection, so the list keeps its single entry.
    QCOMPARE(form.findChild<QListWidget *>(u"lstCollections"_s)->count(), 1);
    auto *grid = form.findChild<QTableWidget *>(u"grdCodes"_s);
    grid->item(0, 0)->setText(u"X1"_s);
    form.reject();
    // Cancel: the program's codes are as they were.
    QCOMPARE(m_codes->count(), 1);
}

void TestPriceCodeForm::sizesStayInViewWhilePriceIsTyped()
{
    // At the dialog's own size, a long price typed in the second column
    // must not scroll the sizes of the first one out of view.
    TPriceCodeForm form(*m_codes, *m_books);
    // The form is shown and exposed, so the grid is laid out at the dialog's real size before
    // typing.
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto *grid = form.findChild<QTableWidget *>(u"grdCodes"_s);
    // Pocket has one stored row (P1 at 4), so row 0 exists to type in.
    select(form.findChild<QListWidget *>(u"lstPublishers"_s), u"Pocket"_s);
    type(grid, 0, 1, u"12,50 la piece, ou 20,00 les deux volumes"_s);
    QCOMPARE(grid->horizontalScrollBar()->value(), 0);
    QVERIFY(grid->horizontalHeader()->length() <= grid->viewport()->width());
    QVERIFY(grid->visualItemRect(grid->item(0, 0)).left() >= 0);
}

QTEST_MAIN(TestPriceCodeForm)
#include "tst_pricecodeform.moc"
