#pragma once

#include <QByteArray>
#include <QString>

class QUrl;

// Names of picture files made from a book, and of the pictures fetched into
// the download cache.
namespace TPictureNames {

// The name (without extension) a book's picture takes: the base (title,
// or "author - title"), with deleteSpaces "," removed, "'" made a space,
// every word capitalised and the spaces removed; from the second picture
// (number 2, 3, ...) " #n" appended; ":" "|" "/" "\" made "-", "*" "?" "<"
// ">" removed, a double quote made "'"; control characters and leading
// dots removed; cut so that with an extension of up to 16 bytes and a
// further " #n" of up to 8 bytes it stays within 255 bytes (UTF-8), never
// inside a character. Never empty ("Image" then).
QString bookPictureName(const QString &base, bool deleteSpaces, int number);

// The name part cleaned as above (characters a file name cannot hold).
QString cleanFileName(QString name);
// name cut to at most maxBytes bytes of UTF-8, never inside a character.
QString fitUtf8(const QString &name, int maxBytes);

// path with " #n" inserted before the extension of its file name.
QString numbered(const QString &path, int n);

// The SHA-1 digest of a file; empty when it cannot be read.
QByteArray sha1Of(const QString &path);

// A cached picture's name: a digest of its whole address (two covers both
// called "cover.jpg" never meet) followed by extension.
QString cacheName(const QUrl &address, const QString &extension);
// The extension of the picture type the file's first bytes show (".jpg",
// ".png", ".gif", ".bmp", ".webp"); empty for anything else.
QString pictureExtension(const QString &path);

} // namespace TPictureNames
