/*
 * Registers the program with the desktop for *.LIV files by writing a freedesktop desktop entry
 * and a shared-mime-info package under the user's data folder. isRegistered reads the Exec= line
 * of the user's entry and of each system entry and takes its first word. It compares that word
 * with this program after both are resolved to canonical paths. registerIfMissing writes both
 * files only when no entry matches, then asks the desktop tools to refresh their caches.
 */
#include "TDesktopIntegration.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTextStream>

namespace {

QString dataHome()
{
    // $XDG_DATA_HOME, or ~/.local/share when it is unset or empty, as the XDG base directory rules
    // say.
    const QString xdg = qEnvironmentVariable("XDG_DATA_HOME");
    return xdg.isEmpty() ? QDir::homePath() + QStringLiteral("/.local/share") : xdg;
}

QStringList systemDataFolders()
{
    QString dirs = qEnvironmentVariable("XDG_DATA_DIRS");
    if (dirs.isEmpty())
        dirs = QStringLiteral("/usr/local/share:/usr/share");
    // Empty items, as from "::" or a trailing colon, are dropped.
    return dirs.split(QLatin1Char(':'), Qt::SkipEmptyParts);
}

bool writeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    // QSaveFile writes to a temporary file and commit() puts it in place. commit() returns false
    // after any write error, and a failed write leaves any earlier file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(content);
    return file.commit();
}

// Desktop entry Exec values quote arguments with double quotes and escape
// \ " ` $ inside them.
QString quoteExec(const QString &path)
{
    QString escaped;
    for (const QChar c : path) {
        // A path a"b becomes "a\"b", and /x$y becomes "/x\$y", always inside double quotes.
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            escaped += QLatin1Char('\\');
        escaped += c;
    }
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}

QString unquoteFirstWord(const QString &exec)
{
    const QString text = exec.trimmed();
    // A quoted first word ends at the first unescaped quote, and a backslash takes the next
    // character as it is. Without a closing quote, the rest of the line is kept.
    if (text.startsWith(QLatin1Char('"'))) {
        QString result;
        for (int i = 1; i < text.size(); ++i) {
            const QChar c = text.at(i);
            if (c == QLatin1Char('\\') && i + 1 < text.size()) {
                result += text.at(++i);
            } else if (c == QLatin1Char('"')) {
                break;
            } else {
                result += c;
            }
        }
        return result;
    }
    // Unquoted: everything before the first space, so "/usr/bin/tomary %f" gives
    // "/usr/bin/tomary".
    return text.section(QLatin1Char(' '), 0, 0);
}

QString canonical(const QString &program)
{
    if (program.isEmpty())
        return program;
    QString path = program;
    if (!program.contains(QLatin1Char('/')))
        path = QStandardPaths::findExecutable(program);
    const QString resolved = QFileInfo(path).canonicalFilePath();
    // Symbolic links are resolved, so a link and its target compare equal. When canonicalFilePath
    // is empty, the path is kept as found.
    return resolved.isEmpty() ? path : resolved;
}

} // namespace

TDesktopIntegration::Paths TDesktopIntegration::userPaths()
{
    const QString home = dataHome();
    return {home + QStringLiteral("/applications/tomary.desktop"),
            home + QStringLiteral("/mime/packages/tomary-liv.xml")};
}

QString TDesktopIntegration::registeredProgram(const QString &desktopFile)
{
    QFile file(desktopFile);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (line.startsWith(QLatin1String("Exec=")))
            return unquoteFirstWord(line.mid(5));
    }
    return QString();
}

bool TDesktopIntegration::isRegistered(const QString &programPath)
{
    const QString self = canonical(programPath);
    // The user's entry is tried first, then the one in each system data folder, in XDG_DATA_DIRS
    // order.
    QStringList candidates{userPaths().desktopFile};
    for (const QString &folder : systemDataFolders())
        candidates << folder + QStringLiteral("/applications/tomary.desktop");
    for (const QString &candidate : candidates) {
        if (canonical(registeredProgram(candidate)) == self)
            return true;
    }
    return false;
}

bool TDesktopIntegration::registerIfMissing(const QString &programPath)
{
    if (isRegistered(programPath))
        return false;
    const Paths paths = userPaths();
    // %f is the desktop entry field code for one file, passed when a .LIV file is opened.
    const QString desktop = QStringLiteral(
        "[Desktop Entry]\n"
        "Type=Application\n"
        "Name=Tomary\n"
        "GenericName=Gestionnaire de bibliothèque personnelle\n"
        "Comment=Catalogue de vos livres, de leurs auteurs et de vos prêts\n"
        "Exec=%1 %f\n"
        "Icon=tomary\n"
        "Terminal=false\n"
        "MimeType=application/x-tomary-liv;\n"
        "Categories=Office;Database;Qt;\n")
                                .arg(quoteExec(programPath));
    const QByteArray mime = QByteArrayLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
        "  <mime-type type=\"application/x-tomary-liv\">\n"
        "    <comment>Fichier LIV</comment>\n"
        "    <glob pattern=\"*.LIV\" case-sensitive=\"false\"/>\n"
        "  </mime-type>\n"
        "</mime-info>\n");
    bool written = writeFile(paths.desktopFile, desktop.toUtf8());
    // The mime file is written even when the desktop file failed; written stays true only when
    // both succeeded.
    written = writeFile(paths.mimeFile, mime) && written;
    // Refresh the desktop's caches when the tools are there; failures ignored.
    const QString mimeTool = QStandardPaths::findExecutable(QStringLiteral("update-mime-database"));
    if (!mimeTool.isEmpty())
        QProcess::startDetached(mimeTool, {dataHome() + QStringLiteral("/mime")});
    const QString desktopTool = QStandardPaths::findExecutable(QStringLiteral("update-desktop-database"));
    if (!desktopTool.isEmpty())
        QProcess::startDetached(desktopTool, {dataHome() + QStringLiteral("/applications")});
    return written;
}
