#pragma once

#include <QCache>
#include <QImage>
#include <QObject>
#include <QSet>
#include <QSize>
#include <QThreadPool>

// Thumbnails of picture files, made on worker threads: the file is decoded at
// thumbnail size (JPEG decodes straight to it) and fitted into a transparent
// thumbnail. Finished thumbnails are kept within a memory limit; a file is
// asked for once while it loads. A file that is missing or does not decode is
// remembered with what its file looked like then (there or not, size, time of
// change): it is tried again as soon as that changes, so a file put back
// shows. At most a bounded number of such files are remembered.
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
    // How many missing or unreadable files are remembered (the oldest go first).
    void setUnusableLimit(int files);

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
    // What a file looked like on disk: a change means it must be read again.
    struct FileStamp
    {
        bool exists = false;
        qint64 size = -1;
        qint64 modified = 0; // ms since the epoch
        bool operator==(const FileStamp &) const = default;
        static FileStamp of(const QString &path);
    };
    struct Unusable
    {
        State state;
        FileStamp stamp;
    };
    void start(const QString &path);
    void finished(quint64 generation, const QString &path, const QImage &image, State state, FileStamp stamp);
    // The remembered state of an unusable file whose file has not changed
    // since; a changed file is forgotten (nullptr).
    const Unusable *unusable(const QString &path);

    QThreadPool m_pool;
    QSize m_size{96, 131};
    QCache<QString, QImage> m_images; // cost in KiB
    QSet<QString> m_loading;
    QCache<QString, Unusable> m_unusable; // missing files and files that do not decode
    quint64 m_generation = 0;
};
