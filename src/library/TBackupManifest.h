#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// "@Backup.sha256": one line per copied file in the format of sha256sum and
// "sha256sum -c": the digest in 64 lower-case hexadecimal digits, two spaces
// (or a space and "*"), the path relative to the backup folder with "/"
// between its parts. A name holding a backslash or a line break is written as
// sha256sum writes it: the line starts with "\" and those characters are
// escaped ("\\", "\n").
namespace TBackupManifest {

inline constexpr const char *FileName = "@Backup.sha256";

struct Entry
{
    QString path;      // relative, "/" between parts
    QByteArray digest; // 32 bytes
};

QByteArray write(const QList<Entry> &entries);

// The entries of a manifest, or nothing and a line-numbered reason when a
// line is not of the format or names a path outside the folder (absolute,
// "..", empty part).
struct ReadResult
{
    QList<Entry> entries;
    QString error; // empty: read whole
};
ReadResult read(const QByteArray &text);

// True when path stays inside the folder it is relative to.
bool isSafeRelativePath(const QString &path);

} // namespace TBackupManifest
