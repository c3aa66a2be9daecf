#pragma once

#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>

// A local SMTP server for one test (tests/support/smtp_peer.py over the
// system's aiosmtpd), listening on 127.0.0.1 at a free port. Every message
// it accepts is read back by Python's email package; messages() gives what
// it found, in arrival order.
class TSmtpPeer
{
public:
    struct Options {
        QString certificate; // with key: STARTTLS offered and required
        QString key;
        QString user;        // with password: login required (over TLS)
        QString password;
        QStringList refused; // recipients answered 550
        int exitAfter = 0;   // the server leaves after that many messages
        bool implicitTls = false; // with certificate and key: TLS from the first byte instead
        int slowAfter = 0;   // each message after that many waits five seconds for its sender's answer
    };

    TSmtpPeer() = default;
    ~TSmtpPeer();
    TSmtpPeer(const TSmtpPeer &) = delete;
    TSmtpPeer &operator=(const TSmtpPeer &) = delete;

    // Starts it writing into folder; false (and the reason in error()) when
    // it did not start.
    bool start(const QString &folder, const Options &options);
    void stop();
    quint16 port() const { return m_port; }
    QString error() const { return m_error; }

    QList<QJsonObject> messages() const;
    int connections() const;

    // A self-signed certificate for 127.0.0.1 (openssl), written into folder
    // as cert.pem and key.pem; false when openssl failed.
    static bool makeCertificate(const QString &folder, QString *certificate, QString *key);
    // A port on 127.0.0.1 that nothing listens on (bound, then released).
    static quint16 closedPort();

private:
    QProcess m_process;
    QString m_folder;
    QString m_error;
    quint16 m_port = 0;
};
