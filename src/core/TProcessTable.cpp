/*
 * Answers questions about processes through /proc: isAlive probes a pid with signal 0,
 * executableName reads the exe link or else the first word of the command line, and isRunning
 * compares that name for every numeric /proc entry.
 */
#include "TProcessTable.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <csignal>
#include <limits>
#include <unistd.h>

qint64 TProcessTable::currentPid()
{
    return qint64(::getpid());
}

bool TProcessTable::isAlive(qint64 pid)
{
    // Zero or negative pids would address process groups with kill, and values beyond pid_t would
    // wrap in the cast, so both count as not alive.
    if (pid <= 0 || pid > std::numeric_limits<pid_t>::max())
        return false;
    if (::kill(pid_t(pid), 0) == 0)
        return true;
    // EPERM means the process exists but may not be signalled by this user, so it counts as alive.
    return errno == EPERM;
}

QString TProcessTable::fileNameOf(const QString &path)
{
    const qsizetype cut = qMax(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
    return path.mid(cut + 1);
}

QString TProcessTable::executableName(qint64 pid)
{
    if (pid <= 0)
        return {};
    const QString base = QStringLiteral("/proc/") + QString::number(pid);
    const QString exe = QFileInfo(base + QStringLiteral("/exe")).symLinkTarget();
    if (!exe.isEmpty()) {
        QString name = fileNameOf(exe);
        // A replaced executable reads "name (deleted)".
        if (name.endsWith(QLatin1String(" (deleted)")))
            name.chop(10);
        return name;
    }
    // Processes of other users hide their executable; their command line
    // is readable.
    QFile cmdline(base + QStringLiteral("/cmdline"));
    if (cmdline.open(QIODevice::ReadOnly)) {
        const QByteArray data = cmdline.read(4096);
        // Arguments are separated by NUL bytes; the part before the first is the program as
        // started, possibly a full path.
        const qsizetype end = data.indexOf('\0');
        const QString first = QString::fromLocal8Bit(end >= 0 ? data.left(end) : data);
        if (!first.isEmpty())
            return fileNameOf(first);
    }
    return {};
}

bool TProcessTable::isRunning(const QString &fileName, qint64 excludePid)
{
    if (fileName.isEmpty())
        return false;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        bool ok = false;
        const qint64 pid = entry.toLongLong(&ok);
        if (!ok || pid == excludePid)
            continue;
        if (executableName(pid).compare(fileName, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}
