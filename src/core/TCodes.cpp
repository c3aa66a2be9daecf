/*
 * Checks book codes and builds EAN-13 codes from ISBNs. One helper strips '-' and blanks, another
 * tests for digits, and isEanOfLength checks an 8- or 13-digit string against the digit from
 * eanCheckDigit. isIsbnValid reads the ungrouped form as a plain weighted sum and the grouped form
 * character by character. The QString overload of isEanValid may rewrite its argument to a
 * zero-padded form.
 */
#include "TCodes.h"

namespace {

// Only '-' and blanks go; any other character stays, so the digit checks that follow reject it.
QString withoutSeparators(QStringView code)
{
    QString result;
    result.reserve(code.size());
    for (QChar c : code) {
        if (c != u'-' && c != u' ')
            result.append(c);
    }
    return result;
}

// Empty text counts as all digits; callers check the length first.
bool allDigits(QStringView text)
{
    for (QChar c : text) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

bool isEanOfLength(QStringView digits)
{
    if ((digits.size() != 8 && digits.size() != 13) || !allDigits(digits))
        return false;
    // Example: for "96385074", eanCheckDigit("9638507") sums 7*3+0+5*3+8+3*3+6+9*3 = 86 and gives
    // 4, which matches the last digit.
    return eanCheckDigit(digits.first(digits.size() - 1)) == digits.last().unicode() - u'0';
}

} // namespace

int eanCheckDigit(QStringView digits)
{
    // Weight 3 for the digit next to the check digit, then 1, 3, ... leftwards.
    int sum = 0;
    int weight = 3;
    for (qsizetype i = digits.size() - 1; i >= 0; --i) {
        const QChar c = digits[i];
        if (c < u'0' || c > u'9')
            return -1;
        sum += weight * (c.unicode() - u'0');
        // Alternates the weight 3, 1, 3, ...
        weight = 4 - weight;
    }
    // The outer % 10 turns a sum ending in 0 into check digit 0 rather than 10.
    return (10 - sum % 10) % 10;
}

bool isIsbnValid(QStringView code)
{
    if (!code.contains(u'-') && !code.contains(u' ')) {
        // Ungrouped: the groups d-dddddd-dd-c are within their limits, so
        // what is left is ten characters, digits but the last (or "X"),
        // and their sum.
        QStringView text = code;
        // A 13-character code starting with 978 or above keeps only its last ten characters, which
        // are then summed as an ISBN-10.
        if (text.size() == 13 && allDigits(text.first(3))
            && (text[0].unicode() - u'0') * 100 + (text[1].unicode() - u'0') * 10 + (text[2].unicode() - u'0') > 977)
            text = text.sliced(3);
        if (text.size() != 10)
            return false;
        int sum = 0;
        for (qsizetype i = 0; i < 10; ++i) {
            const QChar c = text[i];
            int value;
            if (c >= u'0' && c <= u'9')
                value = c.unicode() - u'0';
            else if (i == 9 && (c == u'X' || c == u'x'))
                value = 10;
            else
                return false;
            // Weights run from 10 for the first character down to 1 for the last. Example:
            // "0306406152" sums to 132 = 11 * 12, so it is valid.
            sum += (10 - int(i)) * value;
        }
        return sum % 11 == 0;
    }
    const QStringView text = code;
    if (text.size() != 13)
        return false;

    // The longest first, second and third groups, indexed by the number of separators seen before
    // the group closes.
    static constexpr int MaxGroup[3] = {5, 7, 6};
    int separators = 0;
    int groupLength = 0;
    int digits = 0;
    int sum = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const bool last = i == text.size() - 1;
        int value;
        if (c == u'-' || c == u' ') {
            // A separator is refused as the last character, as a fourth separator, or when it
            // closes a group that is too long.
            if (last || separators == 3 || groupLength > MaxGroup[separators])
                return false;
            ++separators;
            groupLength = 0;
            continue;
        }
        if (c >= u'0' && c <= u'9')
            value = c.unicode() - u'0';
        else if (last && (c == u'X' || c == u'x'))
            value = 10;
        else
            return false;
        if (++digits > 10)
            return false;
        ++groupLength;
        // The nth digit has weight 11 - n, so the first has weight 10, as in the ungrouped form.
        sum += (11 - digits) * value;
    }
    return digits == 10 && sum % 11 == 0;
}

bool isEanValid(QStringView code)
{
    // Plain digits are checked in place; any other form is copied and handed to the QString
    // overload, and the padded rewrite of that copy is dropped.
    if ((code.size() == 8 || code.size() == 13) && allDigits(code))
        return isEanOfLength(code);
    QString padded = code.toString();
    return isEanValid(padded);
}

bool isEanValid(QString &code)
{
    // The usual form, digits alone, needs no copy.
    if ((code.size() == 8 || code.size() == 13) && allDigits(code))
        return isEanOfLength(code);
    const QString digits = withoutSeparators(code);
    // After stripping, an 8- or 13-character code is checked as it stands; isEanOfLength rejects
    // any non-digit left in it.
    if (digits.size() == 8 || digits.size() == 13)
        return isEanOfLength(digits);
    if ((digits.size() == 11 || digits.size() == 12) && allDigits(digits)) {
        // Weights count from the right, so leading zeros leave the sum unchanged. A 12-digit code
        // padded with one zero keeps its check digit.
        const QString padded = QString(13 - digits.size(), u'0') + digits;
        if (isEanOfLength(padded)) {
            code = padded;
            return true;
        }
    }
    return false;
}

bool isIsbn13Valid(QStringView code)
{
    const QString digits = withoutSeparators(code);
    return digits.size() == 13 && (digits.startsWith(u"978") || digits.startsWith(u"979")) && isEanOfLength(digits);
}

QString isbnToEan(QStringView isbn)
{
    // The ISBN's tenth character, its own check character, is never looked at.
    const QString nine = withoutSeparators(isbn).left(9);
    if (nine.size() != 9 || !allDigits(nine))
        return QString();
    const QString body = QStringLiteral("978") + nine;
    // Example: "0306406152" gives body "978030640615", whose weighted sum is 93, so the result is
    // "9780306406157".
    return body + QChar(u'0' + eanCheckDigit(body));
}
