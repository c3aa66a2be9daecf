#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <QTextStream>

struct TDisplayStyle;

// What every tomary-cli command writes with: one stream for the standard
// output and one for errors (shared, so their buffers never interleave),
// the usage line and the escaping of values in dumps.
namespace TCliText {

QTextStream &out();
QTextStream &err();

// "Usage : tomary-cli <text>" on the error stream; returns exit code 2.
int usage(const char *text);

// Backslash, tab, line feed and carriage return written as \\ \t \n \r; inside
// a list, "|" too, since it separates the entries.
QString escaped(QStringView text, bool inList = false);

// The entries of a string list joined with "|".
template <typename List>
QString listText(const List &list)
{
    QStringList items;
    for (int i = 0; i < list.size(); ++i)
        items << escaped(list.view(i), true);
    return items.join(u'|');
}

// A record's display style: its three colours as signed numbers, then "B",
// "I" and "L" for bold, italic and links, each "-" when off
// ("-16777211/-16777211/-16777208/B--").
QString styleText(const TDisplayStyle &style);

// Whether a file was read whole: its status is Loaded (`loaded`) and no read
// error stopped it. Otherwise says on the error stream what went wrong (the
// reader has told the details), so that the exit status is never the only sign.
bool readWhole(const QString &path, bool loaded, bool damaged, bool truncated, int unannounced, bool readError);

template <typename Report>
bool readWhole(const QString &path, const Report &r)
{
    using Status = decltype(r.status);
    return readWhole(path, r.status == Status::Loaded, r.status == Status::Damaged, r.truncated, r.unannounced,
                     r.readError);
}

// Fine when the file is absent; a failure when present and not read whole.
template <typename Report>
bool readOrAbsent(const QString &path, const Report &r)
{
    using Status = decltype(r.status);
    return r.status == Status::Missing || readWhole(path, r);
}

} // namespace TCliText
