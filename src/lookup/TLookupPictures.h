#pragma once

#include "core/TPictureDownload.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>

class TAmazonItem;
class TConfiguration;

// Fetches the pictures of a looked-up book into the download cache, one
// after the other, each through TPictureDownload (whole, a picture, within
// its size cap, or skipped). A cached file is named after a digest of its
// whole address and takes the extension of the picture type it holds; one
// already in the cache is not fetched again.
class TLookupPictures : public QObject
{
    Q_OBJECT
public:
    explicit TLookupPictures(QObject *parent = nullptr);

    // The addresses to fetch: the item's pictures from the last to the
    // first, each by its first address among large, medium, small, swatch.
    static QList<QUrl> addressesOf(const TAmazonItem &item);
    // The cached file of an address, empty when it is not in the cache.
    static QString cachedFile(const QString &cacheFolder, const QUrl &address);

    void setLimits(const TPictureDownload::Limits &limits) { m_limits = limits; }
    void setProxy(const TConfiguration *config) { m_config = config; }

    // Starts; finished() follows once, also when nothing is to be fetched.
    void start(const QList<QUrl> &addresses, const QString &cacheFolder);
    // Stops the transfer under way; finished() follows with what was there.
    void cancel();
    bool isBusy() const { return m_busy; }

Q_SIGNALS:
    // done out of total pictures, for the progress.
    void progress(int done, int total);
    // The files found or fetched, in the order of the addresses.
    void finished(const QStringList &files, bool cancelled);

private:
    void next();

    TPictureDownload::Limits m_limits;
    const TConfiguration *m_config = nullptr;
    QList<QUrl> m_addresses;
    QString m_folder;
    QStringList m_files;
    int m_index = 0;
    bool m_busy = false;
    bool m_cancelled = false;
    QPointer<TPictureDownload> m_download;
};
