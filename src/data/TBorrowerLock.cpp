/*
 * Manages the lock file beside a borrower file. take loops: an exclusive create either wins, fails
 * outright, or finds a file already there; the holder is then read and judged. An incomplete lock,
 * one from another computer, or one whose program still runs belongs to someone else; one with
 * this process's pid and path is adopted; any other is removed through removeIfUnchanged, under a
 * second exclusive ".del" guard file, and the create is tried again. release and takeOver use the
 * same guarded removal, so a lock is deleted only while its bytes still match what was read.
 */
#include "TBorrowerLock.h"

#include "core/TClock.h"
#include "core/TDates.h"
#include "core/TProcessTable.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QSysInfo>
#include <QThread>

#include "core/TAnsiCodec.h"

namespace {
// A guard older than this was left by a process that died in the few
// microseconds it holds one.
constexpr qint64 StaleGuardSeconds = 30;
// Rounds of create / inspect / clean before giving up.
constexpr int MaxAttempts = 8;

QString decodeText(const QByteArray &bytes)
{
    // The bytes are decoded as UTF-8, which is what content writes; if they are not valid UTF-8
    // they are decoded with TAnsiCodec instead.
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8(bytes);
    if (!utf8.hasError())
        return text;
    return TAnsiCodec::decode(bytes);
}
} // namespace

TBorrowerLock::Identity TBorrowerLock::currentIdentity()
{
    Identity id;
    // Without a QCoreApplication instance the program path is left empty.
    id.programPath = QCoreApplication::instance() ? QCoreApplication::applicationFilePath() : QString();
    id.computerName = QSysInfo::machineHostName();
    id.pid = TProcessTable::currentPid();
    return id;
}

TBorrowerLock::TBorrowerLock(const QString &dataFilePath, Identity identity)
    : m_identity(std::move(identity))
{
    setDataFile(dataFilePath);
}

TBorrowerLock::~TBorrowerLock() = default;

void TBorrowerLock::setDataFile(const QString &dataFilePath)
{
    // An empty data path gives an empty lock path, which take and readHolder treat as having no
    // lock. Setting the same path again keeps a held lock; any other path releases it first.
    const QString path = dataFilePath.isEmpty() ? QString() : dataFilePath + QStringLiteral(".lck");
    if (path == m_lockPath)
        return;
    release();
    m_lockPath = path;
}

QString TBorrowerLock::programName(const QString &programPath)
{
    QString name = TProcessTable::fileNameOf(programPath);
    const qsizetype dot = name.lastIndexOf(u'.');
    // dot > 0 leaves a name that starts with its only dot whole. "Tomary.exe" becomes "tomary",
    // and lowering makes the match ignore case.
    if (dot > 0)
        name.truncate(dot);
    name = name.toLower();
    if (name == u"tomary")
        return QStringLiteral("Tomary");
    if (name == u"vinylo")
        return QStringLiteral("Vinylo");
    if (name == u"reelmark")
        return QStringLiteral("Reelmark");
    return QStringLiteral("UNKNOWN");
}

QByteArray TBorrowerLock::content() const
{
    const qint64 day = dayNumber(appClock().today());
    return m_identity.programPath.toUtf8() + "\r\n" + m_identity.computerName.toUtf8() + "\r\n" +
           QByteArray::number(day) + "\r\n" + QByteArray::number(m_identity.pid) + "\r\n";
}

TBorrowerLock::Create TBorrowerLock::createExclusive()
{
    QFile file(m_lockPath);
    // NewOnly makes the open fail when the file already exists, which is what makes the create
    // exclusive. A failure with no file present (no folder, no rights) is Failed rather than
    // Exists.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return QFileInfo::exists(m_lockPath) ? Create::Exists : Create::Failed;
    const QByteArray data = content();
    const bool written = file.write(data) == data.size() && file.flush();
    file.close();
    // A partly written lock is deleted so that it is not read as another program's lock.
    if (!written) {
        QFile::remove(m_lockPath);
        return Create::Failed;
    }
    return Create::Taken;
}

bool TBorrowerLock::readHolder(Holder &holder) const
{
    holder = Holder();
    if (m_lockPath.isEmpty())
        return false;
    QFile file(m_lockPath);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // At most 64 KiB are read; the raw bytes are kept so that a later removal can compare them
    // byte for byte.
    holder.raw = file.read(64 * 1024);
    if (file.error() != QFileDevice::NoError)
        return false;
    QStringList lines = decodeText(holder.raw).split(u'\n');
    for (QString &line : lines) {
        if (line.endsWith(u'\r'))
            line.chop(1);
    }
    // A file still being written may lack its last lines. (A partly read
    // file is never removed: removal compares the whole content again.)
    holder.complete = lines.size() >= 3;
    holder.programPath = lines.value(0);
    holder.computerName = lines.value(1);
    holder.day = lines.value(2).trimmed().toLongLong();
    // content ends every line with CR LF, so four lines split into five parts, the last one empty.
    // A three-line lock gives four parts, and pid stays 0.
    holder.pid = lines.size() >= 5 ? lines.value(3).trimmed().toLongLong() : 0;
    return true;
}

bool TBorrowerLock::holderIsRunning(const Holder &holder) const
{
    const QString name = TProcessTable::fileNameOf(holder.programPath);
    // With a pid, the holder runs only if that process is alive and is not this one, and its
    // executable matches the holder's file name or cannot be named. Without a pid only the program
    // name is checked, this process excluded.
    if (holder.pid > 0) {
        if (holder.pid == m_identity.pid || !TProcessTable::isAlive(holder.pid))
            return false;
        // The id may have been reused by an unrelated program.
        const QString running = TProcessTable::executableName(holder.pid);
        return running.isEmpty() || running.compare(name, Qt::CaseInsensitive) == 0;
    }
    if (holder.programPath == m_identity.programPath)
        return false;
    return TProcessTable::isRunning(name, m_identity.pid);
}

bool TBorrowerLock::removeIfUnchanged(const QByteArray &expected)
{
    const QString guardPath = m_lockPath + QStringLiteral(".del");
    QFile guard(guardPath);
    if (!guard.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        const QFileInfo info(guardPath);
        if (!info.exists())
            return false;
        // A guard younger than 30 seconds is taken as another program's removal in progress. An
        // older one is deleted, but this call still returns false, so the caller tries again.
        if (info.lastModified().secsTo(QDateTime::currentDateTime()) < StaleGuardSeconds)
            return false;
        QFile::remove(guardPath);
        return false;
    }
    guard.close();
    bool removed = false;
    QFile file(m_lockPath);
    // A lock that is already gone counts as removed.
    if (!file.exists()) {
        removed = true;
    } else if (file.open(QIODevice::ReadOnly)) {
        const QByteArray now = file.read(64 * 1024);
        file.close();
        // Only a lock still holding exactly the bytes read before is deleted; a differing file is
        // left in place and false is returned.
        if (now == expected)
            removed = QFile::remove(m_lockPath);
    }
    QFile::remove(guardPath);
    return removed;
}

bool TBorrowerLock::take()
{
    if (m_held)
        return true;
    if (m_lockPath.isEmpty())
        return false;
    // At most eight rounds; each round that finds a left-over lock removes it and tries the create
    // again.
    for (int attempt = 0; attempt < MaxAttempts; ++attempt) {
        switch (createExclusive()) {
        case Create::Taken:
            m_held = true;
            return true;
        case Create::Failed:
            return false;
        case Create::Exists:
            break;
        }
        Holder holder;
        if (!readHolder(holder)) {
            // A lock that vanished between the create and the read is retried; one that exists but
            // cannot be read ends the attempt.
            if (!QFileInfo::exists(m_lockPath))
                continue; // released meanwhile
            return false;
        }
        // A lock being written, or damaged: someone else's.
        if (!holder.complete)
            return false;
        // A lock from another computer is always left to its holder.
        if (holder.computerName.compare(m_identity.computerName, Qt::CaseInsensitive) != 0)
            return false;
        // A lock carrying this process's pid and program path is taken as already ours.
        if (holder.pid == m_identity.pid && holder.programPath == m_identity.programPath) {
            m_held = true;
            return true;
        }
        if (holderIsRunning(holder))
            return false;
        // Left over: clean it and start again.
        if (!removeIfUnchanged(holder.raw) && QFileInfo::exists(m_lockPath))
            continue;
    }
    return false;
}

bool TBorrowerLock::takeOver(const Holder &holder)
{
    if (m_held)
        return true;
    if (m_lockPath.isEmpty())
        return false;
    // The result of the removal is not checked: if the lock changed since the user saw it, the
    // create fails and the override does not take effect.
    removeIfUnchanged(holder.raw);
    if (createExclusive() == Create::Taken) {
        m_held = true;
        return true;
    }
    return false;
}

void TBorrowerLock::release()
{
    if (!m_held)
        return;
    // m_held is cleared first, so even when the file cannot be read or is not ours, this object no
    // longer counts as holding it.
    m_held = false;
    Holder holder;
    if (!readHolder(holder))
        return;
    // Only our own lock: someone may have overridden it meanwhile.
    if (holder.pid != m_identity.pid || holder.programPath != m_identity.programPath ||
        holder.computerName.compare(m_identity.computerName, Qt::CaseInsensitive) != 0)
        return;
    // The guard may be busy for a moment with a program looking at the lock.
    for (int attempt = 0; attempt < 200; ++attempt) {
        if (removeIfUnchanged(holder.raw) || !QFileInfo::exists(m_lockPath))
            return;
        QThread::msleep(5);
    }
}
