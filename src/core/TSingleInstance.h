#pragma once

#include <QLockFile>
#include <QObject>
#include <QString>
#include <QStringList>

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
    // One handed-over path. Emitted from the event loop, never from inside
    // the socket code, and never again while a receiver of the previous one
    // still runs (it may open a database and ask questions): the paths that
    // arrive meanwhile wait their turn.
    void pathReceived(const QString &path);

private:
    void acceptConnections();
    // The peer is done: its whole lines are queued, a cut-short last line
    // is dropped.
    void finishConnection(class QLocalSocket *socket);
    void deliverPending();

    // A peer that neither finishes nor goes away is dropped after this long.
    static constexpr int ConnectionTimeoutMs = 10000;
    static constexpr qsizetype MaxMessageBytes = 1 << 16;

    QString m_key;
    std::unique_ptr<QLockFile> m_lock;
    QLocalServer *m_server = nullptr;
    bool m_primary = false;
    QStringList m_pending;
    bool m_delivering = false;
    bool m_deliveryQueued = false;
};
