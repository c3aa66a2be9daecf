/*
 * Decides what a link is, how a chosen path is stored and opened, and what the link and picture
 * dialogs warn about, working only on paths and files. Paths are resolved against the program
 * folder, and LinksStorage 1 makes stored paths relative to it. renamePictureFile() moves a
 * picture onto a new name and keeps any replaced file until the move has worked.
 * framePictureSize() fits a picture into its frame.
 */
#include "TLinkRules.h"

#include "core/TConfiguration.h"
#include "core/TPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cmath>

bool isWebAddress(const QString &text)
{
    const QString lower = text.trimmed().toLower();
    return lower.startsWith(QLatin1String("http://")) || lower.startsWith(QLatin1String("https://"))
           || lower.startsWith(QLatin1String("www."));
}

TLinkType linkTypeOf(const QString &text, const QString &programFolder)
{
    if (isWebAddress(text))
        return TLinkType::ltURL;
    const QString path = openableLink(text.trimmed(), programFolder);
    // A link is a folder only when it resolves to an existing directory. An address with another
    // scheme, and any path that does not exist, are taken as files.
    if (!path.isEmpty() && !isAddressLink(path) && QFileInfo(path).isDir())
        return TLinkType::ltFolder;
    return TLinkType::ltFile;
}

bool isMultipleList(const QStringList &list)
{
    QString whole;
    for (const QString &entry : list)
        whole += entry + QLatin1String("\r\n");
    return whole.trimmed() == QLatin1String("...");
}

std::optional<QString> storedLinkPath(const TConfiguration &config, const QString &chosenPath)
{
    const QString base = config.programFolder();
    const QString absolute = makeAbsolutePath(base, chosenPath);
    if (config.LinksStorage != 1)
        return absolute;
    // Relative storage needs the path on the program folder's drive; otherwise the caller gets
    // nothing to store.
    if (!isSameDrive(base, absolute))
        return std::nullopt;
    return makeRelativePath(base, absolute);
}

QString openableLink(const QString &link, const QString &programFolder)
{
    if (isAddressLink(link))
        return link;
    return makeAbsolutePath(programFolder, link);
}

QString checkLink(TLinkType type, const QString &text, const QString &programFolder)
{
    switch (type) {
    case TLinkType::ltURL:
        return isWebAddress(text) ? QString() : QCoreApplication::translate("TLinkRules", "Le lien Internet est invalide");
    case TLinkType::ltFile: {
        const QString path = openableLink(text, programFolder);
        // An empty text always gets the warning, whatever an empty path resolves to.
        if (!text.isEmpty() && QFileInfo(path).isFile())
            return {};
        return QCoreApplication::translate("TLinkRules", "Le fichier '%1' est introuvable.").arg(text);
    }
    case TLinkType::ltFolder: {
        const QString path = openableLink(text, programFolder);
        if (!text.isEmpty() && QFileInfo(path).isDir())
            return {};
        return QCoreApplication::translate("TLinkRules", "Le répertoire est introuvable");
    }
    }
    // Reached only for a value outside the enumeration, which gets no warning.
    return {};
}

QString linkFileName(const QString &link)
{
    // Only "/" splits, so a backslash path is kept whole and a link ending in "/" gives an empty
    // name.
    const qsizetype slash = link.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? link : link.mid(slash + 1);
}

QString fileExtension(const QString &name)
{
    const qsizetype slash = qMax(name.lastIndexOf(QLatin1Char('/')), name.lastIndexOf(QLatin1Char('\\')));
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    // The dot must stand after the last separator of either kind: "a/b.jpg" gives ".jpg", while
    // "v1.2/notes" gives nothing.
    return dot > slash ? name.mid(dot) : QString();
}

QString followLinkExtension(const QString &link, const QString &name)
{
    if (name.isEmpty())
        return name;
    const QString linkExtension = fileExtension(linkFileName(link));
    const QString nameExtension = fileExtension(name);
    if (linkExtension.isEmpty() || nameExtension.isEmpty()
        || linkExtension.compare(nameExtension, Qt::CaseInsensitive) == 0)
        return name;
    // Example: the link "x/cover.png" and the name "front.JPG" give "front.png". The name's stem
    // is kept and only its extension is swapped.
    return name.left(name.size() - nameExtension.size()) + linkExtension;
}

QString checkPictureName(const QString &name)
{
    if (name.isEmpty())
        return QCoreApplication::translate("TLinkRules", "Merci de sélectionner une adresse web pour l'image");
    static const QStringList supported = {QStringLiteral(".bmp"), QStringLiteral(".jpg"), QStringLiteral(".jpeg"),
                                          QStringLiteral(".gif"), QStringLiteral(".png"), QStringLiteral(".webp")};
    // The extension is lower-cased, so "COVER.JPG" passes. A name with no extension fails here,
    // before the character check.
    if (!supported.contains(fileExtension(name).toLower()))
        return QCoreApplication::translate("TLinkRules", "Ce type d'image n'est pas supporté.\nMerci de ne sélectionner que des images de type BMP, JPG "
                  "ou GIF.");
    static const QString forbidden = QStringLiteral("/\\:*?\"<>|");
    for (QChar c : name)
        if (forbidden.contains(c))
            return QCoreApplication::translate("TLinkRules", "Ce nom d'image est incorrect, il contient un caractère interdit par le système.");
    return {};
}

QString checkPictureDownload(const QString &link, bool rename, const QString &newName, bool *checksNewName)
{
    const QString fileName = linkFileName(link.trimmed());
    // A link with no file name is reported on the link field, whatever the rename settings.
    if (fileName.isEmpty()) {
        if (checksNewName)
            *checksNewName = false;
        return checkPictureName(fileName);
    }
    const bool useName = rename && !newName.isEmpty();
    if (checksNewName)
        *checksNewName = useName;
    return checkPictureName(useName ? newName : fileName);
}

QString downloadTarget(const TConfiguration &config, const QString &folder, const QString &link, bool rename,
                       const QString &newName)
{
    // A relative folder is taken against the program folder. The target is built absolute and made
    // relative only at the end, for relative storage.
    const QString base = folder.isEmpty() ? config.programFolder() : makeAbsolutePath(config.programFolder(), folder);
    const QString name = rename && !newName.isEmpty() ? newName : linkFileName(link.trimmed());
    const QString target = withoutTrailingSeparator(base) + QLatin1Char('/') + name;
    if (config.LinksStorage == 1)
        return makeRelativePath(config.programFolder(), target);
    return target;
}

QString renameFilter(const QString &path)
{
    const QString extension = fileExtension(path).mid(1);
    return QStringLiteral("*.") + extension;
}

bool renamePictureFile(const QString &from, const QString &to)
{
    const QFileInfo source(from);
    const QFileInfo target(to);
    if (!source.isFile() || to.isEmpty())
        return false;
    // The same file reached by two paths, for example through a symbolic link, counts as a move
    // onto itself.
    if (source.absoluteFilePath() == target.absoluteFilePath()
        || (target.exists() && source.canonicalFilePath() == target.canonicalFilePath()))
        return true;
    QString aside;
    if (target.exists() || target.isSymLink()) {
        if (target.isDir())
            return false;
        aside = to + QStringLiteral(".tomary-old");
        // The side name takes a number until it is free, so an older side file is never
        // overwritten. If the target cannot be moved aside, the function stops before the picture
        // is touched.
        for (int n = 1; QFileInfo::exists(aside); ++n)
            aside = to + QStringLiteral(".tomary-old") + QString::number(n);
        if (!QFile::rename(to, aside))
            return false;
    }
    // When the move fails, the replaced file is moved back under its name.
    if (!QFile::rename(from, to)) {
        if (!aside.isEmpty())
            QFile::rename(aside, to);
        return false;
    }
    if (!aside.isEmpty())
        QFile::remove(aside);
    return true;
}

QSize framePictureSize(QSize picture, QSize area)
{
    // An empty picture or area is returned as given.
    if (picture.isEmpty() || area.isEmpty())
        return picture;
    if (picture.width() <= area.width() && picture.height() <= area.height())
        return picture;
    int width;
    int height;
    // Example: a 1000x500 picture in a 300x200 area gives width lround(266.67) = 267 and height
    // lround(133.5) = 134. Since 267 exceeds 198, eighteen steps of 4 give 195x62.
    if (picture.width() > picture.height()) {
        width = int(std::lround(area.width() * 8.0 / 9.0));
        height = int(std::lround(double(width) * picture.height() / picture.width()));
    } else {
        height = int(std::lround(area.height() * 8.0 / 9.0));
        width = int(std::lround(double(height) * picture.width() / picture.height()));
    }
    while (!(width <= area.width() - 2 && width <= area.height() - 2) && width > 4 && height > 4) {
        width -= 4;
        height -= 4;
    }
    return QSize(qMax(1, width), qMax(1, height));
}
