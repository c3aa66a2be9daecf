#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringView>

class TConfiguration;

// Dates are shown, typed and stored as "dd/mm/yyyy" with "/" as separator,
// whatever the locale of the system.

inline constexpr QChar DateSeparator = u'/';

// "dd/mm/yyyy"; empty for an invalid date.
QString formatDate(QDate date);
// Reads "d/m/yyyy": one or two digits for the day and the month, four for the
// year, nothing else (no blanks); the date must exist. Invalid QDate otherwise.
QDate parseDate(QStringView text);

// Valid when empty, the multiple-values marker, or made only of digits, "-"
// and the date separator, and then: with 10 characters, a real date; with any
// other length, only when strict is clear (a year alone, for instance).
bool isDateText(QStringView text, bool strict);

// True for "1", "Y", "O", "YES" and "OUI" in any letter case.
bool parseYesNo(QStringView text);

// Whole years from start to end ("" or ChaineRemplacement: today), as text;
// either may be a partial date ("1950", "05/1950"). Empty when it cannot be
// told (empty start, the multiple-values marker, end year not after start).
QString ageText(const TConfiguration &config, const QString &start, const QString &end, QDate today);

// Day numbers counted from 30/12/1899 (day 0), as dates are numbered in the
// book identifiers and where an unreadable date counts as day 0.
qint64 dayNumber(QDate date);
QDate dateFromDayNumber(qint64 day);
// Days since 30/12/1899 with the time of day as fraction, to the millisecond.
double dateTimeSerial(const QDateTime &moment);
