/*
 * Fits a date field's tool button with a drop-down calendar; the menu, the calendar and its action
 * are all owned by the button's menu.
 */
#include "TDateCalendar.h"

#include "core/TDates.h"

#include <QCalendarWidget>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>
#include <QWidgetAction>

void attachDateCalendar(QToolButton *button, QLineEdit *field, std::function<void()> changed)
{
    auto *menu = new QMenu(button);
    auto *calendar = new QCalendarWidget(menu);
    auto *action = new QWidgetAction(menu);
    action->setDefaultWidget(calendar);
    menu->addAction(action);
    button->setMenu(menu);
    // The connections use the field as context, so they are dropped when the field is destroyed. A
    // field text that parseDate cannot read opens the calendar on today.
    QObject::connect(menu, &QMenu::aboutToShow, field, [field, calendar] {
        const QDate date = parseDate(field->text());
        calendar->setSelectedDate(date.isValid() ? date : QDate::currentDate());
    });
    QObject::connect(calendar, &QCalendarWidget::activated, field,
                     [field, menu, changed = std::move(changed)](QDate date) {
                         field->setText(formatDate(date));
                         menu->close();
                         if (changed)
                             changed();
                     });
}
