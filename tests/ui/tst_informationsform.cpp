/*
 * Tests the statistics form TInformationsForm on a small library rebuilt before each test: three
 * books costing 10, 5,50 and nothing, each of 100 pages and 500 weight by Hugo Victor, plus the
 * authors Hugo and Sand, of whom only Hugo has books. A manual clock hooked in for the whole run
 * and the French default locale keep the use time and the number formats fixed. Each test
 * refreshes or runs the form and reads label texts through shown(). Other tests check tab
 * visibility per lending mode, the use-time timer tied to visibility, the authors-without-books
 * toggle and that run shows fresh figures.
 */
#include "core/TClock.h"
#include "core/TConfiguration.h"
#include "data/TCollections.h"
#include "support/TScriptedInteraction.h"
#include "support/TTestHome.h"
#include "ui/core/TInformationsForm.h"
#include "ui/widgets/TModalRunner.h"

#include <QCheckBox>
#include <QLabel>
#include <QLocale>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

class TestInformationsForm : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void figures_data();
    void figures();
    void tabsFollowTheModes();
    void useTimeTicksOnlyWhileShown();
    void toggleColoursAuthorsWithoutBooks();
    void runShowsFreshFigures();

private:
    // First: the per-user folders of this test, before anything reads them.
    TTestHome m_home;
    QString shown(const char *label) const;

    // Fixed start time that moves only through advanceMs, so the use-time figure depends on the
    // test alone.
    TManualClock m_clock{QDateTime(QDate(2020, 6, 15), QTime(10, 0))};
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<TConfiguration> m_config;
    TScriptedInteraction m_ui;
    std::unique_ptr<TCollections> m_data;
    // Declared after m_config and m_data, so it is destroyed before the configuration and
    // collections it was built on.
    std::unique_ptr<TInformationsForm> m_form;
    // Search result list handed to the form by pointer; init puts only the second book, costing
    // 5,50, in it.
    QList<TBook *> m_found;
};

void TestInformationsForm::initTestCase()
{
    setAppClock(&m_clock);
    // French locale so amounts and ratios come out with a decimal comma, as the expected texts are
    // written.
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
}

void TestInformationsForm::cleanupTestCase()
{
    setAppClock(nullptr);
}

void TestInformationsForm::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_config = std::make_unique<TConfiguration>(m_dir->path());
    m_config->Database.FlagLabels[0] = QStringLiteral("Lu");
    // A value of 1.0 shows as 24:00:00, one whole day of use.
    m_config->DureeUtilisation = 1.0;
    m_data = std::make_unique<TCollections>(*m_config, m_ui);
    // Costs sum to 10 + 5,50 = 15,50 €, and the empty cost adds nothing; three books make 300
    // pages and 1500 of weight, shown as 1,50 Kg.
    const char *costs[] = {"10", "5,50", ""};
    for (const char *cost : costs) {
        TBook *book = m_data->books().addNew();
        book->SetCost(QString::fromUtf8(cost));
        book->SetPagesNb(QStringLiteral("100"));
        book->SetWeight(QStringLiteral("500"));
        book->AppendAuthor(QStringLiteral("Hugo"), QStringLiteral("Victor"), QString(), QStringLiteral("Auteur"));
    }
    // Flag 1 set on one book gives lblFlag1 the count 1, while flag 2, set nowhere, reads Aucun.
    m_data->books().at(0)->SetFlag(1, true);
    m_data->authors().addNew(QStringLiteral("Hugo"), QStringLiteral("Victor"), QString());
    // Sand has no book: 1 author of 2 without books is 50,00%, and 3 books over 2 authors give
    // 1,50 per author.
    m_data->authors().addNew(QStringLiteral("Sand"), QStringLiteral("George"), QString());
    m_found = {m_data->books().at(1)};
    m_form = std::make_unique<TInformationsForm>(*m_config, *m_data);
}

QString TestInformationsForm::shown(const char *label) const
{
    const QLabel *widget = m_form->value(label);
    // A wrong label name aborts the whole run with its name rather than crashing on a null
    // pointer.
    if (!widget)
        qFatal("no label %s", label);
    // French formatting in Qt can use a narrow no-break space or a no-break space as a separator;
    // turning both into plain spaces lets the expected texts use ordinary spaces.
    return widget->text().replace(QChar(0x202F), QLatin1Char(' ')).replace(QChar(0xA0), QLatin1Char(' '));
}

void TestInformationsForm::figures_data()
{
    // withSearch tells whether the form gets m_found before refreshing; rows without it expect
    // Aucun and 0,00 € for the search figures.
    QTest::addColumn<bool>("withSearch");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("text");
    QTest::newRow("use time") << false << "lblUseTime"
                              << "24:00:00";
    QTest::newRow("books") << false << "lblBookCount"
                           << "3";
    QTest::newRow("value") << false << "lblBookValue"
                           << "15,50 €";
    QTest::newRow("pages") << false << "lblBookPages"
                           << "300 pages";
    QTest::newRow("weight") << false << "lblBookWeight"
                            << "1,50 Kg";
    QTest::newRow("flag label") << false << "lblFlag1Caption"
                                << "Lu :";
    QTest::newRow("flag set once") << false << "lblFlag1"
                                   << "1";
    QTest::newRow("flag never set") << false << "lblFlag2"
                                    << "Aucun";
    QTest::newRow("never saved") << false << "lblBookFile"
                                 << "Nouvelle base";
    QTest::newRow("authors") << false << "lblAuthorCount"
                             << "2";
    QTest::newRow("without books") << false << "lblAuthorsWithoutBooks"
                                   << "1 (50,00%)";
    QTest::newRow("books per author") << false << "lblBooksPerAuthor"
                                      << "1,50";
    QTest::newRow("no loans") << false << "lblLoanCount"
                              << "Aucun";
    QTest::newRow("no search") << false << "lblSearchCount"
                               << "Aucun";
    QTest::newRow("no search value") << false << "lblSearchValue"
                                     << "0,00 €";
    QTest::newRow("search") << true << "lblSearchCount"
                            << "1";
    QTest::newRow("search value") << true << "lblSearchValue"
                                  << "5,50 €";
}

void TestInformationsForm::figures()
{
    QFETCH(bool, withSearch);
    QFETCH(QString, label);
    QFETCH(QString, text);
    if (withSearch)
        m_form->setSearchResults(&m_found);
    m_form->refresh();
    QCOMPARE(shown(label.toLatin1().constData()), text);
}

void TestInformationsForm::tabsFollowTheModes()
{
    QTabWidget *tabs = m_form->tabs();
    QStringList titles;
    for (int i = 0; i < tabs->count(); ++i)
        titles << tabs->tabText(i);
    // Tab order is fixed: index 3 is loans and index 4 borrowers, the two indexes checked below.
    QCOMPARE(titles,
             (QStringList{QStringLiteral("Général"), QStringLiteral("Livres"), QStringLiteral("Auteurs"),
                          QStringLiteral("Prêts"), QStringLiteral("Emprunteurs"), QStringLiteral("Recherche")}));
    m_config->ModePret = false;
    m_config->Reservation = false;
    m_form->refresh();
    // Shown so that isVisible on labels can be true, since a widget is visible only when its
    // window and all its parents are.
    m_form->show();
    QVERIFY(!tabs->isTabVisible(3));
    QVERIFY(tabs->isTabVisible(4));

    m_config->ModePret = true;
    m_config->ModeEmprunteur = false;
    m_form->refresh();
    QVERIFY(tabs->isTabVisible(3));
    QVERIFY(!tabs->isTabVisible(4));
    // The reserved-books label sits on the loans page, which must be current for it to be visible.
    tabs->setCurrentIndex(3);
    QVERIFY(!m_form->value("lblReservedBooks")->isVisible()); // reservations off
    m_config->Reservation = true;
    m_form->refresh();
    QVERIFY(m_form->value("lblReservedBooks")->isVisible());
}

void TestInformationsForm::useTimeTicksOnlyWhileShown()
{
    QVERIFY(!m_form->useTimeTicking());
    m_form->show();
    QVERIFY(m_form->useTimeTicking());
    // 3723000 ms is 1 h 2 min 3 s; added to the 24:00:00 already used, it gives 25:02:03, so hours
    // go past 24 without wrapping.
    m_clock.advanceMs(3723000);
    m_form->refreshUseTime(); // what each tick does
    QCOMPARE(shown("lblUseTime"), QStringLiteral("25:02:03"));
    m_form->hide();
    QVERIFY(!m_form->useTimeTicking());
}

void TestInformationsForm::toggleColoursAuthorsWithoutBooks()
{
    m_form->refresh();
    m_form->show();
    QSignalSpy changed(m_form.get(), &TInformationsForm::authorsDisplayChanged);
    auto *toggle = m_form->findChild<QCheckBox *>(QStringLiteral("chkAuthorsWithoutBooks"));
    QVERIFY(toggle && !toggle->isChecked());
    // Makes the Auteurs page current so the checkbox is on the shown page when clicked.
    m_form->tabs()->setCurrentIndex(2);
    QTest::mouseClick(toggle, Qt::LeftButton);
    QCOMPARE(m_data->authors().displayMode, int(TAuthorCollection::AuthorsWithoutBooksDisplay));
    QCOMPARE(changed.count(), 1);
    // Sand has no book: its row now stands out, Hugo's does not.
    QVERIFY(m_data->authors().at(1)->AlertStyle.Color != m_data->authors().at(0)->AlertStyle.Color);
    QTest::mouseClick(toggle, Qt::LeftButton);
    QCOMPARE(m_data->authors().displayMode, int(TAuthorCollection::NormalDisplay));
    QCOMPARE(changed.count(), 2);
}

void TestInformationsForm::runShowsFreshFigures()
{
    m_form->refresh();
    // A fourth book is added after the last refresh, so run must compute the figures again for the
    // driver to read 4.
    m_data->books().addNew();
    QString seen;
    // The driver stands in for the modal loop: it reads the label while the form is up and closes
    // it as accepted.
    TModalRunner::setDriver([this, &seen](QDialog &) {
        seen = shown("lblBookCount");
        return int(QDialog::Accepted);
    });
    m_form->run();
    // Cleared so that no later test runs this driver, which captures locals of this function.
    TModalRunner::setDriver({});
    QCOMPARE(seen, QStringLiteral("4"));
    QVERIFY(!m_form->useTimeTicking());
}

QTEST_MAIN(TestInformationsForm)
#include "tst_informationsform.moc"
