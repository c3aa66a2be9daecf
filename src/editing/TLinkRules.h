#pragma once

#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>

class TConfiguration;

// Rules of the links and pictures attached to books and authors, without
// widgets: what a link is, how a chosen path is stored, the checks of the
// link and download dialogs, the renaming of a picture file and the size a
// picture takes in its frame.

enum class TLinkType { ltURL, ltFile, ltFolder };

// A web address when, lower-cased and trimmed, the text begins with
// "http://", "https://" or "www."; otherwise a folder when such a folder
// exists (relative paths against programFolder); otherwise a file.
TLinkType linkTypeOf(const QString &text, const QString &programFolder);
bool isWebAddress(const QString &text);

// A list read from the working copy of several records whose lists differ:
// its whole text (every entry followed by CR LF), trimmed, is "...".
bool isMultipleList(const QStringList &list);

// The path a link, file or folder, is stored under: absolute, or relative to
// the program folder with relative storage (LinksStorage 1). Nothing when
// relative storage is asked and the path is not on the program's drive.
std::optional<QString> storedLinkPath(const TConfiguration &config, const QString &chosenPath);
// A stored link as a path that can be opened or tested: relative ones
// expanded against the program folder, addresses (isAddressLink: any scheme,
// "www.") unchanged.
QString openableLink(const QString &link, const QString &programFolder);

// The OK check of the link dialog: the warning to show, or an empty text.
QString checkLink(TLinkType type, const QString &text, const QString &programFolder);

// The download dialog. The file name a link gives: its part after the last
// "/" (the whole link when it has none).
QString linkFileName(const QString &link);
// The extension of a name (from its last "." after the last "/", the dot
// included), or an empty text.
QString fileExtension(const QString &name);
// The name a picture is given while its link is typed: when the extension of
// the link's file name and that of the name both exist and differ (ignoring
// case), the name takes the link's; otherwise it stays.
QString followLinkExtension(const QString &link, const QString &name);
// Whether a picture of that name can be downloaded: the information to show,
// or an empty text. BMP, JPEG and GIF, and PNG and WebP too.
QString checkPictureName(const QString &name);
// The full check of the dialog's OK: the name to check is the new name when
// renaming is asked and it is not empty, else the link's file name. The
// information to show, or an empty text; checksNewName tells which field is
// wrong.
QString checkPictureDownload(const QString &link, bool rename, const QString &newName, bool *checksNewName = nullptr);
// Where a downloaded picture goes: the folder (the program folder when the
// frame has none), "/" and the new name when renaming, else the link's file
// name; made relative with relative storage.
QString downloadTarget(const TConfiguration &config, const QString &folder, const QString &link, bool rename,
                       const QString &newName);

// The file dialog filter for renaming a picture: "*.jpg" for "a/b.jpg"; the
// extension is also the one a new name without extension takes.
QString renameFilter(const QString &path);

// Moves a picture file to a new name, replacing a file already there. The
// file replaced is kept aside until the move succeeded, so a failed move
// loses nothing; a move onto itself does nothing and succeeds.
bool renamePictureFile(const QString &from, const QString &to);

// The size of a picture shown in the picture frame's area: a picture larger
// than the area in either dimension keeps its proportions, its longer side
// becoming 8/9 of the area's same side, then both sides shrink by 4 pixels at
// a time while its width is not at least 2 pixels smaller than both the
// area's width and height. A smaller picture keeps its size.
QSize framePictureSize(QSize picture, QSize area);
