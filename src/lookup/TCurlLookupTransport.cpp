/*
 * Runs one HTTP GET at a time through libcurl on its own std::thread and reports the outcome as Qt
 * signals on this object's thread. get() cancels and joins any earlier worker, then creates a
 * shared Job holding the address, limits, proxy and result fields; the worker and this object each
 * hold a reference, so the Job outlives whichever side ends first. run() follows redirects by
 * hand, checking each target with isSafeRedirect(). It posts finished() through a queued call that
 * is dropped when m_job no longer points to that job, so a superseded request does not report.
 */
#include "TCurlLookupTransport.h"

#include <QCoreApplication>
#include <QLocale>
#include <QMetaObject>
#include <QPointer>
#include <QTimer>

#include <curl/curl.h>

namespace {

struct CurlGlobal
{
    CurlGlobal() { curl_global_init(CURL_GLOBAL_DEFAULT); }
    ~CurlGlobal() { curl_global_cleanup(); }
};

} // namespace

// What the worker and this object share for one GET.
struct TCurlLookupTransport::Job
{
    QUrl address;
    Limits limits;
    Proxy proxy;
    std::atomic<bool> cancelled{false};
    QByteArray body;
    bool tooLarge = false;
    // Filled by the worker before it hands the end over.
    bool ok = false;
    int status = 0;
    QString error;
};

TCurlLookupTransport::TCurlLookupTransport(QObject *parent)
    : TLookupTransport(parent)
{
    // A function-local static is initialised on the first construction only, so curl_global_init
    // runs once, before any worker calls curl_easy_init, and cleanup runs at exit.
    static CurlGlobal global;
}

TCurlLookupTransport::~TCurlLookupTransport()
{
    // Sets the flag so the progress callback aborts the transfer, then waits for the thread,
    // because run() uses this object until it returns.
    if (m_job)
        m_job->cancelled = true;
    joinWorker();
}

void TCurlLookupTransport::joinWorker()
{
    if (m_worker.joinable())
        m_worker.join();
}

void TCurlLookupTransport::get(const QUrl &address)
{
    if (m_job)
        m_job->cancelled = true;
    // Joining here keeps at most one worker; the cancel flag set just above makes the old transfer
    // stop soon instead of running to its end.
    joinWorker();
    auto job = std::make_shared<Job>();
    job->address = address;
    job->limits = m_limits;
    job->proxy = m_proxy;
    m_job = job;
    if (!isFetchable(address)) {
        // Rejected addresses still answer asynchronously, so finished() is not emitted inside
        // get(); the m_job check drops the answer if another get() came first.
        QTimer::singleShot(0, this, [this, job] {
            if (m_job == job) {
                m_job.reset();
                Q_EMIT finished(false, 0, QByteArray(), tr("Adresse du service incorrecte."), false);
            }
        });
        return;
    }
    m_worker = std::thread([this, job] { run(job); });
}

void TCurlLookupTransport::cancel()
{
    if (m_job)
        m_job->cancelled = true;
}

void TCurlLookupTransport::run(std::shared_ptr<Job> job)
{
    QPointer<TCurlLookupTransport> self(this);
    CURL *curl = curl_easy_init();
    QUrl address = job->address;
    int redirects = 0;
    const auto start = std::chrono::steady_clock::now();
    // The unary plus turns captureless lambdas into plain function pointers, as libcurl's C
    // callbacks require. Returning 0 instead of n makes curl fail the transfer, and the tooLarge
    // flag then decides the error text.
    auto writeBody = +[](char *data, size_t size, size_t count, void *user) -> size_t {
        auto *j = static_cast<Job *>(user);
        const size_t n = size * count;
        if (j->body.size() + qsizetype(n) > j->limits.maxBytes) {
            j->tooLarge = true;
            return 0; // stops the transfer
        }
        j->body.append(data, qsizetype(n));
        return n;
    };
    struct ProgressContext
    {
        Job *job;
        TCurlLookupTransport *owner;
    } context{job.get(), this};
    auto progress = +[](void *user, curl_off_t total, curl_off_t received, curl_off_t, curl_off_t) -> int {
        auto *c = static_cast<ProgressContext *>(user);
        if (c->job->cancelled)
            return 1;
        // total is the announced length (0 when unknown), so an oversized response can be stopped
        // before its body arrives.
        if (total > c->job->limits.maxBytes) {
            c->job->tooLarge = true;
            return 1;
        }
        if (received > 0)
            QMetaObject::invokeMethod(c->owner, [owner = c->owner, received, total] {
                Q_EMIT owner->progress(qint64(received), total > 0 ? qint64(total) : -1);
            }, Qt::QueuedConnection);
        return 0;
    };
    // Each pass performs one request; a redirect replaces address and loops again, and every other
    // outcome breaks out.
    for (;;) {
        job->body.clear();
        curl_easy_reset(curl);
        const QByteArray url = address.toEncoded();
        curl_easy_setopt(curl, CURLOPT_URL, url.constData());
        curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L); // each redirect is checked below
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(
                                 std::chrono::steady_clock::now() - start).count();
        // The rest of the 90 s budget is shared by all redirects: after 30 s have been spent, the
        // next request gets 60000 ms. The floor of 1 ms keeps the option from becoming 0, which
        // curl reads as no timeout.
        curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, long(std::max<qint64>(1, TotalTimeoutMs - elapsed)));
        curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, long(job->limits.silenceMs));
        // Silence: less than one byte a second for the allowed time.
        curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
        // Whole seconds: a silenceMs of 2500 gives 2 s, and anything under 1000 still gives 1 s.
        curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, long(std::max(1, job->limits.silenceMs / 1000)));
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, writeBody);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, job.get());
        curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, progress);
        curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &context);
        curl_easy_setopt(curl, CURLOPT_USERAGENT, "Mozilla/3.0 (compatible; Indy Library)");
        const QByteArray proxyUser = job->proxy.user.toUtf8();
        const QByteArray proxyPassword = job->proxy.password.toUtf8();
        const QByteArray proxyHost = job->proxy.host.trimmed().toUtf8();
        if (!proxyHost.isEmpty()) {
            curl_easy_setopt(curl, CURLOPT_PROXY, proxyHost.constData());
            curl_easy_setopt(curl, CURLOPT_PROXYPORT, long(job->proxy.port));
        }
        if (!proxyUser.isEmpty()) {
            curl_easy_setopt(curl, CURLOPT_PROXYUSERNAME, proxyUser.constData());
            curl_easy_setopt(curl, CURLOPT_PROXYPASSWORD, proxyPassword.constData());
        }
        const CURLcode code = curl_easy_perform(curl);
        long status = 0;
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
        job->status = int(status);
        // Cancellation and the size limit are tested before the curl code, because both abort the
        // transfer and would otherwise read as plain failures.
        if (job->cancelled) {
            job->error = tr("Recherche annulée.");
        } else if (job->tooLarge) {
            job->error = tr("La réponse du service dépasse la taille permise (%1 Mio).")
                             .arg(job->limits.maxBytes / (1024 * 1024));
        } else if (code == CURLE_OPERATION_TIMEDOUT) {
            job->error = tr("Le service ne répond plus depuis %1 secondes.")
                             .arg(QLocale().toString(job->limits.silenceMs / 1000.0));
        } else if (code != CURLE_OK) {
            job->error = tr("Échec de la liaison avec le service : %1").arg(QString::fromUtf8(curl_easy_strerror(code)));
        } else if (status >= 300 && status <= 399) {
            char *location = nullptr;
            curl_easy_getinfo(curl, CURLINFO_REDIRECT_URL, &location);
            const QUrl next = location ? QUrl::fromEncoded(QByteArray(location)) : QUrl();
            if (!location || !isSafeRedirect(address, next)) {
                job->error = tr("Redirection refusée vers une adresse non sûre : %1")
                                 .arg(next.toDisplayString(QUrl::RemoveQuery | QUrl::RemoveUserInfo));
            } else if (++redirects > job->limits.maxRedirects) {
                job->error = tr("Trop de redirections.");
            } else {
                address = next;
                continue;
            }
        } else {
            // Any other status, 404 included, counts as a completed transfer; the status is passed
            // on for the caller to judge.
            job->ok = true;
        }
        break;
    }
    curl_easy_cleanup(curl);
    // self covers an object destroyed while the call was queued; the job comparison drops the
    // answer of a request replaced since.
    QMetaObject::invokeMethod(this, [self, job] {
        if (!self || self->m_job != job)
            return;
        self->m_job.reset();
        // The body is passed on success only; a failure sends an empty array along with its error
        // text.
        Q_EMIT self->finished(job->ok, job->status, job->ok ? job->body : QByteArray(), job->error,
                              job->cancelled.load());
    }, Qt::QueuedConnection);
}
