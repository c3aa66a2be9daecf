/*
 * Fetches the site's news feed, one QNetworkReply at a time, and turns it through TUpdateFeed into
 * a Result sent by finished(). check() resets the run state and refuses, deferred to the event
 * loop, when there is no site, a disallowed address or no network; otherwise fetch() starts the
 * request. replyFinished() follows each manual redirect with a new fetch() or judges the collected
 * body. A single-shot watchdog, restarted on each piece, and a size limit abort the reply after
 * storing their reason in m_failure. Every end goes through finish(), which emits only while
 * m_running is set.
 */
#include "TCheckUpdates.h"

#include "core/TTlsTrust.h"
#include "TUpdateFeed.h"

#include "core/TConfiguration.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// QHostAddress parses IPv4 and IPv6 literals; any other name gives a null address and counts as
// not loopback.
bool isLoopbackHost(const QString &host)
{
    if (host.compare(u"localhost"_s, Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

} // namespace

TCheckUpdates::TCheckUpdates(QObject *parent)
    : QObject(parent)
    , m_network(new QNetworkAccessManager(this))
    , m_watchdog(new QTimer(this))
{
    TTlsTrust::applyEnvironment();
    qRegisterMetaType<TCheckUpdates::Result>();
    // No proxy is used until setProxy or applySettings names one.
    m_network->setProxy(QNetworkProxy(QNetworkProxy::NoProxy));
    m_watchdog->setSingleShot(true);
    // The reason is stored before abort() so that replyFinished() reports the timeout rather than
    // the abort's own error.
    connect(m_watchdog, &QTimer::timeout, this, [this] {
        if (m_reply) {
            m_failure = tr("Le site ne répond plus.");
            m_reply->abort();
        }
    });
}

TCheckUpdates::~TCheckUpdates()
{
    if (m_reply) {
        // Disconnecting first keeps the abort's finished signal from reaching replyFinished() on
        // an object being destroyed.
        m_reply->disconnect(this);
        m_reply->abort();
        m_reply->deleteLater();
    }
}

void TCheckUpdates::setWebSite(const QString &address)
{
    QString site = address.trimmed();
    // Every trailing slash goes, so the feed and page paths are joined to the base with exactly
    // one.
    while (site.endsWith(u'/'))
        site.chop(1);
    m_webSite = site;
}

QNetworkProxy TCheckUpdates::proxyOf(const TConfiguration &config)
{
    if (config.ProxyServer.trimmed().isEmpty())
        return QNetworkProxy(QNetworkProxy::NoProxy);
    bool ok = false;
    // "8080" gives port 8080; a text that is not a number, or a value outside 1 to 65535, gives
    // port 0.
    const int port = config.ProxyPort.trimmed().toInt(&ok);
    return QNetworkProxy(QNetworkProxy::HttpProxy, config.ProxyServer.trimmed(),
                         quint16(ok && port > 0 && port < 65536 ? port : 0), config.ProxyUser, config.ProxyPassword);
}

void TCheckUpdates::setNetworkProxy(const QNetworkProxy &proxy)
{
    m_network->setProxy(proxy);
}

void TCheckUpdates::setProxy(const TConfiguration &config)
{
    setNetworkProxy(proxyOf(config));
}

void TCheckUpdates::applySettings(const TConfiguration &config)
{
    setSoftware(u"Tomary"_s);
    setWebSite(config.WebSite);
    setProxy(config);
}

QUrl TCheckUpdates::feedUrl() const
{
    return isEnabled() ? QUrl(m_webSite + u"/rss/news.xml"_s) : QUrl();
}

QUrl TCheckUpdates::pageUrl(Page page) const
{
    if (!isEnabled())
        return {};
    const QString base = TUpdateFeed::baseName(m_software);
    switch (page) {
    case Page::Home: return QUrl(m_webSite + u"/index.htm"_s);
    case Page::Donation: return QUrl(m_webSite + u"/donnation.php"_s);
    // The folded name appears twice: "Tomary" gives "/freeware/tomary/tomary.htm" under the site.
    case Page::Software: return QUrl(m_webSite + u"/freeware/"_s + base + u'/' + base + u".htm"_s);
    }
    return {};
}

bool TCheckUpdates::isAllowedAddress(const QUrl &address)
{
    // Local files and relative addresses have no host and are refused.
    if (!address.isValid() || address.host().isEmpty())
        return false;
    const QString scheme = address.scheme().toLower();
    return scheme == u"https" || (scheme == u"http" && isLoopbackHost(address.host()));
}

TCheckUpdates::Result TCheckUpdates::failed(const QString &software, const QString &localVersion,
                                            const QString &failure, bool quiet)
{
    Result result;
    result.outcome = Outcome::Failed;
    result.localVersion = localVersion;
    result.failure = failure;
    if (!quiet)
        result.message = tr("La recherche d'une nouvelle version de %1 a échoué :\n%2").arg(software, failure);
    return result;
}

TCheckUpdates::Result TCheckUpdates::judge(const QByteArray &feed, const QString &software,
                                           const QString &localVersion, bool quiet)
{
    const TUpdateFeed::Latest latest = TUpdateFeed::read(feed, software);
    // The feed is judged by its first item naming the program; without such an item the check
    // fails.
    if (!latest.found)
        return failed(software, localVersion, tr("Le flux d'actualités du site ne nomme aucune version de %1.").arg(software), quiet);
    const double web = TUpdateFeed::versionNumber(latest.version);
    const double local = TUpdateFeed::versionNumber(localVersion);
    if (web < 0)
        return failed(software, localVersion, tr("Le flux d'actualités du site donne une version illisible : %1").arg(latest.version), quiet);
    if (local < 0)
        return failed(software, localVersion, tr("La version de ce programme est illisible : %1").arg(localVersion), quiet);
    Result result;
    result.localVersion = localVersion;
    result.webVersion = latest.version;
    result.sha256 = latest.sha256;
    // Versions compare as numbers from versionNumber, so "4.3c" (4.303) is newer than "4.3b"
    // (4.302).
    if (web > local) {
        result.outcome = Outcome::Newer;
        result.message = tr("Vous utilisez actuellement la version %1 de %2.\nLa version %3 est disponible sur le site du logiciel.")
                             .arg(localVersion, software, latest.version);
    } else if (web < local) {
        result.outcome = Outcome::NotPublished;
        if (!quiet)
            result.message = tr("Vous utilisez actuellement la version %1 de %2.\nCette version n'a pas encore été publiée sur le site du logiciel.")
                                 .arg(localVersion, software);
    } else {
        result.outcome = Outcome::Latest;
        if (!quiet)
            result.message = tr("Vous utilisez actuellement la version %1 de %2.\nIl s'agit de la version la plus récente du logiciel.")
                                 .arg(localVersion, software);
    }
    return result;
}

void TCheckUpdates::check(bool quiet)
{
    // A check still running ends first with a Cancelled result.
    cancel();
    // m_run numbers this check, and the deferred refusal below compares against it to drop itself
    // when a later check or a cancel has come since.
    ++m_run;
    m_quiet = quiet;
    m_running = true;
    m_cancelled = false;
    m_failure.clear();
    m_body.clear();
    m_redirects = 0;
    const QUrl address = feedUrl();
    QString refused;
    if (!isEnabled())
        refused = tr("Aucun site n'est indiqué pour la recherche des mises à jour.");
    else if (!isAllowedAddress(address) || (m_httpsOnly && address.scheme().toLower() != u"https"))
        refused = tr("Le site doit être une adresse https : %1").arg(m_webSite);
    else if (!isLoopbackHost(address.host()) && !m_online.online())
        refused = tr("Cet ordinateur n'est relié à aucun réseau.");
    if (!refused.isEmpty()) {
        // The refusal waits for the event loop so that finished() is never emitted inside check();
        // a cancel() or new check() in the meantime raises m_run, and the queued call then does
        // nothing.
        QTimer::singleShot(0, this, [this, refused, run = m_run] {
            if (run == m_run)
                fail(refused);
        });
        return;
    }
    fetch(address);
}

void TCheckUpdates::fetch(const QUrl &address)
{
    // The body is cleared per request so that a redirect's body does not add to the next one's.
    m_body.clear();
    QNetworkRequest request(address);
    // Redirects are checked here, one by one.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    if (!m_caCertificates.isEmpty()) {
        QSslConfiguration tls = request.sslConfiguration();
        tls.addCaCertificates(m_caCertificates);
        request.setSslConfiguration(tls);
    }
    // One timer for the connection and each silence after it.
    m_watchdog->start(m_limits.timeoutMs);
    m_reply = m_network->get(request);
    connect(m_reply, &QNetworkReply::readyRead, this, [this] {
        m_watchdog->start(m_limits.timeoutMs);
        // Once a failure is stored, the reply is already being aborted and any further bytes are
        // ignored.
        if (!m_reply || !m_failure.isEmpty())
            return;
        m_body += m_reply->readAll();
        if (m_body.size() > m_limits.maxBytes) {
            m_failure = tr("Le flux d'actualités du site dépasse la taille permise.");
            m_reply->abort();
        }
    });
    connect(m_reply, &QNetworkReply::downloadProgress, this, [this](qint64, qint64 total) {
        m_watchdog->start(m_limits.timeoutMs);
        // total is the announced size, or -1 when unknown, so a feed announced as too large is
        // aborted before its bytes arrive.
        if (total > m_limits.maxBytes && m_failure.isEmpty() && m_reply) {
            m_failure = tr("Le flux d'actualités du site dépasse la taille permise.");
            m_reply->abort();
        }
    });
    connect(m_reply, &QNetworkReply::finished, this, &TCheckUpdates::replyFinished);
}

void TCheckUpdates::replyFinished()
{
    // This is also reached synchronously from abort() inside cancel(). Clearing m_reply first lets
    // cancel() see that it has run and makes a second call return here.
    QNetworkReply *reply = m_reply;
    if (!reply)
        return;
    m_reply = nullptr;
    // deleteLater keeps the reply readable until the end of this call.
    reply->deleteLater();
    m_watchdog->stop();
    if (m_cancelled) {
        Result result;
        result.outcome = Outcome::Cancelled;
        result.localVersion = m_localVersion;
        return finish(result);
    }
    // A stored reason, the timeout or the size, takes precedence over the abort's error text.
    if (!m_failure.isEmpty())
        return fail(m_failure);
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status >= 300 && status <= 399) {
        const QUrl location = reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
        // The target may be relative, so it is resolved against the address just fetched.
        const QUrl next = reply->url().resolved(location);
        if (location.isEmpty() || next.scheme().toLower() != reply->url().scheme().toLower() || !isAllowedAddress(next))
            return fail(tr("Redirection refusée vers : %1").arg(next.toDisplayString(QUrl::RemoveQuery | QUrl::RemoveUserInfo)));
        // With maxRedirects at 3, the fourth redirect raises m_redirects to 4 and the check fails.
        if (++m_redirects > m_limits.maxRedirects)
            return fail(tr("Trop de redirections."));
        return fetch(next);
    }
    // status is 0 when no HTTP answer came, so the network error text is shown instead.
    if (reply->error() != QNetworkReply::NoError || status != 200)
        return fail(tr("Le flux d'actualités du site n'a pas pu être lu : %1")
                        .arg(status > 0 ? u"HTTP "_s + QString::number(status) : reply->errorString()));
    // Bytes not yet taken by readyRead are added before the size is checked again.
    m_body += reply->readAll();
    if (m_body.size() > m_limits.maxBytes)
        return fail(tr("Le flux d'actualités du site dépasse la taille permise."));
    // The feed is moved out of the member before judging, so m_body holds nothing once finished()
    // is emitted.
    const QByteArray body = m_body;
    m_body.clear();
    finish(judge(body, m_software, m_localVersion, m_quiet));
}

void TCheckUpdates::fail(const QString &failure)
{
    finish(failed(m_software, m_localVersion, failure, m_quiet));
}

void TCheckUpdates::cancel()
{
    if (!m_running)
        return;
    m_cancelled = true;
    if (m_reply) {
        // abort() emits finished at once, and replyFinished() then clears m_reply and ends the
        // check as Cancelled. The lines below only handle a reply that did not call back.
        m_reply->abort(); // replyFinished() tells it at once
        if (!m_reply)
            return;
        m_reply->disconnect(this);
        m_reply->deleteLater();
        m_reply = nullptr;
        m_watchdog->stop();
    }
    ++m_run; // the refusal still to come is dropped
    Result result;
    result.outcome = Outcome::Cancelled;
    result.localVersion = m_localVersion;
    finish(result);
}

void TCheckUpdates::finish(const Result &result)
{
    // Only the first end of a check reaches the signal; later ones, such as cancel() after
    // replyFinished(), are dropped.
    if (!m_running)
        return;
    m_running = false;
    Q_EMIT finished(result);
}
