/*
 * Reads an RSS-style feed with QXmlStreamReader, tracking element depth so that only items at the
 * third level count, and turns version texts into numbers that compare. Titles and program names
 * are folded the same way before comparing: lower case, without apostrophes.
 */
#include "TUpdateFeed.h"

#include <QXmlStreamReader>

#include <cmath>

namespace {

// At most this many characters are taken after " v" in a title.
constexpr int kMaxVersion = 20;

QString folded(const QString &text)
{
    QString s = text.toLower();
    s.remove(u'\'');
    // U+2019 is the typographic apostrophe, removed like the plain one.
    s.remove(QChar(0x2019));
    return s;
}

bool namesTheProgram(const QString &title, const QString &base)
{
    const QString t = folded(title.trimmed());
    if (base.isEmpty() || !t.startsWith(base))
        return false;
    // A whole word: "tomaryx" is another program.
    return t.size() == base.size() || !t.at(base.size()).isLetterOrNumber();
}

QByteArray digestOf(const QString &text)
{
    const QString hex = text.trimmed();
    // Only 64 hexadecimal digits make the 32 bytes of a SHA-256; anything else gives no digest.
    if (hex.size() != 64)
        return {};
    for (QChar c : hex) {
        if (!(c.isDigit() || (c.toLower() >= u'a' && c.toLower() <= u'f')))
            return {};
    }
    return QByteArray::fromHex(hex.toLatin1());
}

} // namespace

QString TUpdateFeed::baseName(const QString &software)
{
    return folded(software);
}

TUpdateFeed::Latest TUpdateFeed::read(const QByteArray &xml, const QString &software)
{
    const QString base = baseName(software);
    QXmlStreamReader reader(xml);
    int depth = 0;
    bool inItem = false;
    QString title;
    QByteArray digest;
    bool titleSeen = false;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement) {
            ++depth;
            // Depth 1 is the root, 2 a channel, 3 an item and 4 its children, so an element named
            // item at any other level is ignored.
            if (depth == 3 && reader.name() == u"item") {
                inItem = true;
                title.clear();
                digest.clear();
                titleSeen = false;
            } else if (inItem && depth == 4 && reader.name() == u"title" && !titleSeen) {
                title = reader.readElementText(QXmlStreamReader::IncludeChildElements);
                titleSeen = true;
                --depth; // readElementText consumed the end element
            } else if (inItem && depth == 4 && reader.name() == u"sha256") {
                digest = digestOf(reader.readElementText(QXmlStreamReader::IncludeChildElements));
                --depth;
            }
        } else if (token == QXmlStreamReader::EndElement) {
            if (depth == 3 && inItem) {
                inItem = false;
                if (titleSeen && namesTheProgram(title, base)) {
                    // The first title of the program decides, version or not.
                    Latest latest;
                    latest.found = true;
                    // The search runs on the unfolded title and is case-sensitive: "Tomary V4.3"
                    // yields found with an empty version, which judge() then reports as
                    // unreadable.
                    const qsizetype at = title.indexOf(u" v");
                    if (at >= 0)
                        latest.version = title.mid(at + 2, kMaxVersion).trimmed();
                    latest.sha256 = digest;
                    return latest;
                }
            }
            // This runs for every end element, including the item's, so depth stays matched with
            // the start elements.
            --depth;
        }
    }
    // Malformed XML makes atEnd() true, and with no match yet the result has found set to false.
    return {};
}

double TUpdateFeed::versionNumber(const QString &version)
{
    const QString lower = version.trimmed().toLower();
    if (lower.isEmpty())
        return -1;
    QString text;
    for (QChar c : lower) {
        if (c >= u'a' && c <= u'z')
            text += QString::asprintf("%02d", c.unicode() - u'a' + 1);
        else
            text += c;
    }
    bool ok = false;
    const double value = text.toDouble(&ok);
    // Only plain decimals: no sign, exponent or spaces.
    for (QChar c : text) {
        if (!(c.isDigit() || c == u'.'))
            return -1;
    }
    return ok && std::isfinite(value) ? value : -1;
}
