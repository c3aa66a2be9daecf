/*
 * Repairs links to files and folders that no longer exist and converts links between absolute and
 * relative storage, counting every outcome in counters the caller owns. repairLink first checks
 * the path as given, then looks for its file name in a search folder, then, for an absolute path,
 * tries the same path below the other local drive roots. localDriveRoots gives those roots from
 * the mounted volumes, or from a provider that tests can install. TFolderListings and
 * TLinkSearchFolder keep name sets per folder, so that many look-ups in one folder read it only
 * once.
 */
#include "TLinkRepair.h"

#include "core/TConfiguration.h"
#include "core/TPaths.h"
#include "core/TVectorState.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

namespace {

// Held in a function-local static, so it exists on first use; empty until
// setLocalDriveRootsProvider sets it, and an empty function means the system's volumes are used.
std::function<QStringList()> &rootsProvider()
{
    static std::function<QStringList()> provider;
    return provider;
}

// With listings, the answer comes from cached folder names; a relative path is joined to the
// program folder by plain concatenation in both branches.
bool existsFrom(const TConfiguration &config, const QString &path, bool relative,
                TFolderListings *listings = nullptr)
{
    // No need to clean "./" and "../" away for the file system.
    if (listings)
        return relative ? listings->exists(config.programFolder(), path) : listings->exists(path);
    return QFileInfo::exists(relative ? config.programFolder() + path : path);
}

// Decides relative or absolute from the path itself and always asks the file system, never a
// listing.
bool existsFrom(const TConfiguration &config, const QString &path)
{
    return existsFrom(config, path, isRelativePath(path));
}

// File name of a path written with "/" or "\".
QStringView fileNameOf(QStringView path)
{
    // Scans back to the last '/' or '\'; "a\b/c.jpg" gives "c.jpg", a path without separators is
    // returned whole, and one ending in a separator gives an empty name.
    qsizetype cut = path.size();
    while (cut > 0 && path[cut - 1] != u'/' && path[cut - 1] != u'\\')
        --cut;
    return path.mid(cut);
}

bool isNetworkFileSystem(const QByteArray &type)
{
    // Exact matches only, so variants such as "fuse.sshfs" have to be listed on their own.
    static const char *const network[] = {"nfs", "nfs4", "cifs", "smb", "smb3", "smbfs", "sshfs", "fuse.sshfs",
                                          "9p", "afs", "ncpfs", "davfs", "fuse.davfs2", "glusterfs", "ceph"};
    for (const char *n : network) {
        if (type == n)
            return true;
    }
    return false;
}

bool isPseudoFileSystem(const QByteArray &type)
{
    static const char *const pseudo[] = {"proc", "sysfs", "devtmpfs", "devpts", "tmpfs", "cgroup", "cgroup2",
                                         "securityfs", "debugfs", "tracefs", "configfs", "fusectl", "mqueue",
                                         "hugetlbfs", "pstore", "bpf", "autofs", "squashfs", "overlay", "nsfs"};
    for (const char *p : pseudo) {
        if (type == p)
            return true;
    }
    return false;
}

} // namespace

QStringList localDriveRoots()
{
    // An installed provider replaces the whole lookup, including the filtering and sorting below.
    if (rootsProvider())
        return rootsProvider()();
    QStringList roots;
    const QList<QStorageInfo> volumes = QStorageInfo::mountedVolumes();
    for (const QStorageInfo &v : volumes) {
        if (!v.isValid() || !v.isReady())
            continue;
        const QByteArray type = v.fileSystemType();
        if (isNetworkFileSystem(type) || isPseudoFileSystem(type))
            continue;
        // Several volumes can report the same mount point; each root is kept once, and the sort
        // orders the roots alphabetically.
        if (!roots.contains(v.rootPath()))
            roots << v.rootPath();
    }
    roots.sort();
    return roots;
}

void setLocalDriveRootsProvider(std::function<QStringList()> provider)
{
    rootsProvider() = std::move(provider);
}

QString findOnOtherDrive(const QString &absolutePath)
{
    // Only paths starting with '/' are handled; anything else gets an empty result.
    if (!absolutePath.startsWith(u'/'))
        return QString();
    const QStringList roots = localDriveRoots();
    // The volume the path lies on: the longest mount point that contains it.
    QString own;
    for (const QString &root : roots) {
        const QString r = withTrailingSeparator(root);
        // "/" qualifies for every path and the longest match wins: with roots "/" and
        // "/media/usb", "/media/usb/pics/a.jpg" lies on "/media/usb/", leaving "pics/a.jpg" to try
        // as "/pics/a.jpg".
        if ((absolutePath.startsWith(r) || root == QLatin1String("/")) && r.size() > own.size())
            own = r;
    }
    if (own.isEmpty())
        return QString();
    const QString below = absolutePath.mid(own.size());
    for (const QString &root : roots) {
        const QString r = withTrailingSeparator(root);
        if (r == own)
            continue;
        const QString candidate = r + below;
        // The first existing candidate in the sorted root order wins; later roots are not tried.
        if (QFileInfo::exists(candidate))
            return candidate;
    }
    return QString();
}

bool TFolderListings::exists(QStringView base, QStringView path)
{
    // The path made in storage kept from one call to the next.
    m_path.resize(0);
    m_path.append(base);
    m_path.append(path);
    return exists(m_path);
}

bool TFolderListings::exists(const QString &absolutePath)
{
    const qsizetype cut = absolutePath.lastIndexOf(u'/');
    const QStringView name = QStringView(absolutePath).mid(cut + 1);
    // A name without a '/', an empty name, "." or ".." has no entry to look up in a listing, so
    // the file system is asked directly.
    if (cut < 0 || name.isEmpty() || name == u"." || name == u"..")
        return QFileInfo::exists(absolutePath);
    // A slash at index 0 means the entry lies directly in the root folder.
    const QStringView folder = cut == 0 ? QStringView(u"/") : QStringView(absolutePath).left(cut);
    // Comparing with the last folder first skips the hash look-up for runs of links in one folder.
    if (!m_lastNames || folder != m_lastFolder) {
        m_lastFolder = folder.toString();
        auto it = m_names.find(m_lastFolder);
        if (it == m_names.end()) {
            // Without QDir::System: no broken links, as QFileInfo::exists().
            const QStringList list = QDir(m_lastFolder)
                                         .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::NoSort);
            // A listing is read once and kept for the object's lifetime, so files added or removed
            // afterwards are not seen.
            it = m_names.insert(m_lastFolder, QSet<QString>(list.begin(), list.end()));
        }
        m_lastNames = &it.value();
    }
    // Looked up without a copy of the name.
    const bool found =
        m_lastNames->contains(QString::fromRawData(reinterpret_cast<const QChar *>(name.data()), name.size()));
    TVectorState::clearUpper();
    return found;
}

bool TLinkSearchFolder::contains(QStringView fileName) const
{
    // An empty folder means the search folder was not given or is not a directory.
    if (folder.isEmpty() || fileName.isEmpty())
        return false;
    if (!listing)
        return QFileInfo::exists(folder + fileName);
    if (!names) {
        // Only files, including hidden and system ones, are listed, so a folder with the
        // looked-for name does not match; the set is read once and reused.
        const QStringList list = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
        names = QSet<QString>(list.begin(), list.end());
    }
    // Looked up without a copy of the name.
    const bool found =
        names->contains(QString::fromRawData(reinterpret_cast<const QChar *>(fileName.data()), fileName.size()));
    TVectorState::clearUpper();
    return found;
}

TLinkSearchFolder makeLinkSearchFolder(const TConfiguration &config, const QString &searchFolder, bool listing)
{
    TLinkSearchFolder search;
    search.listing = listing;
    if (searchFolder.isEmpty())
        return search;
    // A relative search folder is made absolute against the program folder, and the trailing
    // separator lets a file name be appended directly.
    const QString folder = withTrailingSeparator(makeAbsolutePath(config.programFolder(), searchFolder));
    if (QFileInfo(folder).isDir())
        search.folder = folder;
    return search;
}

QString repairLink(const TConfiguration &config, const QString &path, const QString &searchFolder,
                   bool respectSetting, int &corrected, int &invalid)
{
    // The same early exits as the overload below, so that blank paths and addresses skip building
    // the search folder.
    if ((respectSetting && !config.CheckExternalLinks) || path.trimmed().isEmpty() || isAddressLink(path))
        return path;
    return repairLink(config, path, makeLinkSearchFolder(config, searchFolder), respectSetting, corrected, invalid);
}

QString repairLink(const TConfiguration &config, const QString &path, const TLinkSearchFolder &search,
                   bool respectSetting, int &corrected, int &invalid, bool *found)
{
    if (found)
        *found = false;
    if ((respectSetting && !config.CheckExternalLinks) || QStringView(path).trimmed().isEmpty()
        || isAddressLink(path))
        return path;
    const bool relative = isRelativePath(path);
    if (existsFrom(config, path, relative, search.listings)) {
        if (found)
            *found = true;
        return path;
    }

    if (!search.folder.isEmpty()) {
        const QStringView name = fileNameOf(path);
        // Only the file name of the broken link is used; its folders are ignored. A relative link
        // is made relative again, which keeps its storage style.
        if (search.contains(name)) {
            const QString candidate = search.folder + name;
            ++corrected;
            if (found)
                *found = true;
            return relative ? makeRelativePath(config.programFolder(), candidate) : candidate;
        }
    }

    // A relative link that the search folder did not mend is neither tried on other drives nor
    // counted as invalid.
    if (relative)
        return path;
    if (config.DriveSubstitution) {
        const QString other = findOnOtherDrive(path);
        if (!other.isEmpty()) {
            ++corrected;
            if (found)
                *found = true;
            return other;
        }
    }
    ++invalid;
    return path;
}

QString repairFolderLink(const TConfiguration &config, const QString &folder, int &corrected, int &invalid)
{
    // Existence is asked of the file system directly, without listings; relative folders are left
    // as they are.
    if (folder.trimmed().isEmpty() || isRelativePath(folder) || isAddressLink(folder) || QFileInfo::exists(folder))
        return folder;
    if (config.DriveSubstitution) {
        const QString found = findOnOtherDrive(folder);
        if (!found.isEmpty()) {
            ++corrected;
            return found;
        }
    }
    ++invalid;
    return folder;
}

QString convertLinkStorage(const TConfiguration &config, const QString &path, int &converted, int &notConvertible,
                           int &conforming)
{
    if (path.isEmpty() || isAddressLink(path))
        return path;
    const QString base = config.programFolder();
    // Measured before conversion, so the result can be checked against it: a conversion must not
    // lose a file that was found.
    const bool existedBefore = existsFrom(config, path);
    if (config.LinksStorage == 0) {
        if (!isRelativePath(path)) {
            ++conforming;
            return path;
        }
        const QString absolute = makeAbsolutePath(base, path);
        // A path becomes absolute when the absolute form exists, or when the file was missing
        // already and nothing can be lost.
        if (QFileInfo::exists(absolute) || !existedBefore) {
            ++converted;
            return absolute;
        }
        ++notConvertible;
        return path;
    }
    if (isRelativePath(path)) {
        ++conforming;
        return path;
    }
    // Only a path starting with '/' on the program folder's drive can be made relative; any other
    // absolute path is not convertible.
    if (!isSameDrive(base, path) || !path.startsWith(u'/')) {
        ++notConvertible;
        return path;
    }
    const QString relative = makeRelativePath(base, path);
    // The relative form is rejected only when the original was found and the relative one no
    // longer is.
    if (existedBefore && !existsFrom(config, relative)) {
        ++notConvertible;
        return path;
    }
    ++converted;
    return relative;
}
