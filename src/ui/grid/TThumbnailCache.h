#pragma once

#include <QCache>
#include <QHash>
#include <QImage>
#include <QObject>
#include <QSet>
#include <QSize>
#include <QThreadPool>

// Thumbnails of picture files, made on worker threads: the file is decoded at
// thumbnail size (JPEG decodes straight to it) and fitted into a transparent
// thumbnail. Finished thumbnails are kept within a memory limit; a file is
// asked for once while it loads.
class TThumbnailCache : public QObject
{
    Q_OBJECT
public:
    explicit TThumbnailCache(QObject *parent = nullptr);
    ~TThumbnailCache() override;

    // Drops every thumbnail when the size changes.
    void setThumbnailSize(const QSize &size);
    QSize thumbnailSize() const { return m_size; }
    void setMemoryLimit(qint64 bytes);

    enum class State { Ready, Loading, Missing, Failed };
    // The thumbnail of a file (an absolute path) when it is made; otherwise
    // asks for it and says how things stand.
    State thumbnail(const QString &path, QImage *out);
    // Asks for a thumbnail ahead of its painting.
    void prefetch(const QString &path);
    // Waits for the work in progress (tests, benchmarks).
    void waitForIdle();

Q_SIGNALS:
    void thumbnailReady(const QString &path);

private:
    void start(const QString &path);
    void finished(quint64 generation, const QString &path, const QImage &image, State state);

    QThreadPool m_pool;
    QSize m_size{96, 131};
    QCache<QString, QImage> m_images; // cost in KiB
    QSet<QString> m_loading;
    QHash<QString, State> m_unusable; // missing files and files that do not decode
    quint64 m_generation = 0;
};
