/*
 * Backs up the program's databases, configuration and pictures into a folder, checking each copy.
 * TBackup::sources() turns the configuration into the folders and files to copy. run() hands them
 * to a TBackupCopier, which copies into a dot-named staging folder beside the target, records the
 * SHA-256 of each file and the folder it came from, then writes a notice and a manifest. run()
 * reads the staging folder back through verify() against that manifest, and only then swaps it
 * into the target's place, keeping the old backup until the swap is done. A failure removes the
 * staging folder and reports the error through the user interaction.
 */
#include "TBackup.h"

#include "core/TClock.h"
#include "core/TConfiguration.h"
#include "core/TDates.h"
#include "core/TPaths.h"
#include "core/TSha256.h"
#include "core/TTextFormat.h"
#include "core/TUserInteraction.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

// Copies are read and hashed in 1 MiB pieces, so a large file is never held in memory whole.
constexpr qint64 kChunk = 1 << 20;
// The width given to each name in the origin list, ahead of its folder, so the folders line up in
// a column.
constexpr int kOriginWidth = 35;

QString tr(const char *text)
{
    return QCoreApplication::translate("TBackup", text);
}

QString cleanFolder(const QString &folder)
{
    return QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
}

// True when inner is folder or lies under it.
bool isInside(const QString &inner, const QString &folder)
{
    const QString a = cleanFolder(inner);
    const QString b = cleanFolder(folder);
    // The separator added to the folder keeps a sibling sharing its prefix out: /d/Base/x lies
    // under /d/Base, /d/Base2 does not.
    return a == b || a.startsWith(withTrailingSeparator(b));
}

bool hasSuffix(const QString &name, std::initializer_list<const char *> suffixes)
{
    // The suffix after the last dot is lowered before the match, so Books.LIV matches "liv".
    const QString suffix = QFileInfo(name).suffix().toLower();
    return std::any_of(suffixes.begin(), suffixes.end(), [&](const char *s) { return suffix == QLatin1String(s); });
}

// The SHA-256 of a file; empty when it cannot be read.
QByteArray fileDigest(const QString &path)
{
    return TSha256::ofFile(path);
}

QString siblingFolder(const QString &folder, const QString &suffix)
{
    const QFileInfo info(cleanFolder(folder));
    // The sibling sits in the target's parent with a leading dot: /d/Save with ".partial" gives
    // /d/.Save.partial, which run() later renames into /d/Save.
    return info.absolutePath() + u"/."_s + info.fileName() + suffix;
}

// The notice placed in the backup: when it was made, a warning that databases in other folders may
// be missing, a picture warning only when pictures were copied, and the list of origin folders
// when there is one.
QString readMeText(const TBackup::Options &options, const QString &origins)
{
    QString text = QCoreApplication::translate("TBackup", "Ce répertoire contient une sauvegarde des base de données utilisées par %1\n"
                      "Il a été créé le %2 après l'utilisation de la fonction de sauvegarde du logiciel")
                       .arg(u"Tomary"_s, formatDate(appClock().today()))
                   + u'\n';
    text += QCoreApplication::translate("TBackup", "ATTENTION : Si vous utilisez plusieurs bases distinctes dans des répertoires\n"
               "différents, il est possible que certaines d'entre elles n'aient pas été copiées.\n"
               "Si tel est le cas, il est fortement recommandé d'en faire une copie de sauvegarde.")
            + u'\n';
    if (options.pictures)
        text += QCoreApplication::translate("TBackup", "De plus, seules les images présentes dans les répertoires de stockage par défaut des images\n"
                   "ont été copiées. Si certaines de vos bases ont des entrées pointant vers d'autres\n"
                   "emplacements, il est fortement recommandé de faire une copie de sauvegarde des images concernées.")
                + u'\n';
    if (!origins.isEmpty()) {
        text += u'\n';
        text += QCoreApplication::translate("TBackup", "En cas de besoin de restauration de toute ou partie des éléments ainsi sauvegardés, la méthode\n"
                   "la plus sûre est de le faire dans leur dossier d'origine. Vous le trouverez dans cette liste :")
                + u'\n';
        text += origins;
        text += u'\n';
    }
    return text;
}

} // namespace

// ---- Sources ----------------------------------------------------------------------

TBackup::Sources TBackup::sources(const TConfiguration &configuration)
{
    Sources s;
    // Every relative setting below is resolved against this folder, which ends with a separator.
    s.programFolder = withTrailingSeparator(cleanFolder(configuration.programFolder()));
    // A configuration that exists on disk is copied as a file; one that only has a name gets its
    // current bytes written under that name instead.
    if (QFileInfo(configuration.fileName()).isFile()) {
        s.configurationFile = cleanFolder(configuration.fileName());
    } else if (!configuration.fileName().isEmpty()) {
        s.configurationText = configuration.fileBytes();
        s.configurationTarget = cleanFolder(configuration.fileName());
    }

    const auto absolute = [&](const QString &path) { return makeAbsolutePath(s.programFolder, path); };
    QStringList candidates;
    if (!configuration.NomBaseLivres.isEmpty())
        candidates << QFileInfo(absolute(configuration.NomBaseLivres)).absolutePath();
    if (!configuration.FixedFolder.isEmpty())
        candidates << absolute(configuration.FixedFolder);
    else if (!configuration.NomBaseLivres.isEmpty())
        candidates << s.programFolder;
    // Recent entries that are empty or start with '<' are skipped; only the folder of each
    // database is kept.
    for (const TDatabase &recent : configuration.Recent) {
        const QString path = recent.path();
        if (path.isEmpty() || path.startsWith(u'<'))
            continue;
        candidates << QFileInfo(absolute(path)).absolutePath();
    }
    // Missing folders are dropped, and a folder already listed in another case is skipped, so
    // /d/Base/ and /D/base/ give one entry; the sort ignoring case then fixes the copy order.
    for (const QString &candidate : std::as_const(candidates)) {
        if (!QFileInfo(candidate).isDir())
            continue;
        const QString folder = withTrailingSeparator(cleanFolder(candidate));
        const bool known = std::any_of(s.databaseFolders.begin(), s.databaseFolders.end(), [&](const QString &f) {
            return f.compare(folder, Qt::CaseInsensitive) == 0;
        });
        if (!known)
            s.databaseFolders << folder;
    }
    std::sort(s.databaseFolders.begin(), s.databaseFolders.end(),
              [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });

    const auto inDatabaseFolder = [&](const QString &file) {
        const QString folder = withTrailingSeparator(QFileInfo(file).absolutePath());
        return std::any_of(s.databaseFolders.begin(), s.databaseFolders.end(),
                           [&](const QString &f) { return f.compare(folder, Qt::CaseInsensitive) == 0; });
    };
    // The price codes are no database file: their file is named apart. A
    // shared borrower file may live in a folder of its own.
    for (const QString &file : {configuration.priceCodeFile(), configuration.borrowerFile()}) {
        if (file.isEmpty() || !QFileInfo(absolute(file)).isFile())
            continue;
        const QString path = cleanFolder(absolute(file));
        // A file with a database suffix inside a listed database folder is left out here, since
        // copyDatabases() already takes it from that folder.
        if (hasSuffix(path, {"liv", "aut", "pre", "emp"}) && inDatabaseFolder(path))
            continue;
        s.extraFiles << path;
    }

    const auto pictureFolder = [&](const QString &setting) {
        // An empty picture setting means the program folder.
        return withTrailingSeparator(cleanFolder(setting.isEmpty() ? s.programFolder : absolute(setting)));
    };
    s.bookPictureFolder = pictureFolder(configuration.RepertImages);
    s.authorPictureFolder = pictureFolder(configuration.RepertImagesAuteur);
    // Equal folders would copy the same pictures twice; copyPictureFolder() skips the emptied
    // author folder.
    if (s.authorPictureFolder == s.bookPictureFolder)
        s.authorPictureFolder.clear();
    return s;
}

// ---- Copier -----------------------------------------------------------------------

TBackupCopier::TBackupCopier(const QString &targetFolder)
    : m_target(withTrailingSeparator(targetFolder))
{
}

void TBackupCopier::addOrigin(const QString &name, const QString &folder)
{
    m_origins += fixedWidthText(name, kOriginWidth) + withoutTrailingSeparator(QDir::toNativeSeparators(folder)) + u'\n';
}

bool TBackupCopier::copyOne(const QString &source, const QString &relativeTarget)
{
    const QString target = m_target + relativeTarget;
    const auto failed = [&](const QString &message) {
        m_error = QCoreApplication::translate("TBackup", "CopyFile error (%1)").arg(message + u" : "_s + QDir::toNativeSeparators(source));
        return false;
    };
    // Each call is numbered from one; when the number equals m_failCopy the copy stops with a
    // full-disk error after the target file was opened.
    ++m_copies;
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return failed(in.errorString());
    // Subfolders of the relative target, such as 2/ or MainPictures/, are created as needed.
    if (!QDir().mkpath(QFileInfo(target).absolutePath()))
        return failed(QCoreApplication::translate("TBackup", "Impossible de créer le dossier"));
    QFile out(target);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return failed(out.errorString());
    TSha256 hash;
    QByteArray buffer(kChunk, Qt::Uninitialized);
    for (;;) {
        const qint64 n = in.read(buffer.data(), kChunk);
        if (n < 0)
            return failed(in.errorString());
        if (n == 0)
            break;
        if (m_copies == m_failCopy)
            return failed(u"No space left on device"_s);
        hash.addData(QByteArrayView(buffer.constData(), n));
        if (out.write(buffer.constData(), n) != n)
            return failed(out.errorString());
    }
    // Checked again after the loop so that an empty source, which never reaches the write, can
    // also be made to fail.
    if (m_copies == m_failCopy)
        return failed(u"No space left on device"_s); // an empty file
    if (!out.flush())
        return failed(out.errorString());
    out.setFileTime(in.fileTime(QFileDevice::FileModificationTime), QFileDevice::FileModificationTime);
    out.close();
    // Closing can still report an error after the flush, so the state is checked once more before
    // the copy counts.
    if (out.error() != QFileDevice::NoError)
        return failed(out.errorString());
    // Only a fully written copy enters the manifest, with the digest of the bytes as they were
    // read.
    m_entries.append({relativeTarget, hash.result()});
    return true;
}

bool TBackupCopier::copyDatabases(const TBackup::Sources &sources)
{
    const auto copyNamed = [&](const QString &path, bool counts) {
        const QFileInfo info(path);
        // File names are counted ignoring case across all sources: the first books.liv goes to the
        // top, a second one (or BOOKS.LIV) to 2/books.liv, a third to 3/books.liv.
        const int times = ++m_namesSeen[info.fileName().toLower()];
        const QString relative =
            times == 1 ? info.fileName() : QString::number(times) + u'/' + info.fileName();
        if (!copyOne(path, relative))
            return false;
        addOrigin(relative, info.absolutePath());
        if (counts)
            ++m_databaseCount;
        return true;
    };
    for (const QString &folder : sources.databaseFolders) {
        const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files | QDir::Hidden, QDir::Name);
        for (const QFileInfo &file : files) {
            // afterEntry runs before each file of the folders, whatever its suffix; a non-empty
            // answer stops the copy with that text as the error.
            if (afterEntry) {
                const QString stop = afterEntry();
                if (!stop.isEmpty()) {
                    m_error = stop;
                    return false;
                }
            }
            // From a folder only files with a database suffix are taken, and each counts as a
            // database.
            if (hasSuffix(file.fileName(), {"liv", "aut", "pre", "emp"}) && !copyNamed(file.absoluteFilePath(), true))
                return false;
        }
    }
    for (const QString &file : sources.extraFiles) {
        // Extra files are copied whatever their suffix but count as databases only when it is a
        // database suffix.
        if (!copyNamed(file, hasSuffix(file, {"liv", "aut", "pre", "emp"})))
            return false;
    }
    return true;
}

bool TBackupCopier::copyConfiguration(const TBackup::Sources &sources)
{
    if (!sources.configurationFile.isEmpty()) {
        const QFileInfo info(sources.configurationFile);
        if (!copyOne(info.absoluteFilePath(), info.fileName()))
            return false;
        addOrigin(info.fileName(), info.absolutePath());
    } else if (!sources.configurationTarget.isEmpty()) {
        const QFileInfo info(sources.configurationTarget);
        if (!writeFile(info.fileName(), sources.configurationText)) {
            // writeFile() left its error in m_error, which is wrapped here in the same message a
            // failed copy gives.
            m_error = QCoreApplication::translate("TBackup", "CopyFile error (%1)").arg(m_error + u" : "_s + QDir::toNativeSeparators(info.fileName()));
            return false;
        }
        addOrigin(info.fileName(), info.absolutePath());
    }
    const QFileInfoList files = QDir(sources.programFolder).entryInfoList(QDir::Files | QDir::Hidden, QDir::Name);
    for (const QFileInfo &file : files) {
        const QString lower = file.fileName().toLower();
        // Only these three program files are taken from the program folder, matched ignoring case.
        if (lower != u"tomary.xml" && lower != u"tomary.dic" && lower != u"tomary.txt")
            continue;
        if (!copyOne(file.absoluteFilePath(), file.fileName()))
            return false;
        addOrigin(file.fileName(), file.absolutePath());
    }
    return true;
}

bool TBackupCopier::copyPictureFolder(const QString &folder, const QString &subFolder)
{
    if (folder.isEmpty())
        return true;
    const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files | QDir::Hidden, QDir::Name);
    bool any = false;
    for (const QFileInfo &file : files) {
        if (!hasSuffix(file.fileName(), {"jpg", "jpeg", "gif", "bmp", "png"}))
            continue;
        // Pictures keep their names under subFolder; the folder enters the origin list only when
        // at least one picture was copied.
        if (!copyOne(file.absoluteFilePath(), subFolder + u'/' + file.fileName()))
            return false;
        any = true;
    }
    if (any)
        addOrigin(subFolder, folder);
    return true;
}

bool TBackupCopier::copyPictures(const TBackup::Sources &sources)
{
    return copyPictureFolder(sources.bookPictureFolder, u"MainPictures"_s)
           && copyPictureFolder(sources.authorPictureFolder, u"ArtistPictures"_s);
}

bool TBackupCopier::writeFile(const QString &name, const QByteArray &bytes)
{
    QFile out(m_target + name);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(bytes) != bytes.size() || !out.flush()) {
        m_error = out.errorString();
        return false;
    }
    out.close();
    // The digest is taken from the bytes in memory, not read back from the file.
    m_entries.append({name, QCryptographicHash::hash(bytes, QCryptographicHash::Sha256)});
    return true;
}

bool TBackupCopier::copyFileWithOrigin(const QString &source)
{
    const QFileInfo info(source);
    if (!copyOne(source, info.fileName()))
        return false;
    QFile::setPermissions(m_target + info.fileName(), info.permissions()); // an executable stays one
    addOrigin(info.fileName(), info.absolutePath());
    return true;
}

bool TBackupCopier::writeManifest()
{
    // The manifest lists the entries recorded so far but not itself, so it is written last;
    // verify() reads it back.
    QFile out(m_target + QLatin1String(TBackupManifest::FileName));
    const QByteArray bytes = TBackupManifest::write(m_entries);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(bytes) != bytes.size() || !out.flush()) {
        m_error = out.errorString();
        return false;
    }
    return true;
}

// ---- Backup -----------------------------------------------------------------------

TBackup::TBackup(TUserInteraction &interaction)
    : m_interaction(interaction)
{
}

// A folder may be replaced when nothing exists at that path, when it is empty of every kind of
// entry, or when it holds a manifest.
bool TBackup::isReplaceableFolder(const QString &folder)
{
    const QDir dir(folder);
    if (!dir.exists())
        return !QFileInfo::exists(folder);
    return dir.isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)
           || QFileInfo(dir.filePath(QLatin1String(TBackupManifest::FileName))).isFile();
}

bool TBackup::holdsSource(const QString &folder, const Sources &sources)
{
    QStringList all = sources.databaseFolders;
    all << sources.programFolder;
    for (const QString &file : sources.extraFiles)
        all << QFileInfo(file).absolutePath();
    if (!sources.configurationFile.isEmpty())
        all << QFileInfo(sources.configurationFile).absolutePath();
    // The target is refused when it is, or contains, a source folder: with databases in /d/Base, a
    // target of /d or /d/Base is refused, /d/Save is not.
    return std::any_of(all.begin(), all.end(), [&](const QString &source) { return isInside(source, folder); });
}

bool TBackup::run(const QString &folder, const Sources &sources, const Options &options)
{
    m_databaseCount = 0;
    m_origins.clear();
    m_error.clear();
    // For a target /d/Save the copy is built in /d/.Save.partial and the old backup set aside as
    // /d/.Save.previous.
    const QString target = cleanFolder(folder);
    const QString staging = siblingFolder(target, u".partial"_s);
    const QString previous = siblingFolder(target, u".previous"_s);

    // Each path out of run(), through fail or at the end, calls busy(false) to match this call.
    if (busy)
        busy(true);
    // Until the swap below the target is untouched, so a failure up to then leaves any earlier
    // backup as it was.
    const auto fail = [&](const QString &error) {
        m_error = error;
        QDir(staging).removeRecursively();
        if (busy)
            busy(false);
        m_interaction.error(
            tr("La sauvegarde des bases de données a été interrompue suite à l'erreur suivante :\n%1").arg(error));
        return false;
    };

    if (holdsSource(target, sources))
        return fail(tr("Le dossier de sauvegarde %1 contient des fichiers à sauvegarder.")
                        .arg(QDir::toNativeSeparators(target)));
    // A staging folder left by an interrupted run is removed before the copy starts.
    QDir(staging).removeRecursively(); // left by an interrupted run
    if (!QDir().mkpath(staging))
        return fail(tr("ForceDirectories error (%1)").arg(QDir::toNativeSeparators(staging)));

    TBackupCopier copier(staging);
    copier.failCopyNumber(m_failCopy);
    if (!copier.copyDatabases(sources))
        return fail(copier.error());
    if (options.configuration && !copier.copyConfiguration(sources))
        return fail(copier.error());
    if (options.pictures && !copier.copyPictures(sources))
        return fail(copier.error());
    m_origins = copier.origins();
    // The notice is written before the manifest, so it is listed and checked like the copies.
    if (!copier.writeFile(u"@Backup.txt"_s, readMeText(options, m_origins).toUtf8()) || !copier.writeManifest())
        return fail(copier.error());

    // Read back what was written before anything of the previous backup goes.
    const Verification check = verify(staging);
    // Every problem found is reported, one per line.
    if (!check.ok)
        return fail(check.problems.join(u'\n'));

    // Swap: the old target becomes .previous, staging takes the target's name, and .previous is
    // removed only after that; if the second rename fails the old folder is renamed back.
    QDir(previous).removeRecursively();
    const bool hadFolder = QFileInfo(target).isDir();
    if (hadFolder && !QDir().rename(target, previous))
        return fail(tr("Impossible de remplacer le dossier %1").arg(QDir::toNativeSeparators(target)));
    if (!QDir().rename(staging, target)) {
        if (hadFolder)
            QDir().rename(previous, target);
        return fail(tr("Impossible de remplacer le dossier %1").arg(QDir::toNativeSeparators(target)));
    }
    QDir(previous).removeRecursively();

    // The count is set only after the swap, so a failed run leaves it at zero.
    m_databaseCount = copier.databaseCount();
    if (busy)
        busy(false);
    // With quiet set, success is reported only through the return value and databaseCount.
    if (!options.quiet)
        m_interaction.information(tr("L'opération de sauvegarde est terminée. Elle a permis de copier %1 bases "
                                     "de données dans le répertoire suivant : \n%2")
                                      .arg(m_databaseCount)
                                      .arg(QDir::toNativeSeparators(target)));
    return true;
}

TBackup::Verification TBackup::verify(const QString &folder)
{
    Verification result;
    const QString base = withTrailingSeparator(folder);
    QFile file(base + QLatin1String(TBackupManifest::FileName));
    // A missing or unreadable manifest is the single problem reported; no file is checked.
    if (!file.open(QIODevice::ReadOnly)) {
        result.problems << tr("%1 : manquant").arg(QLatin1String(TBackupManifest::FileName));
        return result;
    }
    const TBackupManifest::ReadResult manifest = TBackupManifest::read(file.readAll());
    if (!manifest.error.isEmpty()) {
        result.problems << QLatin1String(TBackupManifest::FileName) + u" : "_s + manifest.error;
        return result;
    }
    for (const TBackupManifest::Entry &entry : manifest.entries) {
        // checked counts every entry looked at, passing or not; a missing file is reported without
        // being hashed.
        ++result.checked;
        const QString path = base + entry.path;
        if (!QFileInfo(path).isFile())
            result.problems << tr("%1 : manquant").arg(entry.path);
        else if (fileDigest(path) != entry.digest)
            result.problems << tr("%1 : altéré").arg(entry.path);
    }
    result.ok = result.problems.isEmpty();
    return result;
}
