#include "TDatabase.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

bool isEmptySlotText(const QString &path)
{
    return path == QStringLiteral("<Aucune>") || path == QCoreApplication::translate("TDatabase", "<Aucune>");
}

} // namespace

TDatabase::TDatabase(const QString &path, const QString &baseFolder)
    : m_path(isEmptySlotText(path) ? emptySlotText() : path)
    , m_key(comparisonKey(path, baseFolder))
{
}

// The settings keep "<Aucune>" whatever the interface language; the text an
// interface language gave it is read as the empty slot too.
QString TDatabase::emptySlotText()
{
    return QStringLiteral("<Aucune>");
}


QString TDatabase::comparisonKey(const QString &path, const QString &baseFolder)
{
    if (isEmptySlotText(path))
        return emptySlotText();
    const QFileInfo info(path);
    const QDir base(baseFolder.isEmpty() ? QDir::currentPath() : baseFolder);
    QString folder = QDir::cleanPath(base.absoluteFilePath(info.path()));
    if (folder.endsWith(QLatin1Char('/')))
        folder.chop(1); // the root folder
    return folder + QLatin1Char('/') + info.fileName();
}

bool TDatabase::sameAs(const TDatabase &other) const
{
    // File names differ by letter case on this system's file systems; on
    // Windows they do not.
#ifdef Q_OS_WIN
    constexpr Qt::CaseSensitivity cs = Qt::CaseInsensitive;
#else
    constexpr Qt::CaseSensitivity cs = Qt::CaseSensitive;
#endif
    return m_key.compare(other.m_key, cs) == 0;
}
