/*
 * Downloads one picture over HTTP or HTTPS into a temporary ".part" file beside the target, then
 * renames it into place. start() resets the state and calls fetch(); each reply feeds
 * readAvailable() and ends in replyFinished(). replyFinished() either follows a redirect with a
 * new fetch() or checks the file and places it; either way the download ends in finish(), which
 * emits finished(). The watchdog, cancel() and the size cap stop a download by aborting m_reply
 * after setting a flag or m_failure for replyFinished() to read. run() wraps all this in a local
 * event loop.
 */
#include "TPictureDownload.h"

#include "core/TConfiguration.h"
#include "core/TTlsTrust.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTemporaryFile>
#include <QTimer>

#include <cstdio>

TPictureDownload::TPictureDownload(QObject *parent)
    : QObject(parent)
    , m_check(&TPictureDownload::looksLikePicture)
    , m_network(new QNetworkAccessManager(this))
    , m_watchdog(new QTimer(this))
{
    TTlsTrust::applyEnvironment();
    // Silence longer than the timeout ends the download.
    m_watchdog->setSingleShot(true);
    // The abort makes the reply finish with an error, and replyFinished() then reports m_failure
    // instead of the network error.
    connect(m_watchdog, &QTimer::timeout, this, [this] {
        if (m_reply) {
            m_failure = QStringLiteral("no answer within the time allowed");
            m_reply->abort();
        }
    });
    // Connections are direct until setProxy() gives a proxy.
    m_network->setProxy(QNetworkProxy(QNetworkProxy::NoProxy));
}

TPictureDownload::~TPictureDownload()
{
    if (m_reply) {
        // The reply is disconnected first so that the abort does not call back into this object
        // while it is being destroyed.
        m_reply->disconnect(this);
        m_reply->abort();
    }
}

void TPictureDownload::setProxy(const TConfiguration &config)
{
    if (config.ProxyServer.trimmed().isEmpty()) {
        m_network->setProxy(QNetworkProxy(QNetworkProxy::NoProxy));
        return;
    }
    bool ok = false;
    const int port = config.ProxyPort.trimmed().toInt(&ok);
    m_network->setProxy(QNetworkProxy(QNetworkProxy::HttpProxy, config.ProxyServer.trimmed(),
                                      quint16(ok && port > 0 && port < 65536 ? port : 0), config.ProxyUser,
                                      config.ProxyPassword));
}

bool TPictureDownload::looksLikePicture(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // Only the first 16 bytes are read, enough for each signature tested here; a BMP also needs
    // its 14-byte file header.
    const QByteArray head = file.read(16);
    return head.startsWith("\xFF\xD8\xFF") || head.startsWith("\x89PNG\r\n\x1A\n") || head.startsWith("GIF87a")
           || head.startsWith("GIF89a") || (head.startsWith("BM") && head.size() >= 14)
           || (head.startsWith("RIFF") && head.mid(8, 4) == "WEBP");
}

void TPictureDownload::start(const QUrl &address, const QString &target)
{
    m_outcome = Outcome::Running;
    m_failure.clear();
    m_received = 0;
    m_cancelled = false;
    m_tooLarge = false;
    m_target = target;
    const QString scheme = address.scheme().toLower();
    if (!address.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        || address.host().isEmpty()) {
        // Early failures go through the event loop, so finished() comes after start() has
        // returned, just as it does for a network failure.
        QTimer::singleShot(0, this, [this] { finish(Outcome::Failed, QStringLiteral("not an HTTP address")); });
        return;
    }
    const QFileInfo targetInfo(target);
    if (targetInfo.isDir()) {
        QTimer::singleShot(0, this, [this] { finish(Outcome::Failed, QStringLiteral("a folder is in the way")); });
        return;
    }
    // The temporary file sits in the target's own folder so that the final rename stays on one
    // file system; the leading dot hides it on Unix-like systems.
    m_file = std::make_unique<QTemporaryFile>(targetInfo.absolutePath() + QLatin1Char('/')
                                              + QStringLiteral(".") + targetInfo.fileName()
                                              + QStringLiteral(".XXXXXX.part"));
    if (!m_file->open()) {
        m_file.reset();
        QTimer::singleShot(0, this, [this] { finish(Outcome::Failed, QStringLiteral("cannot write the folder")); });
        return;
    }
    m_redirects = 0;
    fetch(address);
}

void TPictureDownload::fetch(const QUrl &address)
{
    // Redirects are followed here rather than by the network layer: an answer
    // is then always a whole reply of its own, and the download stops at the
    // limit without a request left half-started.
    QNetworkRequest request(address);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    // The transfer timeout and the watchdog both bound silence; the watchdog is restarted on every
    // progress signal and every piece read.
    request.setTransferTimeout(m_limits.timeoutMs);
    request.setRawHeader("Accept", "image/*, */*;q=0.5");
    m_watchdog->start(m_limits.timeoutMs);
    m_reply = m_network->get(request);
    connect(m_reply, &QNetworkReply::readyRead, this, [this] { readAvailable(m_reply); });
    connect(m_reply, &QNetworkReply::finished, this, &TPictureDownload::replyFinished);
    connect(m_reply, &QNetworkReply::downloadProgress, this, [this](qint64 received, qint64 total) {
        m_watchdog->start(m_limits.timeoutMs);
        // The announced total is checked before the body arrives; when the total is unknown it is
        // -1.
        if (total > m_limits.maxBytes && !m_tooLarge) {
            m_tooLarge = true;
            m_reply->abort();
            return;
        }
        Q_UNUSED(received);
    });
}

QUrl TPictureDownload::redirectTarget(const QNetworkReply *reply)
{
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status < 300 || status > 399)
        return {};
    const QUrl location = reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
    return location.isEmpty() ? QUrl() : reply->url().resolved(location);
}

void TPictureDownload::readAvailable(QNetworkReply *reply)
{
    // Once the cap is passed or a failure is set, further bytes are dropped until the reply
    // finishes.
    if (!reply || !m_file || m_tooLarge || !m_failure.isEmpty())
        return;
    if (!redirectTarget(reply).isEmpty()) {
        reply->readAll(); // the body of a redirect is not the picture
        return;
    }
    m_watchdog->start(m_limits.timeoutMs);
    const QByteArray piece = reply->readAll();
    m_received += piece.size();
    // The running count is checked on each piece, since a server may send more than it announced
    // or announce no length at all.
    if (m_received > m_limits.maxBytes) {
        m_tooLarge = true;
        reply->abort();
        return;
    }
    if (m_file->write(piece) != piece.size()) {
        m_failure = QStringLiteral("cannot write the temporary file");
        reply->abort();
        return;
    }
    const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
    if (!piece.isEmpty())
        Q_EMIT progress(m_received, length.isValid() ? length.toLongLong() : -1);
}

void TPictureDownload::replyFinished()
{
    QNetworkReply *reply = m_reply;
    if (!reply)
        return;
    // The reply is released first so that the watchdog and cancel() no longer reach it.
    reply->deleteLater();
    m_reply = nullptr;
    m_watchdog->stop();
    // Cancellation is tested before the reply's error, since the abort also leaves an error on the
    // reply.
    if (m_cancelled)
        return finish(Outcome::Cancelled, QStringLiteral("cancelled"));
    if (m_tooLarge)
        return finish(Outcome::Failed, QStringLiteral("the answer is larger than the cap"));
    if (!m_failure.isEmpty())
        return finish(Outcome::Failed, m_failure);
    if (reply->error() != QNetworkReply::NoError)
        return finish(Outcome::Failed, reply->errorString());
    if (const QUrl next = redirectTarget(reply); !next.isEmpty()) {
        const QString from = reply->url().scheme().toLower();
        const QString to = next.scheme().toLower();
        // A redirect to https is always followed, and one to http only when coming from http. So
        // https to http fails, as does any other scheme.
        if (to != QLatin1String("https") && (to != QLatin1String("http") || from == QLatin1String("https")))
            return finish(Outcome::Failed, QStringLiteral("redirect to a less safe address"));
        if (++m_redirects > m_limits.maxRedirects)
            return finish(Outcome::Failed, QStringLiteral("too many redirects"));
        return fetch(next);
    }
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status < 200 || status > 299)
        return finish(Outcome::Failed, QStringLiteral("HTTP status %1").arg(status));
    // Drains the bytes left after the last readyRead().
    readAvailable(reply);
    if (m_tooLarge)
        return finish(Outcome::Failed, QStringLiteral("the answer is larger than the cap"));
    if (!m_failure.isEmpty())
        return finish(Outcome::Failed, m_failure);
    // An answer cut short of its announced length ends in an error above.
    if (!m_file->flush() || m_received == 0)
        return finish(Outcome::Failed, QStringLiteral("empty answer"));
    // The file is closed before the check so that the check reads the whole content from disk.
    m_file->close();
    if (!m_check || !m_check(m_file->fileName()))
        return finish(Outcome::Failed, QStringLiteral("the answer is not a picture"));
    // rename() replaces the target in one step: readers see the old file or
    // the new one, never a part.
    const QByteArray from = QFile::encodeName(m_file->fileName());
    const QByteArray to = QFile::encodeName(QFileInfo(m_target).absoluteFilePath());
    if (std::rename(from.constData(), to.constData()) != 0)
        return finish(Outcome::Failed, QStringLiteral("cannot put the picture in place"));
    // The file now has the target's name; auto-removal is turned off so that the reset does not
    // try to delete it.
    m_file->setAutoRemove(false);
    m_file.reset();
    finish(Outcome::Done);
}

void TPictureDownload::cancel()
{
    // With a reply in progress, the abort leads to replyFinished(), which ends the download as
    // Cancelled.
    if (m_outcome != Outcome::Running)
        return;
    m_cancelled = true;
    if (m_reply)
        m_reply->abort();
}

void TPictureDownload::finish(Outcome outcome, const QString &failure)
{
    // Destroying the temporary file deletes it unless it was put in place.
    m_file.reset(); // removes a temporary file left
    m_outcome = outcome;
    m_failure = failure;
    Q_EMIT finished(outcome);
}

TPictureDownload::Outcome TPictureDownload::run(const QUrl &address, const QString &target)
{
    QEventLoop loop;
    // The connection is made before start() so that no finished() is missed. The loop quits on it,
    // and m_outcome then holds the result.
    connect(this, &TPictureDownload::finished, &loop, &QEventLoop::quit);
    start(address, target);
    if (m_outcome == Outcome::Running)
        loop.exec();
    return m_outcome;
}
