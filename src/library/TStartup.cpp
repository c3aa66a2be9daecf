#include "TStartup.h"

#include "core/TClock.h"
#include "core/TConfiguration.h"

#include <QDir>
#include <QFileInfo>

bool TStartup::screenTooSmall(int width, int height)
{
    return width < 800 && height < 600;
}

QString TStartup::prepareBackupFolder(const QString &folder)
{
    QDir dir(folder);
    if (!folder.isEmpty() && dir.exists() && !dir.isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)) {
        if (!dir.removeRecursively())
            return QStringLiteral("Deltree error");
    }
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return QStringLiteral("ForceDirectories error");
    return QString();
}

void TStartup::emptyCacheFolder(const QString &cacheFolder, const QString &programFolder)
{
    QDir dir(cacheFolder);
    if (cacheFolder.isEmpty() || !dir.exists())
        return;
    const QFileInfoList entries = dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo &entry : entries) {
        const QString suffix = entry.suffix().toLower();
        if (suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg") || suffix == QLatin1String("gif")
            || entry.fileName().toLower() == QLatin1String("thumbs.db"))
            QFile::remove(entry.absoluteFilePath());
    }
    const QString cache = QDir::cleanPath(QFileInfo(cacheFolder).absoluteFilePath());
    const QString program = QDir::cleanPath(QFileInfo(programFolder).absoluteFilePath());
    if (cache != program)
        QDir().rmdir(cache); // fails, silently, when something is left in it
}

void TStartup::accumulateUseTime(TConfiguration &configuration)
{
    const qint64 ms = configuration.startTime().msecsTo(appClock().now());
    configuration.DureeUtilisation += double(ms) / 86400000.0;
}
