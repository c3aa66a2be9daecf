/*
 * Splits UTF-8 text into tab-separated rows, skipping blank lines, "#" comments and the first
 * remaining line (the heading).
 */
#include "TTabTable.h"

#include <QString>

QList<TTabRow> readTabRows(const QByteArray &data)
{
    QList<TTabRow> rows;
    int lineNumber = 0;
    bool headingSeen = false;
    for (const QByteArray &raw : data.split('\n')) {
        // Every physical line is counted, skipped ones included, so messages give the line as it
        // appears in the file.
        ++lineNumber;
        const QString row = QString::fromUtf8(raw).remove(u'\r');
        if (row.isEmpty() || row.startsWith(u'#'))
            continue;
        if (!headingSeen) {
            headingSeen = true;
            continue;
        }
        rows.append({lineNumber, row.split(u'\t')});
    }
    return rows;
}
