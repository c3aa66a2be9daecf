/*
 * Tests the import wizard on its own, offscreen, with small files written to a fresh temporary
 * folder in each test. init builds a new form over a reset scripted interaction and reads the
 * borrower field names; cleanup clears the modal driver, destroys the form and checks that every
 * scripted answer was used. The tests walk the three steps (raw lines and header line, splitting
 * into columns, mapping fields to columns) through named controls or the wizard object, and read
 * the raw, split and result models.
 */
#include "core/TConfiguration.h"
#include "exchange/TImportRecords.h"
#include "support/TScriptedInteraction.h"
#include "support/TTestHome.h"
#include "ui/exchange/TImportForm.h"
#include "ui/exchange/TImportPreviewModel.h"
#include "ui/exchange/TImportRulerHeader.h"
#include "ui/widgets/TModalRunner.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
// A control of the dialog by its object name.
template <typename W>
W *child(QWidget &dialog, const char *name)
{
    // Looks a control up by object name; qFatal stops the whole run when it is missing, instead of
    // a later crash on a null pointer.
    W *widget = dialog.findChild<W *>(QLatin1String(name));
    if (!widget)
        qFatal("no control %s", name);
    return widget;
}
} // namespace

// The import wizard driven offscreen: a delimited file set by its controls,
// a fixed-width file cut and joined by clicks on the ruler, a profile saved
// and loaded, the ready profile on the real Babelio export, and Cancel.
class TestImportForm : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void delimitedThroughTheControls();
    void rulerClicksSplitAndMerge();
    void profileSavedAndLoaded();
    void readyProfileOnTheRealExport();
    void finishAndCancel_data();
    void finishAndCancel();

private:
    QString write(const QString &name, const QByteArray &bytes);
    TTestHome m_home;
    std::unique_ptr<QTemporaryDir> m_dir;
    TScriptedInteraction m_ui;
    std::unique_ptr<TImportForm> m_form;
    QStringList m_borrowerFields;
};

void TestImportForm::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    // The interaction is reset before the form is built on it, so messages and expectations do not
    // carry over between tests.
    m_ui = TScriptedInteraction();
    m_form = std::make_unique<TImportForm>(m_ui);
    // Field positions used below, such as 0 and 4 (Ville), index this list.
    m_borrowerFields = importFieldNames(TImportKind::Borrowers, TConfiguration());
}

void TestImportForm::cleanup()
{
    // Cleared so that a driver capturing one test's locals is not called after that test.
    TModalRunner::setDriver(nullptr);
    m_form.reset();
    QVERIFY(m_ui.done());
}

QString TestImportForm::write(const QString &name, const QByteArray &bytes)
{
    const QString path = m_dir->filePath(name);
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
    return path;
}

void TestImportForm::delimitedThroughTheControls()
{
    const QString path = write(u"emp.txt"_s, "Nom;Prenom;Ville\r\nHugo;Victor;Paris\r\nZola;Emile;Paris\r\n");
    // Three lines, the first of them a header line.
    QVERIFY(m_form->prepare(path, m_borrowerFields));
    m_form->show();
    QCOMPARE(m_form->windowTitle(), u"Importation - Etape 1 sur 3"_s);
    // The semicolons make the file be taken as delimited.
    QVERIFY(child<QRadioButton>(*m_form, "rbDelimited")->isChecked());
    QCOMPARE(m_form->rawModel()->rowCount(), 3);
    child<QSpinBox>(*m_form, "spinHeader")->setValue(2);
    QCOMPARE(m_form->rawModel()->rowCount(), 2);
    // The vertical header keeps the file's own line number, 2.
    QCOMPARE(m_form->rawModel()->headerData(0, Qt::Vertical).toInt(), 2);
    QTest::mouseClick(child<QPushButton>(*m_form, "btnNext"), Qt::LeftButton);
    QCOMPARE(m_form->wizard().step(), 2);
    // Semicolons split each line into three columns, and row 1 is Zola's line.
    child<QCheckBox>(*m_form, "cbSemiColon")->setChecked(true);
    QCOMPARE(m_form->splitModel()->columnCount(), 3);
    QCOMPARE(m_form->splitModel()->index(1, 0).data().toString(), u"Zola"_s);
    // Typing in "Autre :" ticks it.
    QTest::keyClicks(child<QLineEdit>(*m_form, "edOther"), u"|"_s);
    QVERIFY(child<QCheckBox>(*m_form, "cbOther")->isChecked());
    // The same separator for the fields and the values is refused.
    child<QLineEdit>(*m_form, "edMultiple")->clear();
    // The value separator is now the same as the field separator, so Next is refused with one
    // message.
    QTest::keyClicks(child<QLineEdit>(*m_form, "edMultiple"), u";"_s);
    m_ui.messages.clear();
    QTest::mouseClick(child<QPushButton>(*m_form, "btnNext"), Qt::LeftButton);
    QCOMPARE(m_form->wizard().step(), 2);
    QCOMPARE(m_ui.messages.size(), 1);
    child<QLineEdit>(*m_form, "edMultiple")->clear();
    QTest::keyClicks(child<QLineEdit>(*m_form, "edMultiple"), u","_s);
    QTest::mouseClick(child<QPushButton>(*m_form, "btnNext"), Qt::LeftButton);
    QCOMPARE(m_form->wizard().step(), 3);
    QVERIFY(child<QPushButton>(*m_form, "btnFinish")->isEnabled());
    QVERIFY(!child<QPushButton>(*m_form, "btnNext")->isEnabled());
    // Item 0 comes before the three columns, so column n is item n; each item shows the column's
    // first values.
    QCOMPARE(child<QListWidget>(*m_form, "lbColumns")->count(), 4);
    QCOMPARE(child<QListWidget>(*m_form, "lbColumns")->item(1)->text(), u"Colonne 1 (Hugo, Zola,  ...)"_s);
    // A field chosen, then a column: mapped; the preview follows.
    child<QListWidget>(*m_form, "lbFields")->setCurrentRow(0);
    // With a field current, a click on a column maps that field to it.
    QTest::mouseClick(child<QListWidget>(*m_form, "lbColumns")->viewport(), Qt::LeftButton, {},
                      child<QListWidget>(*m_form, "lbColumns")->visualItemRect(child<QListWidget>(*m_form, "lbColumns")->item(1)).center());
    child<QListWidget>(*m_form, "lbFields")->setCurrentRow(4); // Ville
    QTest::mouseClick(child<QListWidget>(*m_form, "lbColumns")->viewport(), Qt::LeftButton, {},
                      child<QListWidget>(*m_form, "lbColumns")->visualItemRect(child<QListWidget>(*m_form, "lbColumns")->item(3)).center());
    QCOMPARE(m_form->wizard().fieldColumn(0), 1);
    QCOMPARE(m_form->wizard().fieldColumn(4), 3);
    // Making a mapped field current again selects its column in the list.
    child<QListWidget>(*m_form, "lbFields")->setCurrentRow(0);
    QCOMPARE(child<QListWidget>(*m_form, "lbColumns")->currentRow(), 1);
    QCOMPARE(m_form->resultModel()->index(1, 0).data().toString(), u"Zola"_s);
    QCOMPARE(m_form->resultModel()->index(1, 4).data().toString(), u"Paris"_s);
    // Back leaves step 3 for step 2.
    QTest::mouseClick(child<QPushButton>(*m_form, "btnBack"), Qt::LeftButton);
    QCOMPARE(m_form->windowTitle(), u"Importation - Etape 2 sur 3"_s);
}

void TestImportForm::rulerClicksSplitAndMerge()
{
    // Each line is 20 characters: name and first name padded to 8, then a 4-digit year.
    const QString path = write(u"fixe.txt"_s, "Hugo    Victor  1862\r\nZola    Emile   1885\r\n");
    QVERIFY(m_form->prepare(path, m_borrowerFields));
    m_form->show();
    QVERIFY(child<QRadioButton>(*m_form, "rbFixed")->isChecked());
    m_form->next();
    // The columns are detected from the blanks: 8, 8 and 4 characters.
    QCOMPARE(m_form->wizard().widths(), (QList<int>{8, 8, 4}));
    TImportRulerHeader *ruler = m_form->rulerHeader();
    QVERIFY(ruler->rulerShown());
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    const int cw = ruler->characterWidth();
    // Left click at the third character of the first column: cut there.
    const int x = ruler->sectionViewportPosition(0) + TImportRulerHeader::Margin + 2 * cw;
    // The click falls at the third character of the first column, after the ruler's margin, so the
    // first column is cut into 2 and 6.
    QTest::mouseClick(ruler->viewport(), Qt::LeftButton, {}, QPoint(x, ruler->height() / 2));
    QCOMPARE(m_form->wizard().widths(), (QList<int>{2, 6, 8, 4}));
    QCOMPARE(m_form->splitModel()->index(0, 1).data().toString(), u"go"_s);
    // Right click on the second column: back into the first.
    const int second = ruler->sectionViewportPosition(1) + 2;
    // A right click merges the clicked column into the one before it: 2 + 6 gives 8 again.
    QTest::mouseClick(ruler->viewport(), Qt::RightButton, {}, QPoint(second, ruler->height() / 2));
    QCOMPARE(m_form->wizard().widths(), (QList<int>{8, 8, 4}));
    // A right click on the first column does nothing.
    QTest::mouseClick(ruler->viewport(), Qt::RightButton, {}, QPoint(2, ruler->height() / 2));
    // The first column has nothing before it to merge into.
    QCOMPARE(m_form->wizard().widths(), (QList<int>{8, 8, 4}));
    QTest::mouseClick(child<QPushButton>(*m_form, "btnReset"), Qt::LeftButton);
    // Reset leaves a single column as wide as the line, 20.
    QCOMPARE(m_form->wizard().widths(), QList<int>{20});
    QTest::mouseClick(child<QPushButton>(*m_form, "btnAuto"), Qt::LeftButton);
    QCOMPARE(m_form->wizard().widths(), (QList<int>{8, 8, 4}));
}

void TestImportForm::profileSavedAndLoaded()
{
    const QString path = write(u"emp.txt"_s, "a\tb\tc\r\n");
    QVERIFY(m_form->prepare(path, m_borrowerFields));
    m_form->next();
    child<QCheckBox>(*m_form, "cbTabulate")->setChecked(true);
    m_form->next();
    // Maps field 1 to column 3, which holds "c".
    m_form->wizard().mapField(1, 3);
    const QString profile = m_dir->filePath(u"emp.IMC"_s);
    // The save dialog will return this path.
    m_ui.expectChoice(profile);
    QTest::mouseClick(child<QPushButton>(*m_form, "btnSaveProfile"), Qt::LeftButton);
    QVERIFY(QFile::exists(profile));

    // A second form on the same interaction shows that loading the profile restores the step, the
    // separator and the mapping.
    TImportForm other(m_ui);
    QVERIFY(other.prepare(path, m_borrowerFields));
    m_ui.expectChoice(profile);
    QTest::mouseClick(child<QPushButton>(other, "btnLoadProfile"), Qt::LeftButton);
    QCOMPARE(other.wizard().step(), 3);
    QVERIFY(child<QCheckBox>(other, "cbTabulate")->isChecked());
    QCOMPARE(other.wizard().fieldColumn(1), 3);
    QCOMPARE(other.resultModel()->index(0, 1).data().toString(), u"c"_s);
    // Not a profile: the message, nothing changed.
    const QString bad = write(u"bad.IMC"_s, "<Tomary/>");
    // "<Tomary/>" is well-formed XML but not a profile; loading it reports the message and changes
    // nothing.
    m_ui.messages.clear();
    other.loadProfile(bad);
    QCOMPARE(m_ui.messages, QStringList{u"I:Le fichier XML semble invalide. Opération annulée."_s});
    QCOMPARE(other.wizard().fieldColumn(1), 3);
}

void TestImportForm::readyProfileOnTheRealExport()
{
    const QStringList books = importFieldNames(TImportKind::Books, TConfiguration());
    QVERIFY(m_form->prepare(QStringLiteral(TOMARY_SHARED_TESTDATA "/import/babelio_Biblio_export21507.csv"), books));
    const int babelio = child<QComboBox>(*m_form, "cbReadyProfile")->findText(u"Babelio"_s);
    QVERIFY(babelio > 0);
    child<QComboBox>(*m_form, "cbReadyProfile")->setCurrentIndex(babelio);
    // setCurrentIndex does not emit activated, so the signal is emitted by hand as a user's choice
    // would.
    Q_EMIT child<QComboBox>(*m_form, "cbReadyProfile")->activated(babelio);
    // Choosing the ready profile jumps straight to the mapping step.
    QCOMPARE(m_form->wizard().step(), 3);
    QCOMPARE(m_form->resultModel()->rowCount(), 650);
    QCOMPARE(m_form->resultModel()->index(1, 4).data().toString(), u"Ragots intimes"_s);
    QCOMPARE(m_form->resultModel()->index(1, 16).data().toString(), u"Les Bidochon"_s);
}

void TestImportForm::finishAndCancel_data()
{
    QTest::addColumn<bool>("finish");
    // Each row runs the test once, ending with Finish or with Cancel.
    QTest::newRow("Terminer") << true;
    QTest::newRow("Annuler") << false;
}

void TestImportForm::finishAndCancel()
{
    QFETCH(bool, finish);
    const QString path = write(u"emp.txt"_s, "Hugo;Victor\r\n");
    // The driver plays the wizard while it is modal: it splits the line on semicolons and maps
    // field 0 to column 2, "Victor", before pressing Finish or Cancel.
    TModalRunner::setDriver([&](QDialog &) {
        QTest::mouseClick(child<QPushButton>(*m_form, "btnNext"), Qt::LeftButton);
        child<QCheckBox>(*m_form, "cbSemiColon")->setChecked(true);
        QTest::mouseClick(child<QPushButton>(*m_form, "btnNext"), Qt::LeftButton);
        m_form->wizard().mapField(0, 2);
        QTest::mouseClick(finish ? child<QPushButton>(*m_form, "btnFinish") : child<QPushButton>(*m_form, "btnCancel"), Qt::LeftButton);
        return m_form->result();
    });
    // The table is empty after Cancel and filled after Finish.
    const std::optional<TImportTable> table = m_form->RunImportWizard(path, m_borrowerFields);
    QCOMPARE(table.has_value(), finish);
    if (finish) {
        // The rows are cut while the records are built: one line, which the
        // wizard's choices cut into the mapped column.
        QCOMPARE(table->rowCount(), 1);
        QVERIFY(table->source);
        QCOMPARE(table->source->resultTable().rows.first().first(), u"Victor"_s);
    }
    // A file that cannot be read: its message, no dialog.
    TModalRunner::setDriver([](QDialog &) -> int {
        // A dialog shown for the missing file fails the test.
        QTest::qFail("no dialog for a missing file", __FILE__, __LINE__);
        return 0;
    });
    m_ui.messages.clear();
    QVERIFY(!m_form->RunImportWizard(m_dir->filePath(u"absent.txt"_s), m_borrowerFields));
    QCOMPARE(m_ui.messages.size(), 1);
    // The one message has the "E:" prefix.
    QVERIFY(m_ui.messages.first().startsWith(u"E:"_s));
}

QTEST_MAIN(TestImportForm)
#include "tst_importform.moc"
