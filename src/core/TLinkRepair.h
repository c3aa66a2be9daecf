#pragma once

#include <QString>
#include <QStringList>

#include <QHash>
#include <QSet>

#include <functional>
#include <optional>

class TConfiguration;

// Repair of links to files and folders (pictures, flag icons, linked files)
// that no longer exist, and the conversion of links between absolute and
// relative storage. The counters belong to the caller and are only increased.
// An address (isAddressLink: "https://...", "mailto:...", "www...") is no
// file: every function here returns it as it is and counts nothing.

// The path repaired when possible. Nothing is done when respectSetting is set
// and CheckExternalLinks is off, for a blank path, or when the file exists.
// Otherwise: the file name is looked for in searchFolder (when given and
// existing); then, for an absolute path and with DriveSubstitution on, the same
// path is tried on the other local drives. A success counts one correction; an
// absolute path left broken counts one invalid link; a relative path that the
// search folder did not mend is left alone and not counted.
QString repairLink(const TConfiguration &config, const QString &path, const QString &searchFolder,
                   bool respectSetting, int &corrected, int &invalid);

// Whether files exist, from one listing of each folder asked about instead of
// one question to the file system per file: for loops over many links while
// the folders stay as they are. Folders, hidden files and links to existing
// files count; broken links and special files (pipes, sockets) do not.
class TFolderListings
{
public:
    bool exists(const QString &absolutePath);
    // The same for base followed by path.
    bool exists(QStringView base, QStringView path);

private:
    QString m_path;
    QHash<QString, QSet<QString>> m_names;
    // The folder asked about last: most links of a database share a few.
    QString m_lastFolder;
    const QSet<QString> *m_lastNames = nullptr;
};

// A search folder checked once for many repairs: its absolute form with a
// trailing separator, empty when it is not given or does not exist.
struct TLinkSearchFolder
{
    QString folder;
    // When set, whether the link itself exists is answered from there.
    TFolderListings *listings = nullptr;
    // With listing set, the names of the files in it are read at the first
    // look-up: one listing instead of one question to the file system per
    // missing link, for loops over many links while the folder stays as it is.
    bool listing = false;
    mutable std::optional<QSet<QString>> names;
    bool contains(QStringView fileName) const;
};
TLinkSearchFolder makeLinkSearchFolder(const TConfiguration &config, const QString &searchFolder,
                                       bool listing = false);
// As above, with the search folder checked beforehand. found, when given, is
// set when the returned path names an existing file (or when nothing was
// checked because the checks are off or the path is blank: then false).
QString repairLink(const TConfiguration &config, const QString &path, const TLinkSearchFolder &search,
                   bool respectSetting, int &corrected, int &invalid, bool *found = nullptr);

// The same for a link to a folder: blank, existing and relative folders are
// left alone; with DriveSubstitution on the folder is tried on the other local
// drives (a correction on success, an invalid link otherwise); without it an
// invalid link is counted.
QString repairFolderLink(const TConfiguration &config, const QString &folder, int &corrected, int &invalid);

// The path stored the way LinksStorage asks (0 absolute, 1 relative to the
// program folder), counting it as converted, not convertible or already
// conforming. An empty path or an address is returned as it is and not
// counted.
QString convertLinkStorage(const TConfiguration &config, const QString &path, int &converted, int &notConvertible,
                           int &conforming);

// The same path tried on the other drives. A drive of this system is a mounted
// local volume (network file systems and pseudo file systems left out), in the
// order of their mount points; the part of the path below the volume it lies
// on is tried below every other one. Empty when no variant exists.
QString findOnOtherDrive(const QString &absolutePath);
// The mount points of the local drives, in order.
QStringList localDriveRoots();
// Replaces the drive list (tests); an empty function restores the system's.
void setLocalDriveRootsProvider(std::function<QStringList()> provider);
