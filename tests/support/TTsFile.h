#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// One message of a .ts file: its source and its translations (one per
// plural form), with the control characters written as <byte> put back.
struct TsMessage
{
    QString context;
    QString source;
    QStringList translations;
    bool unfinished = false;
};

QList<TsMessage> readTs(const QString &path);
