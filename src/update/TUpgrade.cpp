/*
 * Runs the upgrade as a chain of steps that each return false after recording their error through
 * fail, which keeps only the first message. run resets the per-run state and reads the feed for
 * the new version and the archive digest. It then recreates the Upgrade and BackupUpgrade folders
 * and downloads over https with manual redirects and a silence watchdog, checking the SHA-256
 * before extracting. It waits for the running program to end, backs up the old files and renames
 * the new ones into place, copies the databases, writes the readme and removes Upgrade. abort only
 * sets a flag; checkAbort pumps events and turns that flag into the CANCEL error, and on failure
 * run keeps the backup only once a file was replaced.
 */
#include "TUpgrade.h"

#include "core/TTlsTrust.h"
#include "TCheckUpdates.h"
#include "TUpdateFeed.h"
#include "TZipFile.h"

#include "core/TClock.h"
#include "core/TConfiguration.h"
#include "core/TDates.h"
#include "core/TPaths.h"
#include "core/TUserInteraction.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>
#include <QThread>
#include <QTimer>

#include <filesystem>
#include <system_error>

using namespace Qt::StringLiterals;

namespace {

// Sentinel error text: run compares m_error with it to report an interruption as information
// rather than as an error.
const QString kCancel = u"CANCEL"_s;

QString native(const QString &path)
{
    // The trailing separator is dropped before conversion, so folder names in messages end without
    // a final slash or backslash.
    return QDir::toNativeSeparators(withoutTrailingSeparator(path));
}

// rename(2): the target, when it exists, is replaced in one step.
bool renameOver(const QString &from, const QString &to, QString &why)
{
    std::error_code error;
    // The error_code overload reports failure through error instead of throwing, and toStdString
    // converts the paths as UTF-8.
    std::filesystem::rename(std::filesystem::path(from.toStdString()), std::filesystem::path(to.toStdString()), error);
    if (error)
        why = QString::fromStdString(error.message());
    return !error;
}

} // namespace

TUpgrade::TUpgrade(TUserInteraction &interaction, QObject *parent)
    : QObject(parent)
    , m_interaction(interaction)
    , m_network(new QNetworkAccessManager(this))
{
    // Called in the constructor, so it runs before any request of this object is made.
    TTlsTrust::applyEnvironment();
}

TUpgrade::~TUpgrade()
{
    // A reply still in flight is disconnected from this object, aborted and only scheduled for
    // deletion, since the destructor may run mid-download.
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->abort();
        m_reply->deleteLater();
    }
}

QString TUpgrade::title(const QString &software)
{
    return tr("Mise à jour de %1").arg(software);
}

void TUpgrade::setWebSite(const QString &address)
{
    QString site = address.trimmed();
    // Every trailing slash is removed, so archiveUrl can append "/download/" without doubling it;
    // an address ending in "//" loses both.
    while (site.endsWith(u'/'))
        site.chop(1);
    m_webSite = site;
}

void TUpgrade::setProgramFolder(const QString &folder)
{
    // Made absolute and cleaned, then given a trailing separator, so the other methods build paths
    // by plain concatenation such as m_programFolder + name.
    m_programFolder = withTrailingSeparator(QDir::cleanPath(QFileInfo(folder).absoluteFilePath()));
}

void TUpgrade::setProxy(const QNetworkProxy &proxy)
{
    // Kept for the TCheckUpdates built in readFeed, and also set on m_network for the archive
    // download.
    m_proxy = proxy;
    m_network->setProxy(proxy);
}

void TUpgrade::applySettings(const TConfiguration &config)
{
    setWebSite(config.WebSite);
    setProxy(TCheckUpdates::proxyOf(config));
    setSources(TBackup::sources(config));
}

QUrl TUpgrade::archiveUrl() const
{
    // With no site the URL is empty, and download then refuses it because its scheme is not https.
    if (m_webSite.isEmpty())
        return {};
    return QUrl(m_webSite + u"/download/"_s + TUpdateFeed::baseName(m_software) + u".zip"_s);
}

QString TUpgrade::upgradeFolder() const
{
    // The trailing separator of m_programFolder makes this a child folder of the program folder;
    // backupFolder relies on the same rule.
    return m_programFolder + u"Upgrade"_s;
}

QString TUpgrade::backupFolder() const
{
    return m_programFolder + u"BackupUpgrade"_s;
}

void TUpgrade::say(const QString &status)
{
    // Each progress callback is optional, and an unset one is skipped; range and position follow
    // the same rule.
    if (progress.status)
        progress.status(status);
}

void TUpgrade::range(qint64 minimum, qint64 maximum)
{
    if (progress.range)
        progress.range(minimum, maximum);
}

void TUpgrade::position(qint64 value)
{
    if (progress.position)
        progress.position(value);
}

void TUpgrade::abort()
{
    // Step loops only see the flag at their next checkAbort, but an active download is aborted at
    // once so its event loop returns.
    m_aborted = true;
    if (m_reply)
        m_reply->abort();
}

bool TUpgrade::fail(const QString &error)
{
    // Only the first error is kept, so a later failure while unwinding, or a step returning after
    // CANCEL, does not replace it.
    if (m_error.isEmpty())
        m_error = error;
    return false;
}

bool TUpgrade::checkAbort()
{
    // Events are processed first, so the window stays responsive and a click that calls abort is
    // seen before the flag is read.
    QCoreApplication::processEvents();
    return m_aborted ? fail(kCancel) : true;
}

// ---- The steps ---------------------------------------------------------------------

bool TUpgrade::readFeed(QByteArray &digest)
{
    TCheckUpdates check;
    check.setSoftware(m_software);
    check.setWebSite(m_webSite);
    check.setLocalVersion(m_localVersion);
    // A fresh checker restricted to https, with the same site, version, certificates and proxy, so
    // the version and digest come from the feed at upgrade time.
    check.setHttpsOnly(true);
    check.setCaCertificates(m_caCertificates);
    if (m_onlineCheck)
        check.setOnlineCheck(m_onlineCheck);
    check.setNetworkProxy(m_proxy);
    TCheckUpdates::Result result;
    QEventLoop loop;
    // The check is asynchronous: a local event loop waits for finished, whose handler stores the
    // result and quits the loop.
    connect(&check, &TCheckUpdates::finished, &loop, [&](const TCheckUpdates::Result &r) {
        result = r;
        loop.quit();
    });
    QTimer abortWatch;
    // abort only sets a flag, so this 50 ms timer running inside the nested loop is what cancels
    // the checker.
    connect(&abortWatch, &QTimer::timeout, &loop, [&] {
        if (m_aborted)
            check.cancel();
    });
    abortWatch.start(50);
    check.check(false);
    // When the check already finished synchronously, finished was emitted before the loop could
    // catch it, so exec is skipped.
    if (check.isRunning())
        loop.exec();
    if (m_aborted || result.outcome == TCheckUpdates::Outcome::Cancelled)
        return fail(kCancel);
    // Only a newer version goes on; an up-to-date feed or any other outcome becomes an error
    // naming the local version.
    switch (result.outcome) {
    case TCheckUpdates::Outcome::Newer: break;
    case TCheckUpdates::Outcome::Failed: return fail(result.failure);
    default:
        return fail(tr("Le site ne propose aucune version plus récente que la version %1.").arg(m_localVersion));
    }
    // A SHA-256 digest is 32 bytes; any other size, including none, stops the upgrade before
    // anything is downloaded.
    if (result.sha256.size() != 32)
        return fail(tr("Le site ne donne pas l'empreinte SHA-256 de l'archive de la version %1 : elle ne sera pas installée.")
                        .arg(result.webVersion));
    m_newVersion = result.webVersion;
    digest = result.sha256;
    return true;
}

bool TUpgrade::prepareFolders()
{
    // The program folder must be an existing writable folder, since both working folders are made
    // in it and its files are replaced.
    if (m_programFolder.isEmpty() || !QFileInfo(m_programFolder).isDir() || !QFileInfo(m_programFolder).isWritable())
        return fail(tr("Le dossier du programme ne peut pas être modifié : %1").arg(native(m_programFolder)));
    for (const QString &folder : {upgradeFolder(), backupFolder()}) {
        const QFileInfo info(folder);
        if (info.exists() || info.isSymLink()) {
            // Leftovers of an earlier run are removed: a real folder recursively, and a file or
            // symbolic link, even one pointing to a folder, as a single entry.
            const bool removed = info.isDir() && !info.isSymLink() ? QDir(folder).removeRecursively() : QFile::remove(folder);
            if (!removed)
                return fail(u"Deltree error (%1)"_s.arg(native(folder)));
        }
        // mkpath also creates missing parents and succeeds when the folder already exists.
        if (!QDir().mkpath(folder))
            return fail(u"ForceDirectories error (%1)"_s.arg(native(folder)));
    }
    return true;
}

bool TUpgrade::download(const QByteArray &digest)
{
    if (!checkAbort())
        return false;
    say(tr("Téléchargement en cours..."));
    const QUrl address = archiveUrl();
    // The scheme is compared case-insensitively; an empty URL from archiveUrl has no scheme and
    // fails here.
    if (address.scheme().toLower() != u"https")
        return fail(tr("L'archive doit venir d'une adresse https : %1").arg(address.toDisplayString()));
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // Starts at zero redirects; downloadFrom recurses once per redirect.
    if (!downloadFrom(address, hash, 0))
        return false;
    // Compared byte for byte with the raw 32-byte digest from the feed; on a mismatch the file
    // stays until run removes the Upgrade folder.
    if (hash.result() != digest)
        return fail(tr("L'archive téléchargée ne correspond pas à l'empreinte SHA-256 publiée par le site : "
                       "elle ne sera pas installée."));
    return true;
}

bool TUpgrade::downloadFrom(const QUrl &address, QCryptographicHash &hash, int redirects)
{
    const QString target = upgradeFolder() + u'/' + TUpdateFeed::baseName(m_software) + u".zip"_s;
    QFile file(target);
    // Each call truncates the file and resets the hash, so after a redirect only the final
    // response body is written and hashed.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return fail(tr("Le fichier %1 ne peut pas être écrit : %2").arg(native(target), file.errorString()));
    hash.reset();
    QNetworkRequest request(address);
    // Redirects are followed by hand below, so each target can be checked for https and counted.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    if (!m_caCertificates.isEmpty()) {
        QSslConfiguration tls = request.sslConfiguration();
        // The given certificates are added to the request's CA list rather than replacing it.
        tls.addCaCertificates(m_caCertificates);
        request.setSslConfiguration(tls);
    }
    QString problem;
    qint64 received = 0;
    QEventLoop loop;
    QTimer watchdog;
    watchdog.setSingleShot(true);
    // m_reply lets abort and the destructor reach the request; the local copy stays usable after
    // m_reply is cleared.
    m_reply = m_network->get(request);
    QNetworkReply *reply = m_reply;
    // stop keeps the first reason and aborts the reply, which then emits finished and so quits the
    // loop.
    const auto stop = [&](const QString &why) {
        if (problem.isEmpty())
            problem = why;
        reply->abort();
    };
    // The watchdog is restarted by every readyRead and progress signal, so it fires only after
    // timeoutMs of silence, 30 s with the default limits.
    connect(&watchdog, &QTimer::timeout, &loop, [&] { stop(tr("Le site ne répond plus.")); });
    connect(reply, &QNetworkReply::readyRead, &loop, [&] {
        watchdog.start(m_limits.timeoutMs);
        if (!problem.isEmpty())
            return;
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // Bodies of non-200 responses, such as a redirect page, are read and dropped, so only the
        // final archive reaches the file and the hash.
        if (status != 200) {
            reply->readAll();
            return;
        }
        const QByteArray bytes = reply->readAll();
        received += bytes.size();
        // The count is checked before hashing and writing, so the chunk that crosses
        // maxArchiveBytes is never written.
        if (received > m_limits.maxArchiveBytes)
            return stop(tr("L'archive dépasse la taille permise."));
        hash.addData(bytes);
        if (file.write(bytes) != bytes.size())
            return stop(tr("Le fichier %1 ne peut pas être écrit : %2").arg(native(target), file.errorString()));
    });
    connect(reply, &QNetworkReply::downloadProgress, &loop, [&](qint64 done, qint64 total) {
        watchdog.start(m_limits.timeoutMs);
        // A declared total above the limit stops the download before the body arrives; an unknown
        // total is reported by Qt as -1 and passes.
        if (total > m_limits.maxArchiveBytes)
            return stop(tr("L'archive dépasse la taille permise."));
        // With no known total the bar's maximum is twice what arrived, so it shows half full: 10
        // MB received sets a range of 0 to 20 MB.
        range(0, total > 0 ? total : 2 * done);
        position(done);
    });
    connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    watchdog.start(m_limits.timeoutMs);
    // finished may already have been emitted, and exec would then wait until the watchdog fired.
    if (!reply->isFinished())
        loop.exec();
    // m_reply is cleared first so abort no longer reaches a reply that is about to be deleted.
    m_reply = nullptr;
    reply->deleteLater();
    file.close();
    // A cancel takes precedence, then the first reason stop recorded, before the status is
    // examined.
    if (m_aborted)
        return fail(kCancel);
    if (!problem.isEmpty())
        return fail(problem);
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status >= 300 && status <= 399) {
        // A 3xx status is a redirect; its target is resolved against the reply's URL, so a
        // relative Location works.
        const QUrl next = reply->url().resolved(reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl());
        // Only an https target with a host is followed; the message shows it without its query or
        // user info.
        if (next.scheme().toLower() != u"https" || next.host().isEmpty())
            return fail(tr("Redirection refusée vers : %1").arg(next.toDisplayString(QUrl::RemoveQuery | QUrl::RemoveUserInfo)));
        // With maxRedirects 3, calls at depths 0, 1 and 2 may follow, so three redirects are
        // followed and a fourth is refused.
        if (redirects >= m_limits.maxRedirects)
            return fail(tr("Trop de redirections."));
        return downloadFrom(next, hash, redirects + 1);
    }
    // Any network error or a final status other than 200 fails, showing the HTTP status when there
    // was one and Qt's error text otherwise.
    if (reply->error() != QNetworkReply::NoError || status != 200)
        return fail(tr("L'archive n'a pas pu être téléchargée : %1")
                        .arg(status > 0 ? u"HTTP "_s + QString::number(status) : reply->errorString()));
    if (file.error() != QFileDevice::NoError)
        return fail(tr("Le fichier %1 ne peut pas être écrit : %2").arg(native(target), file.errorString()));
    // The bar is filled at the end; qMax avoids a 0 to 0 range for an empty archive.
    range(0, qMax<qint64>(received, 1));
    position(qMax<qint64>(received, 1));
    return true;
}

bool TUpgrade::extractArchive(const QString &archive, const QString &folder,
                              const std::function<bool(int index, int count)> &step, QList<Written> &written,
                              QString &error)
{
    TZipFile zip;
    if (!zip.open(archive)) {
        error = zip.error();
        return false;
    }
    // base is absolute, cleaned and ends with a separator, so each entry name, already checked as
    // plain by TZipFile::open, lands directly inside folder.
    const QString base = withTrailingSeparator(QDir::cleanPath(QFileInfo(folder).absoluteFilePath()));
    QByteArray bytes;
    for (int i = 0; i < zip.count(); ++i) {
        // A false step returns with error left empty, which extract reads as a cancel that
        // checkAbort already recorded.
        if (step && !step(i, zip.count()))
            return false;
        const TZipFile::Entry &entry = zip.entry(i);
        if (!zip.extract(i, bytes)) {
            error = zip.error();
            return false;
        }
        const QString path = base + entry.name;
        // The archive's own name would be overwritten while read.
        if (QFileInfo(path).absoluteFilePath() == QFileInfo(archive).absoluteFilePath()) {
            error = tr("L'archive contient un nom de fichier refusé : \"%1\".").arg(entry.name);
            return false;
        }
        QFile out(path);
        // The data is written and flushed before the name is recorded, so written lists only
        // completely written files.
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(bytes) != bytes.size() || !out.flush()) {
            error = tr("Le fichier %1 ne peut pas être écrit : %2").arg(native(path), out.errorString());
            return false;
        }
        written.append({entry.name, entry.unixMode});
    }
    // A last step call with index equal to count lets the caller finish its progress.
    return !step || step(zip.count(), zip.count());
}

bool TUpgrade::extract()
{
    if (!checkAbort())
        return false;
    say(tr("Décompression en cours..."));
    const QString archive = upgradeFolder() + u'/' + TUpdateFeed::baseName(m_software) + u".zip"_s;
    QString error;
    // The first entry sets the bar to 0 to count-1, abort is checked from the second entry on, and
    // the final call with index equal to count sets no position: three entries give positions 0, 1
    // and 2.
    const bool ok = extractArchive(archive, upgradeFolder(), [this](int index, int count) {
        if (index == 0)
            range(0, count - 1);
        if (index > 0 && !checkAbort())
            return false;
        if (index < count)
            position(index);
        return true;
    }, m_written, error);
    if (!ok)
        return error.isEmpty() ? false : fail(error);
    if (!QFile::remove(archive))
        return fail(u"DeleteFile error (%1)"_s.arg(native(archive)));
    return true;
}

bool TUpgrade::waitForProgram()
{
    // With no callback there is nothing to wait for.
    if (!mayReplace)
        return true;
    bool told = false;
    // Polls every 100 ms, announcing the wait once and checking for abort between polls; the
    // closing checkAbort catches an abort made just as the program ended.
    while (!mayReplace()) {
        if (!told) {
            say(tr("En attente de la fermeture de %1...").arg(m_software));
            told = true;
        }
        if (!checkAbort())
            return false;
        QThread::msleep(100);
    }
    return checkAbort();
}

bool TUpgrade::replaceFiles(TBackupCopier &copier)
{
    say(tr("Mise à jour en cours..."));
    range(1, m_written.size());
    // 1. The files to be replaced are copied first: nothing is replaced yet.
    QList<bool> existed;
    for (qsizetype i = 0; i < m_written.size(); ++i) {
        position(i + 1);
        const QString current = m_programFolder + m_written.at(i).name;
        const QFileInfo info(current);
        // exists is false for a dangling symbolic link, so isSymLink counts it as present and the
        // check below refuses it.
        existed.append(info.exists() || info.isSymLink());
        if (existed.last()) {
            // Anything present that is not a plain file, such as a folder or a link, stops the
            // upgrade before any file is replaced.
            if (!info.isFile() || info.isSymLink())
                return fail(u"CopyFile error (%1)"_s.arg(tr("Ce n'est pas un fichier : %1").arg(native(current))));
            if (!copier.copyFileWithOrigin(current))
                return fail(copier.error());
        }
        if (!checkAbort())
            return false;
    }
    // 2. Each new file takes the old one's place by a rename, with its
    // permissions (the execute bit kept); a failure puts back those made.
    QStringList done;
    // Walks the renamed files from last to first: one that did not exist is deleted, while an old
    // one is copied from the backup to a temporary name and renamed over, so each restore is a
    // single rename.
    const auto rollBack = [&] {
        for (qsizetype j = done.size() - 1; j >= 0; --j) {
            const qsizetype k = j; // done follows m_written's order
            const QString current = m_programFolder + done.at(j);
            if (!existed.at(k)) {
                QFile::remove(current);
                continue;
            }
            const QString back = m_programFolder + u".upgrade-restore"_s;
            // QFile::copy does not overwrite, so a leftover temporary file is removed first.
            QFile::remove(back);
            QString why;
            if (QFile::copy(backupFolder() + u'/' + done.at(j), back)) {
                QFile::setPermissions(back, QFileInfo(backupFolder() + u'/' + done.at(j)).permissions());
                renameOver(back, current, why);
            }
        }
    };
    for (qsizetype i = 0; i < m_written.size(); ++i) {
        const QString name = m_written.at(i).name;
        const QString fresh = upgradeFolder() + u'/' + name;
        const QString current = m_programFolder + name;
        // New files default to read-write for the owner and read-only for others; a replaced file
        // keeps its own permissions, and a new file whose archive mode has any execute bit, as
        // 0755 does, becomes executable for all.
        QFileDevice::Permissions permissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser
                                               | QFileDevice::WriteUser | QFileDevice::ReadGroup | QFileDevice::ReadOther;
        if (existed.at(i)) {
            permissions = QFileInfo(current).permissions();
        } else if (m_written.at(i).unixMode & 0111) {
            permissions |= QFileDevice::ExeOwner | QFileDevice::ExeUser | QFileDevice::ExeGroup | QFileDevice::ExeOther;
        }
        // This text is reported for the test hook and for a setPermissions failure; renameOver
        // replaces it with the system message.
        QString why = u"Permission denied"_s;
        // m_failRename is 1-based: with 2, the second rename fails after one has succeeded.
        const bool failing = done.size() + 1 == m_failRename;
        if (failing || !QFile::setPermissions(fresh, permissions) || !renameOver(fresh, current, why)) {
            // The rollback runs before fail so the program folder is back to its old files when
            // the error is shown.
            rollBack();
            return fail(u"CopyFile error (%1)"_s.arg(why + u" : "_s + native(current)));
        }
        done.append(name);
    }
    // True only once a rename succeeded; run uses it to decide whether the backup folder is kept.
    m_replaced = !done.isEmpty();
    return true;
}

bool TUpgrade::copyDatabases(TBackupCopier &copier)
{
    if (!checkAbort())
        return false;
    say(tr("Copie des bases de données..."));
    qint64 step = 0;
    // Called by the copier after each entry: it moves the bar, lets the window handle events and
    // returns CANCEL to stop the copy after abort.
    copier.afterEntry = [&]() -> QString {
        position(++step);
        QCoreApplication::processEvents();
        return m_aborted ? kCancel : QString();
    };
    qint64 entries = 0;
    for (const QString &folder : m_sources.databaseFolders)
        entries += QDir(folder).entryList(QDir::Files | QDir::Hidden).size();
    range(1, qMax<qint64>(entries, 1));
    // The configuration is copied only after the databases succeed.
    const bool ok = copier.copyDatabases(m_sources) && copier.copyConfiguration(m_sources);
    // Cleared because the callback captures step by reference and would outlive this call.
    copier.afterEntry = nullptr;
    if (!ok)
        return fail(copier.error());
    m_databaseCount = copier.databaseCount();
    return true;
}

bool TUpgrade::writeReadMe(TBackupCopier &copier)
{
    // Names the kept version, the current date from appClock and the new version.
    QString text = tr("Ce répertoire contient une copie de %1 version %2\n"
                      "Il a été créé le %3 pendant la mise à jour du logiciel en version %4")
                       .arg(m_software, m_localVersion, formatDate(appClock().today()), m_newVersion)
                   + u'\n';
    if (m_databaseCount > 0)
        text += tr("Il contient également une copie des bases de données qui ont pu être localisées.\n"
                   "ATTENTION : Si vous utilisez plusieurs bases distinctes dans des répertoires\n"
                   "différents, il est possible que certaines d'entre elles n'aient pas été copiées.\n"
                   "Si tel est le cas, il est fortement recommandé d'en faire une copie de sauvegarde.")
                + u'\n';
    if (!copier.origins().isEmpty()) {
        text += u'\n';
        text += tr("En cas de besoin de restauration de toute ou partie des éléments ainsi sauvegardés, la méthode\n"
                   "la plus sûre est de le faire dans leur dossier d'origine. Vous le trouverez dans cette liste :")
                + u'\n';
        text += copier.origins();
        text += u'\n';
    }
    // The readme goes into the backup as @Upgrade.txt before the manifest is written; either
    // failure reports the copier's error.
    if (!copier.writeFile(u"@Upgrade.txt"_s, text.toUtf8()) || !copier.writeManifest())
        return fail(copier.error());
    return true;
}

bool TUpgrade::clean()
{
    say(tr("Nettoyage en cours..."));
    range(1, 2);
    position(1);
    // The Upgrade folder is removed with whatever it still holds.
    if (!QDir(upgradeFolder()).removeRecursively())
        return fail(u"Deltree error (%1)"_s.arg(native(upgradeFolder())));
    position(2);
    return true;
}

bool TUpgrade::run()
{
    // Per-run results are cleared so each call starts fresh.
    m_error.clear();
    m_newVersion.clear();
    m_written.clear();
    m_databaseCount = 0;
    m_replaced = false;

    QByteArray digest;
    bool ok = readFeed(digest) && prepareFolders();
    // Only when prepareFolders succeeded are the working folders this run's to remove on failure.
    const bool foldersMade = ok;
    std::unique_ptr<TBackupCopier> copier;
    if (ok) {
        copier = std::make_unique<TBackupCopier>(backupFolder());
        // The copier writes into the backup folder and receives the copy-failure test hook.
        copier->failCopyNumber(m_failCopy);
        // The steps run in order and short-circuit at the first failure, whose error fail has
        // kept.
        ok = download(digest) && extract() && waitForProgram() && replaceFiles(*copier) && copyDatabases(*copier)
             && writeReadMe(*copier) && clean();
    }
    // Lets the window close its progress display before the closing message is shown.
    if (progress.closing)
        progress.closing();
    if (ok) {
        QString text = tr("La mise à jour de %1 en version %2 est maintenant terminée.\n"
                          "Une copie de la version précédente (%3) a été conservée dans le répertoire suivant :\n%4")
                           .arg(m_software, m_newVersion, m_localVersion, native(backupFolder()));
        if (m_databaseCount > 0)
            text += u'\n' + tr("Les bases de données qui ont pu être localisées y ont été également copiées.");
        m_interaction.information(text);
        return true;
    }
    if (foldersMade) {
        // What was downloaded goes; the copy of the old files stays once one was replaced.
        QDir(upgradeFolder()).removeRecursively();
        if (!m_replaced)
            QDir(backupFolder()).removeRecursively();
    }
    // A cancel gets its own wording; any other error is quoted in the message.
    QString text = m_error == kCancel
                       ? tr("La mise à jour de %1 a été interrompue avant son terme.").arg(m_software)
                       : tr("La mise à jour de %1 a été interrompue suite à l'erreur suivante :\n%2").arg(m_software, m_error);
    if (m_replaced)
        text += u'\n'
                + tr("Une copie des éléments de la version précédente qui ont déjà été\n"
                     "remplacés a été conservée dans le répertoire suivant :\n%1")
                      .arg(native(backupFolder()));
    // A cancel is reported as information, any other failure as an error.
    if (m_error == kCancel)
        m_interaction.information(text);
    else
        m_interaction.error(text);
    return false;
}
