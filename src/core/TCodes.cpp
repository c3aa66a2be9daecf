#include "TCodes.h"

namespace {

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
        weight = 4 - weight;
    }
    return (10 - sum % 10) % 10;
}

bool isIsbnValid(QStringView code)
{
    QString text = code.toString();
    if (!text.contains(u'-') && !text.contains(u' ')) {
        if (text.size() == 13) {
            bool ok = false;
            const int prefix = text.left(3).toInt(&ok);
            if (ok && prefix > 977)
                text.remove(0, 3);
        }
        if (text.size() == 10)
            text = text.left(1) + u'-' + text.mid(1, 6) + u'-' + text.mid(7, 2) + u'-' + text.mid(9, 1);
    }
    if (text.size() != 13)
        return false;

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
        sum += (11 - digits) * value;
    }
    return digits == 10 && sum % 11 == 0;
}

bool isEanValid(QString &code)
{
    const QString digits = withoutSeparators(code);
    if (digits.size() == 8 || digits.size() == 13)
        return isEanOfLength(digits);
    if ((digits.size() == 11 || digits.size() == 12) && allDigits(digits)) {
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
    const QString nine = withoutSeparators(isbn).left(9);
    if (nine.size() != 9 || !allDigits(nine))
        return QString();
    const QString body = QStringLiteral("978") + nine;
    return body + QChar(u'0' + eanCheckDigit(body));
}
