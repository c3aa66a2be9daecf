#pragma once

#include <QString>
#include <QStringList>

// Path helpers. Paths use "/"; a relative path is relative to the program
// folder (TConfiguration::programFolder()). Paths written by the Windows
// program ("C:\...", "\\server\share\...") count as absolute paths of another
// drive: they are never expanded against a local folder.

// A link that is an address, not a path of this computer: it begins (after
// blanks) with a scheme, letters then digits, "+", "-" or "." up to a colon,
// two characters at least so that a drive "C:" stays a path ("https://...",
// "mailto:...", "ftp://...", "file:///..."), or with "www.". No path rule
// (absolute or relative storage, repair, moving pictures) ever touches one.
bool isAddressLink(QStringView text);
// A path that is not empty, does not start with "/", is not a Windows drive
// or network path and is not an address ("./x", "../x", ".",
// "pictures/x.jpg").
bool isRelativePath(const QString &path);
// Both paths are on the same drive: two local absolute paths always are (one
// tree); Windows paths compare their drive letter (ignoring case) or their
// network server.
bool isSameDrive(const QString &base, const QString &path);
// The path relative to the base folder: unchanged when already relative, on
// another drive or an address; "./" when it names the base itself; otherwise the relative
// path, with "./" in front unless it starts with "../".
QString makeRelativePath(const QString &base, const QString &path);
// A relative path expanded against the base folder and cleaned; others
// (addresses too) unchanged.
QString makeAbsolutePath(const QString &base, const QString &path);

// The path with its extension replaced (or added when it has none): the
// loan file ".PRE" beside its book file ".LIV".
QString changeExtension(const QString &path, const QString &extension);
QString withTrailingSeparator(const QString &path);
QString withoutTrailingSeparator(const QString &path);
// A folder with a trailing separator; an empty one stays empty.
QString folderWithSeparator(const QString &folder);
// Environment variables written between percent signs are replaced; unknown
// ones are left as they are.
QString expandEnvironment(const QString &text);
// A file can be created in the folder (a private temporary file, deleted at
// once: nothing of the user's is ever touched).
bool isWritableFolder(const QString &folder);
// No entry at all (hidden ones included).
bool isEmptyFolder(const QString &folder);
// Deletes a folder and everything in it, silently.
bool deleteFolderTree(const QString &folder);
// Copies every file matching the wildcard pattern (folder + "/" + "*.jpg"...)
// into the target folder, created as needed; files of the same name there are
// replaced. True when every copy succeeded.
bool copyMatchingFiles(const QString &pattern, const QString &targetFolder);
