/*
 * Reads and writes dd/mm/yyyy date texts and counts days from a fixed day zero. parseDate tries
 * the stored ten-character shape through fullDateParts before it splits on the separators.
 * isDateText checks typed text with the same readers. ageText reads each end through readPartial,
 * which falls back to year, month and day pieces so that a partial date still gives an age.
 */
#include "TDates.h"

#include "core/TConfiguration.h"
#include "core/TNames.h"

namespace {
// Day 0 of dayNumber and dateFromDayNumber; 1/1/1900 is day 2.
const QDate DayZero(1899, 12, 30);

bool isDigit(QChar c)
{
    return c.unicode() >= u'0' && c.unicode() <= u'9';
}

// Digits only, at most 9 of them; -1 when not such a number.
int readNumber(QStringView text)
{
    // The nine-digit limit keeps the value below 10^9, so the int cannot overflow.
    if (text.isEmpty() || text.size() > 9)
        return -1;
    int value = 0;
    for (QChar c : text) {
        if (!isDigit(c))
            return -1;
        value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}

struct PartialDate
{
    int year = 0;
    int month = 0; // 0: unknown
    int day = 0;   // 0: unknown
};

// A date text read as a full date when it is one and not after today, else
// piece by piece from the right: year, then month, then day.
PartialDate readPartial(QStringView text, QDate today)
{
    PartialDate result;
    const QDate full = parseDate(text);
    if (full.isValid() && full <= today) {
        result.year = full.year();
        result.month = full.month();
        result.day = full.day();
        return result;
    }
    // Piece by piece from the right: "1950" gives year 1950 with month and day 0, and
    // "31/02/1950", which is no real date, gives day 31, month 2 and year 1950.
    QStringView rest = text;
    qsizetype sep = rest.lastIndexOf(DateSeparator);
    result.year = qMax(0, readNumber(sep < 0 ? rest : rest.mid(sep + 1)));
    rest = sep < 0 ? QStringView() : rest.left(sep);
    sep = rest.lastIndexOf(DateSeparator);
    result.month = qMax(0, readNumber(sep < 0 ? rest : rest.mid(sep + 1)));
    if (sep >= 0)
        rest = rest.left(sep);
    result.day = qMax(0, readNumber(rest));
    // Two-digit years count in the 1900s: "48" gives 1948.
    if (result.year < 100)
        result.year += 1900;
    if (result.month < 1 || result.month > 12)
        result.month = 0;
    if (result.day < 1 || result.day > 31)
        result.day = 0;
    return result;
}
// Day, month and year of a date written in full, "dd/mm/yyyy" (how dates
// are stored), read without a search; false for any other form.
bool fullDateParts(QStringView text, int &day, int &month, int &year)
{
    // Only the exact "dd/mm/yyyy" shape passes, and the digits are not checked as a date, so
    // "31/02/2021" still yields day 31 and month 2.
    if (text.size() != 10 || text[2] != DateSeparator || text[5] != DateSeparator)
        return false;
    int digits[8];
    const int at[8] = {0, 1, 3, 4, 6, 7, 8, 9};
    for (int k = 0; k < 8; ++k) {
        const char16_t c = text[at[k]].unicode();
        if (c < u'0' || c > u'9')
            return false;
        digits[k] = c - u'0';
    }
    day = digits[0] * 10 + digits[1];
    month = digits[2] * 10 + digits[3];
    year = ((digits[4] * 10 + digits[5]) * 10 + digits[6]) * 10 + digits[7];
    return true;
}

} // namespace

QString formatDate(QDate date)
{
    if (!date.isValid())
        return {};
    // Zero-padded: 7 March 2021 gives "07/03/2021".
    return QString::asprintf("%02d/%02d/%04d", date.day(), date.month(), date.year());
}

QDate parseDate(QStringView text)
{
    int fullDay = 0, fullMonth = 0, fullYear = 0;
    if (fullDateParts(text, fullDay, fullMonth, fullYear))
        return QDate(fullYear, fullMonth, fullDay);
    const qsizetype first = text.indexOf(DateSeparator);
    if (first < 0)
        return {};
    const qsizetype second = text.indexOf(DateSeparator, first + 1);
    if (second < 0)
        return {};
    const QStringView d = text.left(first);
    const QStringView m = text.mid(first + 1, second - first - 1);
    const QStringView y = text.mid(second + 1);
    // One or two digits for the day and the month and exactly four for the year, so "7/3/2021"
    // passes and "7/3/21" does not.
    if (d.size() < 1 || d.size() > 2 || m.size() < 1 || m.size() > 2 || y.size() != 4)
        return {};
    const int day = readNumber(d);
    const int month = readNumber(m);
    const int year = readNumber(y);
    if (day < 0 || month < 0 || year < 0)
        return {};
    return QDate(year, month, day); // invalid when the day does not exist
}

bool isDateText(QStringView text, bool strict)
{
    if (text.isEmpty() || isMultipleValues(text))
        return true;
    for (QChar c : text) {
        if (!isDigit(c) && c != u'-' && c != DateSeparator)
            return false;
    }
    // A ten-character text must be a real date. "2021-03-07" passes the character check, but it
    // has no separators at positions 2 and 5, and parseDate finds no "/", so it is rejected.
    if (text.size() == 10) {
        int day = 0, month = 0, year = 0;
        if (fullDateParts(text, day, month, year))
            return QDate::isValid(year, month, day);
        return parseDate(text).isValid();
    }
    return !strict;
}

bool parseYesNo(QStringView text)
{
    // Every yes word has one to three letters.
    if (text.isEmpty() || text.size() > 3)
        return false;
    for (const char16_t *yes : {u"1", u"Y", u"O", u"YES", u"OUI"}) {
        if (text.compare(QStringView(yes), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

QString ageText(const TConfiguration &config, const QString &start, const QString &end, QDate today)
{
    if (start.isEmpty() || isMultipleValues(start) || isMultipleValues(end))
        return {};
    const PartialDate from = readPartial(start, today);
    PartialDate to;
    if (end.isEmpty() || end == config.ChaineRemplacement)
        to = {today.year(), today.month(), today.day()};
    else
        to = readPartial(end, today);
    // A start year equal to or after the end year gives no age.
    if (from.year >= to.year)
        return {};
    int years = to.year - from.year;
    // One year less when the anniversary has not come yet, judged only on the parts both dates
    // know: 20/08/1950 to 15/06/2020 gives 69, while 1950 to 15/06/2020 gives 70 because the start
    // month is unknown.
    if ((from.month && to.month && to.month < from.month)
        || (to.month == from.month && from.day && to.day && to.day < from.day))
        --years;
    return QString::number(years);
}

qint64 dayNumber(QDate date)
{
    return DayZero.daysTo(date);
}

QDate dateFromDayNumber(qint64 day)
{
    return DayZero.addDays(day);
}

double dateTimeSerial(const QDateTime &moment)
{
    // The time adds a fraction of a day: 31/12/1899 at 12:00 gives 1.5.
    return double(dayNumber(moment.date())) + double(moment.time().msecsSinceStartOfDay()) / 86400000.0;
}
