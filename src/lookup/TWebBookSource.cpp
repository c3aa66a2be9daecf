/*
 * Runs one catalogue call at a time for web sources. Subclasses build the URL and read the body,
 * while this class spaces the requests, sends them through a TLookupTransport and turns the
 * outcome into a status. LookupByCode(), SearchByAuthorTitle() and details() all go through
 * start(), which enters Waiting and arms m_spacing; its timeout calls send(), which enters
 * Sending. transportFinished() acts only while Sending, and finish() or cancel() returns to Idle
 * and emits finished(). m_answer and m_error hold the last call's results until the next start().
 */
#include "TWebBookSource.h"

#include "core/TClock.h"
#include "core/TConfiguration.h"

#include <QLocale>
#include <QRegularExpression>
#include <QTimer>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

bool isLoopback(const QString &host)
{
    // Exact forms only; these are the only hosts for which serviceBase() accepts plain http.
    return host == u"127.0.0.1" || host == u"localhost" || host == u"::1";
}

} // namespace

TWebBookSource::TWebBookSource(QObject *parent)
    : TLookupSource(parent)
    , m_spacing(new QTimer(this))
{
    m_spacing->setSingleShot(true);
    m_spacing->setTimerType(Qt::PreciseTimer);
    // The timer restarts itself for any remaining wait, so sends are kept at least m_spacingMs
    // apart. With 1000 ms spacing and 300 ms since the last send, it waits 700 ms more.
    connect(m_spacing, &QTimer::timeout, this, [this] {
        const qint64 waited = m_sinceLast.isValid() ? m_sinceLast.elapsed() : m_spacingMs;
        if (waited < m_spacingMs)
            return m_spacing->start(int(m_spacingMs - waited));
        send();
    });
    setTransport(new TQtLookupTransport(this));
}

TWebBookSource::~TWebBookSource() = default;

QByteArray TWebBookSource::userAgent()
{
    return QByteArrayLiteral("Tomary/" TOMARY_VERSION_TEXT " (gestionnaire de bibliotheque personnelle)");
}

QUrl TWebBookSource::serviceBase(const QString &address)
{
    // Parsed strictly. An address with a query or fragment is refused because paths and queries
    // are appended to it.
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || url.hasQuery() || url.hasFragment())
        return {};
    // Only https is accepted, or http to a loopback host.
    if (scheme != u"https" && !(scheme == u"http" && isLoopback(url.host())))
        return {};
    QUrl base = url;
    QString path = base.path();
    while (path.endsWith(u'/'))
        path.chop(1);
    base.setPath(path);
    return base;
}

void TWebBookSource::applySettings(const TConfiguration &config)
{
    TLookupTransport::Proxy proxy;
    proxy.host = config.ProxyServer;
    bool ok = false;
    // An unreadable port becomes 0, which the transport passes on as no port.
    proxy.port = config.ProxyPort.trimmed().toInt(&ok);
    if (!ok)
        proxy.port = 0;
    proxy.user = config.ProxyUser;
    proxy.password = config.ProxyPassword;
    m_transport->setProxy(proxy);
}

void TWebBookSource::setTransport(TLookupTransport *transport)
{
    // A running call is cancelled first, so its finished() is emitted before the transport
    // changes.
    if (isBusy())
        cancel();
    // The previous transport is deleted through the event loop; passing the current transport
    // again keeps it.
    if (m_transport && m_transport != transport)
        m_transport->deleteLater();
    m_transport = transport;
    m_transport->setParent(this);
    m_transport->setUserAgent(userAgent());
    connect(m_transport, &TLookupTransport::finished, this,
            [this](bool ok, int status, const QByteArray &body, const QString &error, bool cancelled) {
                // Retry-After is read from the transport when its answer ends, because the
                // transport keeps only the last one.
                transportFinished(ok, status, body, error, m_transport->retryAfter(), cancelled);
            });
    connect(m_transport, &TLookupTransport::progress, this, [this](qint64 received, qint64 total) {
        // Progress reaches listeners only while a request is out, so progress from a cancelled
        // transfer is dropped.
        if (m_state == State::Sending)
            Q_EMIT progress(received, total);
    });
}

void TWebBookSource::LookupByCode(const QString &code, TIdType type, int page)
{
    QString error;
    // The page is at least 1, and codeUrl() receives the trimmed code.
    const QUrl url = codeUrl(code.trimmed(), type, std::max(1, page), error);
    start(url, error);
}

void TWebBookSource::SearchByAuthorTitle(const QString &author, const QString &title, int page)
{
    QString error;
    QUrl url;
    // With both fields blank no URL is built, and start() reports this message as Failed.
    if (author.trimmed().isEmpty() && title.trimmed().isEmpty())
        error = tr("Saisissez un auteur ou un titre.");
    else
        url = searchUrl(author.trimmed(), title.trimmed(), std::clamp(page, 1, 10), error);
    start(url, error);
}

void TWebBookSource::details(const QString &id)
{
    QString error;
    const QUrl url = detailsUrl(id.trimmed(), error);
    start(url, error);
}

void TWebBookSource::start(const QUrl &url, const QString &error)
{
    // A new call cancels the running one first, so the old call's finished(Cancelled) comes before
    // this call's result.
    if (isBusy())
        cancel();
    m_answer = TWebAnswer();
    m_error.clear();
    m_url = url;
    m_state = State::Waiting;
    // A call refused at once fails from the event loop, so finished() still follows the call's
    // return. The lambda checks the state and the URL so that a newer call made before it runs
    // does not receive this failure.
    if (url.isEmpty()) {
        m_spacing->stop();
        const QString text = error.isEmpty() ? tr("L'adresse du service est incorrecte.") : error;
        QTimer::singleShot(0, this, [this, text, url] {
            if (m_state != State::Waiting || m_spacing->isActive() || m_url != url)
                return;
            m_error = text;
            finish(Status::Failed);
        });
        return;
    }
    // Before the first send, m_sinceLast is invalid and the wait counts as done, so the first
    // request goes at once. Otherwise only the rest of the spacing is waited.
    const qint64 waited = m_sinceLast.isValid() ? m_sinceLast.elapsed() : m_spacingMs;
    m_spacing->start(int(std::max<qint64>(0, m_spacingMs - waited)));
}

void TWebBookSource::send()
{
    m_state = State::Sending;
    // The spacing is measured from each send, not from each answer.
    m_sinceLast.start();
    m_transport->get(m_url);
}

void TWebBookSource::transportFinished(bool ok, int status, const QByteArray &body, const QString &error,
                                       const QByteArray &retryAfter, bool cancelled)
{
    // Answers that arrive after cancel() are ignored, because cancel() has already emitted
    // finished().
    if (m_state != State::Sending)
        return;
    if (cancelled)
        return finish(Status::Cancelled);
    if (!ok) {
        m_error = error;
        return finish(Status::Failed);
    }
    // The body is read even for 429 and 503, so the service's own error text can precede the busy
    // message.
    TWebAnswer answer = read(body, status);
    if (status == 429 || status == 503) {
        // The service's own words when it gave some, and when to try again.
        const QString own = answer.kind == TWebAnswer::Kind::Error ? answer.errorText + u' ' : QString();
        m_error = own + TWebBookText::busyText(status, retryAfter);
        return finish(Status::Failed);
    }
    switch (answer.kind) {
    case TWebAnswer::Kind::Invalid:
        // An unreadable 2xx body is reported as a shape error; any other status is reported as the
        // HTTP error.
        m_error = status >= 200 && status <= 299
                      ? tr("La réponse de %1 n'a pas la forme attendue.").arg(title())
                      : tr("%1 a répondu par l'erreur HTTP %2.").arg(title()).arg(status);
        return finish(Status::Failed);
    case TWebAnswer::Kind::Error:
        m_error = answer.errorText;
        return finish(Status::Failed);
    case TWebAnswer::Kind::Items:
        break;
    }
    // Readable items that come with a non-2xx status are still a failure.
    if (status < 200 || status > 299) {
        m_error = tr("%1 a répondu par l'erreur HTTP %2.").arg(title()).arg(status);
        return finish(Status::Failed);
    }
    convertPrices(answer.items);
    m_answer = std::move(answer);
    // A found answer may carry an explanation, and for NothingFound it reaches errorText() this
    // way.
    m_error = m_answer.errorText;
    finish(m_answer.items.isEmpty() ? Status::NothingFound : Status::Found);
}

void TWebBookSource::convertPrices(QList<TAmazonBook> &items) const
{
    // Uses the item settings' currency when one is set, else the source's own m_currency.
    const TAmazonCurrency *currency = m_itemSettings.currency ? m_itemSettings.currency : &m_currency;
    for (TAmazonBook &book : items) {
        // Earlier converted values are cleared first, so a book without a price ends up with none.
        book.MainCost = {};
        book.MainCostRates.clear();
        if (!book.Cost.amount.isEmpty()) {
            book.MainCost = currency->Convert(book.Cost); // an unreadable amount: none
            book.MainCostRates = currency->conversionRates(book.Cost, book.MainCost);
        }
    }
}

void TWebBookSource::cancel()
{
    if (m_state == State::Idle)
        return;
    m_spacing->stop();
    const bool sending = m_state == State::Sending;
    m_state = State::Idle;
    // The transport is cancelled only for a request in flight; a Waiting call only had the timer
    // running.
    if (sending)
        m_transport->cancel();
    m_answer = TWebAnswer();
    m_error = tr("Recherche annulée.");
    // Emitted here at once. The transport's own cancelled answer that follows is ignored because
    // the state is already Idle.
    Q_EMIT finished(Status::Cancelled);
}

void TWebBookSource::finish(Status status)
{
    m_state = State::Idle;
    if (status == Status::Failed || status == Status::Cancelled)
        m_answer = TWebAnswer(); // nothing from a failed answer
    if (status == Status::Cancelled)
        m_error = tr("Recherche annulée.");
    Q_EMIT finished(status);
}

void TWebBookSource::GetItems(QList<TAmazonBook> &list) const
{
    list = m_answer.items;
}

int TWebBookSource::totalResults() const
{
    // At most 100 results, whatever the service counts.
    return std::clamp(m_answer.total, 0, 100);
}

int TWebBookSource::totalPages() const
{
    // A page size below 1 counts as 1. With 95 results and 10 per page this gives 10 pages, 0
    // results give 0 pages, and larger counts are capped at 10.
    const int size = std::max(1, pageSize());
    return std::clamp((m_answer.total + size - 1) / size, 0, 10);
}

// ---- Texts ------------------------------------------------------------------------------------

QString TWebBookText::busyText(int status, const QByteArray &retryAfter)
{
    // Retry-After is either a number of seconds or an HTTP date.
    const QString head = status == 429
                             ? QCoreApplication::translate("TWebBookSource", "Le service reçoit trop de demandes.")
                             : QCoreApplication::translate("TWebBookSource", "Le service est momentanément indisponible.");
    const QByteArray value = retryAfter.trimmed();
    bool ok = false;
    qint64 seconds = value.toLongLong(&ok);
    if (!ok && !value.isEmpty()) {
        QString date = QString::fromLatin1(value);
        // The HTTP date's " GMT" zone is rewritten as " +0000" so that RFC 2822 parsing accepts
        // it.
        if (date.endsWith(u" GMT"_s))
            date = date.chopped(4) + u" +0000"_s;
        const QDateTime when = QDateTime::fromString(date, Qt::RFC2822Date);
        if (when.isValid()) {
            seconds = appClock().now().secsTo(when);
            ok = true;
        }
    }
    if (!ok)
        return head + u' ' + QCoreApplication::translate("TWebBookSource", "Réessayez plus tard.");
    // A date already past gives 1 second. Waits under 120 seconds are given as a count, so "30"
    // gives 30 seconds. Longer waits are given as a clock time, so 600 seconds from 14:00 gives
    // 14:10.
    seconds = std::max<qint64>(seconds, 1);
    if (seconds < 120)
        return head + u' '
               + QCoreApplication::translate("TWebBookSource", "Réessayez dans %1 secondes.").arg(seconds);
    const QTime at = appClock().now().addSecs(seconds).time();
    return head + u' '
           + QCoreApplication::translate("TWebBookSource", "Réessayez à partir de %1.").arg(at.toString(u"HH:mm"_s));
}

QString TWebBookText::isbn13(const QString &code)
{
    QString digits;
    // Hyphens and spaces are skipped; any other character makes the code unreadable.
    for (const QChar c : code) {
        if (c.isDigit() || c == u'X' || c == u'x')
            digits += c.toUpper();
        else if (c != u'-' && c != u' ')
            return {};
    }
    // A 13-digit code is returned as it is. An X is allowed only as the tenth character of an
    // ISBN-10.
    if (digits.size() == 13 && !digits.contains(u'X'))
        return digits;
    if (digits.size() != 10 || digits.left(9).contains(u'X'))
        return {};
    // The first nine digits get the 978 prefix and a new check digit with weights 1,3,1,3 and so
    // on. For "0306406152", "978030640615" sums to 93, giving check digit 7 and "9780306406157".
    // The ISBN-10's own check character is not used.
    QString body = u"978"_s + digits.left(9);
    int sum = 0;
    for (int i = 0; i < 12; ++i)
        sum += (body.at(i).digitValue()) * (i % 2 ? 3 : 1);
    body += QChar(u'0' + (10 - sum % 10) % 10);
    return body;
}

QString TWebBookText::yearOf(const QString &date)
{
    // The first run of exactly four ASCII digits.
    const auto digit = [](QChar c) { return c >= u'0' && c <= u'9'; };
    // For "March 5, 1998" the run "5" is skipped and "1998" is returned; a five-digit run such as
    // "12345" is skipped whole.
    for (qsizetype i = 0; i < date.size();) {
        if (!digit(date.at(i))) {
            ++i;
            continue;
        }
        qsizetype end = i;
        while (end < date.size() && digit(date.at(end)))
            ++end;
        if (end - i == 4)
            return date.mid(i, 4);
        i = end;
    }
    return {};
}
