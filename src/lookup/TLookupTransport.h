#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;
class QTimer;

// One GET at a time for a catalogue source. Both transports keep the same
// limits: silence longer than silenceMs fails, so does an answer larger than
// maxBytes, at most maxRedirects redirects, http and https addresses only,
// and never from https down to http.
class TLookupTransport : public QObject
{
    Q_OBJECT
public:
    struct Limits
    {
        int silenceMs = 30000;
        qint64 maxBytes = 16 * 1024 * 1024;
        int maxRedirects = 3;
    };
    struct Proxy
    {
        QString host;
        int port = 0;
        QString user, password;
    };

    using QObject::QObject;

    void setLimits(const Limits &limits) { m_limits = limits; }
    // The User-Agent of the requests (the catalogue's own by default).
    void setUserAgent(const QByteArray &agent) { m_userAgent = agent; }
    const QByteArray &userAgent() const { return m_userAgent; }
    // The Retry-After header of the last answer, empty when none.
    const QByteArray &retryAfter() const { return m_retryAfter; }
    const Limits &limits() const { return m_limits; }
    virtual void setProxy(const Proxy &proxy) = 0;

    // finished() follows, also for an address refused at once.
    virtual void get(const QUrl &address) = 0;
    // finished() follows with cancelled set. Nothing when idle.
    virtual void cancel() = 0;

    // Whether an address may be fetched at all (http or https with a host).
    static bool isFetchable(const QUrl &address);
    // Whether a redirect from one address to another may be followed.
    static bool isSafeRedirect(const QUrl &from, const QUrl &to);

Q_SIGNALS:
    void progress(qint64 received, qint64 total);
    // ok: an HTTP answer came whole (any status); else error says why, in French.
    void finished(bool ok, int status, const QByteArray &body, const QString &error, bool cancelled);

protected:
    Limits m_limits;
    QByteArray m_userAgent = "Mozilla/3.0 (compatible; Indy Library)";
    QByteArray m_retryAfter;
};

// The primary transport, over QNetworkAccessManager.
class TQtLookupTransport final : public TLookupTransport
{
    Q_OBJECT
public:
    explicit TQtLookupTransport(QObject *parent = nullptr);
    ~TQtLookupTransport() override;

    void setProxy(const Proxy &proxy) override;
    void get(const QUrl &address) override;
    void cancel() override;

private:
    void fetch(const QUrl &address);
    void replyFinished();
    void finish(bool ok, int status, const QString &error);

    QNetworkAccessManager *m_network = nullptr;
    QTimer *m_watchdog = nullptr;
    QNetworkReply *m_reply = nullptr;
    QByteArray m_body;
    QString m_failure;
    int m_redirects = 0;
    bool m_cancelled = false;
    bool m_running = false;
};
