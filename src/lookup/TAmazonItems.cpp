/*
 * Reads catalogue "Item" elements into TAmazonItem and TAmazonBook values, and holds the text
 * helpers that this reading uses. ParseItem walks the item's children and sends ItemAttributes to
 * parseAttributes. That method formats the list price with amountText and converts it with the
 * TItemSettings converter when there is one. It also converts package dimensions to the user's
 * units with convertDimensions. Images are merged by name into Pictures, and each editorial review
 * goes through cleanReview, which turns HTML into plain lines. TAmazonBook::ParseItem runs the
 * base reading first, then reads the book fields from the first ItemAttributes and splits the
 * title with splitTitle.
 */
#include "TAmazonItems.h"

#include "lookup/TAmazonCurrency.h"
#include "lookup/TXmlNode.h"

#include <QLocale>
#include <QRegularExpression>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Formats with the decimal separator of the default QLocale and no group separator, so 1234.5 with
// two decimals gives "1234,50" in a French locale instead of a grouped number.
QString decimalText(double value, int decimals)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value, 'f', decimals);
}

// Accepts '.' or ',' as the decimal separator by turning commas into dots and parsing in the C
// locale. Text that does not parse, "1,234.5" included, or that parses to infinity or NaN, reads
// as 0, and measureText turns 0 into an empty field.
double readNumber(const QString &text)
{
    QString t = text.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = QLocale::c().toDouble(t, &ok);
    return ok && std::isfinite(v) ? v : 0.0;
}

// True only for a non-empty run of ASCII digits; signs, blanks and separators all fail.
bool allDigits(const QString &text)
{
    if (text.isEmpty())
        return false;
    for (QChar c : text)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

} // namespace

// ---- Helpers -----------------------------------------------------------------------------

QString TAmazonText::amountText(const QString &digits, int minorDigits)
{
    // Anything but plain digits, empty text included, gives an empty amount, which parseAttributes
    // treats as no price.
    if (!allDigits(digits))
        return {};
    if (minorDigits <= 0)
        return digits;
    QString padded = digits;
    // Zeros are prepended until at least one digit is left before the separator: "5" with two
    // minor digits becomes "005" and then "0,05".
    while (padded.size() < minorDigits + 1)
        padded.prepend(QLatin1Char('0'));
    return padded.left(padded.size() - minorDigits) + QLocale().decimalPoint()
           + padded.right(minorDigits);
}

bool TAmazonText::splitTitle(const QString &received, QString &title, QString &cycle, QString &volume)
{
    // The volume words and numbers, as the catalogue writes them.
    static const QString words = u"([T|t]ome|[B|b]ook|[V|v]olume|[V|v]ol.|[B|b]and|[B|b]d.)"_s;
    // A volume number is one or two digits, or up to five Roman numeral letters.
    static const QString number = u"(\\d{1,2}|[IVXLCDM]{1,5})"_s;
    struct Pattern
    {
        QRegularExpression re;
        int title, cycle, volume; // group numbers, 0: none
    };
    static const auto opts = QRegularExpression::DotMatchesEverythingOption;
    // Tried in order; the first match wins. In the first pattern, groups 1 to 4 are the text
    // before, the volume word, the number and the text after, so in "Dune, Tome 2: Rest" the text
    // after becomes the title and the text before becomes the cycle. The second takes a trailing
    // volume with no cycle, the third "Title (Cycle, Tome 3)" and the fourth "Title (Tome 3)".
    static const Pattern patterns[] = {
        {QRegularExpression(u"^(.*)\\s?[.,:]\\s?"_s + words + u" "_s + number + u"\\s?[.,:]\\s?(.*)$"_s, opts), 4, 1, 3},
        {QRegularExpression(u"^(.*)\\s?[.,:]\\s?"_s + words + u" "_s + number + u"$"_s, opts), 1, 0, 3},
        {QRegularExpression(u"^(.*)\\s?\\((.*)\\s?[.,:]\\s?"_s + words + u" "_s + number + u"\\)$"_s, opts), 1, 2, 4},
        {QRegularExpression(u"^(.*)\\s?\\("_s + words + u" "_s + number + u"\\)$"_s, opts), 1, 0, 3},
    };
    for (const Pattern &p : patterns) {
        const QRegularExpressionMatch m = p.re.match(received);
        if (!m.hasMatch() || m.lastCapturedIndex() < 1)
            continue;
        title = m.captured(p.title).trimmed();
        cycle = p.cycle ? m.captured(p.cycle).trimmed() : QString();
        volume = m.captured(p.volume).trimmed();
        // When nothing follows the number, the text before it is the title and not a cycle: "Dune,
        // Tome 2:" gives the title "Dune" and no cycle.
        if (!cycle.isEmpty() && title.isEmpty()) {
            title = cycle;
            cycle.clear();
        }
        // The output strings are written only on a match; on false they keep what the caller
        // passed in.
        return true;
    }
    return false;
}

TLengthUnit TAmazonText::lengthUnitOfWord(const QString &word)
{
    // Compared trimmed and lower-cased; any word not listed, the empty one included, counts as
    // inches.
    const QString w = word.trimmed().toLower();
    if (w == u"millimeters")
        return TLengthUnit::Millimeter;
    if (w == u"centimeters")
        return TLengthUnit::Centimeter;
    if (w == u"hundredths-inches" || w == u"centesimi pollici" || w == u"centésimas de pulgada"
        || w == u"hundertstel zoll")
        return TLengthUnit::HundredthInch;
    return TLengthUnit::Inch;
}

TWeightUnit TAmazonText::weightUnitOfWord(const QString &word)
{
    // Compared like the length words; any unlisted or empty word counts as pounds.
    const QString w = word.trimmed().toLower();
    if (w == u"grams")
        return TWeightUnit::Gram;
    if (w == u"kilograms")
        return TWeightUnit::Kilogram;
    // The German catalogue names its unit in German.
    if (w == u"hundredths-pounds" || w == u"centesimi libbre" || w == u"centésimas de libra"
        || w == u"hundertstel pfund")
        return TWeightUnit::HundredthPound;
    return TWeightUnit::Pound;
}

QString TAmazonText::lengthUnitWord(TLengthUnit unit)
{
    // Gives back the words that lengthUnitOfWord recognises; any value not handled falls through
    // to "millimeters".
    switch (unit) {
    case TLengthUnit::Inch:
        return u"inches"_s;
    case TLengthUnit::HundredthInch:
        return u"hundredths-inches"_s;
    case TLengthUnit::Centimeter:
        return u"centimeters"_s;
    case TLengthUnit::Millimeter:
        break;
    }
    return u"millimeters"_s;
}

QString TAmazonText::weightUnitWord(TWeightUnit unit)
{
    // Gives back the words that weightUnitOfWord recognises; any value not handled falls through
    // to "grams".
    switch (unit) {
    case TWeightUnit::Pound:
        return u"pounds"_s;
    case TWeightUnit::HundredthPound:
        return u"hundredths-pounds"_s;
    case TWeightUnit::Kilogram:
        return u"kilograms"_s;
    case TWeightUnit::Gram:
        break;
    }
    return u"grams"_s;
}

namespace {

// Millimetres in one unit. convertDimensions divides the source factor by the target factor, so
// inches to centimetres is 25.4 / 10 = 2.54.
double millimetresPer(TLengthUnit unit)
{
    switch (unit) {
    case TLengthUnit::Inch:
        return 25.4;
    case TLengthUnit::HundredthInch:
        return 0.254;
    case TLengthUnit::Centimeter:
        return 10.0;
    case TLengthUnit::Millimeter:
        break;
    }
    return 1.0;
}

// Grams in one unit, based on a pound of exactly 453.59237 g, and used the same way for weights.
double gramsPer(TWeightUnit unit)
{
    switch (unit) {
    case TWeightUnit::Pound:
        return 453.59237;
    case TWeightUnit::HundredthPound:
        return 4.5359237;
    case TWeightUnit::Kilogram:
        return 1000.0;
    case TWeightUnit::Gram:
        break;
    }
    return 1.0;
}

// Above 9 a whole number, else two decimals; halves to even (the default
// rounding mode); 0 gives an empty field.
QString measureText(double value)
{
    // Unreadable input arrives here as 0, so it stays empty instead of becoming "0,00".
    if (value == 0.0 || !std::isfinite(value))
        return {};
    // A height of 10 in converted to millimetres gives 254 and is written "254"; 0.3 in converted
    // to centimetres gives 0.762 and is written "0,76".
    if (value > 9.0)
        return decimalText(std::nearbyint(value), 0);
    return decimalText(std::nearbyint(value * 100.0) / 100.0, 2);
}

} // namespace

TDimensions TAmazonText::convertDimensions(const TDimensions &from, TLengthUnit length, TWeightUnit weight)
{
    const TLengthUnit fromLength = lengthUnitOfWord(from.lengthUnit);
    const TWeightUnit fromWeight = weightUnitOfWord(from.weightUnit);
    // When both units are already the user's, the texts and unit words are returned exactly as
    // received, neither rounded nor reworded. Otherwise every field is recomputed, even when only
    // one of the two units differs.
    if (fromLength == length && fromWeight == weight)
        return from;
    TDimensions to;
    to.lengthUnit = lengthUnitWord(length);
    to.weightUnit = weightUnitWord(weight);
    // One factor serves all three lengths, and the weight has its own. For example, 150
    // hundredths-pounds to grams is 150 × 4.5359237 = 680.39, written "680".
    const double lengthFactor = millimetresPer(fromLength) / millimetresPer(length);
    to.height = measureText(readNumber(from.height) * lengthFactor);
    to.length = measureText(readNumber(from.length) * lengthFactor);
    to.width = measureText(readNumber(from.width) * lengthFactor);
    to.weight = measureText(readNumber(from.weight) * gramsPer(fromWeight) / gramsPer(weight));
    return to;
}

QString TAmazonText::cleanReview(const QString &html)
{
    using RE = QRegularExpression;
    const auto ci = RE::CaseInsensitiveOption;
    static const RE doctype(u"<!DOCTYPE .*?>"_s, ci);
    static const RE style(u"<style \\S+>.+?</style>"_s, ci);
    static const RE script(u"<script(\\s+\\S*?=\\s*\".*?\")*?>.+?</script>"_s, ci);
    // Every form of a line break: <br>, <br/>, <br />, also cut by a line end.
    static const RE lineBreak(u"<br\\s*/?\\s*>"_s, ci);
    static const RE paragraphEnd(u"</p\\s*>"_s, ci);
    static const RE tag(u"</?\\w+(\\s+\\S*?=\\s*\".*?\")*?\\s*/?>"_s);
    static const RE numericRef(u"&#(x[0-9A-Fa-f]{1,6}|[0-9]{1,7});"_s);
    static const RE blankRun(u"[ \\t\\x{00A0}]+"_s);

    // Each pattern is tried only where its fixed start is in the text: most
    // descriptions hold a tag or two and no reference.
    const auto has = [](const QString &text, QStringView start) { return text.contains(start, Qt::CaseInsensitive); };
    const auto isWord = [](QChar c) {
        const char16_t u = c.unicode();
        return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9') || u == u'_';
    };
    QString text = html;
    // In HTML a line end is a blank like any other; in plain text it breaks the line.
    bool isHtml = false;
    // The text counts as HTML when some '<' or '</' is followed by an ASCII letter, digit or
    // underscore. "a < b" alone does not make it HTML, so its line ends are kept.
    for (qsizetype i = text.indexOf(u'<'); i >= 0 && !isHtml; i = text.indexOf(u'<', i + 1)) {
        const qsizetype next = i + 1 < text.size() && text.at(i + 1) == u'/' ? i + 2 : i + 1;
        isHtml = next < text.size() && isWord(text.at(next));
    }
    bool angle = text.contains(u'<');
    // This private-use character stands in for line breaks while the line ends of HTML are being
    // turned into blanks, so the two cannot be confused.
    const QChar mark(0xE000);
    if (angle) {
        // Tags without attributes alone (the usual "<p>", "</p>", "<br/>",
        // "<i>"): breaks and paragraph ends marked, the others dropped, the
        // line ends of HTML made blanks, in one pass; anything else takes
        // the patterns below.
        QString out;
        out.reserve(text.size());
        bool simple = true;
        // Scans tag by tag. The first '<' that is not '<name>', '</name>', '<name/>' or a form of
        // '<br />' abandons the pass and leaves text untouched for the regular expressions. That
        // covers an empty name, an attribute, a missing '>' and a script tag.
        for (qsizetype i = 0; i < text.size() && simple; ++i) {
            const QChar c = text.at(i);
            // Marks already present in the input are dropped, so they cannot turn into line breaks
            // later.
            if (c == mark)
                continue;
            if (c != u'<') {
                out += isHtml && (c == u'\r' || c == u'\n') ? QChar(u' ') : c;
                continue;
            }
            qsizetype j = i + 1;
            const bool closing = j < text.size() && text.at(j) == u'/';
            if (closing)
                ++j;
            const qsizetype nameStart = j;
            while (j < text.size() && isWord(text.at(j)))
                ++j;
            const QStringView name = QStringView(text).mid(nameStart, j - nameStart);
            const auto blanks = [&] {
                while (j < text.size() && (text.at(j) == u' ' || (text.at(j) >= u'\t' && text.at(j) <= u'\r')))
                    ++j;
            };
            blanks();
            const bool lineBreak = !closing && name.compare(u"br", Qt::CaseInsensitive) == 0;
            const bool slash = j < text.size() && text.at(j) == u'/';
            if (slash) {
                ++j;
                if (lineBreak)
                    blanks();
            }
            if (name.isEmpty() || j >= text.size() || text.at(j) != u'>' ||
                name.compare(u"script", Qt::CaseInsensitive) == 0) {
                simple = false;
                break;
            }
            // Only the forms of '<br>' and a plain '</p>' give a line end; every other simple tag,
            // '</p/>' included, is dropped.
            if (lineBreak || (closing && !slash && name.compare(u"p", Qt::CaseInsensitive) == 0))
                out += QLatin1Char('\n');
            // Moves to the '>', which the loop's increment then steps past.
            i = j;
        }
        // A completed pass leaves nothing for the pattern steps below, so angle and isHtml are
        // cleared; the HTML line ends were already blanked during the pass.
        if (simple) {
            text = std::move(out);
            angle = false;
            isHtml = false; // done
        }
    }
    // On the slow path, doctype, style and script blocks are removed whole before the general tag
    // pattern runs, since that pattern strips only tags and would leave their content behind.
    if (angle && has(text, u"<!DOCTYPE "))
        text.replace(doctype, QString());
    if (angle && has(text, u"<style "))
        text.replace(style, QString());
    if (angle && has(text, u"<script"))
        text.replace(script, QString());
    // Breaks first (a "<br" and its "/>" may sit on two lines), marked by a
    // private-use character, then the line ends of HTML become blanks.
    if (angle)
        text.remove(mark);
    if (angle && has(text, u"<br"))
        text.replace(lineBreak, QString(mark));
    if (angle && has(text, u"</p"))
        text.replace(paragraphEnd, QString(mark));
    if (isHtml) {
        text.replace(QLatin1Char('\r'), QLatin1Char(' '));
        text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    }
    // Marks become real line ends only after the HTML line ends have been blanked.
    text.replace(mark, QLatin1Char('\n'));
    // The remaining tags, with or without quoted attributes, are removed last.
    if (angle)
        text.replace(tag, QString());
    // Without any '&', every reference step is skipped.
    const bool references = text.contains(u'&');
    if (references) {
        // The references the catalogue leaves in its texts...
        text.replace(u"&#156;"_s, u"oe"_s);
        text.replace(u"&#339;"_s, u"oe"_s);
        text.replace(u"&#230;"_s, u"ae"_s);
        text.replace(u"&#133;"_s, u"..."_s);
        text.replace(u"&#8211;"_s, u"-"_s);
    }
    // ...and any other numeric one, decoded.
    QString decoded;
    if (references && text.contains(u"&#"_s)) {
        decoded.reserve(text.size());
        qsizetype last = 0;
        auto it = numericRef.globalMatch(text);
        while (it.hasNext()) {
            const auto m = it.next();
            decoded += QStringView(text).mid(last, m.capturedStart() - last);
            const QString n = m.captured(1);
            bool ok = false;
            const uint code = n.startsWith(QLatin1Char('x')) ? n.mid(1).toUInt(&ok, 16) : n.toUInt(&ok, 10);
            // Each match is replaced by its character: "&#233;" and "&#xE9;" both give "é". Zero,
            // values above 0x10FFFF and surrogate values are removed with no replacement.
            if (ok && code > 0 && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF))
                decoded += QString::fromUcs4(reinterpret_cast<const char32_t *>(&code), 1);
            last = m.capturedEnd();
        }
        decoded += QStringView(text).mid(last);
    } else {
        decoded = std::move(text);
    }
    // '&amp;' is replaced last, so "&amp;lt;" ends up as the text "&lt;" and not as '<'.
    if (references) {
        decoded.replace(u"&lt;"_s, u"<"_s);
        decoded.replace(u"&gt;"_s, u">"_s);
        decoded.replace(u"&quot;"_s, u"\""_s);
        decoded.replace(u"&apos;"_s, u"'"_s);
        decoded.replace(u"&nbsp;"_s, u" "_s);
        decoded.replace(u"&amp;"_s, u"&"_s);
    }
    // Lines without their indentation, at most one empty line in a row.
    decoded.remove(QLatin1Char('\r'));
    QStringList lines;
    int empty = 0;
    for (QString line : decoded.split(QLatin1Char('\n'))) {
        // Runs of blanks made one (a lone space needs nothing).
        if (line.contains(u"  "_s) || line.contains(u'\t') || line.contains(QChar(0x00A0)))
            line.replace(blankRun, u" "_s);
        line = std::move(line).trimmed();
        // Empty lines before the first text line are dropped. After text, the first empty line in
        // a run is kept and each later one is skipped, because empty counts the run.
        if (line.isEmpty()) {
            if (lines.isEmpty() || ++empty > 1)
                continue;
        } else {
            empty = 0;
        }
        lines << line;
    }
    // A kept empty line may end the list; trailing ones are removed so the result never ends with
    // CR LF.
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines.join(u"\r\n"_s);
}

// ---- TAmazonItem -------------------------------------------------------------------------

const TAmazonPicture *TAmazonItem::FindPicture(const QString &name) const
{
    // The returned pointer points into Pictures and holds only until the list next changes;
    // nullptr when no picture has that name.
    for (const TAmazonPicture &p : Pictures)
        if (p.name == name)
            return &p;
    return nullptr;
}

TAmazonPicture &TAmazonItem::AddPicture(const QString &name)
{
    // Names stay unique in Pictures: an existing entry is returned for updating, so several images
    // with one name merge into one picture.
    for (TAmazonPicture &p : Pictures)
        if (p.name == name)
            return p;
    Pictures.append(TAmazonPicture{name, {}, {}, {}, {}});
    return Pictures.last();
}

TAmazonCreator &TAmazonItem::AddCreator(const QString &role, bool afterSameRole)
{
    if (!afterSameRole) {
        Creators.append(TAmazonCreator{role, {}});
        return Creators.last();
    }
    // at ends one past the last creator of this role, or at 0 when no creator has it. With roles
    // A, B, A, C, a new A goes to index 3, before C.
    qsizetype at = 0;
    for (qsizetype i = 0; i < Creators.size(); ++i)
        if (Creators.at(i).role == role)
            at = i + 1;
    Creators.insert(at, TAmazonCreator{role, {}});
    return Creators[at];
}

QString TAmazonItem::DimensionsText() const
{
    // Reads the converted dimensions, so it stays empty until parseAttributes has seen a Weight.
    if (MainPackageDimensions.length.isEmpty() || MainPackageDimensions.width.isEmpty())
        return {};
    return MainPackageDimensions.length + u"x"_s + MainPackageDimensions.width;
}

QString TAmazonItem::LengthUnitSymbol() const
{
    const QString w = MainPackageDimensions.lengthUnit.trimmed().toLower();
    // lengthUnitOfWord maps unknown words to Inch, so the Inch case checks the word itself: only
    // "inches", "pollici" and "pulgada" give "in", and anything else gives an empty symbol.
    switch (TAmazonText::lengthUnitOfWord(w)) {
    case TLengthUnit::Millimeter:
        return u"mm"_s;
    case TLengthUnit::Centimeter:
        return u"cm"_s;
    case TLengthUnit::HundredthInch:
        return u"in/100"_s;
    case TLengthUnit::Inch:
        break;
    }
    return w == u"inches" || w == u"pollici" || w == u"pulgada" ? u"in"_s : QString();
}

QString TAmazonItem::WeightUnitSymbol() const
{
    const QString w = MainPackageDimensions.weightUnit.trimmed().toLower();
    // As for lengths: an unknown word reaches the Pound case and gives an empty symbol unless it
    // is one of the three pound words.
    switch (TAmazonText::weightUnitOfWord(w)) {
    case TWeightUnit::Gram:
        return u"g"_s;
    case TWeightUnit::Kilogram:
        return u"kg"_s;
    case TWeightUnit::HundredthPound:
        return u"lb/100"_s;
    case TWeightUnit::Pound:
        break;
    }
    return w == u"pounds" || w == u"libbre" || w == u"libra" ? u"lb"_s : QString();
}

QString TAmazonItem::MainCostText() const
{
    if (MainCost.amount.isEmpty())
        return {};
    // A currency outside the table was kept unconverted, so it is shown by its own code; a table
    // code or a blank one is shown by its symbol.
    if (!MainCost.currency.trimmed().isEmpty() && !TAmazonCurrency::isTableCode(MainCost.currency))
        return MainCost.amount + QLatin1Char(' ') + MainCost.currency.trimmed(); // kept as received
    return MainCost.amount + QLatin1Char(' ') + TAmazonCurrency::SymbolOfCode(MainCost.currency);
}

void TAmazonItem::parseAttributes(const TXmlNode &attributes, const TItemSettings &settings)
{
    for (const TXmlNode &a : attributes.children) {
        if (a.name == u"Creator") {
            // Creators without a Role attribute are skipped; each one kept is appended in document
            // order.
            if (a.hasAttribute(u"Role"))
                AddCreator(a.attribute(u"Role").trimmed(), false).name = a.trimmedText();
        } else if (a.name == u"Title") {
            Title = a.trimmedText();
        } else if (a.name == u"EAN") {
            EAN = a.trimmedText();
        } else if (a.name == u"Binding") {
            Binding = a.trimmedText();
        } else if (a.name == u"ListPrice") {
            Cost.currency = a.childText(u"CurrencyCode");
            // The amount arrives as a count of the currency's minor units, so how many digits to
            // split off depends on the currency: "1234" is "12,34" in euros but "1234" in yen.
            const int minor = TAmazonCurrency::minorDigits(TAmazonCurrency::CurrencyOfCode(Cost.currency));
            Cost.amount = TAmazonText::amountText(a.childText(u"Amount"), minor);
            // Cleared at each ListPrice, so a price that is not converted leaves nothing behind
            // from an earlier one.
            MainCost = {};
            MainCostRates.clear();
            // Converts only with a converter and a readable amount; the ok flag of Convert is not
            // read here.
            if (settings.currency && !Cost.amount.isEmpty()) {
                MainCost = settings.currency->Convert(Cost);
                MainCostRates = settings.currency->conversionRates(Cost, MainCost);
            }
        } else if (a.name == u"PackageDimensions") {
            bool weight = false;
            for (const TXmlNode &d : a.children) {
                if (d.name == u"Height") {
                    PackageDimensions.height = d.trimmedText();
                    // The length unit is taken from Height only, and Length and Width are read as
                    // being in that unit.
                    PackageDimensions.lengthUnit = d.attribute(u"Units").trimmed();
                } else if (d.name == u"Length") {
                    PackageDimensions.length = d.trimmedText();
                } else if (d.name == u"Width") {
                    PackageDimensions.width = d.trimmedText();
                } else if (d.name == u"Weight") {
                    PackageDimensions.weight = d.trimmedText();
                    PackageDimensions.weightUnit = d.attribute(u"Units").trimmed();
                    weight = true;
                }
            }
            // Conversion waits for a Weight child: a package without one leaves
            // MainPackageDimensions unchanged, and DimensionsText stays empty.
            if (weight)
                MainPackageDimensions = TAmazonText::convertDimensions(PackageDimensions, settings.mainLength,
                                                                       settings.mainWeight);
        }
    }
}

void TAmazonItem::ParseItem(const TXmlNode &item, const TItemSettings &settings)
{
    for (const TXmlNode &c : item.children) {
        if (c.name == u"ASIN") {
            ASIN = c.trimmedText();
        } else if (c.name == u"DetailPageURL") {
            URL = c.trimmedText();
        } else if (c.name == u"ItemAttributes") {
            parseAttributes(c, settings);
        } else if (c.name == u"SmallImage") {
            // The top-level images fill the picture named "default", while the image sets below
            // fill one picture per category.
            AddPicture(u"default"_s).small = c.childText(u"URL");
        } else if (c.name == u"MediumImage") {
            AddPicture(u"default"_s).medium = c.childText(u"URL");
        } else if (c.name == u"LargeImage") {
            AddPicture(u"default"_s).large = c.childText(u"URL");
        } else if (c.name == u"ImageSets") {
            for (const TXmlNode &set : c.children) {
                if (!set.hasAttribute(u"Category"))
                    continue;
                TAmazonPicture &p = AddPicture(set.attribute(u"Category").trimmed());
                if (const TXmlNode *n = set.child(u"SwatchImage"))
                    p.swatch = n->childText(u"URL");
                if (const TXmlNode *n = set.child(u"SmallImage"))
                    p.small = n->childText(u"URL");
                if (const TXmlNode *n = set.child(u"MediumImage"))
                    p.medium = n->childText(u"URL");
                if (const TXmlNode *n = set.child(u"LargeImage"))
                    p.large = n->childText(u"URL");
            }
        } else if (c.name == u"EditorialReviews") {
            for (const TXmlNode &r : c.children)
                if (r.name == u"EditorialReview")
                    Reviews.append(TAmazonReview{r.childText(u"Source"),
                                                 TAmazonText::cleanReview(r.childText(u"Content"))});
        }
    }
    // The "default" picture is dropped when the "primary" set holds the same large URL, which
    // keeps one copy; two empty large URLs also count as the same.
    const TAmazonPicture *def = FindPicture(u"default"_s);
    const TAmazonPicture *primary = FindPicture(u"primary"_s);
    if (def && primary && def->large == primary->large) {
        const QString name = u"default"_s;
        Pictures.removeIf([&](const TAmazonPicture &p) { return p.name == name; });
    }
}

// ---- TAmazonBook -------------------------------------------------------------------------

void TAmazonBook::ParseItem(const TXmlNode &item, const TItemSettings &settings)
{
    // The base reading runs first, so Creators already holds the Creator elements when authors are
    // matched against them.
    TAmazonItem::ParseItem(item, settings);
    // Only the first ItemAttributes child is read for the book fields.
    const TXmlNode *attributes = item.child(u"ItemAttributes");
    if (attributes) {
        int authors = 0;
        for (const TXmlNode &a : attributes->children) {
            if (a.name == u"Author") {
                const QString name = a.trimmedText();
                // Holds the first author's name, then "Several" from the second author on.
                Author = ++authors == 1 ? name : u"Several"_s;
                // An author already named by any creator, of any role, is not added again. Others
                // are added as DefaultAuthor after the last one, which keeps their order.
                bool known = false;
                for (const TAmazonCreator &c : std::as_const(Creators))
                    known = known || c.name == name;
                if (!known)
                    AddCreator(u"DefaultAuthor"_s, true).name = name;
            } else if (a.name == u"ISBN") {
                ISBN = a.trimmedText();
            } else if (a.name == u"NumberOfPages") {
                NumberOfPages = a.trimmedText();
            } else if (a.name == u"Publisher") {
                Publisher = a.trimmedText();
            } else if (a.name == u"PublicationDate") {
                // The year is the first four characters of the date text.
                PublishedYear = a.trimmedText().left(4);
            }
        }
    }
    QString title, cycle, volume;
    // ReceivedTitle is written only when the title splits; otherwise Title stays as received, and
    // Cycle and Volume are left as they were.
    if (TAmazonText::splitTitle(Title, title, cycle, volume)) {
        ReceivedTitle = Title;
        Title = title;
        Cycle = cycle;
        Volume = volume;
    }
}
