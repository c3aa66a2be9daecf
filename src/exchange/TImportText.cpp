/*
 * Reads an import file into lines and cuts each line into values. readImportFile checks the path
 * and hands the bytes to decodeImportBytes, which picks the encoding (a byte-order mark or a UTF-8
 * test when Auto), decodes, rejects text holding a NUL and splits it at line ends. The lines then
 * go through joinQuotedLines and SplitQuoted (RFC 4180), through SplitDelimited, or through
 * cutFixed with widths from DetectFixedColumns. The splitters fill a TImportCells whose values
 * view the line or texts the cells keep, so a caller copies them (toStringList) before either goes
 * away.
 */
#include "TImportText.h"

#include "core/TAnsiCodec.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <algorithm>

namespace {

bool isSeparator(QChar c, QStringView separators)
{
    // One to five characters: compared one by one, without a search.
    for (const QChar s : separators)
        if (c == s)
            return true;
    return false;
}

// Cuts at "\n", "\r" or "\r\n", the pair counting as one end, so "a\r\nb\n" gives "a" and "b": an
// end closing the text adds no empty line, while a blank line inside is kept as an empty entry.
// Lines are appended to whatever the list already holds.
void splitLines(QStringView text, QStringList &lines)
{
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c != u'\n' && c != u'\r')
            continue;
        lines.append(text.mid(start, i - start).toString());
        // Skips the "\n" of a "\r\n" pair so that it does not end a second, empty line.
        if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    // A last line with no end is kept; empty text gives no line at all.
    if (start < n)
        lines.append(text.mid(start).toString());
}

} // namespace

QString importEncodingName(TImportEncoding encoding)
{
    switch (encoding) {
    case TImportEncoding::Auto: return QStringLiteral("AUTO");
    case TImportEncoding::Ansi: return QStringLiteral("WINDOWS-1252");
    case TImportEncoding::Utf8: return QStringLiteral("UTF-8");
    case TImportEncoding::Utf16LE: return QStringLiteral("UTF-16LE");
    case TImportEncoding::Utf16BE: return QStringLiteral("UTF-16BE");
    }
    // Reached only for a value outside the listed enumerators, which then reads as Auto.
    return QStringLiteral("AUTO");
}

TImportEncoding importEncodingFromName(QStringView name)
{
    // Auto is left out of the search, so "AUTO" and any unknown word both fall through to Auto;
    // the compare ignores case, so "utf-8" gives Utf8.
    for (TImportEncoding e : {TImportEncoding::Ansi, TImportEncoding::Utf8, TImportEncoding::Utf16LE,
                              TImportEncoding::Utf16BE}) {
        if (name.compare(importEncodingName(e), Qt::CaseInsensitive) == 0)
            return e;
    }
    return TImportEncoding::Auto;
}

TImportEncoding detectImportEncoding(const QByteArray &bytes)
{
    // A byte-order mark decides first; without one, bytes that are valid UTF-8, plain ASCII
    // included, read as UTF-8 and anything else as Windows-1252.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return TImportEncoding::Utf8;
    if (bytes.startsWith("\xFF\xFE"))
        return TImportEncoding::Utf16LE;
    if (bytes.startsWith("\xFE\xFF"))
        return TImportEncoding::Utf16BE;
    // A zero byte is valid UTF-8, so binary bytes may pass this test; decodeImportBytes then
    // catches them by the NUL check.
    return bytes.isValidUtf8() ? TImportEncoding::Utf8 : TImportEncoding::Ansi;
}

TImportFile decodeImportBytes(const QByteArray &bytes, TImportEncoding encoding, const QString &fileName)
{
    TImportFile file;
    // Checked before detection, so an empty file leaves the result's encoding at its default,
    // Ansi.
    if (bytes.isEmpty()) {
        file.error = QCoreApplication::translate("TImportText", "Le fichier %1 est vide.").arg(fileName);
        return file;
    }
    file.encoding = encoding == TImportEncoding::Auto ? detectImportEncoding(bytes) : encoding;
    QString text;
    switch (file.encoding) {
    case TImportEncoding::Utf16LE:
    case TImportEncoding::Utf16BE: {
        QStringDecoder d(file.encoding == TImportEncoding::Utf16LE ? QStringDecoder::Utf16LE
                                                                   : QStringDecoder::Utf16BE);
        text = d.decode(bytes);
        break;
    }
    case TImportEncoding::Utf8: {
        QStringDecoder d(QStringDecoder::Utf8);
        text = d.decode(bytes);
        break;
    }
    default:
        text = TAnsiCodec::decode(bytes);
        break;
    }
    // Drops a leading U+FEFF if the decoding left one, so it does not begin the first value.
    if (!text.isEmpty() && text.front() == QChar(0xFEFF))
        text.remove(0, 1);
    // A U+0000 in the decoded text marks a binary file; in UTF-16 the zero bytes of ASCII
    // characters belong to their code units, so they never decode to U+0000.
    if (text.contains(QChar(0))) {
        file.error = QCoreApplication::translate("TImportText", "Le fichier %1 n'est pas un fichier texte.").arg(fileName);
        return file;
    }
    splitLines(text, file.lines);
    // Only empty text gives no lines, for instance a file holding just a byte-order mark; a file
    // of a single line end gives one empty line.
    if (file.lines.isEmpty())
        file.error = QCoreApplication::translate("TImportText", "Le fichier %1 est vide.").arg(fileName);
    return file;
}

TImportFile readImportFile(const QString &path, TImportEncoding encoding)
{
    TImportFile file;
    const QFileInfo info(path);
    // Tested before existence because a folder also exists, and the message must name it as a
    // folder.
    if (info.isDir()) {
        file.error = QCoreApplication::translate("TImportText", "%1 est un dossier et non un fichier.").arg(path);
        return file;
    }
    if (!info.exists()) {
        file.error = QCoreApplication::translate("TImportText", "Le fichier %1 est introuvable.").arg(path);
        return file;
    }
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        file.error = QCoreApplication::translate("TImportText", "Le fichier %1 ne peut pas être lu.").arg(path);
        return file;
    }
    const QByteArray bytes = f.readAll();
    // A device error left after readAll makes the file unreadable here, even if some bytes came
    // back.
    if (f.error() != QFileDevice::NoError) {
        file.error = QCoreApplication::translate("TImportText", "Le fichier %1 ne peut pas être lu.").arg(path);
        return file;
    }
    return decodeImportBytes(bytes, encoding, path);
}

// Copies each view into its own string, so the list stays valid after the line and the cells are
// gone.
QStringList TImportCells::toStringList() const
{
    QStringList list;
    list.reserve(qsizetype(values.size()));
    for (const QStringView v : values)
        list.append(v.toString());
    return list;
}

// A value starting with the indicator runs to an indicator followed by a separator or the line's
// end, or to the end when none closes it. Traced with ';': "\"x\";y" gives x, an empty value, y,
// since after the closing indicator the next round starts on the separator. A trailing separator
// adds no empty value, an empty line gives none, and ignoreConsecutive drops every empty value,
// quoted ones too.
void SplitDelimited(QStringView line, QChar indicator, QStringView separators, bool ignoreConsecutive,
                    TImportCells &out)
{
    out.clear();
    const qsizetype n = line.size();
    qsizetype pos = 0; // 0-based here
    while (pos < n) {
        bool quoted = false;
        if (!indicator.isNull() && line[pos] == indicator) {
            quoted = true;
            ++pos;
        }
        qsizetype end = pos;
        if (quoted) {
            while (end < n) {
                if (line[end] == indicator && (end + 1 == n || isSeparator(line[end + 1], separators)))
                    break;
                ++end;
            }
        } else {
            while (end < n && !isSeparator(line[end], separators))
                ++end;
        }
        const QStringView value = line.mid(pos, end - pos);
        if (!(ignoreConsecutive && value.isEmpty()))
            out.values.push_back(value);
        // For an unquoted value end is the separator, which this skips; for a quoted one end is
        // the closing indicator, so the separator is read next as an empty value.
        pos = end + 1;
    }
}

// SplitDelimited keeps no texts, so every view points into line until copied here.
QStringList SplitDelimited(QStringView line, QChar indicator, QStringView separators, bool ignoreConsecutive)
{
    TImportCells cells;
    SplitDelimited(line, indicator, separators, ignoreConsecutive, cells);
    return cells.toStringList();
}

// Each value stays a view into record while it can: a copy in made starts only at the first
// doubled indicator or at text after the closing indicator, and out then keeps it. Traced with
// ',': "\"a\"\"b\",c" gives a"b and c. Unlike SplitDelimited, "a," gives a and one empty value,
// and an empty quoted value survives ignoreConsecutive.
void SplitQuoted(QStringView record, QChar indicator, QStringView separators, bool ignoreConsecutive,
                 TImportCells &out)
{
    out.clear();
    const qsizetype n = record.size();
    if (n == 0)
        return;
    qsizetype pos = 0;
    while (true) {
        // The value is one stretch of the record unless a doubled indicator
        // or a text after the closing indicator makes it another text.
        qsizetype from = pos;
        qsizetype contentEnd = pos;
        QString made;
        bool making = false;
        bool quoted = false;
        if (!indicator.isNull() && pos < n && record[pos] == indicator) {
            quoted = true;
            ++pos;
            from = pos;
            contentEnd = n; // no closing indicator: the value runs to the end
            while (pos < n) {
                if (record[pos] == indicator) {
                    // A doubled indicator counts as one indicator in the value: the stretch read
                    // so far is copied once, then each later character is appended to the copy.
                    if (pos + 1 < n && record[pos + 1] == indicator) {
                        if (!making) {
                            made = record.mid(from, pos - from).toString();
                            making = true;
                        }
                        made += indicator;
                        pos += 2;
                        continue;
                    }
                    contentEnd = pos;
                    ++pos;
                    break;
                }
                if (making)
                    made += record[pos];
                ++pos;
            }
        }
        // An unquoted value, or what follows a closing indicator, runs to the separator.
        const qsizetype start = pos;
        while (pos < n && !isSeparator(record[pos], separators))
            ++pos;
        QStringView value;
        if (!quoted) {
            value = record.mid(start, pos - start);
        } else if (!making && pos == start) {
            value = record.mid(from, contentEnd - from);
        } else {
            if (!making)
                made = record.mid(from, contentEnd - from).toString();
            made += record.mid(start, pos - start);
            value = out.keep(std::move(made));
        }
        // Only unquoted empty values are dropped by ignoreConsecutive.
        if (!(ignoreConsecutive && !quoted && value.isEmpty()))
            out.values.push_back(value);
        if (pos >= n)
            break;
        ++pos; // the separator
        if (pos == n) {
            // A separator closing the record is followed by one empty value.
            if (!ignoreConsecutive)
                out.values.push_back(QStringView());
            break;
        }
    }
}

// The list is built while cells is alive, since made values point into its texts.
QStringList SplitQuoted(QStringView record, QChar indicator, QStringView separators, bool ignoreConsecutive)
{
    TImportCells cells;
    SplitQuoted(record, indicator, separators, ignoreConsecutive, cells);
    return cells.toStringList();
}

// Follows the quote state character by character across lines; while a quoted value is open at a
// line's end, the next line joins the same record. With ';', the lines "1;\"a" and "b\";2" give
// one record "1;\"a\r\nb\";2" whose first line is 1. An unclosed quote takes every remaining line
// into its record. Numbers count from 1 within the given list.
QStringList joinQuotedLines(const QStringList &lines, QChar indicator, QStringView separators,
                            QList<int> *lineOfRecord)
{
    QStringList records;
    if (lineOfRecord)
        lineOfRecord->clear();
    // Without an indicator no value can span lines, so each line is a record.
    if (indicator.isNull()) {
        records = lines;
        if (lineOfRecord)
            for (int i = 0; i < lines.size(); ++i)
                lineOfRecord->append(i + 1);
        return records;
    }
    bool inQuotes = false;
    for (int i = 0; i < lines.size(); ++i) {
        const QString &line = lines[i];
        if (inQuotes) {
            // records is not empty here: inQuotes turns true only while scanning a line already
            // appended.
            records.last() += QStringLiteral("\r\n") + line;
        } else {
            records.append(line);
            if (lineOfRecord)
                lineOfRecord->append(i + 1);
        }
        // Follow the quotes of this line: a value opens quotes only at its start.
        bool atValueStart = true;
        for (qsizetype p = 0; p < line.size(); ++p) {
            const QChar c = line[p];
            if (inQuotes) {
                if (c == indicator) {
                    // A doubled indicator inside quotes is skipped as a pair and leaves the quotes
                    // open.
                    if (p + 1 < line.size() && line[p + 1] == indicator)
                        ++p;
                    else
                        inQuotes = false;
                }
                atValueStart = false;
            } else if (c == indicator && atValueStart) {
                inQuotes = true;
                atValueStart = false;
            } else {
                // An indicator opens quotes only at the line's start or right after a separator;
                // inside an unquoted value it is plain text.
                atValueStart = isSeparator(c, separators);
            }
        }
    }
    return records;
}

// Position i is 1-based: line[i - 2] is the character before it and line[i - 1] the one at it.
// Traced: "ab cd" and "xy zw" (longest 5) share a column start at 4 only, giving widths 3 and 5 -
// 4 + 1 = 2. No characters at all give no widths; a firstLine past the last line gives one width,
// the longest line.
QList<int> DetectFixedColumns(const QStringList &lines, int firstLine)
{
    qsizetype longest = 0;
    for (const QString &line : lines)
        longest = std::max(longest, line.size());
    QList<int> widths;
    if (longest == 0)
        return widths;
    const int from = std::max(0, firstLine - 1);
    int start = 1;
    if (from < lines.size()) {
        for (qsizetype i = 2; i <= longest - 1; ++i) {
            bool starts = true;
            for (int l = from; l < lines.size() && starts; ++l) {
                const QString &line = lines[l];
                starts = line.size() > i && line[i - 2] == u' ' && line[i - 1] != u' ';
            }
            if (starts) {
                // Each start closes the column before it, whose width runs from the previous
                // start.
                widths.append(int(i) - start);
                start = int(i);
            }
        }
    }
    // The last column takes the rest of the longest line, counted over every line, those before
    // firstLine too.
    widths.append(int(longest) - start + 1);
    return widths;
}

// Columns are read in order from position 0; mid stops at the line's end, so a short line gives a
// shorter value and columns wholly past it read empty. Characters past the sum of the widths are
// not read.
void cutFixed(QStringView line, const QList<int> &widths, TImportCells &out)
{
    out.clear();
    out.values.reserve(size_t(widths.size()));
    qsizetype pos = 0;
    for (int w : widths) {
        out.values.push_back(pos < line.size() ? line.mid(pos, w).trimmed() : QStringView());
        pos += w;
    }
}

QStringList cutFixed(QStringView line, const QList<int> &widths)
{
    TImportCells cells;
    cutFixed(line, widths, cells);
    return cells.toStringList();
}
