/*
 * Fetches the European Central Bank's daily euro reference rates, parses them and applies them to
 * the run's TAmazonCurrency, keeping a one-file disk cache. LoadRates() first tries today's cached
 * file and then the network through the transport. transportFinished() applies a complete document
 * and saves it with keep(); otherwise it falls back on the newest kept file. m_loading is set for
 * the whole attempt and cleared only in done(), which emits finished(); every path reaches done()
 * through a queued call or the transport's signal, not inside LoadRates() itself.
 */
#include "TEcbRates.h"

#include "core/TClock.h"
#include "core/TConfiguration.h"
#include "lookup/TLookupTransport.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QSaveFile>
#include <QStandardPaths>
#include <QUrl>
#include <QXmlStreamReader>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

const auto kEcbNamespace = u"http://www.ecb.int/vocabulary/2002-08-01/eurofxref";
// Caps both the download and a cached file read back, at 1 MiB.
constexpr qint64 kMaxDocument = 1024 * 1024;

bool isCube(const QXmlStreamReader &xml)
{
    // The namespace is compared as well, so a Cube element from another vocabulary is not taken
    // for the rates.
    return xml.name() == u"Cube" && xml.namespaceUri() == kEcbNamespace;
}

// Leaves the reader after the end of the element it stands on.
void skipElement(QXmlStreamReader &xml)
{
    xml.skipCurrentElement();
}

} // namespace

TEcbDocument TEcbDocument::read(const QByteArray &bytes)
{
    TEcbDocument doc;
    QXmlStreamReader xml(bytes);
    // This call stops on the root element; the loop below then walks its children.
    if (!xml.readNextStartElement())
        return doc; // no document element
    // The children of the document element: the first "Cube" with its days.
    while (xml.readNextStartElement()) {
        if (!isCube(xml)) {
            skipElement(xml);
            continue;
        }
        int days = 0;
        QList<QPair<QString, double>> rates;
        QDate day;
        while (xml.readNextStartElement()) {
            // A daily document has one dated Cube, and a second marks a history file; returning an
            // empty document also discards the first day's rates read so far.
            if (++days > 1) {
                // Several days: not the daily document. Nothing of it is taken.
                return TEcbDocument();
            }
            // A missing or malformed time attribute gives an invalid QDate.
            day = QDate::fromString(xml.attributes().value(QLatin1String("time")).toString(), Qt::ISODate);
            while (xml.readNextStartElement()) {
                const QXmlStreamAttributes a = xml.attributes();
                if (a.hasAttribute(QLatin1String("currency")) && a.hasAttribute(QLatin1String("rate"))) {
                    bool ok = false;
                    // "." whatever the user's locale.
                    const double rate = QLocale::c().toDouble(a.value(QLatin1String("rate")).trimmed(), &ok);
                    // Zero, negative and non-finite rates are dropped, so the currency table never
                    // receives them.
                    if (ok && std::isfinite(rate) && rate > 0)
                        rates.append(qMakePair(a.value(QLatin1String("currency")).trimmed().toString().toUpper(), rate));
                }
                skipElement(xml);
            }
        }
        // Rates are kept even when the XML breaks off, so a cut document can still update some
        // currencies; complete stays false and the day unset.
        doc.rates = rates;
        if (xml.hasError())
            return doc; // cut: what was read so far, not complete
        doc.day = day;
        // A Cube with no day child leaves days at 0, and the document counts as incomplete.
        doc.complete = days == 1;
        return doc;
    }
    return doc;
}

void TEcbDocument::applyTo(TAmazonCurrency &currency) const
{
    for (const auto &[code, rate] : rates) {
        if (code == u"EUR" || code == u"FRF")
            continue; // the euro is 1, the franc fixed
        // The five currencies named here have their own rate slots; other table codes are left
        // untouched, and codes outside the table become other rates.
        if (code == u"USD" || code == u"JPY" || code == u"GBP" || code == u"CAD" || code == u"CNY")
            currency.setRate(TAmazonCurrency::CurrencyOfCode(code), rate);
        else if (!TAmazonCurrency::isTableCode(code))
            currency.setOtherRate(code, rate);
    }
    // The day is only set for a complete document, so a partial read never claims a date.
    if (complete)
        currency.setRatesDay(day);
}

// ---- TEcbRates -------------------------------------------------------------------------------

TEcbRates::TEcbRates(QObject *parent)
    : QObject(parent)
    , m_address(defaultAddress())
{
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    // Without a writable cache location caching is off: cacheFile() returns empty, and loadKept()
    // and keep() do nothing.
    if (!cache.isEmpty())
        m_cacheFolder = cache + u"/Tomary/rates"_s;
    setTransport(new TQtLookupTransport(this));
}

TEcbRates::~TEcbRates() = default;

QString TEcbRates::defaultAddress()
{
    return u"https://www.ecb.europa.eu/stats/eurofxref/eurofxref-daily.xml"_s;
}

void TEcbRates::applySettings(const TConfiguration &config)
{
    const QString address = config.RatesAddress.trimmed();
    m_address = address.isEmpty() ? defaultAddress() : address;
}

void TEcbRates::setTransport(TLookupTransport *transport)
{
    // The old transport is deleted later because this may run inside its own signal; setting the
    // same transport again keeps it.
    if (m_transport && m_transport != transport)
        m_transport->deleteLater();
    m_transport = transport;
    m_transport->setParent(this);
    TLookupTransport::Limits limits;
    limits.maxBytes = kMaxDocument;
    m_transport->setLimits(limits);
    // Without the proxy settings.
    m_transport->setProxy(TLookupTransport::Proxy());
    connect(m_transport, &TLookupTransport::finished, this,
            [this](bool ok, int status, const QByteArray &body, const QString &, bool cancelled) {
                // Answers arriving while no load is running are ignored, and a cancelled transfer
                // counts as a failure.
                if (m_loading)
                    transportFinished(ok && !cancelled, status, body);
            });
}

QString TEcbRates::cacheFile(const QDate &day) const
{
    if (m_cacheFolder.isEmpty())
        return {};
    return QDir(m_cacheFolder).filePath(u"eurofxref-"_s + day.toString(Qt::ISODate) + u".xml"_s);
}

void TEcbRates::LoadRates()
{
    if (m_loading)
        return; // the running fetch's finished() answers this call too
    m_loading = true;
    // Once loaded, later calls end at once; today's cached file also counts as loaded, so no
    // network is used that day. The queued done() keeps finished() out of this call.
    if (m_currency.ratesLoaded() || loadKept(true)) {
        QMetaObject::invokeMethod(this, &TEcbRates::done, Qt::QueuedConnection);
        return;
    }
    // Only https, or plain http to this machine (tests).
    const QUrl url(m_address);
    const QString host = url.host();
    const bool loopback = host == u"127.0.0.1" || host == u"localhost" || host == u"::1";
    if (url.scheme().toLower() != u"https" && !(url.scheme().toLower() == u"http" && loopback)) {
        // A refused address goes through the same failure path as a failed fetch, so the fallback
        // on the last kept day still applies.
        QMetaObject::invokeMethod(this, [this] { transportFinished(false, 0, {}); }, Qt::QueuedConnection);
        return;
    }
    m_transport->get(url);
}

void TEcbRates::transportFinished(bool ok, int status, const QByteArray &body)
{
    // Only a 2xx status with a complete document is saved; a partial document's rates are applied
    // anyway before the fallback runs over them.
    if (ok && status >= 200 && status <= 299) {
        const TEcbDocument doc = TEcbDocument::read(body);
        doc.applyTo(m_currency);
        if (doc.complete) {
            m_currency.setRatesLoaded(true);
            keep(body);
            return done();
        }
    }
    // Silent: the last day kept, else the rates as they are; tried again next time.
    loadKept(false);
    done();
}

bool TEcbRates::loadKept(bool todayOnly)
{
    if (m_cacheFolder.isEmpty())
        return false;
    QString path;
    if (todayOnly) {
        path = cacheFile(appClock().today());
    } else {
        // Names carry the ISO date, so they sort by day, and the reversed order lists the newest
        // first.
        const QStringList kept =
            QDir(m_cacheFolder).entryList({u"eurofxref-*.xml"_s}, QDir::Files, QDir::Name | QDir::Reversed);
        if (kept.isEmpty())
            return false;
        path = QDir(m_cacheFolder).filePath(kept.first());
    }
    QFile file(path);
    // A file over the size limit is refused before reading, matching the download cap.
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxDocument)
        return false;
    const TEcbDocument doc = TEcbDocument::read(file.readAll());
    if (!doc.complete)
        return false;
    doc.applyTo(m_currency);
    // Only today's file marks the rates loaded; an older day applies its rates but leaves the flag
    // unset.
    if (todayOnly)
        m_currency.setRatesLoaded(true);
    return true;
}

void TEcbRates::keep(const QByteArray &body)
{
    if (m_cacheFolder.isEmpty() || !QDir().mkpath(m_cacheFolder))
        return;
    const QString path = cacheFile(appClock().today());
    QSaveFile file(path);
    // QSaveFile writes to a temporary file and replaces the target only on commit(), so a failed
    // write leaves no truncated cache file.
    if (!file.open(QIODevice::WriteOnly) || file.write(body) != body.size() || !file.commit())
        return; // only a cache: the rates are in use all the same
    // The newest day only.
    const QDir dir(m_cacheFolder);
    for (const QString &name : dir.entryList({u"eurofxref-*.xml"_s}, QDir::Files)) {
        // Every other day's file is removed once today's is written, so one file remains.
        if (dir.filePath(name) != path)
            QFile::remove(dir.filePath(name));
    }
}

void TEcbRates::done()
{
    m_loading = false;
    Q_EMIT finished(m_currency.ratesLoaded());
}

std::function<std::optional<double>(double, const QString &)>
TEcbRates::converter(std::function<QString()> mainCurrency) const
{
    // The lambda captures this, so it must not outlive this object; mainCurrency is asked at each
    // call, with EUR used when no function was given.
    return [this, mainCurrency = std::move(mainCurrency)](double amount, const QString &currency) {
        return m_currency.convertAmount(amount, currency, mainCurrency ? mainCurrency() : u"EUR"_s);
    };
}
