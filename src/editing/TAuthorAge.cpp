/*
 * Returns the age text only when both texts pass the lenient date check; otherwise it returns an
 * empty string.
 */
#include "TAuthorAge.h"

#include "core/TDates.h"

QString authorAgeText(const TConfiguration &config, const QString &birthDate, const QString &deathDate, QDate today)
{
    if (!isDateText(birthDate, false) || !isDateText(deathDate, false))
        return QString();
    return ageText(config, birthDate, deathDate, today);
}
