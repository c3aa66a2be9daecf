/*
 * Implements the catalogue lookup source. A public call builds a TAmazonRequest and hands it to
 * start(), which checks the keys and the endpoint and arms a single-shot spacing timer. When the
 * timer fires, send() signs and writes the URL and passes it to the active transport.
 * transportFinished() reads the reply and ends through finish(), which emits finished. The state
 * runs Idle, Waiting, Sending, Idle; cancel() or a new start can cut in at any point. When the
 * primary transport brings back something that is not a service answer, the secondary is tried and
 * then kept.
 */
#include "TAmazonWebService.h"

#include "core/TClock.h"
#include "core/TConfiguration.h"
#include "core/TProgramFlags.h"
#include "lookup/TCurlLookupTransport.h"
#include "lookup/TLookupTrace.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTimer>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace {

// The tag map is keyed by this value, so a tag set for JP is stored under US and is read back for
// US, JP and CN alike.
int siteKey(TWebSite site)
{
    // US, JP and CN share one associate tag.
    return site == TWebSite::JP || site == TWebSite::CN ? int(TWebSite::US) : int(site);
}

// These hosts are the only ones for which start() accepts plain http instead of https.
bool isLoopback(const QString &host)
{
    return host == u"127.0.0.1" || host == u"localhost" || host == u"::1";
}

} // namespace

TAmazonWebService::TAmazonWebService(QObject *parent)
    : TLookupSource(parent)
    , m_spacing(new QTimer(this))
{
    // The timeout handler re-checks the time since the last send and rearms for the remainder.
    // With 1000 ms spacing and 700 ms elapsed, it restarts for 300 ms. Before any send, the wait
    // counts as a full spacing, so the request goes at once.
    m_spacing->setSingleShot(true);
    // A coarse timer may fire 5 % early: the spacing is a lower bound.
    m_spacing->setTimerType(Qt::PreciseTimer);
    connect(m_spacing, &QTimer::timeout, this, [this] {
        const qint64 waited = m_sinceLast.isValid() ? m_sinceLast.elapsed() : m_spacingMs;
        if (waited < m_spacingMs)
            return m_spacing->start(int(m_spacingMs - waited));
        send();
    });
    // Both default transports get this object as parent; setTransports also reparents whatever it
    // is given.
    setTransports(new TQtLookupTransport(this), new TCurlLookupTransport(this));
}

TAmazonWebService::~TAmazonWebService() = default;

// The index follows the settings order FR, US, UK, CA, DE, IT, ES, so 4 gives DE. Any value
// outside 0..6 falls back to FR. JP and CN have endpoints but no setting index.
TWebSite TAmazonWebService::webSiteOfSetting(int webService)
{
    static const TWebSite sites[] = {TWebSite::FR, TWebSite::US, TWebSite::UK, TWebSite::CA,
                                     TWebSite::DE, TWebSite::IT, TWebSite::ES};
    return webService >= 0 && webService < 7 ? sites[webService] : TWebSite::FR;
}

QString TAmazonWebService::defaultEndpoint(TWebSite site)
{
    // FR breaks out of the switch to share the fallback return, so every enumerator is still
    // listed.
    switch (site) {
    case TWebSite::US: return u"https://webservices.amazon.com"_s;
    case TWebSite::UK: return u"https://webservices.amazon.co.uk"_s;
    case TWebSite::DE: return u"https://webservices.amazon.de"_s;
    case TWebSite::JP: return u"https://webservices.amazon.co.jp"_s;
    case TWebSite::CA: return u"https://webservices.amazon.ca"_s;
    case TWebSite::CN: return u"https://webservices.amazon.cn"_s;
    case TWebSite::ES: return u"https://webservices.amazon.es"_s;
    case TWebSite::IT: return u"https://webservices.amazon.it"_s;
    case TWebSite::FR: break;
    }
    return u"https://webservices.amazon.fr"_s;
}

void TAmazonWebService::applySettings(TConfiguration &config)
{
    m_site = webSiteOfSetting(config.WebService);
    // Hosts are trimmed before storing. A blank host is stored empty, and endpoint() then falls
    // back to defaultEndpoint. US is the only one of the three shared-tag sites listed, so its tag
    // also serves JP and CN.
    const std::pair<TWebSite, const QString *> hosts[] = {
        {TWebSite::FR, &config.hostFR}, {TWebSite::US, &config.hostUS}, {TWebSite::UK, &config.hostUK},
        {TWebSite::CA, &config.hostCA}, {TWebSite::DE, &config.hostDE}, {TWebSite::IT, &config.hostIT},
        {TWebSite::ES, &config.hostES}};
    for (const auto &[site, host] : hosts)
        setEndpoint(site, host->trimmed());
    const std::pair<TWebSite, const QString *> tags[] = {
        {TWebSite::FR, &config.associateTagFR}, {TWebSite::US, &config.associateTagUS},
        {TWebSite::UK, &config.associateTagUK}, {TWebSite::CA, &config.associateTagCA},
        {TWebSite::DE, &config.associateTagDE}, {TWebSite::IT, &config.associateTagIT},
        {TWebSite::ES, &config.associateTagES}};
    for (const auto &[site, tag] : tags)
        setAssociateTag(site, tag->trimmed());
    m_signature = config.SignCatalogueRequests;
    // This can only switch alternative mode on; a cleared setting leaves the current mode as it
    // is.
    if (config.ForceIeHttpMethod && m_secondary)
        m_alternative = true;
    TLookupTransport::Proxy proxy;
    proxy.host = config.ProxyServer;
    bool ok = false;
    // A port that is blank or not a number becomes 0.
    proxy.port = config.ProxyPort.trimmed().toInt(&ok);
    if (!ok)
        proxy.port = 0;
    proxy.user = config.ProxyUser;
    proxy.password = config.ProxyPassword;
    m_primary->setProxy(proxy);
    if (m_secondary) {
        // The secondary transport gets only the proxy credentials, not the host or port.
        TLookupTransport::Proxy credentials;
        credentials.user = proxy.user;
        credentials.password = proxy.password;
        m_secondary->setProxy(credentials);
    }
    m_traceFolder = catalogueTraceFolder(config, programFlags().switches.xmlTrace);
    // The provider captures config by reference, so config must outlive every later start() that
    // calls it. It rereads the keys on each call and reports false when either key is empty.
    m_keyProvider = [&config](QString &access, QString &secret) {
        config.readCatalogueKeys();
        access = config.catalogueAccessKey;
        secret = config.catalogueSecretKey;
        return !access.isEmpty() && !secret.isEmpty();
    };
}

QString TAmazonWebService::endpoint(TWebSite site) const
{
    const QString e = m_endpoints.value(int(site));
    // A missing or empty entry gives the built-in host for that site.
    return e.isEmpty() ? defaultEndpoint(site) : e;
}

void TAmazonWebService::setAssociateTag(TWebSite site, const QString &tag)
{
    m_tags.insert(siteKey(site), tag);
}

QString TAmazonWebService::associateTag(TWebSite site) const
{
    return m_tags.value(siteKey(site));
}

void TAmazonWebService::setKeys(const QString &accessKey, const QString &secretKey)
{
    m_accessKey = accessKey;
    m_secretKey = secretKey;
}

bool TAmazonWebService::Signature() const
{
    // Uses the UTC date from appClock() rather than the system clock. Once that date passes
    // lastUnsignedDay(), signing is on whatever setSignature said.
    return m_signature || appClock().now().toUTC().date() > TAmazonSigning::lastUnsignedDay();
}

void TAmazonWebService::setTransports(TLookupTransport *primary, TLookupTransport *secondary)
{
    // Cancelling first keeps a reply from a transport being replaced from reaching
    // transportFinished.
    if (isBusy())
        cancel();
    // Old transports that are not reused are released with deleteLater, so one can still be in its
    // own signal when this runs.
    for (TLookupTransport *old : {m_primary, m_secondary})
        if (old && old != primary && old != secondary)
            old->deleteLater();
    m_primary = primary;
    m_secondary = secondary;
    for (TLookupTransport *t : {m_primary, m_secondary}) {
        if (!t)
            continue;
        t->setParent(this);
        // Dropping earlier connections first keeps a transport passed again from being connected
        // twice.
        disconnect(t, nullptr, this, nullptr);
        connect(t, &TLookupTransport::finished, this,
                [this, t](bool ok, int status, const QByteArray &body, const QString &error, bool cancelled) {
                    // A transport that is not the active one is ignored, so the idle transport or
                    // a stale reply cannot end the current request.
                    if (t == m_active)
                        transportFinished(ok, status, body, error, cancelled);
                });
        connect(t, &TLookupTransport::progress, this, [this, t](qint64 received, qint64 total) {
            if (t == m_active)
                Q_EMIT progress(received, total);
        });
    }
    // Without a secondary there is nothing to alternate to.
    if (!m_secondary)
        m_alternative = false;
}

// ---- Calls ---------------------------------------------------------------------------------

void TAmazonWebService::LookupByCode(const QString &code, TIdType type, int page)
{
    TAmazonRequest r;
    r.operation = TAmazonRequest::Operation::Lookup;
    r.code = code.trimmed();
    r.idType = type;
    r.page = page;
    // Code look-ups use the result group; searches use the search group, which defaults to Small.
    r.group = m_resultGroup;
    start(r);
}

void TAmazonWebService::SearchByAuthorTitle(const QString &author, const QString &title, int page)
{
    TAmazonRequest r;
    r.operation = TAmazonRequest::Operation::Search;
    r.author = author.trimmed();
    r.title = title.trimmed();
    r.page = page;
    r.group = m_searchGroup;
    start(r);
}

void TAmazonWebService::details(const QString &asin)
{
    // Details are an ASIN look-up of page 1.
    LookupByCode(asin, TIdType::ASIN, 1);
}

void TAmazonWebService::start(TAmazonRequest request)
{
    if (isBusy())
        cancel();
    m_answer = TAmazonAnswer();
    m_error.clear();
    m_url.clear();
    // Earlier results and errors are cleared so that a refused request leaves nothing from the one
    // before.
    m_request = std::move(request);
    m_group = m_request.group == TResponseGroup::Small ? u"Small"_s
              : m_request.group == TResponseGroup::Large ? u"Large"_s
                                                          : u"Medium"_s;
    // Keys are asked from the provider only while one is missing; once both are set, they are not
    // read again.
    if ((m_accessKey.isEmpty() || m_secretKey.isEmpty()) && m_keyProvider) {
        QString access, secret;
        if (m_keyProvider(access, secret))
            setKeys(access, secret);
    }
    if (m_accessKey.isEmpty() || m_secretKey.isEmpty())
        return refuse(tr("Les clés du service ne sont pas renseignées : saisissez-les dans les options "
                         "(Services Web, « Clés du service »)."));
    const QString base = endpoint(m_site);
    const QUrl url(base);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || !url.path().isEmpty() || url.hasQuery()
        || (scheme != u"https" && !(scheme == u"http" && isLoopback(url.host()))))
        return refuse(tr("L'adresse du service doit être de la forme https://hôte : %1").arg(base));
    m_request.endpoint = base;
    m_request.accessKey = m_accessKey;
    m_request.secretKey = m_secretKey;
    m_request.associateTag = associateTag(m_site);
    // Waiting already counts as busy, so a second call cancels this one.
    m_state = State::Waiting;
    const qint64 waited = m_sinceLast.isValid() ? m_sinceLast.elapsed() : m_spacingMs;
    // With 1000 ms spacing and the last send 400 ms ago, the timer runs for 600 ms; a first
    // request waits 0 ms.
    m_spacing->start(int(std::max<qint64>(0, m_spacingMs - waited)));
}

void TAmazonWebService::refuse(const QString &error)
{
    // The failure is reported from a zero-delay call, so finished is never emitted inside the
    // public call that was refused.
    m_state = State::Waiting; // busy until the refusal is told
    m_spacing->stop();
    QTimer::singleShot(0, this, [this, error] {
        // A cancel or a new start that armed the timer before this ran makes the refusal moot, and
        // it is dropped.
        if (m_state != State::Waiting || m_spacing->isActive())
            return;
        m_error = error;
        finish(Status::Failed);
    });
}

void TAmazonWebService::send()
{
    m_state = State::Sending;
    // Spacing is measured from sending, not from the reply.
    m_sinceLast.start();
    // Signing and the timestamp are fixed here at send time, so a resend on the other transport
    // gets a fresh timestamp and signature.
    m_request.sign = Signature();
    m_request.timestamp = appClock().now().toUTC();
    m_url = TAmazonSigning::requestUrl(m_request);
    trace(u"url_"_s, TAmazonSigning::maskedUrl(m_url).toUtf8());
    if (m_alternative && !m_secondary)
        m_alternative = false;
    m_active = m_alternative ? m_secondary : m_primary;
    // StrictMode keeps QUrl from reinterpreting the percent-encoding already in the signed URL.
    m_active->get(QUrl(m_url, QUrl::StrictMode));
}

void TAmazonWebService::transportFinished(bool ok, int status, const QByteArray &body, const QString &error,
                                          bool cancelled)
{
    // Replies arriving after cancel() or finish() are dropped.
    if (m_state != State::Sending)
        return;
    if (cancelled)
        return finish(Status::Cancelled);
    if (!ok) {
        m_error = error;
        return finish(Status::Failed);
    }
    const QString mode = m_alternative ? u"m2_"_s : u"m1_"_s;
    trace(u"raw_"_s + mode, masked(body));
    m_answer = TAmazonAnswer::read(body);
    switch (m_answer.kind) {
    case TAmazonAnswer::Kind::NotAnswer:
        m_answer = TAmazonAnswer();
        // A non-service body with a non-2xx status is an HTTP error, whichever transport is in
        // use.
        if (status < 200 || status > 299) {
            m_error = tr("Le service a répondu par l'erreur HTTP %1.").arg(status);
            return finish(Status::Failed);
        }
        if (!m_alternative && m_secondary) {
            // A page of a proxy rather than the service: the second transport
            // takes over from now on.
            m_alternative = true;
            // The same request goes again at once through the secondary, without the spacing
            // timer. The state stays Sending.
            return send();
        }
        // A non-answer through the secondary switches back to the primary for the next request and
        // fails this one.
        if (m_alternative) {
            m_alternative = false;
            m_error = tr("Incorrect XML file received");
        } else {
            m_error = tr("Problem on XML file received");
        }
        return finish(Status::Failed);
    case TAmazonAnswer::Kind::ErrorDocument:
        m_error = m_answer.errorText;
        // An error document is a failure, so its items are dropped.
        m_answer.items.clear();
        return finish(Status::Failed);
    case TAmazonAnswer::Kind::Response:
        break;
    }
    if (!m_traceFolder.isEmpty())
        trace(u"format_"_s + mode, masked(formattedXml().toUtf8()));
    // A real response may still carry an error text; it is kept beside the items.
    m_error = m_answer.errorText;
    finish(m_answer.items.empty() ? Status::NothingFound : Status::Found);
}

void TAmazonWebService::cancel()
{
    if (m_state == State::Idle)
        return;
    m_spacing->stop();
    // The transport is cancelled only when a request is actually on the wire; while Waiting,
    // stopping the timer is enough.
    TLookupTransport *active = m_state == State::Sending ? m_active : nullptr;
    // Going Idle before active->cancel() means a finished signal the transport emits at once is
    // ignored by transportFinished.
    m_state = State::Idle; // the transport's own end is no longer listened to
    m_active = nullptr;
    if (active)
        active->cancel();
    m_answer = TAmazonAnswer();
    m_error = tr("Recherche annulée.");
    Q_EMIT finished(Status::Cancelled);
}

void TAmazonWebService::finish(Status status)
{
    m_state = State::Idle;
    m_active = nullptr;
    if (status == Status::Failed || status == Status::Cancelled)
        m_answer = TAmazonAnswer(); // nothing half-filled
    if (status == Status::Cancelled)
        m_error = tr("Recherche annulée.");
    Q_EMIT finished(status);
}

void TAmazonWebService::GetItems(QList<TAmazonBook> &list) const
{
    list.clear();
    list.reserve(qsizetype(m_answer.items.size()));
    // A copy lets a missing currency point at this object's own m_currency without changing the
    // stored settings.
    TItemSettings settings = m_itemSettings;
    if (!settings.currency)
        settings.currency = &m_currency;
    for (const TXmlNode *item : m_answer.items) {
        TAmazonBook book;
        // Each book gets the group name before parsing, as worked out in start().
        book.ResponseGroup = m_group;
        book.ParseItem(*item, settings);
        list.append(std::move(book));
    }
}

QString TAmazonWebService::formattedXml() const
{
    if (m_answer.kind == TAmazonAnswer::Kind::NotAnswer)
        return {};
    return m_answer.document.formatted();
}

// Replaces the access key, and the signature in both its percent-encoded and decoded forms, by
// "XXXX". The offset 11 is the length of "&Signature="; the signature runs to the end because
// signUrl writes it last. For "&Signature=ab%2Bc", both "ab%2Bc" and "ab+c" are masked.
QByteArray TAmazonWebService::masked(const QByteArray &body) const
{
    QByteArray out = body;
    if (!m_accessKey.isEmpty())
        out.replace(m_accessKey.toUtf8(), "XXXX");
    const qsizetype at = m_url.indexOf(u"&Signature="_s);
    if (at >= 0) {
        const QString encoded = m_url.mid(at + 11);
        out.replace(encoded.toUtf8(), "XXXX");
        out.replace(QUrl::fromPercentEncoding(encoded.toUtf8()).toUtf8(), "XXXX");
    }
    return out;
}

void TAmazonWebService::trace(const QString &prefix, const QByteArray &bytes) const
{
    if (m_traceFolder.isEmpty())
        return;
    // Two traces with the same prefix in the same millisecond share a name, and the second
    // truncates the first.
    const QString stamp = appClock().now().toString(u"yyyyMMdd_HHmmsszzz"_s);
    QFile file(QDir(m_traceFolder).filePath(prefix + stamp + u".xml"_s));
    // A failed write only warns; the lookup goes on.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        qWarning("Catalogue trace not written: %s", qPrintable(file.fileName()));
}
