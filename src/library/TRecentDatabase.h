#pragma once

#include "core/TDatabase.h"

#include <QDateTime>
#include <QList>
#include <QString>

// One row of the recent-databases dialog: what the recent entry names and
// what its book file's header says, read once when the dialog opens.
class TRecentDatabase
{
public:
    // Reads the entry: the file's existence, header and modification time.
    // programFolder: what a relative path is relative to.
    static TRecentDatabase read(const QString &path, const QString &programFolder);
    // One row per non-empty slot, in slot order.
    static QList<TRecentDatabase> readAll(const QList<TDatabase> &recent, const QString &programFolder);

    // The path as stored in the recent slot.
    QString path;
    // The file name without its extension.
    QString displayName;
    // The folder without trailing separator; a relative one is expanded
    // against the program folder and followed by " (accès relatif)".
    QString folderText;
    bool exists = false;
    // From the header, when the file exists (count -1: not a book file).
    QString description;
    int count = -1;
    QDateTime modified;

    // "dd/mm/yy hh:nn"; empty for a missing file.
    QString modifiedText() const;
    // "%d livres"; empty for a missing file or a file that is not a book file.
    QString countText() const;
};
