/*
 * Builds file names for book pictures and cached downloads, without shared state. bookPictureName
 * cleans a base with cleanFileName, then cuts it with fitUtf8 so the name, its " #n" suffix and
 * later additions fit MaxNameBytes of UTF-8. numbered adds a counter to a path, sha1Of and
 * cacheName digest a file and an address, and pictureExtension reads a file's first bytes.
 */
#include "TPictureNames.h"

#include "core/TNames.h"

#include <QCryptographicHash>
#include <QFile>
#include <QUrl>

namespace {

constexpr int MaxNameBytes = 255;
constexpr int ExtensionRoom = 16;
constexpr int NumberRoom = 8;

} // namespace

QString TPictureNames::cleanFileName(QString name)
{
    name.replace(u':', u'-');
    name.remove(u'*');
    name.remove(u'?');
    name.replace(u'"', u'\'');
    name.remove(u'<');
    name.remove(u'>');
    name.replace(u'|', u'-');
    name.replace(u'/', u'-');
    name.replace(u'\\', u'-');
    QString clean;
    clean.reserve(name.size());
    for (QChar c : name)
        if (c.unicode() >= 32 && c.unicode() != 127)
            clean.append(c);
    // Leading dots are counted after the other replacements, so "..:x" becomes "..-x" and then
    // "-x"; a name of only dots comes back empty.
    qsizetype dots = 0;
    while (dots < clean.size() && clean.at(dots) == u'.')
        ++dots;
    return clean.mid(dots);
}

QString TPictureNames::fitUtf8(const QString &name, int maxBytes)
{
    int bytes = 0;
    qsizetype i = 0;
    while (i < name.size()) {
        const QChar c = name.at(i);
        int units = 1;
        int size = 0;
        // A surrogate pair is one 4-byte character, taken or left whole; for example two "é" (2
        // bytes each) with maxBytes 3 keep only the first, since the loop stops at the first
        // character that does not fit.
        if (c.isHighSurrogate() && i + 1 < name.size() && name.at(i + 1).isLowSurrogate()) {
            units = 2;
            size = 4;
        } else {
            const char16_t u = c.unicode();
            size = u < 0x80 ? 1 : u < 0x800 ? 2 : 3;
        }
        if (bytes + size > maxBytes)
            break;
        bytes += size;
        i += units;
    }
    return name.left(i);
}

QString TPictureNames::bookPictureName(const QString &base, bool deleteSpaces, int number)
{
    QString name = base;
    if (deleteSpaces) {
        name.remove(u',');
        name.replace(u'\'', u' ');
        name = mixedCase(name);
        name.remove(u' ');
    }
    name = cleanFileName(name);
    if (name.trimmed().isEmpty())
        name = QStringLiteral("Image");
    const QString suffix = number > 1 ? QStringLiteral(" #") + QString::number(number) : QString();
    // Example: number 3 gives " #3", 3 bytes, leaving 255 - 16 - 8 - 3 = 228 bytes for the name;
    // number 1 gives no suffix and 231 bytes.
    const int room = MaxNameBytes - ExtensionRoom - NumberRoom - int(suffix.toUtf8().size());
    return fitUtf8(name, room) + suffix;
}

QString TPictureNames::numbered(const QString &path, int n)
{
    const qsizetype slash = path.lastIndexOf(u'/');
    qsizetype dot = path.lastIndexOf(u'.');
    // A dot only counts inside the last path component: "dir.x/cover" with n 2 gives "dir.x/cover
    // #2".
    if (dot <= slash)
        dot = path.size();
    return path.left(dot) + QStringLiteral(" #") + QString::number(n) + path.mid(dot);
}

QByteArray TPictureNames::sha1Of(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha1);
    if (!hash.addData(&file))
        return {};
    return hash.result();
}

QString TPictureNames::cacheName(const QUrl &address, const QString &extension)
{
    const QByteArray digest =
        QCryptographicHash::hash(address.toEncoded(QUrl::FullyEncoded), QCryptographicHash::Sha1).toHex();
    // Only 24 of the 40 hex digits are kept; the fully encoded form means the same QUrl always
    // gives the same name.
    return QString::fromLatin1(digest.left(24)) + extension;
}

QString TPictureNames::pictureExtension(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray head = file.read(16);
    if (head.startsWith("\xFF\xD8\xFF"))
        return QStringLiteral(".jpg");
    if (head.startsWith("\x89PNG\r\n\x1A\n"))
        return QStringLiteral(".png");
    if (head.startsWith("GIF87a") || head.startsWith("GIF89a"))
        return QStringLiteral(".gif");
    if (head.startsWith("BM"))
        return QStringLiteral(".bmp");
    if (head.size() >= 12 && head.startsWith("RIFF") && head.mid(8, 4) == "WEBP")
        return QStringLiteral(".webp");
    return {};
}
