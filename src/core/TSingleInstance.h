#pragma once

#include <QLockFile>
#include <QObject>
#include <QString>

#include <memory>

class QLocalServer;

// One interactive Tomary per user session. The first instance holds a lock
// file in the user's runtime folder and listens on a local socket beside it;
// a later start can hand it the path of a book database to open.
class TSingleInstance : public QObject
{
    Q_OBJECT
public:
    // key: names the lock and the socket; tests pass their own.
    explicit TSingleInstance(const QString &key = QStringLiteral("Aum"), QObject *parent = nullptr);
    ~TSingleInstance() override;

    // True when no other instance runs; this one then holds the lock for the
    // rest of its life and listens for handed-over paths.
    bool acquire();
    bool isPrimary() const { return m_primary; }

    // Sends a path to the running instance. False when none answered.
    bool sendPath(const QString &path, int timeoutMs = 3000) const;

    // The folder holding the lock and the socket: $XDG_RUNTIME_DIR, or a
    // private folder of this user under the temporary folder.
    static QString runtimeFolder();
    QString lockPath() const;
    QString socketPath() const;

Q_SIGNALS:
    void pathReceived(const QString &path);

private:
    void readConnection();

    QString m_key;
    std::unique_ptr<QLockFile> m_lock;
    QLocalServer *m_server = nullptr;
    bool m_primary = false;
};
