#pragma once

#include <QByteArray>
#include <QString>

// The web site's news feed as the update check reads it: the latest
// published version of the program and the SHA-256 of its archive, and the
// version numbers that are compared.
namespace TUpdateFeed {

// "Tomary" -> "tomary": lower case, apostrophes removed.
QString baseName(const QString &software);

struct Latest
{
    bool found = false;
    QString version;   // at most 20 characters
    QByteArray sha256; // 32 bytes, or empty when the item gives none (or a malformed one)
};

// The first item title, in document order, of the feed's channels (children
// of the root) that names the program as a whole word at its start ("Tomary
// v4.3c", not "Tomaryx v9.0"); its version is the text after the first " v".
// The item's "sha256" element carries the archive's digest.
Latest read(const QByteArray &xml, const QString &software);

// A version as a number: lower case, each letter a-z its two-digit rank
// ("4.3b" -> 4.302); -1 when the text does not read as a number.
double versionNumber(const QString &version);

} // namespace TUpdateFeed
