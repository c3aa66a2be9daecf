/*
 * Stateless rules for the lookup dialog: classifying a typed code as ISBN, EAN or ASIN, deciding
 * which criterion opens the dialog and whether there is input, the code box colour, labels and
 * captions in French, which result to preselect, fitting a price into a length limit, and the
 * currency a main-currency setting targets. Codes are compared after withoutSeparators, which
 * trims and drops hyphens and dots.
 */
#include "TLookupRules.h"

#include "core/TCodes.h"
#include "lookup/TAmazonItems.h"

#include <QCoreApplication>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("TLookupRules", text);
}

QString withoutSeparators(const QString &code)
{
    QString c = code.trimmed();
    c.remove(QLatin1Char('-'));
    c.remove(QLatin1Char('.'));
    return c;
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Rounds the decimal digits text (no separator) to keep `keep` characters,
// half away from zero; the carry may add one digit in front.
QString roundDigits(const QString &digits, int keep)
{
    // If the first dropped digit is below 5 the kept digits stand; otherwise 1 is added with
    // carry, e.g. "999" keeping 2 gives "99" then "100".
    QString kept = digits.left(keep);
    if (keep >= digits.size() || digits.at(keep) < u'5')
        return kept;
    for (int i = int(kept.size()) - 1; i >= 0; --i) {
        if (kept.at(i) == u'9') {
            kept[i] = u'0';
        } else {
            kept[i] = QChar(kept.at(i).unicode() + 1);
            return kept;
        }
    }
    // The carry ran through every digit, so a 1 is put in front, making the result one digit
    // longer than keep.
    return QLatin1Char('1') + kept;
}

} // namespace

TLookupRules::CodeQuery TLookupRules::classifyCode(const QString &typed)
{
    CodeQuery q;
    q.code = withoutSeparators(typed);
    q.boxText = typed;
    // A 13-character code accepted by isIsbnValid is cut to its last ten characters for the query.
    if (isIsbnValid(q.code)) {
        q.type = TIdType::ISBN;
        if (q.code.size() == 13)
            q.code = q.code.right(10);
        return q;
    }
    // isEanValid takes its argument by reference and may rewrite it, so it gets a copy and the
    // rewrite is detected by comparing with q.code.
    QString ean = q.code;
    if (isEanValid(ean)) {
        q.type = TIdType::EAN;
        if (ean != q.code) { // padded to 13 digits
            q.code = ean;
            q.boxText = ean;
        }
        return q;
    }
    // Anything that is neither a valid ISBN nor a valid EAN is sent as an ASIN, including an empty
    // code.
    q.type = TIdType::ASIN;
    return q;
}

TLookupRules::Criterion TLookupRules::openingCriterion(const QString &code, bool searchByCode)
{
    // A typed code or the searchByCode setting opens on the code criterion.
    return !code.trimmed().isEmpty() || searchByCode ? Criterion::Code : Criterion::AuthorTitle;
}

bool TLookupRules::hasInput(Criterion criterion, const QString &code, const QString &author, const QString &title)
{
    if (criterion == Criterion::Code)
        return !withoutSeparators(code).isEmpty();
    return !author.trimmed().isEmpty() || !title.trimmed().isEmpty();
}

bool TLookupRules::isValidCode(const QString &code)
{
    const QString c = withoutSeparators(code);
    if (c.isEmpty())
        return false;
    // Copy again because isEanValid may rewrite its argument.
    QString ean = c;
    return isIsbnValid(c) || isEanValid(ean);
}

unsigned TLookupRules::codeBoxColour(Criterion criterion, const QString &code)
{
    return criterion == Criterion::Code && isValidCode(code) ? 0xA8FDB3u : 0xFFFFFFu;
}

bool TLookupRules::canConvertToEan(const QString &code)
{
    const QString c = withoutSeparators(code);
    // An ISBN-10 only: a 13-character code is an EAN already.
    return c.size() == 10 && isIsbnValid(c);
}

QString TLookupRules::eanOf(const QString &code)
{
    // Anything that cannot be converted is returned as given, separators included.
    return canConvertToEan(code) ? isbnToEan(withoutSeparators(code)) : code;
}

QString TLookupRules::resultLine(const TAmazonBook &item, Criterion criterion, const QString &authorBox)
{
    // The author is prefixed for code searches or when the author box is empty, and never when the
    // author is empty or "Several".
    const bool withAuthor = criterion == Criterion::Code || authorBox.trimmed().isEmpty();
    if (withAuthor && !item.Author.isEmpty() && item.Author != u"Several")
        return item.Author + QStringLiteral(" - ") + item.Title;
    return item.Title;
}

QString TLookupRules::inBaseLine(const QString &line)
{
    return tr("%1 (déjà dans la base)").arg(line);
}

bool TLookupRules::preselect(bool multiple, int resultCount, bool inBase)
{
    // Only a single result is preselected, and not when several books may be chosen and that one
    // is already in the database.
    return resultCount == 1 && !(multiple && inBase);
}

QString TLookupRules::countLabel(int found)
{
    if (found <= 0)
        return tr("Aucun livre n'a été trouvé");
    return tr("Nombre total de livres trouvés : %1").arg(found);
}

QString TLookupRules::pageLabel(int found, const Paging &paging, const QString &errorText)
{
    if (found <= 0)
        return errorText;
    if (paging.pageCount <= 1)
        return tr("Une seule page de résultat affichée");
    return tr("Page de résultat affichée : %1/%2").arg(paging.page).arg(paging.pageCount);
}

bool TLookupRules::pageLabelItalic(int found)
{
    return found <= 0;
}

QString TLookupRules::newBooksCaption(int selected)
{
    if (selected > 1)
        return tr("Ajout de %1 nouveaux livres").arg(selected);
    return tr("Ajout d'un nouveau livre");
}

QString TLookupRules::searchCaption()
{
    return tr("Recherche d'un livre sur le Web");
}

QString TLookupRules::noSelectionMessage()
{
    return tr("Merci de sélectionner au moins un livre avant de valider cette fenêtre");
}

QString TLookupRules::fitPrice(const QString &amount, int maxLength)
{
    const QString a = amount.trimmed();
    // Trimmed text within maxLength is returned as is, even if it is not a number.
    if (a.size() <= maxLength)
        return a;
    // The last comma or dot is the decimal separator; every other character must then be a digit,
    // so "1.234,50" is rejected and gives an empty string.
    const qsizetype sep = qMax(a.lastIndexOf(QLatin1Char(',')), a.lastIndexOf(QLatin1Char('.')));
    const QString whole = sep < 0 ? a : a.left(sep);
    const QString fraction = sep < 0 ? QString() : a.mid(sep + 1);
    const QString digits = whole + fraction;
    for (QChar c : digits)
        if (!isDigit(c))
            return {};
    const QChar separator = sep < 0 ? QLatin1Char(',') : a.at(sep);
    // Tries each number of decimals from one fewer than given down to none; e.g. "12.345" with
    // maxLength 5 rounds "12345" to four digits, "1235", giving "12.35".
    for (int decimals = int(fraction.size()) - 1; decimals >= 0; --decimals) {
        const QString rounded = roundDigits(whole + fraction, int(whole.size()) + decimals);
        // Measured from the rounded text so a carry lengthens the whole part: "9.99" with
        // maxLength 3 gives "10.0" (too long), then "10".
        const int wholeDigits = int(rounded.size()) - decimals;
        QString text = rounded.left(wholeDigits);
        if (decimals > 0)
            text += separator + rounded.mid(wholeDigits);
        if (text.size() <= maxLength)
            return text;
    }
    // Reached when even the rounded whole number is longer than maxLength.
    return {};
}

TCurrency TLookupRules::targetCurrency(int mainCurrency, TWebSite site)
{
    // Settings 1 to 5 map to a fixed currency, 6 follows the web site with EUR for any site but
    // US, UK and CA, and any other value gives EUR.
    switch (mainCurrency) {
    case 1: return TCurrency::USD;
    case 2: return TCurrency::JPY;
    case 3: return TCurrency::GBP;
    case 4: return TCurrency::CND;
    case 5: return TCurrency::FRF;
    case 6:
        return site == TWebSite::US   ? TCurrency::USD
               : site == TWebSite::UK ? TCurrency::GBP
               : site == TWebSite::CA ? TCurrency::CND
                                      : TCurrency::EUR;
    default: return TCurrency::EUR;
    }
}
