/*
 * Opens a ZIP archive through QuaZip and checks its whole directory at once, refusing the archive
 * at the first entry that breaks a rule and recording every other entry's name, CRC, size and
 * permission bits. refuse stores the message and closes, so after a failed open count is zero.
 * extract moves QuaZip's current-file cursor forward from m_current, rewinding only for an earlier
 * entry. It accepts the data only when the length, the end of the stream, QuaZip's CRC check and a
 * recomputed CRC-32 all agree.
 */
#include "TZipFile.h"

#include <QCoreApplication>
#include <QSet>

#include <quazip/quacrc32.h>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipfileinfo.h>
#include <quazip/unzip.h>

using namespace Qt::StringLiterals;

namespace {

// Translates in the "TZipFile" context, since the class is not a QObject.
QString tr(const char *text)
{
    return QCoreApplication::translate("TZipFile", text);
}

// The Unix mode sits in the high 16 bits of the external attributes; the DOS folder flag is in the
// low bits.
constexpr quint32 kTypeMask = 0170000;
constexpr quint32 kTypeLink = 0120000;
constexpr quint32 kTypeFolder = 0040000;
constexpr quint32 kDosFolder = 0x10;
constexpr quint16 kEncrypted = 0x1;
constexpr quint16 kStored = 0;
constexpr quint16 kDeflated = 8;

} // namespace

TZipFile::TZipFile() = default;

TZipFile::~TZipFile()
{
    close();
}

bool TZipFile::isPlainName(const QString &name)
{
    // Besides "." and "..", names longer than 255 characters are refused.
    if (name.isEmpty() || name == u"."_s || name == u".."_s || name.size() > 255)
        return false;
    for (const QChar c : name) {
        // A folder part (either separator), a drive ("C:"), a control character.
        if (c == u'/' || c == u'\\' || c == u':' || c.unicode() < 0x20 || c.unicode() == 0x7f)
            return false;
    }
    return true;
}

bool TZipFile::refuse(const QString &error)
{
    m_error = error;
    close();
    return false;
}

void TZipFile::close()
{
    if (m_zip && m_zip->isOpen())
        m_zip->close();
    m_zip.reset();
    m_entries.clear();
    m_current = -1;
}

bool TZipFile::open(const QString &fileName)
{
    close();
    m_error.clear();
    m_zip = std::make_unique<QuaZip>(fileName);
    if (!m_zip->open(QuaZip::mdUnzip))
        return refuse(tr("Le fichier %1 n'est pas une archive ZIP lisible.").arg(fileName));
    QSet<QString> names;
    qint64 total = 0;
    for (bool more = m_zip->goToFirstFile(); more; more = m_zip->goToNextFile()) {
        QuaZipFileInfo64 info;
        if (!m_zip->getCurrentFileInfo(&info))
            return refuse(tr("Le répertoire de l'archive est illisible."));
        // Checked before appending, so with maxEntries 4096 the 4097th entry is refused.
        if (m_entries.size() >= m_limits.maxEntries)
            return refuse(tr("L'archive contient trop de fichiers."));
        // Messages quote at most 80 characters of a name.
        const QString shown = info.name.left(80);
        if (!isPlainName(info.name))
            return refuse(tr("L'archive contient un nom de fichier refusé : \"%1\".").arg(shown));
        const quint32 mode = info.externalAttr >> 16;
        if ((mode & kTypeMask) == kTypeLink)
            return refuse(tr("L'archive contient un lien : \"%1\".").arg(shown));
        if ((mode & kTypeMask) == kTypeFolder || (info.externalAttr & kDosFolder))
            return refuse(tr("L'archive contient un dossier : \"%1\".").arg(shown));
        if (info.flags & kEncrypted)
            return refuse(tr("L'archive contient un fichier chiffré : \"%1\".").arg(shown));
        if (info.method != kStored && info.method != kDeflated)
            return refuse(tr("L'archive contient un fichier compressé d'une manière inconnue : \"%1\".").arg(shown));
        // Names are compared in lower case, so "A.DLL" and "a.dll" count as the same file.
        if (names.contains(info.name.toLower()))
            return refuse(tr("L'archive contient deux fois le fichier \"%1\".").arg(shown));
        names.insert(info.name.toLower());
        const qint64 size = qint64(info.uncompressedSize);
        // A size too large for qint64 turns negative and is refused; the running total also caps
        // the whole archive.
        total += size;
        if (size < 0 || size > m_limits.maxEntryBytes || total > m_limits.maxTotalBytes)
            return refuse(tr("L'archive est trop grande."));
        Entry entry;
        entry.name = info.name;
        entry.crc = info.crc;
        entry.size = size;
        // Only entries of the regular-file type keep their permission bits; any other mode gives
        // 0.
        entry.unixMode = (mode & kTypeMask) == 0100000 ? (mode & 0777) : 0;
        m_entries.append(entry);
    }
    // goToNextFile returns false both at the end and on an error, and the zip error tells the two
    // apart.
    if (m_zip->getZipError() != UNZ_OK)
        return refuse(tr("Le répertoire de l'archive est illisible."));
    m_current = -1; // the walk went past the last entry
    return true;
}

bool TZipFile::extract(int index, QByteArray &bytes)
{
    bytes.clear();
    m_error.clear();
    if (!m_zip || index < 0 || index >= m_entries.size()) {
        m_error = u"Index out of range."_s;
        return false;
    }
    const Entry &entry = m_entries.at(index);
    const QString crcError = u"CRC Error in \"%1\"."_s.arg(entry.name);
    // Walk to the entry: forward from where the archive stands, else from the first.
    if (m_current < 0 || m_current > index) {
        if (!m_zip->goToFirstFile()) {
            m_error = crcError;
            return false;
        }
        m_current = 0;
    }
    while (m_current < index) {
        if (!m_zip->goToNextFile()) {
            m_error = crcError;
            // The position is unknown after a failed step, so the next call starts from the first
            // entry.
            m_current = -1;
            return false;
        }
        ++m_current;
    }
    QuaZipFile file(m_zip.get());
    if (!file.open(QIODevice::ReadOnly)) {
        m_error = crcError;
        return false;
    }
    // One byte past the announced size tells a longer stream.
    bytes.resize(entry.size + 1);
    qint64 done = 0;
    while (done < bytes.size()) {
        const qint64 n = file.read(bytes.data() + done, bytes.size() - done);
        if (n <= 0)
            break;
        done += n;
    }
    // An entry announcing 10 bytes that yields 11 reads all 11, fails here and is cleared.
    const bool wholeStream = done == entry.size && file.atEnd();
    file.close();
    // QuaZip checks the entry's stored CRC when it is closed, and a mismatch shows in this error.
    const bool crcKept = file.getZipError() == UNZ_OK;
    bytes.resize(qMin(done, entry.size));
    QuaCrc32 crc;
    crc.update(bytes);
    if (!wholeStream || !crcKept || crc.value() != entry.crc) {
        bytes.clear();
        m_error = crcError;
        return false;
    }
    return true;
}
