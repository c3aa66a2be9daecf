/*
 * Works out loan due dates. dueDateFrom adds the configured default duration to the start day,
 * then walks forward one day at a time past the weekdays the configuration marks closed and,
 * unless Holiday is set, past public holidays. isPublicHoliday checks a fixed list of month and
 * day pairs first, then the movable days counted from easterSunday. ComputeDueDate applies this to
 * today's date from appClock and turns the result into text.
 */
#include "TDueDate.h"

#include "core/TClock.h"
#include "core/TConfiguration.h"
#include "core/TDates.h"

QDate easterSunday(int year)
{
    const int a = year % 19;
    const int b = year / 100;
    const int c = year % 100;
    const int d = b / 4;
    const int e = b % 4;
    const int f = (b + 8) / 25;
    const int g = (b - f + 1) / 3;
    const int h = (19 * a + b - d - g + 15) % 30;
    const int i = c / 4;
    const int k = c % 4;
    const int l = (32 + 2 * e + 2 * i - h - k) % 7;
    const int m = (a + 11 * h + 22 * l) / 451;
    const int month = (h + l - 7 * m + 114) / 31;
    const int day = (h + l - 7 * m + 114) % 31 + 1;
    return QDate(year, month, day);
}

bool isPublicHoliday(QDate date)
{
    if (!date.isValid())
        return false;
    static constexpr struct
    {
        int month, day;
    } fixed[] = {{1, 1}, {5, 1}, {5, 8}, {7, 14}, {8, 15}, {11, 1}, {11, 11}, {12, 25}};
    for (const auto &f : fixed) {
        if (date.month() == f.month && date.day() == f.day)
            return true;
    }
    // The movable days all fall between March and June.
    if (date.month() < 3 || date.month() > 6)
        return false;
    const qint64 fromEaster = easterSunday(date.year()).daysTo(date);
    // Offsets from Easter Sunday: 1 is Easter Monday, 39 Ascension Thursday and 50 Whit Monday.
    return fromEaster == 1 || fromEaster == 39 || fromEaster == 50;
}

namespace {
// Any day that is not Monday to Saturday falls to the default branch and reads Sunday.
bool isOpenWeekday(const TConfiguration &config, QDate date)
{
    switch (date.dayOfWeek()) {
    case Qt::Monday:
        return config.Monday;
    case Qt::Tuesday:
        return config.Tuesday;
    case Qt::Wednesday:
        return config.Wednesday;
    case Qt::Thursday:
        return config.Thursday;
    case Qt::Friday:
        return config.Friday;
    case Qt::Saturday:
        return config.Saturday;
    default:
        return config.Sunday;
    }
}
} // namespace

QDate dueDateFrom(const TConfiguration &config, QDate start)
{
    // A duration of zero or less, or an invalid start, gives an invalid date, which ComputeDueDate
    // hands to formatDate unchanged.
    if (config.DureeDefaut <= 0 || !start.isValid())
        return {};
    // With no open weekday the loop below could never stop, so that case is refused here.
    if (!(config.Monday || config.Tuesday || config.Wednesday || config.Thursday || config.Friday || config.Saturday ||
          config.Sunday))
        return {};
    // For example, with Monday to Friday open, a loan of 5 days made on a Monday lands on a
    // Saturday and is moved two days on to Monday.
    QDate d = start.addDays(config.DureeDefaut);
    // With one open weekday, a holiday on it pushes the date a week on; holidays
    // are never three weeks in a row on the same weekday, so this ends.
    while (!isOpenWeekday(config, d) || (!config.Holiday && isPublicHoliday(d)))
        d = d.addDays(1);
    return d;
}

QString ComputeDueDate(const TConfiguration &config)
{
    return formatDate(dueDateFrom(config, appClock().today()));
}
