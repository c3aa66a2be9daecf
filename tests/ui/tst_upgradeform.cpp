/*
 * Checks that TUpgradeForm, once attached to a TUpgrade, mirrors the upgrade's progress reports in
 * its label and bar. It also checks that an abort by button, window close or Esc becomes one abort
 * of the upgrade. The form hides only when the upgrade reports closing, so aborting never closes
 * it by itself.
 */
#include "support/TScriptedInteraction.h"

#include "ui/update/TUpgradeForm.h"
#include "update/TUpgrade.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

class TestUpgradeForm : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void followsTheStep()
    {
        TScriptedInteraction interaction;
        TUpgrade upgrade(interaction);
        TUpgradeForm form;
        form.attach(upgrade);
        form.show();
        QCOMPARE(form.windowTitle(), u"Mise à jour de Tomary"_s);
        QCOMPARE(form.abortButton()->text(), u"Interrompre"_s);

        upgrade.progress.status(u"Décompression en cours..."_s);
        upgrade.progress.range(0, 4);
        upgrade.progress.position(3);
        QCOMPARE(form.statusLabel()->text(), u"Décompression en cours..."_s);
        QCOMPARE(form.progressBar()->maximum(), 4);
        QCOMPARE(form.progressBar()->value(), 3);

        // A download past what an int counts.
        upgrade.progress.range(0, qint64(6) << 30);
        upgrade.progress.position(qint64(3) << 30);
        // 6 GiB does not fit in an int. The bar keeps the ratio, here one half, so value times two
        // equals the maximum whatever scale the form uses.
        QCOMPARE(form.progressBar()->value() * 2, form.progressBar()->maximum());
    }

    void abortOnce_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Interrompre") << u"button"_s;
        QTest::newRow("window closed") << u"close"_s;
        QTest::newRow("Esc") << u"escape"_s;
    }
    void abortOnce()
    {
        QFETCH(QString, how);
        TScriptedInteraction interaction;
        TUpgrade upgrade(interaction);
        TUpgradeForm form;
        form.attach(upgrade);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        if (how == u"button")
            QTest::mouseClick(form.abortButton(), Qt::LeftButton);
        else if (how == u"close")
            form.close();
        else
            QTest::keyClick(&form, Qt::Key_Escape);
        QVERIFY(upgrade.isAborted());
        // The button is disabled after the first abort, so a second request cannot be sent.
        QVERIFY(!form.abortButton()->isEnabled());
        // The window stays until the step has stopped and says so.
        QVERIFY(form.isVisible());
        upgrade.progress.closing();
        QVERIFY(!form.isVisible());
    }
};

QTEST_MAIN(TestUpgradeForm)
#include "tst_upgradeform.moc"
