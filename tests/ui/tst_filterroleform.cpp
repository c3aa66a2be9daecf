// "Filtrer les rôles" driven with the mouse: the moves by buttons and double
// clicks, the refusal of OK with nothing to display, Cancel.
#include "support/TScriptedInteraction.h"
#include "support/TTestHome.h"
#include "ui/widgets/TModalRunner.h"
#include "ui/widgets/TFilterRoleForm.h"

#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using namespace Qt::StringLiterals;

class TestFilterRoleForm : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Clears the driver so that one test's script cannot answer another test's dialog.
    void cleanup() { TModalRunner::setDriver(nullptr); }
    void movesAndOk();
    void emptyDisplayIsRefused();
    void cancelKeepsNothing();

private:
    TTestHome m_home;
};

namespace {
// Returns the texts in row order; the moved items are expected at the end of their new list.
QStringList texts(const QListWidget *list)
{
    QStringList out;
    for (int row = 0; row < list->count(); ++row)
        out << list->item(row)->text();
    return out;
}
// The item is found by exact text and clicked at the centre of its rectangle, on the viewport,
// which is where the list takes mouse events. A failed QVERIFY returns only from this helper.
void clickItem(QListWidget *list, const QString &text, bool doubleClick = false)
{
    QListWidgetItem *item = list->findItems(text, Qt::MatchExactly).value(0);
    QVERIFY(item);
    const QPoint at = list->visualItemRect(item).center();
    if (doubleClick) {
        // A double click arrives after a first click on the same place.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    }
    else
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
}
} // namespace

void TestFilterRoleForm::movesAndOk()
{
    TScriptedInteraction ui;
    // run opens with the roles shown in its second argument. Every other role sits in the hidden
    // list, in the order of the first argument.
    TModalRunner::setDriver([](QDialog &dialog) {
        auto *shown = dialog.findChild<QListWidget *>(u"lstShown"_s);
        auto *hidden = dialog.findChild<QListWidget *>(u"lstHidden"_s);
        auto button = [&dialog](const char *name) { return dialog.findChild<QToolButton *>(QString::fromLatin1(name)); };
        // The checks run inside this lambda so that a failure still lets the driver click OK and
        // return a result.
        [&] {
            QCOMPARE(dialog.windowTitle(), u"Filtrer les rôles"_s);
            QCOMPARE(texts(shown), QStringList{u"Auteur"_s});
            QCOMPARE(texts(hidden), (QStringList{u"Coloriste"_s, u"Traducteur"_s}));
            clickItem(hidden, u"Traducteur"_s);
            // The selected hidden role is added to the end of the shown list.
            QTest::mouseClick(button("btnShow"), Qt::LeftButton);
            QCOMPARE(texts(shown), (QStringList{u"Auteur"_s, u"Traducteur"_s}));
            clickItem(shown, u"Auteur"_s, true);
            QCOMPARE(texts(shown), QStringList{u"Traducteur"_s});
            QCOMPARE(texts(hidden), (QStringList{u"Coloriste"_s, u"Auteur"_s}));
            // Once nothing is hidden, the show button is disabled.
            QTest::mouseClick(button("btnShowAll"), Qt::LeftButton);
            QCOMPARE(hidden->count(), 0);
            QVERIFY(!button("btnShow")->isEnabled());
            clickItem(shown, u"Coloriste"_s);
            // Trace: after Show all the shown list is Traducteur, Coloriste, Auteur. Hiding
            // Coloriste leaves Traducteur and Auteur, which is the list run returns below.
            QTest::mouseClick(button("btnHide"), Qt::LeftButton);
        }();
        QTest::mouseClick(dialog.findChild<QPushButton *>(u"btnOk"_s), Qt::LeftButton);
        return dialog.result();
    });
    const auto roles = TFilterRoleForm::run({u"Auteur"_s, u"Coloriste"_s, u"Traducteur"_s}, {u"Auteur"_s}, ui);
    QVERIFY(roles.has_value());
    QCOMPARE(*roles, (QStringList{u"Traducteur"_s, u"Auteur"_s}));
    QVERIFY(ui.messages.isEmpty());
}

void TestFilterRoleForm::emptyDisplayIsRefused()
{
    TScriptedInteraction ui;
    bool stayedOpen = false;
    TModalRunner::setDriver([&stayedOpen](QDialog &dialog) {
        QTest::mouseClick(dialog.findChild<QToolButton *>(u"btnHideAll"_s), Qt::LeftButton);
        QTest::mouseClick(dialog.findChild<QPushButton *>(u"btnOk"_s), Qt::LeftButton);
        // The state is read inside the driver, because once run returns it only gives the list
        // back. The refused OK must leave the dialog visible and not accepted.
        stayedOpen = dialog.isVisible() && dialog.result() != QDialog::Accepted;
        // Hide all left Traducteur and then Auteur in the hidden list. Show all moves them back in
        // that order.
        QTest::mouseClick(dialog.findChild<QToolButton *>(u"btnShowAll"_s), Qt::LeftButton);
        QTest::mouseClick(dialog.findChild<QPushButton *>(u"btnOk"_s), Qt::LeftButton);
        return dialog.result();
    });
    const auto roles = TFilterRoleForm::run({u"Auteur"_s, u"Traducteur"_s}, {u"Auteur"_s}, ui);
    QVERIFY(stayedOpen);
    QCOMPARE(ui.messages, QStringList{u"W:Sélectionner au moins un rôle à afficher"_s});
    QVERIFY(roles.has_value());
    // Moved roles go to the end of the other list.
    QCOMPARE(*roles, (QStringList{u"Traducteur"_s, u"Auteur"_s}));
}

void TestFilterRoleForm::cancelKeepsNothing()
{
    TScriptedInteraction ui;
    TModalRunner::setDriver([](QDialog &dialog) {
        // The empty display is never submitted: Cancel makes run return no value, whatever the
        // lists hold.
        QTest::mouseClick(dialog.findChild<QToolButton *>(u"btnHideAll"_s), Qt::LeftButton);
        QTest::mouseClick(dialog.findChild<QPushButton *>(u"btnCancel"_s), Qt::LeftButton);
        return dialog.result();
    });
    QVERIFY(!TFilterRoleForm::run({u"Auteur"_s}, {u"Auteur"_s}, ui).has_value());
}

QTEST_MAIN(TestFilterRoleForm)
#include "tst_filterroleform.moc"
