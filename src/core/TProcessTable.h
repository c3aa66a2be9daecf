#pragma once

#include <QString>

// The processes running on this computer, read from /proc.
class TProcessTable
{
public:
    static qint64 currentPid();
    // The process exists (it may belong to another user).
    static bool isAlive(qint64 pid);
    // The file name of a process's executable ("tomary"), or empty when it
    // cannot be told (no such process, or one of another user that hides it).
    static QString executableName(qint64 pid);
    // Some process other than excludePid runs an executable of this file
    // name, ignoring case.
    static bool isRunning(const QString &fileName, qint64 excludePid);
    // The file name part of a path written with "/" or "\" separators.
    static QString fileNameOf(const QString &path);
};
