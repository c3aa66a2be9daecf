#pragma once

#include "TOnlineIP.h"

#include "library/TBackup.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QFile>
#include <QList>
#include <QNetworkProxy>
#include <QObject>
#include <QSslCertificate>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

class QNetworkAccessManager;
class QNetworkReply;
class TConfiguration;
class TUserInteraction;

// The upgrade step, run by the program started in upgrade mode: it reads the
// site's feed again, downloads the archive it names over https only, checks
// the archive's SHA-256 against the feed's before anything else, extracts it
// into "Upgrade" (every entry checked, see TZipFile), then replaces the
// program folder's files all together: the old ones are first copied into
// "BackupUpgrade", then each new file takes its place by an atomic rename,
// keeping the permissions of the file it replaces; a rename that fails puts
// back those already made. The databases and the configuration are copied
// into "BackupUpgrade" too, with "@Upgrade.txt" and a manifest. Nothing
// downloaded is ever run: the new version is the one the feed names.
class TUpgrade : public QObject
{
    Q_OBJECT
public:
    // The window's side: the status line, the progress bar, the end.
    struct Progress
    {
        std::function<void(const QString &status)> status;
        std::function<void(qint64 minimum, qint64 maximum)> range;
        std::function<void(qint64 value)> position;
        std::function<void()> closing; // before the closing message
    };
    struct Limits
    {
        int timeoutMs = 30000; // silence allowed during the download
        qint64 maxArchiveBytes = qint64(512) << 20;
        int maxRedirects = 3;
    };

    explicit TUpgrade(TUserInteraction &interaction, QObject *parent = nullptr);
    ~TUpgrade() override;

    void setSoftware(const QString &software) { m_software = software; }
    void setWebSite(const QString &address);
    void setLocalVersion(const QString &version) { m_localVersion = version.toLower(); }
    // The folder whose files are replaced; "Upgrade" and "BackupUpgrade" are made in it.
    void setProgramFolder(const QString &folder);
    void setProxy(const QNetworkProxy &proxy);
    void setCaCertificates(const QList<QSslCertificate> &certificates) { m_caCertificates = certificates; }
    void setOnlineCheck(TOnlineIP::Check check) { m_onlineCheck = std::move(check); }
    void setLimits(const Limits &limits) { m_limits = limits; }
    // What is copied beside the replaced files (the backup's steps 2 and 3).
    void setSources(const TBackup::Sources &sources) { m_sources = sources; }
    // WebSite, the proxy and the sources from the settings.
    void applySettings(const TConfiguration &config);

    Progress progress;
    // Polled (every 100 ms, the window kept alive) before anything is
    // replaced, until true: the program that started the upgrade has ended.
    std::function<bool()> mayReplace;

    // The whole step; its closing message is shown. True when the program
    // folder now holds the new version.
    bool run();
    // "Interrompre": the step stops at its next check; a download stops at once.
    void abort();
    bool isAborted() const { return m_aborted; }

    QUrl archiveUrl() const;
    QString upgradeFolder() const;
    QString backupFolder() const;
    QString newVersion() const { return m_newVersion; }
    bool replacedAny() const { return m_replaced; }
    int databaseCount() const { return m_databaseCount; }
    const QString &errorText() const { return m_error; }

    // Test hook: the n-th file copied into "BackupUpgrade" (1-based) fails as a full disk would.
    void failCopyNumber(int n) { m_failCopy = n; }
    // Test hook: the n-th rename into the program folder (1-based) fails.
    void failRenameNumber(int n) { m_failRename = n; }

    // Extracts every entry of archive into folder as a plain file (an
    // entry named like the archive itself is refused). step(index, count) is
    // told before each entry and after the last; returning false stops with
    // an empty error. The names written are appended to written, each with
    // the archive's permission bits. False with error set on a refused or
    // damaged archive.
    struct Written
    {
        QString name;
        quint32 unixMode = 0;
    };
    static bool extractArchive(const QString &archive, const QString &folder,
                               const std::function<bool(int index, int count)> &step, QList<Written> &written,
                               QString &error);

    // "Mise à jour de Tomary"
    static QString title(const QString &software);

private:
    bool fail(const QString &error);
    bool checkAbort();
    bool readFeed(QByteArray &digest);
    bool prepareFolders();
    bool download(const QByteArray &digest);
    bool downloadFrom(const QUrl &address, QCryptographicHash &hash, int redirects);
    bool extract();
    bool waitForProgram();
    bool replaceFiles(TBackupCopier &copier);
    bool copyDatabases(TBackupCopier &copier);
    bool writeReadMe(TBackupCopier &copier);
    bool clean();
    void say(const QString &status);
    void range(qint64 minimum, qint64 maximum);
    void position(qint64 value);

    TUserInteraction &m_interaction;
    QString m_software = QStringLiteral("Tomary");
    QString m_webSite;
    QString m_localVersion;
    QString m_programFolder; // with a trailing separator
    QNetworkProxy m_proxy{QNetworkProxy::NoProxy};
    QList<QSslCertificate> m_caCertificates;
    TOnlineIP::Check m_onlineCheck;
    Limits m_limits;
    TBackup::Sources m_sources;

    QNetworkAccessManager *m_network = nullptr;
    QNetworkReply *m_reply = nullptr;
    QString m_newVersion;
    QString m_error;
    QString m_origins;
    QList<Written> m_written; // the files extracted into "Upgrade"
    int m_databaseCount = 0;
    int m_failCopy = 0;
    int m_failRename = 0;
    bool m_aborted = false;
    bool m_replaced = false;
};
