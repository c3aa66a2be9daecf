#pragma once

#include "mail/TMailMessage.h"

#include <QString>

#include <atomic>

class TConfiguration;

// Where and how the reminder e-mails leave: the SMTP settings of the
// configuration, read once per run.
struct TSmtpSettings {
    QString server;
    QString port;     // text as typed: 25 when it is not a number
    QString user;     // no login when empty
    QString password;
    bool useTls = false;
    QString senderName;
    QString senderEmail;
    bool copyToSender = false;
    // Certificates trusted instead of the system's (tests only).
    QString caFile;
    int connectTimeoutSeconds = 20;
    // Longest wait for an answer of the server.
    int answerTimeoutSeconds = 30;
    // The port that speaks TLS from the first byte (smtps); tests point it
    // at their own server's port.
    int implicitTlsPort = 465;

    static TSmtpSettings fromConfiguration(const TConfiguration &config);
    int portNumber() const;
    // TLS is asked for: ticked, or needed to log in (a login never leaves
    // in clear), or implicit on port 465.
    bool tlsRequired() const { return useTls || !user.isEmpty(); }
    bool implicitTls() const { return portNumber() == implicitTlsPort; }
};

// Sends messages over one SMTP connection, opened by the first message and
// kept for the next ones until disconnect(). Blocking: run it off the
// interface thread. cancel() may be called from any thread.
class TSmtpSender
{
public:
    enum class Failure {
        None,
        Unreachable, // no answer at the host and port
        Timeout,     // the server stopped answering
        Certificate, // TLS handshake or the peer's certificate refused
        NoStartTls,  // TLS required and the server does not offer it
        Login,       // user or password refused
        Lost,        // the connection dropped
        Recipient,   // a recipient refused: this message only
        Sender,      // the sender address refused
        Cancelled,
        Other,
    };
    struct Result {
        Failure failure = Failure::None;
        QString message; // French, never holding the password
        bool ok() const { return failure == Failure::None; }
        // The connection itself failed: no further message can leave.
        bool stopsRun() const { return failure != Failure::None && failure != Failure::Recipient; }
    };

    explicit TSmtpSender(TSmtpSettings settings);
    ~TSmtpSender();
    TSmtpSender(const TSmtpSender &) = delete;
    TSmtpSender &operator=(const TSmtpSender &) = delete;

    const TSmtpSettings &settings() const { return m_settings; }

    // The sender's mailbox, and the message for these recipients with the
    // sender as From and, with copyToSender, as Cc.
    TMailAddress sender() const;
    TMailMessage compose(const QList<TMailAddress> &to, const QString &subject, const QString &body) const;

    Result SendMail(const TMailMessage &message);
    // Connects, greets, switches to TLS and logs in as a message would,
    // then quits: which step failed is in the result.
    Result testConnection();
    // Closes the connection (QUIT).
    void disconnect();
    void cancel() { m_cancelled.store(true); }
    bool isCancelled() const { return m_cancelled.load(); }

    // The libcurl of this system can speak TLS.
    static bool tlsAvailable();

private:
    void prepare();
    Result failure(int code, const QByteArray &detail, const QList<QByteArray> &recipients) const;

    TSmtpSettings m_settings;
    void *m_curl = nullptr;
    std::atomic<bool> m_cancelled{false};
};
