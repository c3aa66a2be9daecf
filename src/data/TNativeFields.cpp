/*
 * Reads and writes the individual field lines of the native files. The byte overloads first try
 * plainNumber on the raw line and decode it only when that fails, then apply the text rules.
 * Styles take six lines: Color, ColorTo, FontColor, bold, italic and ApplyOnLinks. A multi-line
 * text is a count followed by that many lines. readStyle and writeStyle, and readMultiLine and
 * writeMultiLine, use matching layouts.
 */
#include "TNativeFields.h"

#include "core/TAnsiCodec.h"
#include "core/TNativeFileReader.h"
#include "core/TNativeFileWriter.h"

#include <limits>
#include <vector>

int TNativeFields::readInt(QStringView text, int otherwise)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? value : otherwise;
}

bool TNativeFields::readBool(QStringView text)
{
    const QStringView t = text.trimmed();
    bool ok = false;
    const qlonglong n = t.toLongLong(&ok);
    if (ok)
        return n != 0;
    return t.compare(u"true", Qt::CaseInsensitive) == 0;
}

TColor TNativeFields::readColor(QStringView text)
{
    bool ok = false;
    const qlonglong n = text.trimmed().toLongLong(&ok);
    // Accepts values from qint32's minimum to quint32's maximum, so "-1" and "4294967295" give the
    // same 32-bit colour. Anything outside that range reads 0.
    if (!ok || n < std::numeric_limits<qint32>::min() || n > std::numeric_limits<quint32>::max())
        return 0;
    return TColor(quint32(n));
}

namespace {
// Accepts an optional leading '-' followed by 1 to 18 digits, with no blanks. Eighteen digits
// cannot overflow a qint64. An empty line or a lone "-" fails.
bool plainNumber(QByteArrayView bytes, qint64 &value)
{
    const qsizetype n = bytes.size();
    qsizetype i = n > 0 && bytes[0] == '-' ? 1 : 0;
    if (i == n || n - i > 18)
        return false;
    qint64 v = 0;
    for (; i < n; ++i) {
        const char c = bytes[i];
        if (c < '0' || c > '9')
            return false;
        v = v * 10 + (c - '0');
    }
    value = bytes[0] == '-' ? -v : v;
    return true;
}

QString decoded(QByteArrayView bytes, bool oemRepair)
{
    return oemRepair ? TAnsiCodec::decodeOemRepaired(bytes) : TAnsiCodec::decode(bytes);
}
} // namespace

int TNativeFields::readInt(QByteArrayView bytes, bool oemRepair, int otherwise)
{
    qint64 n = 0;
    // A number outside the int range falls through to the text path, which also fails on it and
    // returns `otherwise`.
    if (plainNumber(bytes, n) && n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max())
        return int(n);
    return readInt(decoded(bytes, oemRepair), otherwise);
}

bool TNativeFields::readBool(QByteArrayView bytes, bool oemRepair)
{
    qint64 n = 0;
    if (plainNumber(bytes, n))
        return n != 0;
    return readBool(decoded(bytes, oemRepair));
}

TColor TNativeFields::readColor(QByteArrayView bytes, bool oemRepair)
{
    qint64 n = 0;
    if (plainNumber(bytes, n))
        return n < std::numeric_limits<qint32>::min() || n > std::numeric_limits<quint32>::max() ? 0
                                                                                               : TColor(quint32(n));
    return readColor(decoded(bytes, oemRepair));
}

TDisplayStyle TNativeFields::readStyle(TNativeFileReader &in, bool oemRepair)
{
    TDisplayStyle style;
    style.Color = readColor(in.readLineBytes(), oemRepair);
    style.ColorTo = readColor(in.readLineBytes(), oemRepair);
    style.FontColor = readColor(in.readLineBytes(), oemRepair);
    style.FontBold = readBool(in.readLineBytes(), oemRepair);
    style.FontItalic = readBool(in.readLineBytes(), oemRepair);
    style.ApplyOnLinks = readBool(in.readLineBytes(), oemRepair);
    return style;
}

void TNativeFields::writeStyle(TNativeFileWriter &out, const TDisplayStyle &style)
{
    // Booleans are written as "-1" or "0", which readBool reads back through plainNumber.
    auto boolean = [&out](bool b) { out.writeRawLine(b ? QByteArrayView("-1") : QByteArrayView("0")); };
    // Colours are written as signed 32-bit values, so 0xFFFFFFFF is written as -1.
    out.writeLine(qint64(qint32(style.Color)));
    out.writeLine(qint64(qint32(style.ColorTo)));
    out.writeLine(qint64(qint32(style.FontColor)));
    boolean(style.FontBold);
    boolean(style.FontItalic);
    boolean(style.ApplyOnLinks);
}

void TNativeFields::readMultiLine(TNativeFileReader &in, QString &out, bool oemRepair)
{
    out.clear();
    // A negative or unreadable count gives an empty text.
    const int count = readInt(in.readLineBytes(), false);
    QString line;
    for (int i = 0; i < count && !in.atEnd(); ++i) {
        in.readLine(line, oemRepair);
        if (i > 0)
            out += QStringLiteral("\r\n");
        out += line;
    }
}

void TNativeFields::writeMultiLine(TNativeFileWriter &out, QStringView text)
{
    std::vector<QStringView> lines;
    if (!text.isEmpty()) {
        qsizetype start = 0;
        // "a\r\nb\nc" gives the lines "a", "b" and "c". "a\n" gives "a" and a final empty line, a
        // count of 2, which reads back as "a\r\n".
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar c = text[i];
            if (c != u'\r' && c != u'\n')
                continue;
            lines.push_back(text.mid(start, i - start));
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            start = i + 1;
        }
        lines.push_back(text.mid(start));
    }
    out.writeLine(qint64(lines.size()));
    for (QStringView l : lines)
        out.writeLine(l);
}
