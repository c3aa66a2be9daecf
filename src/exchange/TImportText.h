#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <deque>
#include <vector>

// Reading a text file to import: its bytes as lines, cut into values either
// at separator characters or at fixed column widths.

// How the bytes of an import file are read as characters.
enum class TImportEncoding {
    Auto,        // a byte-order mark, else UTF-8 when valid, else Windows-1252
    Ansi,        // Windows-1252
    Utf8,
    Utf16LE,
    Utf16BE,
};

// The profile word of an encoding ("AUTO", "WINDOWS-1252", "UTF-8", ...) and back
// (an unknown word reads as Auto).
QString importEncodingName(TImportEncoding encoding);
TImportEncoding importEncodingFromName(QStringView name);

// An import file read whole.
struct TImportFile
{
    // Empty when the file was read; otherwise the French message to show.
    QString error;
    // The encoding found (never Auto once read).
    TImportEncoding encoding = TImportEncoding::Ansi;
    // The lines, without their ends ("\r\n", "\n" or "\r"); a last line
    // without an end counts.
    QStringList lines;
    bool ok() const { return error.isEmpty(); }
};

// Reads the file: missing, a folder, unreadable, empty or binary (a NUL byte
// outside UTF-16) gives an error and no lines.
TImportFile readImportFile(const QString &path, TImportEncoding encoding = TImportEncoding::Auto);
// The same from bytes already read (the file name only names it in messages).
TImportFile decodeImportBytes(const QByteArray &bytes, TImportEncoding encoding, const QString &fileName = {});
// The encoding Auto finds for these bytes.
TImportEncoding detectImportEncoding(const QByteArray &bytes);

// The delimited split of one line: separators are the separator characters,
// indicator the text indicator (a null QChar for none). A quoted value ends
// before an indicator followed by a separator or closing the line; a doubled
// indicator stays in the value as it is; after a quoted value the separator
// that follows yields an empty value (dropped with ignoreConsecutive).
QStringList SplitDelimited(QStringView line, QChar indicator, QStringView separators, bool ignoreConsecutive);

// Values cut as views where they can be: each views its line, or a text kept
// here when it had to be made (a quoted value with doubled indicators). The
// views live as long as the line and this.
struct TImportCells
{
    std::vector<QStringView> values;
    // Texts made for the values above (a deque: adding one moves no other).
    std::deque<QString> texts;
    QStringView keep(QString text)
    {
        texts.push_back(std::move(text));
        return texts.back();
    }
    void clear()
    {
        values.clear();
        texts.clear();
    }
    QStringList toStringList() const;
};
// The same splits into views (out is cleared first).
void SplitDelimited(QStringView line, QChar indicator, QStringView separators, bool ignoreConsecutive,
                    TImportCells &out);
void SplitQuoted(QStringView record, QChar indicator, QStringView separators, bool ignoreConsecutive,
                 TImportCells &out);
void cutFixed(QStringView line, const QList<int> &widths, TImportCells &out);

// The split of RFC 4180: a doubled indicator inside a quoted value is one
// indicator, the separator after a closing indicator only ends the value.
// Lines are records; a record whose quoted value runs over line ends is
// joined first (joinQuotedLines).
QStringList SplitQuoted(QStringView record, QChar indicator, QStringView separators, bool ignoreConsecutive);
// The lines joined into records where a quoted value (RFC 4180) holds line
// ends, which become "\r\n" in the value. lineOfRecord, when given, receives
// the 1-based number of each record's first line.
QStringList joinQuotedLines(const QStringList &lines, QChar indicator, QStringView separators,
                            QList<int> *lineOfRecord = nullptr);

// The widths of the fixed columns found in lines from firstLine (1-based) on:
// a column starts at a position where every such line has a space before and
// a non-space at the position itself (and is longer); the last column runs to
// the longest line of the whole file.
QList<int> DetectFixedColumns(const QStringList &lines, int firstLine);
// The values of a line cut at these widths, each trimmed; a column past the
// line's end reads empty.
QStringList cutFixed(QStringView line, const QList<int> &widths);
