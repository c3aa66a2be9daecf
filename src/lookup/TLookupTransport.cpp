/*
 * Fetches one address at a time over QNetworkAccessManager and reports each call through a single
 * finished() signal. get() resets the per-call state and calls fetch(), which sends the request
 * and arms the watchdog. The reply's readyRead and downloadProgress handlers restart that watchdog
 * and enforce the size limit. replyFinished() either follows a redirect by calling fetch() again
 * or ends through finish(). m_failure carries a limit's message from those handlers to
 * replyFinished(), and m_running lets finish() emit only once per get().
 */
#include "TLookupTransport.h"

#include "core/TTlsTrust.h"

#include <QCoreApplication>
#include <QLocale>
#include <QNetworkAccessManager>
#include <QNetworkCookieJar>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

using namespace Qt::StringLiterals;

bool TLookupTransport::isFetchable(const QUrl &address)
{
    const QString scheme = address.scheme().toLower();
    // Only http and https with a non-empty host pass; a relative URL has no scheme and fails.
    return address.isValid() && (scheme == u"http" || scheme == u"https") && !address.host().isEmpty();
}

bool TLookupTransport::isSafeRedirect(const QUrl &from, const QUrl &to)
{
    if (!isFetchable(to))
        return false;
    // Every fetchable target passes except a step from https down to http; http up to https is
    // allowed.
    return !(from.scheme().toLower() == u"https" && to.scheme().toLower() == u"http");
}

TQtLookupTransport::TQtLookupTransport(QObject *parent)
    : TLookupTransport(parent)
    , m_network(new QNetworkAccessManager(this))
    , m_watchdog(new QTimer(this))
{
    TTlsTrust::applyEnvironment();
    m_network->setCookieJar(new QNetworkCookieJar(m_network));
    // Without a configured proxy no proxy is used at all, not even the system's; setProxy()
    // replaces this.
    m_network->setProxy(QNetworkProxy(QNetworkProxy::NoProxy));
    m_watchdog->setSingleShot(true);
    // The watchdog measures silence, not total time, because every readyRead and downloadProgress
    // restarts it. On timeout the message is stored before abort(), so replyFinished() reports it
    // rather than a generic network error; 30000 ms shows as 30 seconds.
    connect(m_watchdog, &QTimer::timeout, this, [this] {
        if (m_reply) {
            QLocale locale;
            m_failure = QCoreApplication::translate("TLookupTransport", "Le service ne répond plus depuis %1 secondes.").arg(locale.toString(m_limits.silenceMs / 1000.0));
            m_reply->abort();
        }
    });
}

TQtLookupTransport::~TQtLookupTransport()
{
    if (m_reply) {
        // Disconnected first so that the abort does not reach replyFinished() while this object is
        // being destroyed.
        m_reply->disconnect(this);
        m_reply->abort();
        m_reply->deleteLater();
    }
}

void TQtLookupTransport::setProxy(const Proxy &proxy)
{
    if (proxy.host.trimmed().isEmpty()) {
        m_network->setProxy(QNetworkProxy(QNetworkProxy::NoProxy));
        return;
    }
    // A port outside 1 to 65535 is passed on as 0, including the 0 set for an unreadable
    // configured port.
    m_network->setProxy(QNetworkProxy(QNetworkProxy::HttpProxy, proxy.host.trimmed(),
                                      quint16(proxy.port > 0 && proxy.port < 65536 ? proxy.port : 0), proxy.user,
                                      proxy.password));
}

void TQtLookupTransport::get(const QUrl &address)
{
    m_running = true;
    m_cancelled = false;
    m_failure.clear();
    m_body.clear();
    m_redirects = 0;
    m_retryAfter.clear();
    // A refused address still ends through finish(), but from the event loop, so finished() comes
    // after get() has returned.
    if (!isFetchable(address)) {
        QTimer::singleShot(0, this, [this] { finish(false, 0, QCoreApplication::translate("TLookupTransport", "Adresse du service incorrecte.")); });
        return;
    }
    fetch(address);
}

void TQtLookupTransport::fetch(const QUrl &address)
{
    // Cleared on each hop so that a redirect answer's body is not kept in front of the final one.
    m_body.clear();
    QNetworkRequest request(address);
    // Redirects are checked here, one by one.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setRawHeader("Accept", "text/html, */*");
    request.setRawHeader("User-Agent", m_userAgent);
    m_watchdog->start(m_limits.silenceMs);
    m_reply = m_network->get(request);
    connect(m_reply, &QNetworkReply::readyRead, this, [this] {
        m_watchdog->start(m_limits.silenceMs);
        // Once a limit has failed, later data is ignored while the abort completes.
        if (!m_reply || !m_failure.isEmpty())
            return;
        m_body += m_reply->readAll();
        if (m_body.size() > m_limits.maxBytes) {
            m_failure = QCoreApplication::translate("TLookupTransport", "La réponse du service dépasse la taille permise (%1 Mio).")
                            .arg(m_limits.maxBytes / (1024 * 1024));
            m_reply->abort();
        }
    });
    connect(m_reply, &QNetworkReply::downloadProgress, this, [this](qint64 received, qint64 total) {
        m_watchdog->start(m_limits.silenceMs);
        // An announced total above the limit aborts before the body is downloaded. An unknown
        // total is -1 and passes, which leaves the check to readyRead.
        if (total > m_limits.maxBytes && m_failure.isEmpty() && m_reply) {
            m_failure = QCoreApplication::translate("TLookupTransport", "La réponse du service dépasse la taille permise (%1 Mio).")
                            .arg(m_limits.maxBytes / (1024 * 1024));
            m_reply->abort();
            return;
        }
        Q_EMIT progress(received, total);
    });
    connect(m_reply, &QNetworkReply::finished, this, &TQtLookupTransport::replyFinished);
}

void TQtLookupTransport::replyFinished()
{
    // m_reply is cleared first so that handlers still queued on this reply see no reply. The reply
    // is only deleted later because this runs inside its own signal.
    QNetworkReply *reply = m_reply;
    if (!reply)
        return;
    m_reply = nullptr;
    reply->deleteLater();
    m_watchdog->stop();
    // The order matters: a cancel or a stored limit failure explains the aborted reply better than
    // its network error does.
    if (m_cancelled)
        return finish(false, 0, QCoreApplication::translate("TLookupTransport", "Recherche annulée."));
    if (!m_failure.isEmpty())
        return finish(false, 0, m_failure);
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    m_retryAfter = reply->rawHeader("Retry-After");
    if (status >= 300 && status <= 399) {
        const QUrl location = reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
        const QUrl next = reply->url().resolved(location);
        if (location.isEmpty() || !isSafeRedirect(reply->url(), next))
            return finish(false, status, QCoreApplication::translate("TLookupTransport", "Redirection refusée vers une adresse non sûre : %1")
                                              .arg(next.toDisplayString(QUrl::RemoveQuery | QUrl::RemoveUserInfo)));
        // With maxRedirects 3, the fourth redirect within one get() fails.
        if (++m_redirects > m_limits.maxRedirects)
            return finish(false, status, QCoreApplication::translate("TLookupTransport", "Trop de redirections."));
        return fetch(next);
    }
    // Status 0 means no HTTP answer came. Errors below ContentAccessDenied are connection, TLS and
    // proxy failures. HTTP errors such as 404 sit above it and pass as a whole answer with their
    // status.
    if (status == 0 || (reply->error() != QNetworkReply::NoError && reply->error() < QNetworkReply::ContentAccessDenied))
        return finish(false, status, QCoreApplication::translate("TLookupTransport", "Échec de la liaison avec le service : %1").arg(reply->errorString()));
    m_body += reply->readAll();
    if (m_body.size() > m_limits.maxBytes)
        return finish(false, status, QCoreApplication::translate("TLookupTransport", "La réponse du service dépasse la taille permise (%1 Mio).")
                                         .arg(m_limits.maxBytes / (1024 * 1024)));
    // ok means a complete HTTP answer whatever its status; judging the status is left to the
    // receiver.
    finish(true, status, QString());
}

void TQtLookupTransport::cancel()
{
    // cancel() only sets the flag and aborts; finished() then comes from replyFinished() once the
    // reply ends.
    if (!m_running)
        return;
    m_cancelled = true;
    if (m_reply)
        m_reply->abort();
}

void TQtLookupTransport::finish(bool ok, int status, const QString &error)
{
    // Guards against a second finished() for the same get(). The body is handed out only on
    // success and is dropped either way.
    if (!m_running)
        return;
    m_running = false;
    const QByteArray body = ok ? m_body : QByteArray();
    m_body.clear();
    Q_EMIT finished(ok, status, body, error, m_cancelled);
}
