/*
 * String helpers for the program's paths, plus a few that touch the file system. isAddressLink()
 * and the Windows-path tests keep addresses and Windows paths away from the relative-path rules.
 * As a result makeRelativePath() only shortens local paths starting with "/", and
 * makeAbsolutePath() only expands relative ones. The file-system helpers probe, list, copy or
 * delete folders and report success as a bool.
 */
#include "TPaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryFile>

namespace {

bool isWindowsDrivePath(const QString &path)
{
    return path.size() >= 2 && path[1] == u':' && path[0].isLetter();
}

bool isNetworkPath(const QString &path)
{
    return path.startsWith(QLatin1String("\\\\")) || path.startsWith(QLatin1String("//"));
}

QString networkServer(const QString &path)
{
    // Skips the two leading separators and takes the first component, so \\srv\share\x and
    // //srv/share both give "srv".
    QString rest = path.mid(2);
    rest.replace(u'\\', u'/');
    return rest.section(u'/', 0, 0);
}

} // namespace

bool isAddressLink(QStringView text)
{
    qsizetype start = 0;
    while (start < text.size() && text[start].isSpace())
        ++start;
    const QStringView t = text.mid(start);
    if (t.startsWith(u"www.", Qt::CaseInsensitive))
        return true;
    // A scheme needs at least two characters before the colon. "C:" reaches the colon at i == 1
    // and stays a path, while "ftp:" returns true at i == 3.
    auto isAsciiLetter = [](QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); };
    if (t.isEmpty() || !isAsciiLetter(t[0]))
        return false;
    for (qsizetype i = 1; i < t.size(); ++i) {
        const QChar c = t[i];
        if (c == u':')
            return i >= 2;
        if (!isAsciiLetter(c) && !(c >= u'0' && c <= u'9') && c != u'+' && c != u'-' && c != u'.')
            return false;
    }
    return false;
}

bool isRelativePath(const QString &path)
{
    return !path.isEmpty() && !path.startsWith(u'/') && !path.startsWith(u'\\') && !isWindowsDrivePath(path)
           && !isAddressLink(path);
}

bool isSameDrive(const QString &base, const QString &path)
{
    // A network path only matches another network path on the same server, ignoring case.
    if (isNetworkPath(base) || isNetworkPath(path))
        return isNetworkPath(base) && isNetworkPath(path)
               && networkServer(base).compare(networkServer(path), Qt::CaseInsensitive) == 0;
    // A drive letter counts only when followed by a separator, so "C:x" is not taken as being on
    // drive C.
    if (isWindowsDrivePath(base) || isWindowsDrivePath(path))
        return isWindowsDrivePath(base) && isWindowsDrivePath(path) && path.size() > 2 && base.size() > 2
               && (path[2] == u'\\' || path[2] == u'/') && (base[2] == u'\\' || base[2] == u'/')
               && base[0].toUpper() == path[0].toUpper();
    return base.startsWith(u'/') && path.startsWith(u'/');
}

QString makeRelativePath(const QString &base, const QString &path)
{
    // Windows and network paths are returned unchanged even when on the same drive, so only paths
    // beginning with "/" reach the relative form.
    if (path.isEmpty() || isRelativePath(path) || isAddressLink(path) || !isSameDrive(base, path)
        || isWindowsDrivePath(path) || isNetworkPath(path))
        return path;
    const QString cleanBase = QDir::cleanPath(base);
    const QString cleanPath = QDir::cleanPath(path);
    if (cleanPath == cleanBase)
        return QStringLiteral("./");
    const QString relative = QDir(cleanBase).relativeFilePath(cleanPath);
    // With base "/a/b", the path "/a/b/pic/x.jpg" gives "./pic/x.jpg" and "/a/c" gives "../c".
    if (relative.startsWith(QLatin1String("../")) || relative == QLatin1String(".."))
        return relative;
    return QStringLiteral("./") + relative;
}

QString changeExtension(const QString &path, const QString &extension)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    // Only a dot after the last "/" starts an extension. "x.LIV" with ".PRE" gives "x.PRE", while
    // "a.b/c" gives "a.b/c.PRE".
    if (dot > slash)
        return path.left(dot) + extension;
    return path + extension;
}

QString makeAbsolutePath(const QString &base, const QString &path)
{
    if (!isRelativePath(path))
        return path;
    QString result = QDir::cleanPath(withTrailingSeparator(base) + path);
    // cleanPath() drops a trailing "/", which is put back so that "pic/" still names a folder.
    if (path.endsWith(u'/') && !result.endsWith(u'/'))
        result += u'/';
    return result;
}

QString withTrailingSeparator(const QString &path)
{
    return path.endsWith(u'/') ? path : path + u'/';
}

QString folderWithSeparator(const QString &folder)
{
    return folder.isEmpty() ? folder : withTrailingSeparator(folder);
}

QString withoutTrailingSeparator(const QString &path)
{
    if (path.size() > 1 && path.endsWith(u'/'))
        return path.chopped(1);
    return path;
}

QString expandEnvironment(const QString &text)
{
    if (!text.contains(u'%'))
        return text;
    // Compiled once and shared. A name needs at least one character, so "%%" is left as it is.
    static const QRegularExpression variable(QStringLiteral("%([^%]+)%"));
    QString result;
    qsizetype last = 0;
    auto it = variable.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        result += QStringView(text).mid(last, m.capturedStart() - last);
        const QByteArray name = m.captured(1).toLocal8Bit();
        // With HOME set, "%HOME%/x" becomes its value followed by "/x"; an unset "%NAME%" is
        // copied back with its percent signs.
        if (qEnvironmentVariableIsSet(name.constData()))
            result += qEnvironmentVariable(name.constData());
        else
            result += m.captured(0);
        last = m.capturedEnd();
    }
    result += QStringView(text).mid(last);
    return result;
}

bool isWritableFolder(const QString &folder)
{
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return false;
    // The probe is deleted when it goes out of scope. The folder counts as writable only if all
    // six bytes are written and flushed.
    QTemporaryFile probe(withTrailingSeparator(folder) + QStringLiteral("test-XXXXXX.txt"));
    if (!probe.open())
        return false;
    return probe.write("TEST\r\n", 6) == 6 && probe.flush();
}

bool isEmptyFolder(const QString &folder)
{
    return QDir(folder).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
}

bool deleteFolderTree(const QString &folder)
{
    // An empty QDir path means the current folder, which would otherwise be deleted.
    if (folder.isEmpty())
        return false;
    return QDir(folder).removeRecursively();
}

bool copyMatchingFiles(const QString &pattern, const QString &targetFolder)
{
    const QFileInfo info(pattern);
    QDir source = info.dir();
    if (!QDir().mkpath(targetFolder))
        return false;
    bool ok = true;
    const QStringList names = source.entryList({info.fileName()}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : names) {
        const QString target = withTrailingSeparator(targetFolder) + name;
        // QFile::copy() refuses to overwrite, so an existing target is removed first.
        if (QFileInfo::exists(target))
            QFile::remove(target);
        // The copy comes before `&& ok` so that every remaining file is still tried after a
        // failure.
        ok = QFile::copy(source.filePath(name), target) && ok;
    }
    return ok;
}
