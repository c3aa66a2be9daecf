#pragma once

#include "TOnlineIP.h"

#include <QByteArray>
#include <QList>
#include <QMetaType>
#include <QNetworkProxy>
#include <QSslCertificate>
#include <QObject>
#include <QString>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;
class QTimer;
class TConfiguration;

// The check for a newer version of the program on its web site, and the
// addresses of the site's pages. The check is asynchronous: check() returns
// at once and finished() follows exactly once, never inside the call. The
// feed comes over https only (plain http only from a loopback host, for
// tests), within a size and a time limit; a redirect may not change the
// scheme. With no web site (the WebSite setting empty) there is no check and
// no page.
class TCheckUpdates : public QObject
{
    Q_OBJECT
public:
    enum class Outcome {
        Newer,        // the site offers a newer version
        Latest,       // the same version
        NotPublished, // this version is newer than the site's
        Failed,       // offline, no site, the feed not fetched or without a version
        Cancelled,
    };
    struct Result
    {
        Outcome outcome = Outcome::Failed;
        QString localVersion;
        QString webVersion;
        QByteArray sha256; // the archive's digest named by the feed, empty when none
        // What the user is shown, empty when nothing is: a newer version is
        // always told, the rest only by a check asked for (not quiet).
        QString message;
        QString failure; // why it failed, in French
    };
    struct Limits
    {
        int timeoutMs = 10000;        // silence allowed while connecting and between pieces
        qint64 maxBytes = 1024 * 1024; // a larger feed fails
        int maxRedirects = 3;
    };
    enum class Page { Home, Software, Donation };

    explicit TCheckUpdates(QObject *parent = nullptr);
    ~TCheckUpdates() override;

    // "Tomary": named in the messages and looked for in the feed.
    void setSoftware(const QString &software) { m_software = software; }
    const QString &Software() const { return m_software; }
    // The site's base address, without trailing slash; empty disables.
    void setWebSite(const QString &address);
    const QString &WebSite() const { return m_webSite; }
    void setLocalVersion(const QString &version) { m_localVersion = version.toLower(); }
    const QString &localVersion() const { return m_localVersion; }
    void setLimits(const Limits &limits) { m_limits = limits; }
    void setOnlineCheck(TOnlineIP::Check check) { m_online.setCheck(std::move(check)); }
    // The proxy of the settings (ProxyServer, ProxyPort, 0 when not a number,
    // ProxyUser, ProxyPassword); no proxy when ProxyServer is empty.
    void setProxy(const TConfiguration &config);
    // The proxy those settings name: credentials are sent when given.
    static QNetworkProxy proxyOf(const TConfiguration &config);
    void setNetworkProxy(const QNetworkProxy &proxy);
    // Certificates trusted besides the system's (tests trust their own).
    void setCaCertificates(const QList<QSslCertificate> &certificates) { m_caCertificates = certificates; }
    // No plain http even from a loopback host (the upgrade's feed).
    void setHttpsOnly(bool httpsOnly) { m_httpsOnly = httpsOnly; }
    // Software "Tomary", WebSite and the proxy from the settings.
    void applySettings(const TConfiguration &config);

    bool isEnabled() const { return !m_webSite.isEmpty(); }
    QUrl feedUrl() const;
    QUrl pageUrl(Page page) const; // empty when disabled

    // Whether an address may be fetched: https, or http from a loopback host.
    static bool isAllowedAddress(const QUrl &address);

    // quiet: the automatic check, which shows only a newer version.
    void check(bool quiet);
    void cancel();
    bool isRunning() const { return m_running; }

    // The answer for a feed's bytes: what check() does once the feed is in.
    static Result judge(const QByteArray &feed, const QString &software, const QString &localVersion, bool quiet);
    // The failed result, with its message when the check was asked for.
    static Result failed(const QString &software, const QString &localVersion, const QString &failure, bool quiet);

Q_SIGNALS:
    void finished(const TCheckUpdates::Result &result);

private:
    void fetch(const QUrl &address);
    void replyFinished();
    void finish(const Result &result);
    void fail(const QString &failure);

    QString m_software = QStringLiteral("Tomary");
    QString m_webSite;
    QString m_localVersion;
    Limits m_limits;
    TOnlineIP m_online;
    QList<QSslCertificate> m_caCertificates;
    bool m_httpsOnly = false;
    QNetworkAccessManager *m_network = nullptr;
    QTimer *m_watchdog = nullptr;
    QNetworkReply *m_reply = nullptr;
    QByteArray m_body;
    QString m_failure;
    int m_redirects = 0;
    quint64 m_run = 0; // which check a pending refusal belongs to
    bool m_quiet = false;
    bool m_running = false;
    bool m_cancelled = false;
};

Q_DECLARE_METATYPE(TCheckUpdates::Result)
