#pragma once

#include <QByteArray>
#include <QString>

class TLoan;
class TLoanCollection;

// The due dates of the current loans as an iCalendar file (RFC 5545): one
// all-day event per open loan that has a due date, on that day, naming the
// book and the borrower. Each event's UID is made from what identifies the
// loan (book, borrower, loan date), so that importing the file again
// updates the events instead of adding them twice.
QByteArray loanCalendar(const TLoanCollection &loans);
// The UID of a loan's event (before any suffix told two identical loans apart).
QString loanEventUid(const TLoan &loan);
// Writes loanCalendar to a file; false with a message on failure.
bool writeLoanCalendar(const TLoanCollection &loans, const QString &path, QString *error);
