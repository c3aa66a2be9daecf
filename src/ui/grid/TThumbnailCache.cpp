/*
 * Makes thumbnails on a thread pool and hands them out from memory. thumbnail() and prefetch()
 * look first in the finished images and then in the remembered unusable files; only when neither
 * has the path does start() mark it as loading and queue a worker that stamps, decodes and paints
 * the file. The worker posts its result back as a queued call, so finished() runs on the cache's
 * own thread and is the one place that fills both caches and empties the loading set. A generation
 * counter, raised on each size change, lets finished() drop work begun for an older size.
 */
#include "TThumbnailCache.h"

#include "grid/TPictureLayout.h"

#include <QDateTime>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QRunnable>

TThumbnailCache::TThumbnailCache(QObject *parent)
    : QObject(parent)
{
    // At least one thread, even when the ideal count comes back as zero or less.
    m_pool.setMaxThreadCount(qMax(1, QThread::idealThreadCount()));
    // 96 MiB, kept by setMemoryLimit as a cost of 98304 KiB; a default 96×131 ARGB32 thumbnail is
    // 50304 bytes, cost 49, so about 2000 fit.
    setMemoryLimit(96ll * 1024 * 1024);
    setUnusableLimit(4096);
}

TThumbnailCache::~TThumbnailCache()
{
    // Queued work is dropped and running work awaited, so no worker is still reading a file when
    // the object goes away.
    m_pool.clear();
    m_pool.waitForDone();
}

void TThumbnailCache::setThumbnailSize(const QSize &size)
{
    if (size.isEmpty() || size == m_size)
        return;
    m_size = size;
    // Results of workers still running are then ignored, and clearing m_loading lets their paths
    // be asked for again at the new size.
    ++m_generation;
    m_images.clear();
    m_loading.clear();
    // A file that failed at the old size is tried again at the new one.
    m_unusable.clear();
    m_pool.clear();
}

void TThumbnailCache::setMemoryLimit(qint64 bytes)
{
    // Costs are in KiB to match the cost finished() gives each image; the limit is at least 1, so
    // 500 bytes gives a limit of 1 rather than 0.
    m_images.setMaxCost(qMax<qint64>(1, bytes / 1024));
}

void TThumbnailCache::setUnusableLimit(int files)
{
    // Each remembered file costs 1, so this limit is a count of files.
    m_unusable.setMaxCost(qMax(1, files));
}

TThumbnailCache::FileStamp TThumbnailCache::FileStamp::of(const QString &path)
{
    const QFileInfo info(path);
    // A missing path or a directory gives the default stamp, so two missing states compare equal
    // and a file that appears compares different.
    if (!info.isFile())
        return {};
    return {true, info.size(), info.lastModified().toMSecsSinceEpoch()};
}

const TThumbnailCache::Unusable *TThumbnailCache::unusable(const QString &path)
{
    const Unusable *entry = m_unusable.object(path);
    // A different stamp means the file was created, removed, resized or touched since it failed,
    // so the entry is dropped and the caller starts it again.
    if (entry && !(FileStamp::of(path) == entry->stamp)) {
        m_unusable.remove(path);
        return nullptr;
    }
    return entry;
}

TThumbnailCache::State TThumbnailCache::thumbnail(const QString &path, QImage *out)
{
    if (const QImage *image = m_images.object(path)) {
        if (out)
            *out = *image;
        return State::Ready;
    }
    if (const Unusable *entry = unusable(path))
        return entry->state;
    start(path);
    return State::Loading;
}

void TThumbnailCache::prefetch(const QString &path)
{
    if (!m_images.contains(path) && !unusable(path))
        start(path);
}

void TThumbnailCache::waitForIdle()
{
    m_pool.waitForDone();
}

void TThumbnailCache::start(const QString &path)
{
    // One worker per path at a time: a path already queued is not queued twice.
    if (path.isEmpty() || m_loading.contains(path))
        return;
    m_loading.insert(path);
    // Copied so the worker keeps the size of its own generation even if setThumbnailSize changes
    // m_size meanwhile.
    const quint64 generation = m_generation;
    const QSize size = m_size;
    m_pool.start([this, generation, size, path] {
        State state = State::Ready;
        QImage thumbnail;
        // Taken before reading: a change made while it reads is seen next time.
        const FileStamp stamp = FileStamp::of(path);
        if (!stamp.exists) {
            state = State::Missing;
        } else {
            QImageReader reader(path);
            reader.setAutoTransform(true);
            const QSize full = reader.size();
            const QRect placed = TPictureLayout::fit(full, size);
            if (placed.isValid())
                reader.setScaledSize(placed.size());
            const QImage picture = reader.read();
            if (picture.isNull()) {
                state = State::Failed;
            } else {
                const QRect at = placed.isValid() ? placed : TPictureLayout::fit(picture.size(), size);
                // The thumbnail always has exactly the requested size; whatever the picture leaves
                // uncovered stays transparent.
                thumbnail = QImage(size, QImage::Format_ARGB32_Premultiplied);
                thumbnail.fill(Qt::transparent);
                QPainter painter(&thumbnail);
                painter.setRenderHint(QPainter::SmoothPixmapTransform);
                painter.drawImage(at, picture);
            }
        }
        QMetaObject::invokeMethod(
            this,
            [this, generation, path, thumbnail, state, stamp] { finished(generation, path, thumbnail, state, stamp); },
            Qt::QueuedConnection);
    });
}

void TThumbnailCache::finished(quint64 generation, const QString &path, const QImage &image, State state,
                               FileStamp stamp)
{
    // A result begun before a size change; its path was already removed from m_loading by that
    // change.
    if (generation != m_generation)
        return;
    m_loading.remove(path);
    // Cost rounded down to KiB, at least 1: 50304 bytes gives 49.
    if (state == State::Ready)
        m_images.insert(path, new QImage(image), qMax<qsizetype>(1, image.sizeInBytes() / 1024));
    else
        m_unusable.insert(path, new Unusable{state, stamp});
    // Sent for failures too, so a view asks again and learns Missing or Failed from thumbnail().
    Q_EMIT thumbnailReady(path);
}
