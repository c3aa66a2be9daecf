/*
 * Builds the rows of the recent-databases dialog from stored paths. Each path is split into folder
 * and file name, and a relative folder is expanded against the program folder. The book file's
 * header and modification time are read only when the file exists. readAll keeps slot order and
 * skips empty slots.
 */
#include "TRecentDatabase.h"

#include "core/TPaths.h"
#include "data/TBookCollection.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

// Folder and file name of a stored path. Windows paths written by older
// installs keep their "\" separators: split on both.
void splitPath(const QString &path, QString &folder, QString &fileName)
{
    const qsizetype cut = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    // With no separator, the file sits in the current folder, which is shown as ".".
    if (cut < 0) {
        folder = QStringLiteral(".");
        fileName = path;
        return;
    }
    folder = path.left(cut);
    fileName = path.mid(cut + 1);
    // A separator at position 0, as in "/a.db", leaves the folder as "/".
    if (folder.isEmpty())
        folder = path.left(1); // the root folder
}

QString baseName(const QString &fileName)
{
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    // dot > 0 keeps a leading-dot name such as ".db" whole, while "a.b.db" gives "a.b".
    return dot > 0 ? fileName.left(dot) : fileName;
}

} // namespace

TRecentDatabase TRecentDatabase::read(const QString &path, const QString &programFolder)
{
    TRecentDatabase row;
    row.path = path;
    QString folder;
    QString fileName;
    splitPath(path, folder, fileName);
    row.displayName = baseName(fileName);
    if (isRelativePath(folder)) {
        row.folderText = withoutTrailingSeparator(makeAbsolutePath(programFolder, folder))
                         + QCoreApplication::translate("TRecentDatabase", " (accès relatif)");
    } else {
        row.folderText = folder;
    }

    const QFileInfo info(makeAbsolutePath(programFolder, path));
    row.exists = info.isFile();
    // For a missing file, description stays empty and count stays -1, so both text methods return
    // empty strings.
    if (row.exists) {
        const TBookFile::Peek peek = TBookCollection::PeekFile(info.filePath());
        row.description = peek.description;
        row.count = peek.count;
        row.modified = info.lastModified();
    }
    return row;
}

QList<TRecentDatabase> TRecentDatabase::readAll(const QList<TDatabase> &recent, const QString &programFolder)
{
    QList<TRecentDatabase> rows;
    for (const TDatabase &entry : recent) {
        if (!entry.isEmptySlot() && !entry.path().isEmpty())
            rows << read(entry.path(), programFolder);
    }
    return rows;
}

QString TRecentDatabase::modifiedText() const
{
    if (!exists || !modified.isValid())
        return QString();
    return modified.toString(QStringLiteral("dd/MM/yy hh:mm"));
}

QString TRecentDatabase::countText() const
{
    if (!exists || count < 0)
        return QString();
    return QCoreApplication::translate("TRecentDatabase", "%1 livres").arg(count);
}
