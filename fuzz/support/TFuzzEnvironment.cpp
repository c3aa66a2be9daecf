/*
 * Builds one process-wide sandbox for the fuzz targets: a temporary root, in /dev/shm when that is
 * a writable folder, with HOME and the XDG variables pointed into it. It also adds program and
 * side folders, a QCoreApplication if none exists, and a manual clock installed as the program's
 * clock. Between inputs the targets empty these folders with POSIX calls that never follow links.
 * A configured folder, a reading library and an example library are each built on first request
 * and then reused.
 */
#include "TFuzzEnvironment.h"
#include "TFuzzInteraction.h"

#include "core/TClock.h"
#include "core/TConfiguration.h"
#include "core/TUserInteraction.h"
#include "library/TLibrary.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QTemporaryDir>

#include <memory>

#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Drops every Qt message except fatal ones, which are printed before the process aborts.
void dropMessage(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtFatalMsg) {
        fprintf(stderr, "%s\n", qPrintable(message));
        abort();
    }
}

} // namespace

TFuzzEnvironment &TFuzzEnvironment::instance()
{
    static TFuzzEnvironment environment;
    return environment;
}

TFuzzEnvironment::TFuzzEnvironment()
{
    qInstallMessageHandler(dropMessage);
    const QString shm = QStringLiteral("/dev/shm");
    const QFileInfo shmInfo(shm);
    const QString base = shmInfo.isDir() && shmInfo.isWritable() ? shm : QDir::tempPath();
    // Kept for the whole process (one per process, never destroyed: the
    // fuzzing engine ends the process without running static destructors
    // on a fault anyway).
    static QTemporaryDir root(base + QStringLiteral("/tomary-fuzz-XXXXXX"));
    m_root = root.path();
    // Each variable gets a folder named after it in lower case (XDG_CONFIG_HOME becomes
    // root/xdg_config_home) that only the owner can use. freshProgramFolder empties three of them
    // by these names.
    for (const char *name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME", "XDG_RUNTIME_DIR",
                             "HOME"}) {
        const QString folder = m_root + u'/' + QString::fromLatin1(name).toLower();
        QDir().mkpath(folder);
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        qputenv(name, QFile::encodeName(folder));
    }
    m_program = m_root + QStringLiteral("/Programme");
    m_side = m_root + QStringLiteral("/Commun");
    QDir().mkpath(m_program);
    QDir().mkpath(m_side);

    // Static because QCoreApplication keeps using argc and argv for as long as it lives. The
    // application is created only when none exists and is never deleted.
    static int argc = 1;
    static char name[] = "tomary-fuzz";
    static char *argv[] = {name, nullptr};
    if (!QCoreApplication::instance())
        new QCoreApplication(argc, argv);

    // Static so that the clock handed to setAppClock outlives every target.
    static TManualClock clock(QDateTime(QDate(2017, 10, 24), QTime(12, 0)));
    clock.setAutoAdvanceMs(1);
    setAppClock(&clock);
}

namespace {

// Removes what the folder open as fd holds (without following links): the
// plain calls of the system, as the folders are emptied before nearly every
// input and are mostly empty or nearly so.
void removeEntries(int fd)
{
    // On success the stream owns fd and closedir closes it. On failure fd is closed here.
    DIR *dir = fdopendir(fd);
    if (!dir) {
        ::close(fd);
        return;
    }
    while (const dirent *entry = readdir(dir)) {
        const char *name = entry->d_name;
        if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0)
            continue;
        // Unlinking with no flag removes files and the links themselves. It fails on a folder,
        // which then falls through to the folder branch.
        if (unlinkat(dirfd(dir), name, 0) == 0)
            continue;
        // A folder: made accessible (a target may have left it read-only),
        // emptied, then removed.
        fchmodat(dirfd(dir), name, S_IRWXU, 0);
        // O_NOFOLLOW with O_DIRECTORY refuses links, so removal never leaves the tree. If the open
        // fails, the entry stays. The recursive call closes the child fd.
        const int child = openat(dirfd(dir), name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (child >= 0) {
            removeEntries(child);
            unlinkat(dirfd(dir), name, AT_REMOVEDIR);
        }
    }
    closedir(dir);
}

} // namespace

void TFuzzEnvironment::emptyFolder(const QString &path)
{
    const QByteArray native = QFile::encodeName(path);
    // A target may have left the folder read-only, or removed it.
    if (chmod(native.constData(), S_IRWXU) != 0) {
        QDir().mkpath(path);
        chmod(native.constData(), S_IRWXU);
    }
    const int fd = open(native.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd >= 0)
        removeEntries(fd);
}

QString TFuzzEnvironment::freshProgramFolder()
{
    emptyFolder(m_program);
    emptyFolder(m_side);
    // The user's own folders too: a run may write its configuration there.
    for (const char *name : {"xdg_config_home", "xdg_data_home", "xdg_cache_home"})
        emptyFolder(m_root + u'/' + QLatin1String(name));
    return m_program;
}

QString TFuzzEnvironment::configuredProgramFolder()
{
    // Built on the first call: saving the loaded configuration leaves a configured folder. Later
    // calls return it as is, and no fresh* call empties it.
    if (m_configured.isEmpty()) {
        const QString folder = m_root + QStringLiteral("/Configure");
        QDir().mkpath(folder);
        static TSilentInteraction silent;
        TLibrary library(folder, silent);
        library.loadConfiguration();
        library.saveConfiguration();
        m_configured = folder;
    }
    return m_configured;
}

TLibrary &TFuzzEnvironment::readingLibrary(quint32 answerSeed)
{
    // The library and its interaction are created once, with seed 0. Each later call only reseeds
    // the answers and returns the same library.
    if (!m_reading) {
        m_readingInteraction = std::make_unique<TFuzzInteraction>(0);
        m_reading = std::make_unique<TLibrary>(configuredProgramFolder(), *m_readingInteraction);
        m_reading->loadConfiguration();
    }
    m_readingInteraction->reseed(answerSeed);
    return *m_reading;
}

bool TFuzzEnvironment::roundTrip(const uint8_t *data, size_t size)
{
    if (s_way != Way::FromBytes)
        return s_way == Way::RoundTrip;
    // FNV-1a over the bytes.
    quint32 hash = 2166136261u;
    for (size_t i = 0; i < size; ++i)
        hash = (hash ^ data[i]) * 16777619u;
    // The same bytes always give the same choice; about one input in RoundTripShare is taken.
    return hash % RoundTripShare == 0;
}

QString TFuzzEnvironment::freshSideFolder()
{
    emptyFolder(m_side);
    return m_side;
}

void TFuzzEnvironment::prepareImport(TConfiguration &config, const QString &folder, const QString &bookFile)
{
    config.FixedFolder = folder;
    // The folder is joined with '/': folder .../Programme and file Exemple.LIV give
    // .../Programme/Exemple.LIV.
    config.NomBaseLivres = folder + u'/' + bookFile;
    config.computeDatabasePaths(false);
    config.LockActive = false;
    config.AuthorCreationAuto = true;
    config.BorrowerCreationAuto = true;
}

bool TFuzzEnvironment::writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // True only if the file opened and every byte was written. Truncate drops old content; empty
    // bytes leave an empty file and return true.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

bool TFuzzEnvironment::writeFile(const QString &path, const uint8_t *data, size_t size)
{
    // fromRawData wraps the bytes without copying; they are only read during this call.
    return writeFile(path, QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size)));
}

const QByteArray &TFuzzEnvironment::exampleFile(const QString &name)
{
    // Each example file is read from the source tree once per process and kept. A file that cannot
    // be read aborts the run.
    static QHash<QString, QByteArray> files;
    auto it = files.find(name);
    if (it == files.end()) {
        QFile file(QStringLiteral(TOMARY_SOURCE_DIR "/resources/example/") + name);
        if (!file.open(QIODevice::ReadOnly)) {
            fprintf(stderr, "tomary-fuzz: cannot read %s\n", qPrintable(file.fileName()));
            abort();
        }
        it = files.insert(name, file.readAll());
    }
    return *it;
}

TLibrary &TFuzzEnvironment::exampleLibrary()
{
    // Built once: the four example files are written to their own folder. Then the configuration,
    // authors, book file, borrowers and loans are loaded in that order.
    if (!m_example) {
        const QString folder = m_root + QStringLiteral("/Exemple");
        QDir().mkpath(folder);
        for (const char *name : {"Exemple.LIV", "Exemple.PRE", "Tomary.aut", "Tomary.emp"})
            writeFile(folder + u'/' + QLatin1String(name), exampleFile(QLatin1String(name)));
        static TSilentInteraction silent;
        m_example = std::make_unique<TLibrary>(folder, silent);
        m_example->loadConfiguration();
        m_example->loadAuthorFile();
        m_example->openFirstDatabase(folder + QStringLiteral("/Exemple.LIV"));
        m_example->loadBorrowerFile();
        m_example->loadLoanFile();
    }
    return *m_example;
}
