#pragma once

#include <QDate>
#include <QString>

class TConfiguration;

// Due dates: the default duration counted from the loan day, moved forward
// past closed weekdays and (unless they count as open) public holidays.

// Easter Sunday of a Gregorian year (the anonymous Gregorian algorithm of
// Meeus, Jones and Butcher).
QDate easterSunday(int year);
// 1 January, Easter Monday, 1 and 8 May, Ascension Thursday, Whit Monday,
// 14 July, 15 August, 1 and 11 November, 25 December.
bool isPublicHoliday(QDate date);
// The first open day at or after start + DureeDefaut days; invalid when
// DureeDefaut is 0 or less, or when no weekday is open (the search would
// never end).
QDate dueDateFrom(const TConfiguration &config, QDate start);
// The due date of a loan made today, as a date text; empty when there is none.
QString ComputeDueDate(const TConfiguration &config);
