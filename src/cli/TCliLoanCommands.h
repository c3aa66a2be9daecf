#pragma once

#include <QStringList>

// The loans side of tomary-cli.
namespace TCliLoanCommands {
// loans [--overdue] [--ics CALENDAR.ics] FILE.LIV: the current loans of the
// data set (or only the overdue ones), one per line, soonest due first:
// due date, loan date, borrower, author, title and "en cours" or "en retard",
// tab-separated and escaped as the dumps are. With --ics the due dates of the
// current loans are written to CALENDAR.ics instead.
int loans(const QStringList &arguments);
} // namespace TCliLoanCommands
