/*
 * Compares a record's text with one criterion under an operator symbol. Symbols map to
 * TSearchOperator by their position in a table. Texts are lowered by a fixed Latin table that
 * keeps their length, and ordered on their Windows-1252 codes. Integer, decimal, date and rating
 * comparisons read both sides as numbers and fall back on the text comparison when either side
 * does not read or the operator is not an order. The free Match functions redo that work on each
 * call, while TPreparedMatch reads and lowers the criterion once and then tests many values,
 * reusing one buffer for the lowered value.
 */
#include "search/TSearchMatch.h"

#include "core/TAnsiCodec.h"
#include "core/TDates.h"
#include "core/TRatings.h"

#include <array>
#include <charconv>
#include <cstring>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

struct OperatorInfo
{
    const char16_t *symbol;
    const char *description; // UTF-8
};

// The position of an entry is its TSearchOperator value: the six order and equality operators come
// first, and isOrder relies on that.
constexpr OperatorInfo Operators[] = {
    {u"=", "est égal à"},           {u"<>", "est différent de"},  {u"<", "est inférieur à"},
    {u"<=", "est inférieur ou égal à"}, {u">=", "est supérieur ou égal à"}, {u">", "est supérieur à"},
    {u"==", "contient"},            {u"!=", "ne contient pas"},    {u"=[", "commence par"},
    {u"=]", "fini par"},
};

// The Windows-1252 code of a character, for ordering; characters the code
// page lacks come after all of its own.
char32_t ansiCode(char16_t c)
{
    // ASCII and the range 0xA0–0xFF have the same codes in the code page, so only 0x80–0x9F and
    // the characters above 0xFF need a lookup.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return c;
    // Built once, on the first call, from the codec's entries for the 32 bytes 0x80–0x9F.
    static const std::array<char16_t, 32> high = [] {
        std::array<char16_t, 32> t{};
        const char16_t *table = TAnsiCodec::table();
        for (int b = 0; b < 32; ++b)
            t[size_t(b)] = table[0x80 + b];
        return t;
    }();
    for (int b = 0; b < 32; ++b) {
        if (high[size_t(b)] == c)
            return char32_t(0x80 + b);
    }
    // A character found nowhere gets 0x100 plus its code, e.g. U+4E00 gives 0x4F00, above every
    // code of the page.
    return char32_t(0x100) + c;
}

// Compares two lowered texts on their codes: negative, zero or positive.
int compareCodes(QStringView a, QStringView b)
{
    // Only the first differing character decides, so ansiCode runs at most once per comparison.
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t x = a.utf16()[i];
        const char16_t y = b.utf16()[i];
        if (x != y) {
            const char32_t cx = ansiCode(x);
            const char32_t cy = ansiCode(y);
            return cx < cy ? -1 : 1;
        }
    }
    // Equal prefixes order by length: "ab" comes before "abc".
    return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

bool isOrder(TSearchOperator op)
{
    // Equal and Different count as orders too: they are compared on the code comparison or on the
    // numbers read.
    return op <= TSearchOperator::Greater;
}

template <typename T>
bool compareWith(TSearchOperator op, T value, T criterion)
{
    // The contains family and Unknown give false here.
    switch (op) {
    case TSearchOperator::Equal: return value == criterion;
    case TSearchOperator::Different: return value != criterion;
    case TSearchOperator::Less: return value < criterion;
    case TSearchOperator::LessEqual: return value <= criterion;
    case TSearchOperator::GreaterEqual: return value >= criterion;
    case TSearchOperator::Greater: return value > criterion;
    default: return false;
    }
}

// The contains family on lowered texts.
bool textContains(TSearchOperator op, QStringView criterion, QStringView value)
{
    // A blank value, empty or made only of characters up to the space, fails every contains
    // operator, NotContains included.
    if (searchBlank(value))
        return false;
    // An empty criterion is contained in any value, so only NotContains holds, and it holds for
    // every non-blank value.
    if (criterion.isEmpty())
        return op == TSearchOperator::NotContains;
    switch (op) {
    case TSearchOperator::Contains: return value.contains(criterion);
    case TSearchOperator::NotContains: return !value.contains(criterion);
    case TSearchOperator::BeginsWith: return value.startsWith(criterion);
    case TSearchOperator::EndsWith: return value.endsWith(criterion);
    default: return false;
    }
}

bool textMatch(TSearchOperator op, QStringView loweredCriterion, QStringView loweredValue)
{
    // With "<", "abc" against the criterion "abd" gives a comparison of -1, and -1 < 0 is true.
    if (isOrder(op))
        return compareWith(op, compareCodes(loweredValue, loweredCriterion), 0);
    return textContains(op, loweredCriterion, loweredValue);
}

} // namespace

TSearchOperator searchOperator(QStringView symbol)
{
    // An exact match on the symbol; any other text, the empty one included, gives Unknown.
    for (size_t i = 0; i < std::size(Operators); ++i) {
        if (symbol == QStringView(Operators[i].symbol))
            return TSearchOperator(i);
    }
    return TSearchOperator::Unknown;
}

QString searchOperatorSymbol(TSearchOperator op)
{
    // Unknown has no table entry, so it maps to an empty symbol and description.
    if (op == TSearchOperator::Unknown)
        return {};
    return QString::fromUtf16(Operators[size_t(op)].symbol);
}

QString searchOperatorDescription(TSearchOperator op)
{
    if (op == TSearchOperator::Unknown)
        return {};
    return QString::fromUtf8(Operators[size_t(op)].description);
}

char16_t searchLower(char16_t c)
{
    // In ASCII only A–Z change.
    if (c < 0x80)
        return (c >= u'A' && c <= u'Z') ? char16_t(c + 0x20) : c;
    // À–Þ move to à–þ, skipping × (0xD7), which has no lowercase.
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7)
        return char16_t(c + 0x20);
    // The four Windows-1252 capitals outside Latin-1; Ÿ goes to ÿ at 0xFF. Each mapping turns one
    // unit into one unit, so the length never changes.
    switch (c) {
    case 0x0160: return 0x0161; // Š
    case 0x0152: return 0x0153; // Œ
    case 0x017D: return 0x017E; // Ž
    case 0x0178: return 0x00FF; // Ÿ
    default: return c;
    }
}

void searchLowerInto(QStringView text, QString &out)
{
    // The output takes the input's length, and out's storage is reused when it is already large
    // enough.
    out.resize(text.size());
    char16_t *to = reinterpret_cast<char16_t *>(out.data());
    const char16_t *from = reinterpret_cast<const char16_t *>(text.utf16());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = from[i];
        // The unsigned subtraction wraps for characters below 'A', so the test holds only for A–Z;
        // other characters go through searchLower.
        to[i] = c < 0x80 ? char16_t(c + (unsigned(c - u'A') < 26u ? 0x20 : 0)) : searchLower(c);
    }
}

QString searchLowered(QStringView text)
{
    QString out;
    searchLowerInto(text, out);
    return out;
}

bool searchBlank(QStringView text)
{
    // An empty text counts as blank, and so do tabs and line breaks.
    for (QChar c : text) {
        if (c.unicode() > u' ')
            return false;
    }
    return true;
}

qint64 searchReadInteger(QStringView text)
{
    // Leading blanks, a sign, decimal digits and nothing after them; within
    // 32 bits.
    qsizetype i = 0;
    // Only spaces are skipped here; a tab before the number, or any blank after it, fails the
    // read.
    while (i < text.size() && text[i] == u' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) {
        negative = text[i] == u'-';
        ++i;
    }
    // An empty text, blanks only or a lone sign give -1.
    if (i >= text.size())
        return -1;
    qint64 value = 0;
    for (; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9')
            return -1;
        value = value * 10 + (c - u'0');
        // Allowing max+1 lets "-2147483648" read; "2147483648" passes here but fails the final
        // check, and longer numbers stop early before they can overflow.
        if (value > qint64(std::numeric_limits<qint32>::max()) + 1)
            return -1;
    }
    if (negative)
        value = -value;
    if (value > std::numeric_limits<qint32>::max() || value < std::numeric_limits<qint32>::min())
        return -1;
    return value;
}

double searchReadDecimal(QStringView text, QChar decimalSeparator)
{
    // Blanks around, a sign, digits, the system's separator, an exponent;
    // the other separator is not a number.
    QStringView t = text.trimmed();
    // The 64-character limit keeps the text within the 72-byte buffer.
    if (t.isEmpty() || t.size() > 64)
        return -1;
    char buffer[72];
    qsizetype n = 0;
    for (QChar c : t) {
        const char16_t u = c.unicode();
        // The separator becomes the '.' that from_chars expects: with ',' the text "  12,5 " reads
        // 12.5, while "12.5" is rejected.
        if (c == decimalSeparator)
            buffer[n++] = '.';
        else if ((u >= u'0' && u <= u'9') || u == u'-' || u == u'+' || u == u'e' || u == u'E')
            buffer[n++] = char(u);
        else
            return -1;
    }
    const char *begin = buffer;
    // from_chars does not accept a leading '+', so it is skipped.
    if (*begin == '+')
        ++begin;
    double value = 0;
    const auto result = std::from_chars(begin, buffer + n, value);
    // The whole buffer must be read: "1e" or "1-2" give -1.
    if (result.ec != std::errc() || result.ptr != buffer + n)
        return -1;
    return value;
}

qint64 searchReadDate(QStringView text)
{
    const QDate date = parseDate(text);
    // Day numbers turn dates into numbers that compare in calendar order.
    return date.isValid() ? dayNumber(date) : -1;
}

int searchRatingScore(QStringView text)
{
    // Exact, case-sensitive French words: "Nul" scores 1 up to "Génial" scoring 6; any other text
    // scores 0.
    static const QString words[] = {u"Nul"_s, u"Bof"_s, u"Moyen"_s, u"Bien"_s, u"Très bien"_s, u"Génial"_s};
    for (int i = 0; i < 6; ++i) {
        if (text == words[i])
            return i + 1;
    }
    return 0;
}

namespace {
// A criterion is typed or chosen in the interface language; the books hold
// the French words.
int criterionRatingScore(QStringView text)
{
    // The French word is tried first, since that is what the books hold.
    if (const int score = searchRatingScore(text))
        return score;
    const int index = ratingWordIndex(text.toString()); // best first, then "Nul", then "Non défini"
    // Index 0 scores 6 and index 5 scores 1; index 6 or above, or -1, scores 0.
    return index >= 0 && index < 6 ? 6 - index : 0;
}
} // namespace

bool MatchText(QStringView criterion, QStringView value, QStringView symbol)
{
    // Both sides are lowered again on every call.
    return textMatch(searchOperator(symbol), searchLowered(criterion), searchLowered(value));
}

namespace {
// An order comparison of two values read the same way; text order when
// either does not read (-1) or the operator is not an order.
template <typename Read>
bool matchRead(QStringView criterion, QStringView value, QStringView symbol, Read read)
{
    const TSearchOperator op = searchOperator(symbol);
    const auto c = read(criterion);
    const auto v = read(value);
    // MatchInteger with "<", criterion "10" and value "9" gives 9 < 10, true, whereas text order
    // would put "9" after "10". The contains operators always compare as text.
    if (c == -1 || v == -1 || !isOrder(op))
        return MatchText(criterion, value, symbol);
    return compareWith(op, v, c);
}
} // namespace

bool MatchInteger(QStringView criterion, QStringView value, QStringView symbol)
{
    return matchRead(criterion, value, symbol, [](QStringView t) { return searchReadInteger(t); });
}

bool MatchDecimal(QStringView criterion, QStringView value, QStringView symbol, QChar decimalSeparator)
{
    return matchRead(criterion, value, symbol,
                     [decimalSeparator](QStringView t) { return searchReadDecimal(t, decimalSeparator); });
}

bool MatchDate(QStringView criterion, QStringView value, QStringView symbol)
{
    return matchRead(criterion, value, symbol, [](QStringView t) { return searchReadDate(t); });
}

bool MatchRating(QStringView criterion, QStringView value, QStringView symbol, int ratingType)
{
    // With any rating type but 0, ratings compare as plain text.
    if (ratingType != 0)
        return MatchText(criterion, value, symbol);
    // Both sides become scores and then digit strings: criterion "Bien" (4) against value "Moyen"
    // (3) with "<" is true, and an unknown value scores 0.
    return MatchInteger(QString::number(criterionRatingScore(criterion)), QString::number(searchRatingScore(value)),
                        symbol);
}

// ---- TPreparedMatch --------------------------------------------------------

TPreparedMatch::TPreparedMatch(Kind kind, const QString &criterion, QStringView symbol, QChar decimalSeparator,
                               int ratingType)
    : m_kind(kind)
    , m_op(searchOperator(symbol))
    , m_decimalSeparator(decimalSeparator)
    , m_ratingType(ratingType)
{
    // As in MatchRating, a non-zero rating type turns the rating into a plain text comparison.
    if (m_kind == Kind::Rating && m_ratingType != 0)
        m_kind = Kind::Text;
    // m_lowered is built from this text; for ratings it becomes the score's digits, so the text
    // path compares scores.
    QString text = criterion;
    switch (m_kind) {
    case Kind::Text: break;
    // m_number is -1 when the criterion does not read, and operator() then uses the text
    // comparison.
    case Kind::Integer: m_number = double(searchReadInteger(criterion)); break;
    case Kind::Decimal: m_number = searchReadDecimal(criterion, decimalSeparator); break;
    case Kind::Date: m_number = double(searchReadDate(criterion)); break;
    case Kind::Rating:
        m_number = criterionRatingScore(criterion);
        text = QString::number(int(m_number));
        break;
    }
    m_lowered = searchLowered(text);
}

bool TPreparedMatch::text(QStringView value) const
{
    // Lowering keeps the length: texts of different lengths are not equal.
    if ((m_op == TSearchOperator::Equal || m_op == TSearchOperator::Different) && value.size() != m_lowered.size())
        return m_op == TSearchOperator::Different;
    // m_buffer is lowered into on each call, so its storage is reused rather than a new string
    // being built per value.
    searchLowerInto(value, m_buffer);
    return textMatch(m_op, m_lowered, m_buffer);
}

bool TPreparedMatch::number(double value) const
{
    // Only reached for order operators: operator() sends the contains family to text first.
    return compareWith(m_op, value, m_number);
}

bool TPreparedMatch::operator()(QStringView value) const
{
    switch (m_kind) {
    case Kind::Text: return text(value);
    case Kind::Integer: {
        const qint64 v = searchReadInteger(value);
        // An unreadable criterion or value, such as "abc", or a contains operator falls back on
        // comparing the lowered texts.
        if (m_number == -1 || v == -1 || !isOrder(m_op))
            return text(value);
        return number(double(v));
    }
    case Kind::Decimal: {
        const double v = searchReadDecimal(value, m_decimalSeparator);
        if (m_number == -1 || v == -1 || !isOrder(m_op))
            return text(value);
        return number(v);
    }
    case Kind::Date: {
        const qint64 v = searchReadDate(value);
        if (m_number == -1 || v == -1 || !isOrder(m_op))
            return text(value);
        return number(double(v));
    }
    case Kind::Rating: {
        const int v = searchRatingScore(value);
        // Scores always read, so there is no fallback on reading; the contains operators compare
        // the score digits, e.g. "==" with "4".
        if (!isOrder(m_op))
            return text(QString::number(v));
        return number(v);
    }
    }
    // Only reached for a kind outside the enum.
    return false;
}
