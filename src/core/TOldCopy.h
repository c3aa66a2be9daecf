#pragma once

#include <QString>

class TConfiguration;

// The ".old" copy every native-file writer makes before replacing a file:
// only with BackupDatabases on and when the file exists, and only when the
// file is at least as large as the existing copy, so a file that shrank (a
// damaged save, a mistaken deletion) never replaces a larger copy. Failures
// are ignored. True when a copy was made.
bool makeOldCopy(const TConfiguration &config, const QString &path);
// The path of the copy: the file path with ".old" appended.
QString oldCopyPath(const QString &path);
// Removes a copy just made by makeOldCopy() when the save it preceded failed
// on a full disk: the file itself is still whole, and the copy would only
// take the little room left.
void dropOldCopy(const QString &path);
