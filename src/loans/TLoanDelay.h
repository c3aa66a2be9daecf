#pragma once

#include <QDate>
#include <QString>

// The delay the read-only loan view shows beside the due date. Unlike the
// loan editor, the due day itself is shown ("Retard" 0).
struct TLoanDelay
{
    // False for a returned loan (a valid return date): nothing is shown.
    bool shown = false;
    // Whole days between today and the due day, without sign; empty when the
    // due date is missing or not a date.
    QString days;
    // The due day has come: "Retard" (in red), else "Reste".
    bool late = false;

    QString label() const;
};

TLoanDelay loanViewDelay(const QString &dueDate, const QString &returnedDate, QDate today);
