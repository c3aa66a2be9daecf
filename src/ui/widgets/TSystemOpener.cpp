/*
 * Turns a text into an address and hands it to QDesktopServices. For an existing local file that
 * is not a folder, it first asks the DefaultApplication function which application opens the
 * file's MIME type. An empty name yields NoApplication, while no answer lets the opening go ahead.
 * Folders and web or mail addresses go straight to the desktop.
 */
#include "TSystemOpener.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QUrl>

TSystemOpener::TSystemOpener(DefaultApplication defaultApplication)
    : m_defaultApplication(defaultApplication ? std::move(defaultApplication) : DefaultApplication(&askXdgMime))
{
}

QUrl TSystemOpener::urlOf(const QString &fileOrAddress)
{
    const QString text = fileOrAddress.trimmed();
    if (text.startsWith(QLatin1String("www."), Qt::CaseInsensitive))
        return QUrl(QStringLiteral("http://") + text);
    // A scheme of two letters or more ("C:" is a Windows drive, not a scheme).
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
    if (scheme.match(text).hasMatch())
        return QUrl(text);
    return QUrl::fromLocalFile(text);
}

std::optional<QString> TSystemOpener::askXdgMime(const QString &mimeType)
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    if (program.isEmpty())
        return std::nullopt;
    QProcess process;
    process.start(program, {QStringLiteral("query"), QStringLiteral("default"), mimeType});
    // A query that hangs is killed after three seconds and reaped for one more, and the desktop
    // then counts as unable to tell.
    if (!process.waitForFinished(3000)) {
        process.kill();
        process.waitForFinished(1000);
        return std::nullopt;
    }
    if (process.exitStatus() != QProcess::NormalExit)
        return std::nullopt;
    // Any exit code counts once the process has exited normally; empty output then means that no
    // application opens the type.
    return QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
}

TDesktopOpener::Result TSystemOpener::open(const QString &fileOrAddress)
{
    const QUrl url = urlOf(fileOrAddress);
    if (!url.isValid())
        return Result::Failed;
    if (url.isLocalFile()) {
        const QFileInfo file(url.toLocalFile());
        if (!file.exists())
            return Result::Failed;
        if (!file.isDir()) {
            const QString mimeType = QMimeDatabase().mimeTypeForFile(file).name();
            const std::optional<QString> application = m_defaultApplication(mimeType);
            if (application && application->isEmpty())
                return Result::NoApplication;
        }
    }
    // The desktop brings the application's window to the front.
    return QDesktopServices::openUrl(url) ? Result::Opened : Result::Failed;
}
