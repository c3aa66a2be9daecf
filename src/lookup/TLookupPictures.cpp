/*
 * Fetches a list of picture addresses into a cache folder one at a time, reusing any file already
 * cached for an address. start resets the state and schedules next, which walks the list: cached
 * hits are taken synchronously in a loop, and a miss starts one TPictureDownload and returns, its
 * finished handler advancing the index and calling next again. Each download goes to a ".part"
 * name and is renamed after the picture type it turned out to hold. cancel sets a flag and stops
 * the transfer under way; the next call of next then ends the run, emitting progress and finished.
 */
#include "TLookupPictures.h"

#include "core/TPictureNames.h"
#include "lookup/TAmazonItems.h"

#include <QDir>
#include <QFile>
#include <QTimer>

TLookupPictures::TLookupPictures(QObject *parent)
    : QObject(parent)
{
}

QList<QUrl> TLookupPictures::addressesOf(const TAmazonItem &item)
{
    QList<QUrl> list;
    // Walks the pictures from last to first; for each picture only the first non-empty address is
    // considered, and the break means an invalid one is skipped rather than replaced by a smaller
    // size.
    for (qsizetype i = item.Pictures.size() - 1; i >= 0; --i) {
        const TAmazonPicture &p = item.Pictures.at(i);
        for (const QString *a : {&p.large, &p.medium, &p.small, &p.swatch}) {
            if (!a->isEmpty()) {
                const QUrl url(*a);
                // Duplicate addresses are kept once, at the place where they first appear in this
                // reversed order.
                if (url.isValid() && !list.contains(url))
                    list.append(url);
                break;
            }
        }
    }
    return list;
}

QString TLookupPictures::cachedFile(const QString &cacheFolder, const QUrl &address)
{
    const QString stem = TPictureNames::cacheName(address, QString());
    // Any extension matches, since the extension depends on the downloaded content; ".part" files
    // are unfinished downloads and are not returned.
    const QStringList found = QDir(cacheFolder).entryList({stem + QStringLiteral(".*")}, QDir::Files);
    for (const QString &name : found) {
        if (name.endsWith(QStringLiteral(".part")))
            continue;
        return QDir(cacheFolder).filePath(name);
    }
    return {};
}

void TLookupPictures::start(const QList<QUrl> &addresses, const QString &cacheFolder)
{
    // A run still under way is cancelled before its state is reset.
    cancel();
    m_addresses = addresses;
    m_folder = cacheFolder;
    m_files.clear();
    m_index = 0;
    m_cancelled = false;
    m_busy = true;
    // Always after the caller's return, as every lookup call.
    QTimer::singleShot(0, this, &TLookupPictures::next);
}

void TLookupPictures::cancel()
{
    if (!m_busy)
        return;
    m_cancelled = true;
    if (m_download)
        m_download->cancel();
}

void TLookupPictures::next()
{
    // Cached addresses are handled in this loop without waiting; the loop leaves only through a
    // download (return) or at the end of the list or on cancellation.
    while (!m_cancelled && m_index < m_addresses.size()) {
        Q_EMIT progress(m_index, int(m_addresses.size()));
        const QUrl address = m_addresses.at(m_index);
        const QString known = cachedFile(m_folder, address);
        if (!known.isEmpty()) {
            m_files.append(known);
            ++m_index;
            continue;
        }
        QDir().mkpath(m_folder);
        const QString target = QDir(m_folder).filePath(TPictureNames::cacheName(address, QStringLiteral(".part")));
        auto *download = new TPictureDownload(this);
        m_download = download;
        download->setLimits(m_limits);
        if (m_config)
            download->setProxy(*m_config);
        connect(download, &TPictureDownload::finished, this, [this, download, target, address](TPictureDownload::Outcome outcome) {
            download->deleteLater();
            if (outcome == TPictureDownload::Outcome::Done) {
                const QString extension = TPictureNames::pictureExtension(target);
                // The final name carries the extension found from the content; an empty extension
                // means an unknown type and the file is dropped.
                const QString final = QDir(m_folder).filePath(TPictureNames::cacheName(address, extension));
                // QFile::rename will not overwrite, so any older file at the final name is removed
                // first.
                QFile::remove(final);
                if (!extension.isEmpty() && QFile::rename(target, final))
                    m_files.append(final);
            }
            // After a successful rename target no longer exists, so this removes only a failed,
            // cancelled or unknown-type download.
            QFile::remove(target); // a picture of no known type, or a failure
            ++m_index;
            next();
        });
        download->start(address, target);
        return;
    }
    // m_busy guards finished so that it is emitted once per start.
    if (!m_busy)
        return;
    m_busy = false;
    Q_EMIT progress(int(m_addresses.size()), int(m_addresses.size()));
    Q_EMIT finished(m_files, m_cancelled);
}
