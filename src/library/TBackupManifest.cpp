/*
 * Writes and reads the manifest that lists each backed-up file with its SHA-256 digest, in the
 * line format of sha256sum. write turns each entry into one line and escapes any name holding a
 * backslash, CR or LF, marking that line with a leading backslash. read undoes this, checks each
 * line's digest and separator, and rejects any path that could reach outside the backup folder.
 * One bad line empties the whole result, so a caller gets every entry or none, plus a reason that
 * gives the line number.
 */
#include "TBackupManifest.h"

#include <QStringList>

namespace {

// Both letter cases are accepted, so digits written in upper case by another tool still read,
// although write only produces lower case.
bool isHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Undoes sha256sum's escaping; false on an escape it never writes.
bool unescape(const QByteArray &name, QByteArray &out)
{
    // Only the three escapes that write produces are understood, and any other one fails, e.g.
    // "a\tb" is rejected rather than kept as it stands.
    out.clear();
    out.reserve(name.size());
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char c = name.at(i);
        if (c != '\\') {
            out.append(c);
            continue;
        }
        // A backslash at the very end has nothing to escape, so the name is malformed.
        if (++i >= name.size())
            return false;
        const char e = name.at(i);
        if (e == '\\')
            out.append('\\');
        else if (e == 'n')
            out.append('\n');
        else if (e == 'r')
            out.append('\r');
        else
            return false;
    }
    return true;
}

} // namespace

bool TBackupManifest::isSafeRelativePath(const QString &path)
{
    // A leading "/" would make the path absolute; only "/" is treated as a separator here, so a
    // backslash stays inside one part.
    if (path.isEmpty() || path.startsWith(u'/') || path.contains(QChar(0)))
        return false;
    const QStringList parts = path.split(u'/');
    for (const QString &part : parts) {
        // An empty part comes from "//" or a trailing "/", e.g. "a//b" and "a/" both fail, as do
        // "." and "..", which would step out of the folder.
        if (part.isEmpty() || part == u"." || part == u"..")
            return false;
    }
    return true;
}

QByteArray TBackupManifest::write(const QList<Entry> &entries)
{
    QByteArray text;
    for (const Entry &entry : entries) {
        QByteArray name = entry.path.toUtf8();
        const bool escaped = name.contains('\\') || name.contains('\n') || name.contains('\r');
        if (escaped) {
            // Backslashes are doubled before the line breaks are replaced, so the backslashes
            // added for "\n" and "\r" are not doubled again; a name "x\y" becomes "x\\y".
            name.replace("\\", "\\\\");
            name.replace("\n", "\\n");
            name.replace("\r", "\\r");
            text.append('\\');
        }
        // 32 digest bytes give 64 lower-case hex digits, which is the exact width read checks.
        text.append(entry.digest.toHex());
        text.append("  ");
        text.append(name);
        text.append('\n');
    }
    return text;
}

TBackupManifest::ReadResult TBackupManifest::read(const QByteArray &text)
{
    ReadResult result;
    const QList<QByteArray> lines = text.split('\n');
    for (qsizetype n = 0; n < lines.size(); ++n) {
        QByteArray line = lines.at(n);
        // CRLF line endings are tolerated by dropping the trailing CR after the split on LF.
        if (line.endsWith('\r'))
            line.chop(1);
        // Blank lines are skipped, including the empty piece that follows the final newline.
        if (line.isEmpty())
            continue;
        // Every failure clears the entries gathered so far, so a partially read list is never
        // returned.
        const auto fail = [&](const char *why) {
            result.entries.clear();
            result.error = QStringLiteral("ligne %1 : %2").arg(n + 1).arg(QString::fromUtf8(why));
            return result;
        };
        bool escaped = false;
        if (line.startsWith('\\')) {
            escaped = true;
            line.remove(0, 1);
        }
        // 64 digits and two separator bytes make 66; a line of exactly 66 bytes has an empty name,
        // which isSafeRelativePath then rejects.
        if (line.size() < 66)
            return fail("ligne trop courte");
        for (int i = 0; i < 64; ++i) {
            if (!isHexDigit(line.at(i)))
                return fail("empreinte SHA-256 attendue");
        }
        // "*" is sha256sum's binary-mode marker and is read the same as a second space.
        if (line.at(64) != ' ' || (line.at(65) != ' ' && line.at(65) != '*'))
            return fail("deux espaces attendues après l'empreinte");
        QByteArray name = line.mid(66);
        if (escaped) {
            QByteArray plain;
            if (!unescape(name, plain))
                return fail("nom mal échappé");
            name = plain;
        }
        const QString path = QString::fromUtf8(name);
        // The round trip rejects names that are not valid UTF-8, because their replacement
        // characters encode back to different bytes.
        if (!isSafeRelativePath(path) || path.toUtf8() != name)
            return fail("chemin hors du dossier de sauvegarde");
        // The 64 hex digits already checked decode to the 32-byte digest.
        result.entries.append({path, QByteArray::fromHex(line.left(64))});
    }
    return result;
}
