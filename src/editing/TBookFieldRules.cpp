/*
 * Single-field rules for the book editor: code checks and ISBN-to-EAN conversion built on the
 * shared ISBN/EAN helpers, title letter-case changes, and a note for text the book file's codec
 * cannot keep. Every function is stateless and works only on the text it is given.
 */
#include "TBookFieldRules.h"

#include "core/TAnsiCodec.h"
#include "core/TCodes.h"
#include "core/TConfiguration.h"
#include "core/TNames.h"

#include <QCoreApplication>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("TBookFieldRules", text);
}

// Empty text returns false, so "" never counts as all digits.
bool allDigits(const QString &text)
{
    for (QChar c : text) {
        if (!c.isDigit())
            return false;
    }
    return !text.isEmpty();
}

} // namespace

bool TBookFieldRules::codeLooksWrong(const TConfiguration &config, const QString &code)
{
    // Nothing is flagged while the check is off, or for an empty code or the multiple-values
    // marker.
    if (!config.CheckIsbnCode || code.isEmpty() || isMultipleValues(code))
        return false;
    QString ean = code;
    return !isIsbnValid(code) && !isEanValid(ean);
}

// Hyphens and spaces are stripped first, so a 13-digit code written with hyphens is refused too.
bool TBookFieldRules::canConvertToEan(const QString &code)
{
    const QString plain = withoutSeparators(code);
    // A 13-digit code passes the ISBN check through its last ten digits; it
    // is an EAN already.
    if (plain.size() == 13 && allDigits(plain))
        return false;
    return isIsbnValid(code) && !isbnToEan(code).isEmpty();
}

QString TBookFieldRules::withoutSeparators(const QString &code)
{
    QString out;
    for (QChar c : code) {
        if (c != QLatin1Char('-') && c != QLatin1Char(' '))
            out += c;
    }
    return out;
}

QString TBookFieldRules::toEan(const QString &code)
{
    // Text that cannot be converted is returned unchanged.
    return canConvertToEan(code) ? isbnToEan(code) : code;
}

QString TBookFieldRules::applyTitleCase(const QString &text, TitleCase letterCase)
{
    switch (letterCase) {
    case TitleCase::Sentence:
        return sentenceCase(text);
    case TitleCase::Upper:
        return text.toUpper();
    case TitleCase::Lower:
        return text.toLower();
    case TitleCase::Mixed:
        return mixedCase(text);
    }
    // Reached only for a value outside the four cases; the text is returned unchanged.
    return text;
}

// Returns an empty string when the codec keeps the whole text; otherwise the lost characters fill
// %1 and the saved form fills %2.
QString TBookFieldRules::storageNote(const QString &text)
{
    const TAnsiCodec::Fit fit = TAnsiCodec::fit(text);
    if (fit.fits)
        return {};
    return tr("Le fichier des livres ne peut pas conserver « %1 » : le texte sera enregistré sous la forme « %2 ».")
        .arg(fit.lost, fit.becomes);
}
