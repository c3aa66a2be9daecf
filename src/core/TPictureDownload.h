#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

class QNetworkAccessManager;
class QNetworkReply;
class QTemporaryFile;
class QTimer;
class TConfiguration;

// Downloads one picture over HTTP(S) into a file. The answer is written to a
// temporary file beside the target; only when it arrived whole, within the
// size cap, and is a picture does it replace the target, so a failed or
// cancelled download leaves the folder as it was. TLS peers are verified;
// redirects are followed a few times, never from https to http; an answer
// that stays silent longer than the timeout fails.
class TPictureDownload : public QObject
{
    Q_OBJECT
public:
    enum class Outcome { Running, Done, Failed, Cancelled };

    struct Limits
    {
        int timeoutMs = 30000;              // silence allowed between two pieces of the answer
        qint64 maxBytes = 32 * 1024 * 1024; // larger answers fail
        int maxRedirects = 5;
    };

    // Whether the file holds a picture. The default looks at the first bytes
    // (JPEG, PNG, GIF, BMP, WebP signatures); the desktop program decodes it.
    using PictureCheck = std::function<bool(const QString &path)>;

    explicit TPictureDownload(QObject *parent = nullptr);
    ~TPictureDownload() override;

    void setLimits(const Limits &limits) { m_limits = limits; }
    void setPictureCheck(PictureCheck check) { m_check = std::move(check); }
    // The proxy of the settings (ProxyServer, ProxyPort, 0 when not a number,
    // ProxyUser, ProxyPassword); no proxy when ProxyServer is empty.
    void setProxy(const TConfiguration &config);

    // Starts the download of address into target (an absolute path).
    // finished() follows, also for an address that cannot be fetched.
    void start(const QUrl &address, const QString &target);
    void cancel();
    // Runs start() and waits in a local event loop (painting goes on).
    Outcome run(const QUrl &address, const QString &target);

    Outcome outcome() const { return m_outcome; }
    // Why it failed, in plain words for the log and tests.
    QString failure() const { return m_failure; }

    static bool looksLikePicture(const QString &path);

Q_SIGNALS:
    // total is -1 while the size is not known.
    void progress(qint64 received, qint64 total);
    void finished(TPictureDownload::Outcome outcome);

private:
    void fetch(const QUrl &address);
    // Where a redirect answer sends to, empty for any other answer.
    static QUrl redirectTarget(const QNetworkReply *reply);
    void readAvailable(QNetworkReply *reply);
    void replyFinished();
    void finish(Outcome outcome, const QString &failure = QString());

    Limits m_limits;
    PictureCheck m_check;
    QNetworkAccessManager *m_network = nullptr;
    QTimer *m_watchdog = nullptr;
    int m_redirects = 0;
    QPointer<QNetworkReply> m_reply;
    std::unique_ptr<QTemporaryFile> m_file;
    QString m_target;
    qint64 m_received = 0;
    bool m_cancelled = false;
    bool m_tooLarge = false;
    Outcome m_outcome = Outcome::Done;
    QString m_failure;
};
