#pragma once

#include <QByteArray>
#include <QList>
#include <QStringList>

// The rows of a tab-separated table in UTF-8, as the example library and the
// CLI's tables are written: blank lines and lines starting with "#" are
// skipped, the first other line is the heading and is left out, CR is dropped.
struct TTabRow
{
    int line; // counted from 1, for messages
    QStringList fields;
};

QList<TTabRow> readTabRows(const QByteArray &data);
