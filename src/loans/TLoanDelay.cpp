/*
 * Turns a loan's dates into the delay the read-only view shows, reusing loanDayDifference and
 * changing only how its sign is presented.
 */
#include "TLoanDelay.h"

#include "TLoanChecks.h"
#include "core/TDates.h"

#include <QCoreApplication>

QString TLoanDelay::label() const
{
    return late ? QCoreApplication::translate("TLoanDelay", "Retard")
                : QCoreApplication::translate("TLoanDelay", "Reste");
}

TLoanDelay loanViewDelay(const QString &dueDate, const QString &returnedDate, QDate today)
{
    TLoanDelay delay;
    delay.shown = returnedDate.isEmpty() || !parseDate(returnedDate).isValid();
    if (!delay.shown)
        return delay;
    // The editor's difference (today - due day); none without a due day.
    if (const std::optional<qint64> difference = loanDayDifference(dueDate, returnedDate, today)) {
        delay.days = QString::number(qAbs(*difference));
        // Zero counts as late, so on the due day itself the view reads "Retard" 0; a loan due in 3
        // days gives -3, shown as "Reste" 3.
        delay.late = *difference >= 0;
    }
    return delay;
}
