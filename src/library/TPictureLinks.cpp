/*
 * Keeps the picture paths of the book or author records in step with the files on disk. The
 * display methods switch a collection's broken-path colouring on or off. Repair walks every
 * record's Pictures, trying repairLink first and a lazily built sub-folder index second, and
 * tallies the outcome in Counters. Delete drops the entries whose file is missing, or every entry,
 * and move renames the files into a new folder and rewrites each entry that names one. The command
 * methods wrap these with a question and a closing message through the interaction, and the paths
 * that alter records end in changed(), which can mark the books modified and recolours broken
 * paths when they are shown.
 */
#include "TPictureLinks.h"

#include "core/TConfiguration.h"
#include "core/TLinkRepair.h"
#include "core/TPaths.h"
#include "core/TUserInteraction.h"
#include "data/TAuthor.h"
#include "data/TAuthorCollection.h"
#include "data/TBook.h"
#include "data/TBookCollection.h"
#include "data/TCollections.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QVarLengthArray>

#include <optional>

namespace {

// The files below the sub-folders of a folder, by name, read in one listing
// at the first question; a name met twice is kept as ambiguous.
class TSubFolderIndex
{
public:
    explicit TSubFolderIndex(const QString &folder)
        : m_folder(folder)
    {}
    // The absolute path of the only file of that name; empty when there is
    // none, and ambiguous set when there are several.
    QString find(const QString &name, bool &ambiguous)
    {
        // ambiguous is reset on every call, so a true left from an earlier name never leaks into
        // this answer.
        ambiguous = false;
        // The listing is taken once, on the first call, and reused by every later call. An empty
        // folder leaves an empty index, so each name then comes back empty and not ambiguous.
        if (!m_files) {
            m_files.emplace();
            if (!m_folder.isEmpty()) {
                const QString top = QDir::cleanPath(m_folder);
                QDirIterator it(m_folder, QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                QDirIterator::Subdirectories);
                while (it.hasNext()) {
                    const QFileInfo file = it.nextFileInfo();
                    if (QDir::cleanPath(file.absolutePath()) == top)
                        continue; // the folder itself was searched first
                    // A second file of the same name blanks the stored path, and it stays blank
                    // for any later copies. For a/x.jpg and b/x.jpg, "x.jpg" maps to an empty
                    // string and is reported as ambiguous.
                    auto found = m_files->find(file.fileName());
                    if (found == m_files->end())
                        m_files->insert(file.fileName(), file.absoluteFilePath());
                    else
                        found->clear();
                }
            }
        }
        const auto found = m_files->constFind(name);
        if (found == m_files->cend())
            return QString();
        // Only a duplicated name has an empty stored path, so an empty value marks the answer as
        // ambiguous.
        ambiguous = found->isEmpty();
        return *found;
    }

private:
    QString m_folder;
    // Unset until the first find(). It maps a file name to an absolute path, or to an empty string
    // for a name seen in more than one sub-folder.
    std::optional<QHash<QString, QString>> m_files;
};

// Takes the last component after either separator, so both "C:\pics\a.jpg" and "pics/a.jpg" give
// "a.jpg". A path ending in a separator gives an empty name.
QString fileNameOf(const QString &path)
{
    qsizetype cut = path.size();
    while (cut > 0 && path[cut - 1] != u'/' && path[cut - 1] != u'\\')
        --cut;
    return path.mid(cut);
}

} // namespace

TPictureLinks::TPictureLinks(TCollections &collections, TConfiguration &config, TUserInteraction &ui)
    : m_c(collections)
    , m_config(config)
    , m_ui(ui)
{}

QString TPictureLinks::pictureFolder(Kind kind) const
{
    if (kind == Kind::Authors)
        return m_config.RepertImagesAuteur;
    // For books, the database's own folder wins whenever it is set.
    return !m_config.Database.PictureFolder.isEmpty() ? m_config.Database.PictureFolder : m_config.RepertImages;
}

void TPictureLinks::setShowBroken(Kind kind, bool on)
{
    if (kind == Kind::Books) {
        m_c.books().displayMode = on ? TBookCollection::BadPictureLinksDisplay : TBookCollection::NormalDisplay;
        m_c.books().applyDisplayMode();
    } else {
        m_c.authors().displayMode = on ? TAuthorCollection::BadPictureLinksDisplay : TAuthorCollection::NormalDisplay;
        m_c.authors().ApplyDisplayMode();
    }
}

bool TPictureLinks::showsBroken(Kind kind) const
{
    return kind == Kind::Books ? m_c.books().displayMode == TBookCollection::BadPictureLinksDisplay
                               : m_c.authors().displayMode == TAuthorCollection::BadPictureLinksDisplay;
}

bool TPictureLinks::isEmpty(Kind kind) const
{
    return kind == Kind::Books ? m_c.books().isEmpty() : m_c.authors().isEmpty();
}

// any only matters for books, whose collection is then marked modified. The broken-path display is
// applied again so the colours follow the edited paths.
void TPictureLinks::changed(Kind kind, bool any)
{
    if (kind == Kind::Books && any)
        m_c.books().setModified(true);
    if (showsBroken(kind))
        setShowBroken(kind, true);
}

template <typename Collection>
TPictureLinks::Counters TPictureLinks::repairIn(Collection &records, const QString &searchFolder)
{
    // Relative paths resolve against the program folder.
    if (QDir::currentPath() != QDir::cleanPath(m_config.programFolder()))
        QDir::setCurrent(m_config.programFolder());
    Counters n;
    // The search folder is made absolute against the program folder before the repair helpers see
    // it. The sub-folder index uses the folder that comes back, so its listing is read at most
    // once per run.
    const TLinkSearchFolder search =
        makeLinkSearchFolder(m_config, makeAbsolutePath(m_config.programFolder(), searchFolder), true);
    TSubFolderIndex below(search.folder);
    for (int i = 0; i < records.count(); ++i) {
        auto &pictures = records.at(i)->Pictures;
        QStringList repaired;
        bool changed = false;
        for (int p = 0; p < pictures.size(); ++p) {
            const QString path = pictures.at(p);
            bool found = false;
            // The counters as they were before this entry, so the checks below can tell what
            // repairLink counted for this entry alone.
            const int corrected = n.corrected, invalid = n.invalid;
            QString result = repairLink(m_config, path, search, false, n.corrected, n.invalid, &found);
            // Found without a new correction means the path already named an existing file.
            if (found && n.corrected == corrected)
                ++n.conforming;
            // Only a non-blank, non-address path that repairLink could not resolve falls back to
            // the sub-folder index.
            if (!found && !path.trimmed().isEmpty() && !isAddressLink(path)) {
                bool ambiguous = false;
                const QString candidate = below.find(fileNameOf(path), ambiguous);
                // The repair counted an absolute path as invalid, not a relative one.
                const bool counted = n.invalid != invalid;
                if (!candidate.isEmpty()) {
                    // A match undoes the invalid count that repairLink may have made for this
                    // entry, then counts the entry as corrected.
                    n.invalid -= counted ? 1 : 0;
                    ++n.corrected;
                    // The repaired path keeps the form of the original: relative to the program
                    // folder when it was relative, absolute otherwise.
                    result = isRelativePath(path) ? makeRelativePath(m_config.programFolder(), candidate) : candidate;
                } else if (ambiguous && !counted) {
                    // A name found in several sub-folders counts once as invalid. A name found
                    // nowhere that repairLink did not count stays uncounted.
                    ++n.invalid;
                }
            }
            // The list is written back only when some entry differs, so untouched records are left
            // as they were.
            changed |= result != path;
            repaired << result;
        }
        if (changed) {
            pictures.assign(repaired);
            // Only the book collection is marked modified here.
            if constexpr (std::is_same_v<Collection, TBookCollection>)
                m_c.books().setModified(true);
        }
    }
    return n;
}

TPictureLinks::Counters TPictureLinks::repair(Kind kind, const QString &searchFolder)
{
    return kind == Kind::Books ? repairIn(m_c.books(), searchFolder) : repairIn(m_c.authors(), searchFolder);
}

QString TPictureLinks::countersMessage(const Counters &n)
{
    QString message = tr("Nombre de liens correctement convertis = %1").arg(n.corrected);
    // The invalid and conforming lines appear only when they are non-zero; the corrected line
    // always appears.
    if (n.invalid > 0)
        message += QStringLiteral("\r\n") + tr("Nombre de liens ne pouvant être convertis = %1").arg(n.invalid);
    if (n.conforming > 0)
        message += QStringLiteral("\r\n") + tr("Nombre de liens déjà conforme = %1").arg(n.conforming);
    return message;
}

bool TPictureLinks::repairCommand(Kind kind)
{
    const QString folder = pictureFolder(kind);
    const auto answer = m_ui.confirmCancel(
        tr("Souhaitez-vous utiliser le répertoire par défaut de recherche des images actuellement configuré (%1) "
           "?\r\n - Cliquez sur 'Oui' pour effectuer la recherche dans ce répertoire\r\n - Cliquez sur 'Non' pour "
           "modifier cette option puis effectuer la recherche dans le nouveau répertoire choisi\r\n - Cliquez sur "
           "'Annuler' pour interrompre l'opération")
            .arg(folder));
    // Cancel, or an empty folder choice below, returns false before any path is read or changed.
    if (answer == TUserInteraction::Answer::Cancel)
        return false;
    if (answer == TUserInteraction::Answer::No) {
        QString chosen = m_ui.chooseFolder(
            tr("Sélectionner le nouveau répertoire de recherche des images\r\nConfiguration actuelle : %1").arg(folder),
            makeAbsolutePath(m_config.programFolder(), folder));
        if (chosen.isEmpty())
            return false;
        // Stored the way the links are.
        if (m_config.LinksStorage == 1) {
            // The chosen folder is kept relative only when makeRelativePath really yields a
            // relative path; otherwise the absolute choice stays.
            const QString relative = makeRelativePath(m_config.programFolder(), chosen);
            if (isRelativePath(relative))
                chosen = relative;
        }
        if (kind == Kind::Authors) {
            m_config.RepertImagesAuteur = chosen;
        } else if (!m_config.Database.PictureFolder.isEmpty()) {
            m_config.Database.PictureFolder = chosen;
            m_c.books().setModified(true);
        } else {
            m_config.RepertImages = chosen;
        }
    }
    // pictureFolder is read again so that a folder chosen above is the one searched.
    const Counters n = repair(kind, pictureFolder(kind));
    // Passes false because repairIn has already marked the books modified when an entry changed,
    // so only the display is refreshed here.
    changed(kind, false);
    m_ui.information(countersMessage(n));
    return true;
}

template <typename Collection> int TPictureLinks::deleteIn(Collection &records, bool all)
{
    TFolderListings listings;
    // Relative entries are checked against the program folder with a trailing separator; entries
    // starting with "/" are checked as they stand.
    const QString base = folderWithSeparator(m_config.programFolder());
    int removed = 0;
    for (int i = 0; i < records.count(); ++i) {
        auto &pictures = records.at(i)->Pictures;
        if (pictures.isEmpty())
            continue;
        // Deleting everything counts every entry, blank ones included.
        if (all) {
            removed += pictures.size();
            pictures.clear();
            continue;
        }
        // Read in place; only the entries that go are removed, last first.
        QVarLengthArray<int, 8> gone;
        for (int p = 0; p < pictures.size(); ++p) {
            const QStringView path = pictures.view(p);
            // Blank entries are never removed.
            if (!path.isEmpty() && !listings.exists(path.startsWith(u'/') ? QStringView() : QStringView(base), path))
                gone.append(p);
        }
        // The indices were gathered in ascending order. Removing from the last one keeps the
        // earlier indices pointing at the same entries.
        for (auto it = gone.crbegin(); it != gone.crend(); ++it)
            pictures.removeAt(*it);
        removed += int(gone.size());
    }
    return removed;
}

int TPictureLinks::deleteCommand(Kind kind, bool all)
{
    // -1 tells the caller that nothing changed, either because the collection is empty or because
    // the user declined.
    if (isEmpty(kind))
        return -1;
    if (!m_ui.confirm(all ? tr("Etes-vous certain de vouloir supprimer l'ensemble des liens de la base ?")
                          : tr("Etes-vous certain de vouloir supprimer l'ensemble des liens invalides de la base ?")))
        return -1;
    const int removed = kind == Kind::Books ? deleteIn(m_c.books(), all) : deleteIn(m_c.authors(), all);
    // removed > 0 marks the books modified only when something was actually dropped.
    changed(kind, removed > 0);
    if (removed == 0)
        m_ui.information(tr("Aucun lien n'a été détruit"));
    else if (removed == 1)
        m_ui.information(tr("Un lien a été détruit"));
    else
        m_ui.information(tr("%1 liens ont été détruit").arg(removed));
    return removed;
}

int TPictureLinks::deleteBroken(Kind kind)
{
    return deleteCommand(kind, false);
}

int TPictureLinks::deleteAll(Kind kind)
{
    return deleteCommand(kind, true);
}

template <typename Collection>
bool TPictureLinks::moveIn(Collection &records, const QString &oldFolder, const QString &newFolder, const QString &word,
                           const QString &note, bool &movedAny)
{
    const QString base = m_config.programFolder();
    auto absolute = [&](const QString &path) { return QDir::cleanPath(makeAbsolutePath(base, path)); };
    const QString target = absolute(newFolder);
    // An empty new folder, or one that resolves to the same absolute folder as the old one, moves
    // nothing and lets the caller go on.
    if (newFolder.isEmpty() || absolute(oldFolder) == target)
        return true;
    // The file an entry names, when it is one to move.
    auto source = [&](const QString &entry) -> QString {
        if (entry.isEmpty() || isAddressLink(entry))
            return QString();
        return absolute(entry);
    };
    // A file is moved only when it exists and does not already sit directly in the target folder.
    auto toMove = [&](const QString &file) {
        return !file.isEmpty() && QFileInfo(file).path() != target && QFileInfo(file).isFile();
    };
    // Each file once, however many entries name it.
    QSet<QString> files;
    for (int i = 0; i < records.count(); ++i) {
        const auto &pictures = records.at(i)->Pictures;
        for (int p = 0; p < pictures.size(); ++p) {
            const QString file = source(pictures.at(p));
            if (toMove(file))
                files.insert(file);
        }
    }
    // With nothing to move, the question is never asked.
    if (files.isEmpty())
        return true;
    const auto answer = m_ui.confirmCancel(tr("Vous venez de modifier l'emplacement des images associées aux %1. "
                                              "Souhaitez vous déplacer les %2 images de la base courante vers le "
                                              "nouvel emplacement ?")
                                               .arg(word)
                                               .arg(files.size()) +
                                           note);
    // Cancel returns false so the caller can stop; No returns true with nothing moved.
    if (answer == TUserInteraction::Answer::Cancel)
        return false;
    if (answer == TUserInteraction::Answer::No)
        return true;
    // Where each file went (its stored path), and those that stayed.
    QHash<QString, QString> moved;
    QSet<QString> stayed;
    // Entries get the new folder in its stored form, which may be relative, while the rename uses
    // its absolute form.
    const QString stored = withTrailingSeparator(newFolder);
    const QString targetFolder = withTrailingSeparator(target);
    for (int i = 0; i < records.count(); ++i) {
        auto &pictures = records.at(i)->Pictures;
        QStringList entries;
        bool changed = false;
        for (int p = 0; p < pictures.size(); ++p) {
            QString entry = pictures.at(p);
            const QString file = source(entry);
            // An entry naming a file already moved for an earlier entry, in any record, just takes
            // that file's new path.
            if (const auto went = moved.constFind(file); !file.isEmpty() && went != moved.cend()) {
                entry = *went;
                changed = true;
            } else if (!stayed.contains(file) && toMove(file)) {
                // Reached only for a file not tried yet: a file whose rename failed earlier is in
                // stayed and is skipped for every later entry.
                const QString name = QFileInfo(file).fileName();
                // A file already at the target stays where it is.
                if (QFile::rename(file, targetFolder + name)) {
                    entry = stored + name;
                    moved.insert(file, entry);
                    changed = true;
                } else {
                    stayed.insert(file);
                }
            }
            entries << entry;
        }
        if (changed)
            pictures.assign(entries);
    }
    // The summary is shown only when at least one rename was attempted.
    if (!moved.isEmpty() || !stayed.isEmpty()) {
        // movedAny is only ever raised here, never cleared, so the caller can accumulate it across
        // calls.
        movedAny |= !moved.isEmpty();
        QString message = tr("Opération terminée. %1 images ont été déplacées dans le nouvel emplacement (%2)")
                              .arg(moved.size())
                              .arg(newFolder);
        if (!stayed.isEmpty())
            message += QStringLiteral("\r\n") +
                       tr("%1 images sont restées à leur place : le nouvel emplacement contient déjà un fichier "
                          "du même nom, ou elles n'ont pu être déplacées.")
                           .arg(stayed.size());
        m_ui.information(message);
    }
    return true;
}

bool TPictureLinks::move(Kind kind, const QString &oldFolder, const QString &newFolder, const QString &note,
                         bool &movedAny)
{
    bool any = false;
    // Only the books' question gets the note appended.
    const bool goOn = kind == Kind::Books ? moveIn(m_c.books(), oldFolder, newFolder, tr("livres"), note, any)
                                          : moveIn(m_c.authors(), oldFolder, newFolder, tr("auteurs"), QString(), any);
    // changed(kind, true) marks the books modified and refreshes the broken-path colours.
    if (any)
        changed(kind, true);
    movedAny |= any;
    return goOn;
}
