#pragma once

#include <QByteArray>
#include <QString>

// The lock file beside a borrower file, which decides which of the programs
// sharing that file (possibly on several computers) may change it. Its path
// is the borrower file path with ".lck" appended; it holds plain text lines:
// the path of the holding program, the computer it runs on, the day the lock
// was taken (days since 30/12/1899) and the holder's process id. Programs
// that write only the first three lines are understood too.
//
// The file is created with an exclusive create, so of several programs that
// start together exactly one gets it. A left-over lock (its program no longer
// runs on this computer) is removed under a second exclusive guard file, so
// that two programs cleaning the same left-over lock cannot remove each
// other's fresh one.
class TBorrowerLock
{
public:
    struct Identity
    {
        QString programPath;
        QString computerName;
        qint64 pid = 0;
    };
    // This process: its executable, QSysInfo::machineHostName(), getpid().
    static Identity currentIdentity();

    struct Holder
    {
        QString programPath;
        QString computerName;
        qint64 day = 0;
        qint64 pid = 0; // 0: not written
        // The three lines of the format are there.
        bool complete = false;
        QByteArray raw;
    };

    explicit TBorrowerLock(const QString &dataFilePath = QString(), Identity identity = currentIdentity());
    ~TBorrowerLock();
    TBorrowerLock(const TBorrowerLock &) = delete;
    TBorrowerLock &operator=(const TBorrowerLock &) = delete;

    // Releases the lock held on the previous file, if any.
    void setDataFile(const QString &dataFilePath);
    QString lockPath() const { return m_lockPath; }
    const Identity &identity() const { return m_identity; }

    // Takes the lock: true when this program holds it afterwards. Never
    // throws; any failure counts as not taken.
    bool take();
    bool isHeld() const { return m_held; }
    // Deletes the lock file when it is this program's.
    void release();
    // Reads the lock file; false when it is missing or unreadable.
    bool readHolder(Holder &holder) const;
    // The user chose to override the holder read before: removes that lock
    // (only if it is still the same) and takes it.
    bool takeOver(const Holder &holder);

    // "Tomary", "Vinylo", "Reelmark" or "UNKNOWN", from the program path.
    static QString programName(const QString &programPath);

private:
    enum class Create { Taken, Exists, Failed };
    Create createExclusive();
    bool holderIsRunning(const Holder &holder) const;
    bool removeIfUnchanged(const QByteArray &expected);
    QByteArray content() const;

    QString m_lockPath;
    Identity m_identity;
    bool m_held = false;
};
