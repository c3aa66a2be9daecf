// The gradients dialog and the display-style dialog, offscreen.
#include "support/TScriptedInteraction.h"
#include "grid/TGrid.h"
#include "library/TLibrary.h"
#include "library/TOptionsModel.h"
#include "ui/widgets/TModalRunner.h"
#include "ui/drawing/TDisplayStyleForm.h"
#include "ui/drawing/TGradiantForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

// Two dialogs are tested here: the gradient form, which edits a TOptionsModel draft over a
// TLibrary, and the display-style form.
class TestDrawingForms : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void presetsAndSwapReachEveryPair();
    void selectionChoiceIsPreviewed();
    void storeKeepsTheDraftOnly();
    void styleDialogResets_data();
    void styleDialogResets();
    void styleDialogEditsOnOkOnly();

private:
    // The temporary folder lives as long as the test object. init builds a fresh library in it
    // before each test.
    QTemporaryDir m_dir;
    TScriptedInteraction m_ui;
    std::unique_ptr<TLibrary> m_library;
};

void TestDrawingForms::init()
{
    m_library = std::make_unique<TLibrary>(m_dir.path(), m_ui);
}

void TestDrawingForms::cleanup()
{
    // The driver is cleared and the library destroyed, so the next init starts from a new library.
    TModalRunner::setDriver(nullptr);
    m_library.reset();
}

void TestDrawingForms::presetsAndSwapReachEveryPair()
{
    TOptionsModel model(*m_library);
    TGradiantForm form(model);
    // The preset fills six panels. Each right colour comes from the table, and each left colour is
    // what gradientPreset derives from that right colour.
    form.applyPreset(TGradientPreset::Pastel);
    const TColor historical[6] = {0x008000, 0x0000FF, 0xFF0000, 0xFF00FF, 0x00FFFF, 0x808000};
    for (int i = 0; i < 6; ++i) {
        QCOMPARE(form.panel(i)->right(), historical[i]);
        QCOMPARE(form.panel(i)->left(), gradientPreset(TGradientPreset::Pastel, historical[i]).left);
    }
    // swapAll exchanges the two colours of every panel, so each left colour becomes the former
    // right one.
    form.swapAll();
    for (int i = 0; i < 6; ++i)
        QCOMPARE(form.panel(i)->left(), historical[i]);
}

void TestDrawingForms::selectionChoiceIsPreviewed()
{
    TOptionsModel model(*m_library);
    TGradiantForm form(model);
    auto *transparent = form.findChild<QCheckBox *>(QStringLiteral("chkTransparent"));
    form.selectionChoice()->setCurrentIndex(3); // the authors' historical red
    // sample() is the preview. The choice at index 3 turns the gradient on, with a custom scheme
    // and its own colour.
    QVERIFY(form.sample().SelectionLook.gradient);
    QCOMPARE(form.sample().SelectionLook.scheme, TScheme::sCustom);
    QCOMPARE(form.sample().SelectionLook.custom, TColor(0x0000FF));
    QVERIFY(transparent->isEnabled());
    form.selectionChoice()->setCurrentIndex(0);
    QVERIFY(!form.sample().SelectionLook.gradient);
    // The transparency box is enabled only while a gradient is on, and the choice at index 0 turns
    // the gradient off.
    QVERIFY(!transparent->isEnabled());
    // "Personnalisé" asks for its colour at once.
    bool asked = false;
    // Index 6 opens a modal colour dialog as soon as it is picked. The driver only notes that it
    // came and cancels it.
    TModalRunner::setDriver([&](QDialog &) {
        asked = true;
        return int(QDialog::Rejected);
    });
    form.selectionChoice()->setCurrentIndex(6);
    QVERIFY(asked);
}

void TestDrawingForms::storeKeepsTheDraftOnly()
{
    TOptionsModel model(*m_library);
    {
        TGradiantForm form(model);
        form.applyPreset(TGradientPreset::Uniform);
        form.selectionChoice()->setCurrentIndex(5);
        form.store();
    }
    // The model holds the stored values (C0C0C0 and scheme 5), while the library's configuration
    // keeps FF0000 and 2 until model.accept() copies the draft over.
    QCOMPARE(model.colour(QStringLiteral("LoanColorTo")), TColor(0xC0C0C0));
    QCOMPARE(model.intValue(QStringLiteral("SelectionScheme")), 5);
    QCOMPARE(m_library->configuration().LoanColorTo, TColor(0xFF0000));
    QCOMPARE(m_library->configuration().SelectionScheme, 2);
    model.accept();
    QCOMPARE(m_library->configuration().LoanColorTo, TColor(0xC0C0C0));
}

void TestDrawingForms::styleDialogResets_data()
{
    QTest::addColumn<bool>("group");
    QTest::addColumn<QString>("caption");
    // A non-empty caption shows the apply-to-links box; the group case passes an empty caption and
    // hides it.
    QTest::newRow("a record's style") << false << "Appliquer également aux prêts de l'emprunteur";
    QTest::newRow("the group style") << true << "";
}

void TestDrawingForms::styleDialogResets()
{
    QFETCH(bool, group);
    QFETCH(QString, caption);
    const TDisplayStyle red{0x0000FF, 0x000080, 0xFFFFFF, true, true, true};
    TDisplayStyleForm form(red, caption, false, group, 0, 0);
    form.show();
    QCOMPARE(form.findChild<QCheckBox *>(QStringLiteral("chkApplyOnLinks"))->isVisible(), !caption.isEmpty());
    form.findChild<QPushButton *>(QStringLiteral("btnReset"))->click();
    TDisplayStyle expected = group ? TDisplayStyle::group() : TDisplayStyle::plain();
    expected.ApplyOnLinks = true; // the reset leaves that choice alone
    // Reset returns the group or plain default for every field except ApplyOnLinks, which keeps
    // the true it had before.
    QCOMPARE(form.style(), expected);
}

void TestDrawingForms::styleDialogEditsOnOkOnly()
{
    TDisplayStyle style = TDisplayStyle::plain();
    TModalRunner::setDriver([](QDialog &dialog) {
        dialog.findChild<QCheckBox *>(QStringLiteral("chkBold"))->setChecked(true);
        return int(QDialog::Rejected);
    });
    // On Rejected, edit returns false and the style keeps FontBold false, even though the box was
    // ticked.
    QVERIFY(!TDisplayStyleForm::edit(style, QString(), false, false, 0, 0, nullptr));
    QVERIFY(!style.FontBold);
    TModalRunner::setDriver([](QDialog &dialog) {
        dialog.findChild<QCheckBox *>(QStringLiteral("chkBold"))->setChecked(true);
        return int(QDialog::Accepted);
    });
    // On Accepted, the ticked box is written into the style passed by reference.
    QVERIFY(TDisplayStyleForm::edit(style, QString(), false, false, 0, 0, nullptr));
    QVERIFY(style.FontBold);
}

QTEST_MAIN(TestDrawingForms)
#include "tst_drawingforms.moc"
