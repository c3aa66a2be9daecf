/*
 * Keeps a ".old" copy of a native file beside it before the file is replaced, never letting a
 * smaller file overwrite a larger copy.
 */
#include "TOldCopy.h"

#include "core/TConfiguration.h"

#include <QFile>
#include <QFileInfo>

QString oldCopyPath(const QString &path)
{
    return path + QStringLiteral(".old");
}

bool makeOldCopy(const TConfiguration &config, const QString &path)
{
    if (!config.BackupDatabases)
        return false;
    const QFileInfo current(path);
    if (!current.isFile())
        return false;
    const QString copy = oldCopyPath(path);
    const QFileInfo previous(copy);
    // With no copy yet the size is -1, so any file is copied.
    const qint64 previousSize = previous.exists() ? previous.size() : -1;
    if (current.size() < previousSize)
        return false;
    // QFile::copy() does not overwrite, hence the removal first.
    if (previous.exists() && !QFile::remove(copy))
        return false;
    return QFile::copy(path, copy);
}

void dropOldCopy(const QString &path)
{
    QFile::remove(oldCopyPath(path));
}
