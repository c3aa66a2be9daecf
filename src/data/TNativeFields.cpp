#include "TNativeFields.h"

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
    if (!ok || n < std::numeric_limits<qint32>::min() || n > std::numeric_limits<quint32>::max())
        return 0;
    return TColor(quint32(n));
}

TDisplayStyle TNativeFields::readStyle(TNativeFileReader &in, bool oemRepair)
{
    TDisplayStyle style;
    style.Color = readColor(in.readLine(oemRepair));
    style.ColorTo = readColor(in.readLine(oemRepair));
    style.FontColor = readColor(in.readLine(oemRepair));
    style.FontBold = readBool(in.readLine(oemRepair));
    style.FontItalic = readBool(in.readLine(oemRepair));
    style.ApplyOnLinks = readBool(in.readLine(oemRepair));
    return style;
}

void TNativeFields::writeStyle(TNativeFileWriter &out, const TDisplayStyle &style)
{
    auto boolean = [&out](bool b) { out.writeRawLine(b ? QByteArrayView("-1") : QByteArrayView("0")); };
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
    const int count = readInt(in.readLine());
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
