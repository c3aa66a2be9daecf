/*
 * Parses cell texts and orders them for grid sorting. Compare sends text columns to the collator.
 * Every other kind becomes a Key of class 0, 1 or 2 through MakeKey, and CompareKeys orders by
 * class, then by number or by code units. ParseInteger, RatingRank and SeriesKey feed the keys,
 * and Lowered or EqualsLowered give group keys.
 */
#include "TGridCompare.h"

#include "core/TDates.h"

#include <QCollator>

namespace {
// Maps any int to -1, 0 or 1, for example -7 gives 0 - 1 = -1.
int sign(int v)
{
    return (v > 0) - (v < 0);
}

// Class of a value that does not parse: before or after the parsed ones.
int textClass(QStringView value)
{
    // " 12" and "-x" give 0 (before all parsed values), while "abc" and "12x" give 2 (after them).
    return value.isEmpty() || value.front() < u'0' ? 0 : 2;
}

// A word's index is its rank, so the first word sorts first; RatingRank ranks any other text 6.
const char16_t *const RatingWords[] = {u"Génial", u"Très bien", u"Bien", u"Moyen", u"Bof", u"Nul"};
} // namespace

// The empty text and a lone sign give std::nullopt; no blanks are allowed.
std::optional<int> TGridCompare::ParseInteger(QStringView text)
{
    qsizetype i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) {
        negative = text[i] == u'-';
        ++i;
    }
    if (i == text.size())
        return std::nullopt;
    qint64 value = 0;
    for (; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c - u'0');
        // Stops before qint64 can overflow. 2^31 itself is let through so "-2147483648" parses,
        // while "+2147483648" is rejected by the range check below.
        if (value > qint64(1) << 31)
            return std::nullopt;
    }
    if (negative)
        value = -value;
    if (value > std::numeric_limits<int>::max() || value < std::numeric_limits<int>::min())
        return std::nullopt;
    return int(value);
}

// One separator, comma or dot, is accepted: "5." gives 5, ".5" gives 0.5, and "1.2.3", "," and "-"
// give std::nullopt.
std::optional<double> TGridCompare::ParseDecimal(QStringView text)
{
    qsizetype i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) {
        negative = text[i] == u'-';
        ++i;
    }
    double whole = 0;
    double fraction = 0;
    double scale = 1;
    int digits = 0;
    bool separator = false;
    for (; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c >= u'0' && c <= u'9') {
            ++digits;
            if (separator) {
                scale /= 10;
                fraction += (c - u'0') * scale;
            } else {
                whole = whole * 10 + (c - u'0');
            }
        } else if ((c == u',' || c == u'.') && !separator) {
            separator = true;
        } else {
            return std::nullopt;
        }
    }
    if (digits == 0)
        return std::nullopt;
    const double value = whole + fraction;
    return negative ? -value : value;
}

int TGridCompare::RatingRank(QStringView value, int ratingType)
{
    // Any text that is not one of the six words, the empty text included, gets 6 and follows them
    // all.
    if (ratingType == 0) {
        for (int i = 0; i < 6; ++i) {
            if (value == QStringView(RatingWords[i]))
                return i;
        }
        return 6;
    }
    if (ratingType == 1) {
        const qsizetype at = value.indexOf(u"/20");
        if (at < 0)
            return 21;
        const std::optional<int> mark = ParseInteger(value.left(at).trimmed());
        // "15/20" gives 5 and "20/20" gives 0. A mark that does not parse counts as 10, and text
        // without "/20" gets 21, after every mark.
        return 20 - (mark ? *mark : 10);
    }
    return -1;
}

// Only the first "(" and the first ")" are looked at. The key ends with the number, so text after
// it, the ")" included, does not take part in the order.
QString TGridCompare::SeriesKey(QStringView value)
{
    const qsizetype open = value.indexOf(u'(');
    const qsizetype close = value.indexOf(u')');
    if (open < 0 || close < 0 || open > close)
        return value.toString();
    qsizetype end = value.indexOf(u'/', open + 1);
    if (end < 0 || end > close)
        end = close;
    const std::optional<int> number = ParseInteger(value.mid(open + 1, end - open - 1));
    // -1 counts as no volume, the same value MakeKey treats as missing for integers.
    if (!number || *number == -1)
        return value.toString();
    // Offset so that negative numbers order before positive ones too.
    const qint64 shifted = qint64(*number) + (qint64(1) << 31);
    // Adding 2^31 maps every int into 0 to 4294967295, which 10 digits always hold: "Cycle (3)"
    // becomes "Cycle (2147483651)" and -5 becomes 2147483643.
    return value.left(open + 1).toString() + QStringLiteral("%1").arg(shifted, 10, 10, QLatin1Char('0'));
}

bool TGridCompare::EqualsLowered(QStringView value, QStringView key)
{
    // Lowering can change the length, so texts of different sizes always go to the full comparison
    // below.
    if (value.size() == key.size()) {
        bool simple = true;
        for (qsizetype i = 0; i < value.size(); ++i) {
            const char16_t c = value[i].unicode();
            if (c < 0x80) {
                // ASCII capitals lower by setting bit 0x20, so "A" (0x41) becomes "a" (0x61).
                if ((c >= u'A' && c <= u'Z' ? char16_t(c | 0x20) : c) != key[i].unicode())
                    return false;
                continue;
            }
            // Surrogate pairs and U+0130 may not lower to a single code unit, so these texts leave
            // the per-character path.
            if (QChar::isSurrogate(c) || c == 0x130) { // İ lowers to two characters
                simple = false;
                break;
            }
            if (QChar::toLower(c) != key[i].unicode())
                return false;
        }
        if (simple)
            return true;
    }
    return Lowered(value) == key;
}

TGridCompare::Key TGridCompare::MakeKey(TCompareKind kind, QStringView value, int ratingType)
{
    Key key;
    switch (kind) {
    case ckInteger:
        // "-1" is not taken as a number: it falls to textClass, and because "-" is below "0" it
        // gets class 0.
        if (const std::optional<int> v = ParseInteger(value); v && *v != -1) {
            key.Class = 1;
            key.Number = *v;
            return key;
        }
        break;
    case ckDecimal:
        if (const std::optional<double> v = ParseDecimal(value); v && *v != -1.0) {
            key.Class = 1;
            key.Number = *v;
            return key;
        }
        break;
    case ckDate:
        if (const QDate d = parseDate(value); d.isValid()) {
            key.Class = 1;
            key.Number = double(d.toJulianDay());
            return key;
        }
        break;
    case ckYesNo:
        // Always class 1: a text that is not an integer, the empty one included, ranks as 0.
        key.Class = 1;
        key.Number = ParseInteger(value).value_or(0);
        return key;
    case ckRating:
        if (ratingType == 0 || ratingType == 1) {
            key.Class = 1;
            key.Number = RatingRank(value, ratingType);
            return key;
        }
        // Free-form ratings order by their code units only.
        key.Class = 2;
        key.Text = value;
        return key;
    case ckSeries:
        key.Class = 2;
        key.Owned = SeriesKey(value);
        return key;
    case ckText:
        // Text columns are compared by Compare with the collator; in a build without asserts they
        // fall through to textClass.
        Q_ASSERT(false);
        break;
    }
    key.Class = textClass(value);
    key.Text = value;
    return key;
}

// A class 0 key is always below class 1, and class 1 below class 2. Within class 0 or 2, text()
// makes series keys compare their built key.
int TGridCompare::CompareKeys(const Key &a, const Key &b)
{
    if (a.Class != b.Class)
        return a.Class < b.Class ? -1 : 1;
    if (a.Class == 1)
        return a.Number < b.Number ? -1 : (a.Number > b.Number ? 1 : 0);
    return sign(a.text().compare(b.text()));
}

int TGridCompare::Compare(TCompareKind kind, QStringView a, QStringView b, int ratingType, const QCollator &collator,
                          bool ignoreCase)
{
    // The lowered copies must live until the keys are compared, because a, b and the keys only
    // view them.
    QString la;
    QString lb;
    if (ignoreCase) {
        la = Lowered(a);
        lb = Lowered(b);
        a = la;
        b = lb;
    }
    if (kind == ckText)
        return sign(collator.compare(a, b));
    return CompareKeys(MakeKey(kind, a, ratingType), MakeKey(kind, b, ratingType));
}
