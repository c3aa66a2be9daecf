/*
 * Startup helpers: a screen-size check, the unattended backup run with its folder preparation, the
 * removal of cached picture files, and adding the session's length to the stored total use time.
 */
#include "TStartup.h"

#include "core/TClock.h"
#include "core/TConfiguration.h"
#include "TBackup.h"

#include <QDir>
#include <QFileInfo>

bool TStartup::screenTooSmall(int width, int height)
{
    // The screen counts as too small only when both sides fall short, so 1024x500 is not too
    // small.
    return width < 800 && height < 600;
}

// An empty result means the folder is ready; otherwise the text names the step that failed.
QString TStartup::prepareBackupFolder(const QString &folder)
{
    // Only a previous backup (its manifest) is ever replaced, and only once
    // the new one is whole (TBackup::run); anything else is left untouched.
    if (!folder.isEmpty() && !TBackup::isReplaceableFolder(folder))
        return QStringLiteral("Deltree error");
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return QStringLiteral("ForceDirectories error");
    return QString();
}

int TStartup::runBackupMode(const TConfiguration &configuration, TUserInteraction &interaction, const QString &folder,
                            bool pictures, bool copyConfiguration)
{
    // Returns 1 when the folder could not be prepared and 0 once the backup has run.
    if (!prepareBackupFolder(folder).isEmpty())
        return 1;
    TBackup::Options options;
    options.pictures = pictures;
    options.configuration = copyConfiguration;
    options.quiet = true;
    TBackup(interaction).run(folder, TBackup::sources(configuration), options);
    return 0;
}

void TStartup::emptyCacheFolder(const QString &cacheFolder, const QString &programFolder)
{
    QDir dir(cacheFolder);
    if (cacheFolder.isEmpty() || !dir.exists())
        return;
    // Only the folder's top level is read. Picture files and thumbs.db are matched
    // case-insensitively, and every other file stays.
    const QFileInfoList entries = dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo &entry : entries) {
        const QString suffix = entry.suffix().toLower();
        if (suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg") || suffix == QLatin1String("gif")
            || entry.fileName().toLower() == QLatin1String("thumbs.db"))
            QFile::remove(entry.absoluteFilePath());
    }
    const QString cache = QDir::cleanPath(QFileInfo(cacheFolder).absoluteFilePath());
    const QString program = QDir::cleanPath(QFileInfo(programFolder).absoluteFilePath());
    // The folder is removed only when it is not the program folder itself.
    if (cache != program)
        QDir().rmdir(cache); // fails, silently, when something is left in it
}

void TStartup::accumulateUseTime(TConfiguration &configuration)
{
    const qint64 ms = configuration.startTime().msecsTo(appClock().now());
    // Converts milliseconds to days: two hours, or 7,200,000 ms, adds about 0.083.
    configuration.DureeUtilisation += double(ms) / 86400000.0;
}
