/*
 * Carries out the file commands on the current book database: asking to keep unsaved books,
 * opening, merging, saving and keeping the recent list. Each command that replaces records runs
 * the detach hook first, then empties the derived lists and the loans before the books, since
 * those point at books, and ends with the changed hook so the window refreshes. The open file's
 * name lives in the configuration's NomBaseLivres, written only through setBookFile. An empty name
 * means an unsaved new database, which save routes to saveAs. Dialogs and messages go through the
 * interaction object.
 */
#include "TDatabaseSet.h"

#include "core/TConfiguration.h"
#include "core/TPaths.h"
#include "core/TUserInteraction.h"
#include "data/TCollections.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

namespace {
// Runs an optional hook; an empty std::function is skipped, so the class works with no window
// attached.
template <typename F>
void call(const F &f)
{
    if (f)
        f();
}
} // namespace

TDatabaseSet::TDatabaseSet(TCollections &collections)
    : m_collections(collections)
    , m_configuration(collections.configuration())
    , m_interaction(collections.interaction())
    , m_books(collections.books())
{
}

void TDatabaseSet::detach()
{
    call(hooks.detach);
}

void TDatabaseSet::clearLoans()
{
    // The borrower's loans go before the loans they point at.
    m_collections.borrowerLoans().clear();
    m_collections.loans().clear();
}

void TDatabaseSet::loadLoans(const QString &loanFile)
{
    m_collections.loans().LoadFile(loanFile, true);
}

bool TDatabaseSet::saveLoans()
{
    const TLoanFile::SaveResult result = m_collections.loans().SaveFile();
    // Only Failed and Cancelled count as failure; every other result lets the calling command go
    // on.
    return result != TLoanFile::SaveResult::Failed && result != TLoanFile::SaveResult::Cancelled;
}

void TDatabaseSet::clearDerivedLists()
{
    m_collections.authorBooks().clear();
    m_collections.borrowerLoans().clear();
}

QString TDatabaseSet::openDialogFilter()
{
    return QCoreApplication::translate("TDatabaseSet", "Fichier Tomary Windows (*.LIV *.liv);;Fichier Texte (*.TXT *.txt);;Tous les fichiers (*)");
}

void TDatabaseSet::notify()
{
    call(hooks.changed);
}

bool TDatabaseSet::askToKeepCurrent()
{
    const QString bookFile = m_configuration.NomBaseLivres;
    // Two cases ask. A named database with unsaved changes is saved in place; a never-named one
    // holding books goes to Save as. Yes returns the save's outcome, so a failed or abandoned save
    // also stops the command. No, and an empty or unmodified database, go on.
    if (!bookFile.isEmpty() && m_books.isModified()) {
        const auto answer = m_interaction.confirmCancel(
            QCoreApplication::translate("TDatabaseSet", "Voulez vous sauvegarder la base actuelle (%1) ?").arg(bookFile));
        if (answer == TUserInteraction::Answer::Cancel)
            return false;
        if (answer == TUserInteraction::Answer::Yes)
            return save();
    } else if (bookFile.isEmpty() && !m_books.isEmpty()) {
        const auto answer = m_interaction.confirmCancel(
            QCoreApplication::translate("TDatabaseSet", "Voulez vous sauvegarder la nouvelle base actuellement en mémoire ?"));
        if (answer == TUserInteraction::Answer::Cancel)
            return false;
        if (answer == TUserInteraction::Answer::Yes)
            return saveAs();
    }
    return true;
}

void TDatabaseSet::setBookFile(const QString &path)
{
    m_configuration.NomBaseLivres = path;
    // Every change of the book file name goes through here, so the paths computed from it are
    // recomputed together.
    m_configuration.computeDatabasePaths(false);
}

void TDatabaseSet::newDatabase()
{
    if (!askToKeepCurrent())
        return;
    // The name is emptied and the mark cleared before anything is destroyed, so the memory ends as
    // a new, unmodified database.
    setBookFile(QString());
    m_books.setModified(false);
    detach();
    // Loans and the derived lists point at books: they go first.
    clearDerivedLists();
    clearLoans();
    m_books.clear();
    // The per-database options return to their defaults together with the books.
    m_configuration.Database = TDatabaseOptions();
    notify();
}

QString TDatabaseSet::storedPath(const QString &path)
{
    // Outside LinksStorage 1 the path is stored exactly as given. A path that is already relative
    // is kept too.
    if (m_configuration.LinksStorage != 1)
        return path;
    if (isRelativePath(path))
        return path;
    const QString base = m_configuration.programFolder();
    // A path on another drive than the program folder cannot be made relative. The user is warned,
    // naming the drive root, or "/" when it is not found. The empty result makes the callers drop
    // the file name.
    if (!isSameDrive(base, path)) {
        const QStorageInfo drive(base);
        m_interaction.warning(
            QStringLiteral("Le chemin d'accès vers la base de livres ne permet pas un stockage relatif.\r\nPour "
                           "continuer à utiliser Tomary de cette manière, il est fortement conseillé\r\nde choisir un "
                           "autre emplacement situé sur le même lecteur que le logiciel (%1).")
                .arg(drive.isValid() ? drive.rootPath() : QStringLiteral("/"))
            + QCoreApplication::translate("TDatabaseSet", "\r\nOpération annulée."));
        return QString();
    }
    return makeRelativePath(base, path);
}

bool TDatabaseSet::open(const QString &path, Loans loans)
{
    // Everything in memory goes before reading, even if the file later proves missing or refused,
    // so a failed open leaves an empty, unnamed database.
    detach();
    clearDerivedLists();
    clearLoans();
    m_books.clear();

    // The file is checked and read in its absolute form, while the name kept in the configuration
    // and the recent list is the stored one.
    const QString absolute = makeAbsolutePath(m_configuration.programFolder(), path);
    bool opened = false;
    if (!QFileInfo(absolute).isFile()) {
        m_interaction.error(QStringLiteral("Le fichier %1 n'existe plus. Chargement impossible.").arg(path));
        setBookFile(QString());
    } else {
        const QString stored = storedPath(path);
        if (stored.isEmpty()) {
            setBookFile(QString());
        } else {
            putOnTopOfRecent(stored);
            setBookFile(stored);
            // Reading clears the modified mark; what it repairs sets it again.
            const TBookFile::LoadReport report = m_books.LoadFile(absolute, TBookFile::LoadMode::Open);
            // Invalid, Missing and Cancelled drop the name; any other status, a damaged file
            // included, counts as opened.
            if (report.status == TBookFile::LoadStatus::Invalid || report.status == TBookFile::LoadStatus::Missing
                || report.status == TBookFile::LoadStatus::Cancelled) {
                setBookFile(QString());
            } else {
                opened = true;
            }
        }
    }
    // Loans are read only after a successful open, from the loan file the configuration derives
    // from the new name; with Loans::Later the caller reads them.
    if (opened && loans == Loans::WithBooks)
        loadLoans(m_configuration.loanFile());
    clearDerivedLists();
    // Whatever the outcome, the program folder becomes the current directory and the window is
    // told.
    QDir::setCurrent(m_configuration.programFolder());
    notify();
    return opened;
}

bool TDatabaseSet::openWithDialog()
{
    if (!askToKeepCurrent())
        return false;
    const QString path = m_interaction.chooseOpenFile(QCoreApplication::translate("TDatabaseSet", "Choix de la base de livre à ouvrir"),
                                                      QFileInfo(m_configuration.bookFile()).absolutePath(),
                                                      openDialogFilter());
    return !path.isEmpty() && open(path);
}

bool TDatabaseSet::openRecent(int slot)
{
    // Out-of-range slots are refused before any question. The entry is copied before
    // askToKeepCurrent runs. An empty slot returns false after the question.
    if (slot < 0 || slot >= m_configuration.Recent.size())
        return false;
    const TDatabase entry = m_configuration.Recent.at(slot);
    if (!askToKeepCurrent())
        return false;
    return !entry.isEmptySlot() && open(entry.path());
}

bool TDatabaseSet::merge()
{
    if (!askToKeepCurrent())
        return false;
    const QString path = m_interaction.chooseOpenFile(QCoreApplication::translate("TDatabaseSet", "Choix de la base de livre à ouvrir"),
                                                      QFileInfo(m_configuration.bookFile()).absolutePath(),
                                                      openDialogFilter());
    if (path.isEmpty())
        return false;
    // Unlike open, nothing is cleared: the file is read in Merge mode on top of the books already
    // in memory.
    detach();
    const QString absolute = makeAbsolutePath(m_configuration.programFolder(), path);
    const TBookFile::LoadReport report = m_books.LoadFile(absolute, TBookFile::LoadMode::Merge);
    // Only Loaded and Damaged count as read here, which is narrower than open, where any status
    // outside its three refusals is accepted.
    const bool read = report.status == TBookFile::LoadStatus::Loaded || report.status == TBookFile::LoadStatus::Damaged;
    if (read) {
        putOnTopOfRecent(path);
        // The merged file's loans join those in memory.
        loadLoans(changeExtension(absolute, QStringLiteral(".PRE")));
    }
    QDir::setCurrent(m_configuration.programFolder());
    clearDerivedLists();
    if (read) {
        // The result is a new database: nothing is written until Save as.
        setBookFile(QString());
        m_books.setModified(true);
    }
    // Otherwise nothing was merged (the error is reported): the open
    // database stays as it was.
    notify();
    return read;
}

bool TDatabaseSet::writeFiles()
{
    const QString bookFile = makeAbsolutePath(m_configuration.programFolder(), m_configuration.bookFile());
    // Abandoned and Failed stop before the loans are written. Saved clears the modified mark.
    // Declined keeps the mark but still goes on to write the loans.
    switch (m_books.SaveFile(bookFile, true, true)) {
    case TBookFile::SaveResult::Abandoned:
        return false;
    case TBookFile::SaveResult::Failed:
        // The writer has told the user why.
        return false;
    case TBookFile::SaveResult::Saved:
        m_books.setModified(false);
        break;
    case TBookFile::SaveResult::Declined:
        break;
    }
    return saveLoans();
}

bool TDatabaseSet::save()
{
    // A database that was never named has no file to write, so Save becomes Save as.
    if (m_configuration.NomBaseLivres.isEmpty())
        return saveAs();
    const bool ok = writeFiles();
    notify();
    return ok;
}

bool TDatabaseSet::saveRecovery(const QString &path)
{
    // The name is set before writing and dropped again unless the result is Saved. On success the
    // memory is unmodified and the file tops the recent list. No hook runs and no loans are
    // written here.
    setBookFile(path);
    if (m_books.SaveFile(path, false, true) != TBookFile::SaveResult::Saved) {
        setBookFile(QString());
        return false;
    }
    m_books.setModified(false);
    putOnTopOfRecent(path);
    return true;
}

bool TDatabaseSet::saveAs()
{
    // Kept so that a location storedPath refuses restores the current name. Cancelling the dialog
    // returns before anything changes.
    const QString previous = m_configuration.NomBaseLivres;
    QString path = m_interaction.chooseSaveFile(QCoreApplication::translate("TDatabaseSet", "Choix du nom de la nouvelle base de livres"),
                                                QFileInfo(m_configuration.bookFile()).absolutePath(),
                                                openDialogFilter());
    if (path.isEmpty())
        return false;
    // A name typed without an extension gets ".LIV": "base" becomes "base.LIV", while "base.txt"
    // is kept.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".LIV");
    const QString stored = storedPath(path);
    if (stored.isEmpty()) {
        setBookFile(previous);
        return false;
    }
    setBookFile(stored);
    const bool ok = writeFiles();
    notify();
    return ok;
}

void TDatabaseSet::putOnTopOfRecent(const QString &path)
{
    // The added entry comes first, then the old non-empty entries that are not sameAs it; the list
    // is then cut or padded with empty slots to RecentCount. With RecentCount 5: adding C to
    // A,B,C,D,E gives C,A,B,D,E, and adding F gives F,A,B,C,D.
    QList<TDatabase> list;
    const TDatabase added = m_configuration.makeDatabase(path);
    list << added;
    for (const TDatabase &entry : std::as_const(m_configuration.Recent)) {
        if (!entry.isEmptySlot() && !entry.sameAs(added))
            list << entry;
    }
    while (list.size() > TConfiguration::RecentCount)
        list.removeLast();
    while (list.size() < TConfiguration::RecentCount)
        list << m_configuration.makeDatabase(TDatabase::emptySlotText());
    m_configuration.Recent = list;
}
