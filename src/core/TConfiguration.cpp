#include "TConfiguration.h"

#include "core/TClock.h"

#include <QDir>

TConfiguration::TConfiguration(const QString &programFolder)
    : m_programFolder(programFolder.isEmpty() ? QDir::currentPath() : programFolder)
    , m_startTime(appClock().now())
{
    if (!m_programFolder.endsWith(QLatin1Char('/')))
        m_programFolder += QLatin1Char('/');
    RepertImages = m_programFolder;
    RepertImagesAuteur = m_programFolder;
    m_cacheFolder = QDir::tempPath() + QStringLiteral("/TomaryCache");
}

QString TConfiguration::bookPictureFolder() const
{
    return Database.PictureFolder.isEmpty() ? RepertImages : Database.PictureFolder;
}
