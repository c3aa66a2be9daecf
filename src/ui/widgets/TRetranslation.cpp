/*
 * Re-translates the texts already shown in live widgets after the language changes. For each text
 * property, TLanguages::retranslated is asked for the shown string in the new language, and the
 * setter runs only when a different text comes back. renewWidget covers the common widget texts,
 * the widget's actions and the texts of its type. A shared QSet stops any action being renewed
 * twice in one pass. retranslateWindows walks every widget of the application; retranslate walks
 * one window and its descendants.
 */
#include "TRetranslation.h"

#include "core/TLanguages.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSet>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <QToolBox>
#include <QTreeWidget>

namespace {

// Sets a text through its setter when it came from a message.
template <typename Get, typename Set> void renew(Get get, Set set)
{
    // Works from the shown text alone. A text for which retranslated gives no answer, such as user
    // data, stays as it is.
    const QString shown = get();
    // Equal texts are left alone, so unchanged properties see no setter call.
    if (const auto text = TLanguages::retranslated(shown); text && *text != shown)
        set(*text);
}

void renewAction(QAction *a)
{
    renew([a] { return a->text(); }, [a](const QString &t) { a->setText(t); });
    renew([a] { return a->toolTip(); }, [a](const QString &t) { a->setToolTip(t); });
    renew([a] { return a->statusTip(); }, [a](const QString &t) { a->setStatusTip(t); });
    renew([a] { return a->whatsThis(); }, [a](const QString &t) { a->setWhatsThis(t); });
    renew([a] { return a->iconText(); }, [a](const QString &t) { a->setIconText(t); });
}

void renewWidget(QWidget *w, QSet<QAction *> &actions)
{
    renew([w] { return w->windowTitle(); }, [w](const QString &t) { w->setWindowTitle(t); });
    renew([w] { return w->toolTip(); }, [w](const QString &t) { w->setToolTip(t); });
    renew([w] { return w->statusTip(); }, [w](const QString &t) { w->setStatusTip(t); });
    renew([w] { return w->whatsThis(); }, [w](const QString &t) { w->setWhatsThis(t); });
    // An action shared by several widgets, such as a menu and the window, is renewed only once per
    // pass.
    for (QAction *a : w->actions()) {
        if (!actions.contains(a)) {
            actions.insert(a);
            renewAction(a);
        }
    }
    // In this chain a widget matches only its first fitting class. The item views below form a
    // separate chain, checked for every widget.
    if (auto *label = qobject_cast<QLabel *>(w)) {
        renew([label] { return label->text(); }, [label](const QString &t) { label->setText(t); });
    } else if (auto *button = qobject_cast<QAbstractButton *>(w)) {
        renew([button] { return button->text(); }, [button](const QString &t) { button->setText(t); });
    } else if (auto *group = qobject_cast<QGroupBox *>(w)) {
        renew([group] { return group->title(); }, [group](const QString &t) { group->setTitle(t); });
    } else if (auto *menu = qobject_cast<QMenu *>(w)) {
        renew([menu] { return menu->title(); }, [menu](const QString &t) { menu->setTitle(t); });
        // A menu's own action carries its entry in the parent menu and is renewed here unless
        // already done.
        if (QAction *own = menu->menuAction(); own && !actions.contains(own)) {
            actions.insert(own);
            renewAction(own);
        }
    } else if (auto *line = qobject_cast<QLineEdit *>(w)) {
        renew([line] { return line->placeholderText(); }, [line](const QString &t) { line->setPlaceholderText(t); });
    } else if (auto *text = qobject_cast<QTextEdit *>(w)) {
        renew([text] { return text->placeholderText(); }, [text](const QString &t) { text->setPlaceholderText(t); });
    } else if (auto *plain = qobject_cast<QPlainTextEdit *>(w)) {
        renew([plain] { return plain->placeholderText(); },
              [plain](const QString &t) { plain->setPlaceholderText(t); });
    } else if (auto *tabs = qobject_cast<QTabWidget *>(w)) {
        for (int i = 0; i < tabs->count(); ++i) {
            // The index is captured by value, so both lambdas address the same tab.
            renew([tabs, i] { return tabs->tabText(i); }, [tabs, i](const QString &t) { tabs->setTabText(i, t); });
            renew([tabs, i] { return tabs->tabToolTip(i); },
                  [tabs, i](const QString &t) { tabs->setTabToolTip(i, t); });
        }
    } else if (auto *box = qobject_cast<QToolBox *>(w)) {
        for (int i = 0; i < box->count(); ++i)
            renew([box, i] { return box->itemText(i); }, [box, i](const QString &t) { box->setItemText(i, t); });
    } else if (auto *combo = qobject_cast<QComboBox *>(w)) {
        // Only items whose text has a translation change; other entries stay as they are.
        for (int i = 0; i < combo->count(); ++i)
            renew([combo, i] { return combo->itemText(i); },
                  [combo, i](const QString &t) { combo->setItemText(i, t); });
    } else if (auto *spin = qobject_cast<QAbstractSpinBox *>(w)) {
        renew([spin] { return spin->specialValueText(); }, [spin](const QString &t) { spin->setSpecialValueText(t); });
        // Prefix and suffix are renewed for QSpinBox only.
        if (auto *s = qobject_cast<QSpinBox *>(w)) {
            renew([s] { return s->suffix(); }, [s](const QString &t) { s->setSuffix(t); });
            renew([s] { return s->prefix(); }, [s](const QString &t) { s->setPrefix(t); });
        }
    }
    if (auto *list = qobject_cast<QListWidget *>(w)) {
        for (int i = 0; i < list->count(); ++i) {
            QListWidgetItem *item = list->item(i);
            // List items renew their text and tool tip; trees and tables renew only their header
            // texts.
            renew([item] { return item->text(); }, [item](const QString &t) { item->setText(t); });
            renew([item] { return item->toolTip(); }, [item](const QString &t) { item->setToolTip(t); });
        }
    } else if (auto *tree = qobject_cast<QTreeWidget *>(w)) {
        if (QTreeWidgetItem *header = tree->headerItem()) {
            for (int c = 0; c < header->columnCount(); ++c)
                renew([header, c] { return header->text(c); }, [header, c](const QString &t) { header->setText(c, t); });
        }
    } else if (auto *table = qobject_cast<QTableWidget *>(w)) {
        for (int c = 0; c < table->columnCount(); ++c) {
            if (QTableWidgetItem *item = table->horizontalHeaderItem(c))
                renew([item] { return item->text(); }, [item](const QString &t) { item->setText(t); });
        }
        for (int r = 0; r < table->rowCount(); ++r) {
            if (QTableWidgetItem *item = table->verticalHeaderItem(r))
                renew([item] { return item->text(); }, [item](const QString &t) { item->setText(t); });
        }
    }
}

} // namespace

void TRetranslation::retranslateWindows()
{
    QSet<QAction *> actions;
    for (QWidget *w : QApplication::allWidgets())
        renewWidget(w, actions);
    // Actions held by no widget (the commands of a window not built into a menu yet).
    for (QWidget *w : QApplication::topLevelWidgets()) {
        // Descendants of the top-level widgets hold the remaining actions; the same set skips
        // those already renewed above.
        for (QAction *a : w->findChildren<QAction *>()) {
            if (!actions.contains(a)) {
                actions.insert(a);
                renewAction(a);
            }
        }
    }
}

void TRetranslation::retranslate(QWidget *window)
{
    QSet<QAction *> actions;
    // The window itself first, then every descendant widget, then any descendant action not
    // reached through a widget.
    renewWidget(window, actions);
    for (QWidget *w : window->findChildren<QWidget *>())
        renewWidget(w, actions);
    for (QAction *a : window->findChildren<QAction *>()) {
        if (!actions.contains(a)) {
            actions.insert(a);
            renewAction(a);
        }
    }
}
