/*
 * Copies or moves selected books, with their loans and picture files, from the open database into
 * another book file. run() reads the target on its own, gives the copies identifiers that do not
 * clash, and copies pictures into the target's folder. It then saves the target's files and the
 * source without the leaving books; both go through staged files and are kept only when both sides
 * were placed. Any failure undoes the target and removes the pictures this run created. After
 * success, a move removes the books, then the pictures no remaining book names.
 */
#include "TBookTransfer.h"

#include "core/TProgress.h"

#include "editing/TLinkRules.h"

#include "core/TConfiguration.h"
#include "core/TDatabase.h"
#include "core/TNativeSave.h"
#include "core/TPaths.h"
#include "core/TProgress.h"
#include "core/TStagedFiles.h"
#include "core/TUserInteraction.h"
#include "data/TCollections.h"
#include "data/TRecordId.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <memory>
#include <optional>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("TBookTransfer", text);
}

QString cleanAbsolute(const QString &base, const QString &path)
{
    return QDir::cleanPath(makeAbsolutePath(base, path));
}

// Sizes are compared before either file is opened. The contents are then read in 64 KiB chunks,
// and a file that cannot be opened counts as different.
bool sameContent(const QString &a, const QString &b)
{
    QFile fa(a), fb(b);
    if (fa.size() != fb.size() || !fa.open(QIODevice::ReadOnly) || !fb.open(QIODevice::ReadOnly))
        return false;
    while (!fa.atEnd()) {
        if (fa.read(1 << 16) != fb.read(1 << 16))
            return false;
    }
    return true;
}

// Where a picture goes in the target folder: its own name, unless a
// different file holds that name; then the first free "name_2.ext",
// "name_3.ext"... A file of the same content is taken as it is.
QString pictureTarget(const QString &folder, const QString &source)
{
    const QFileInfo info(source);
    const QString base = info.completeBaseName();
    const QString suffix = info.suffix().isEmpty() ? QString() : QStringLiteral(".") + info.suffix();
    QString candidate = QDir(folder).filePath(info.fileName());
    for (int n = 2; QFileInfo::exists(candidate) && !sameContent(candidate, source); ++n)
        candidate = QDir(folder).filePath(base + QStringLiteral("_%1").arg(n) + suffix);
    return candidate;
}

// A write that must fail: a folder where the file should be written.
void blockWrite(const QString &path)
{
    QDir().mkpath(path);
}

} // namespace

TBookTransfer::TBookTransfer(TCollections &source, const QString &sourceBookFile)
    : m_source(source)
    , m_sourceBookFile(sourceBookFile)
{
}

QString TBookTransfer::cancelledMessage()
{
    return tr("Le transfert n'a pas eu lieu : les deux bases de livres sont restées inchangées.");
}

QString TBookTransfer::caption(int count)
{
    return count == 1 ? tr("Transfert du livre") : tr("Transfert des livres");
}

// Skips empty slots, entries without a path, and the current base, matched by comparison key only
// when a current book file is named.
QStringList TBookTransfer::targetChoices(const TConfiguration &config)
{
    const QString current = TDatabase::comparisonKey(config.NomBaseLivres, config.programFolder());
    QStringList choices;
    for (const TDatabase &d : config.Recent) {
        if (d.isEmptySlot() || d.path().isEmpty() || (!config.NomBaseLivres.isEmpty() && d.key() == current))
            continue;
        choices << d.path();
    }
    return choices;
}

// An empty string means the target is accepted. The two paths are compared cleaned, made absolute
// and lower-cased.
QString TBookTransfer::refusal(const QString &target, const TConfiguration &config)
{
    const QString base = config.programFolder();
    if (target.trimmed().isEmpty() || !QFileInfo(makeAbsolutePath(base, target)).isFile())
        return tr("Merci de sélectionner la base de destination avant de continuer");
    if (!config.NomBaseLivres.isEmpty()
        && cleanAbsolute(base, target).toLower() == cleanAbsolute(base, config.NomBaseLivres).toLower())
        return tr("Vous ne pouvez effectuer un transfert vers la base courante");
    return QString();
}

// The identifiers line is added only when at least one book got a new identifier.
QString TBookTransfer::summary(const Report &report, bool move)
{
    QStringList lines;
    lines << (move ? tr("Livres déplacés : %1") : tr("Livres copiés : %1")).arg(report.books)
          << tr("Prêts transférés : %1").arg(report.loans)
          << tr("Images copiées : %1, supprimées : %2").arg(report.picturesCopied).arg(report.picturesDeleted);
    if (report.newIdentifiers > 0)
        lines << tr("Nouveaux identifiants : %1").arg(report.newIdentifiers);
    return lines.join(QLatin1Char('\n'));
}

TBookTransfer::Report TBookTransfer::run(const QList<TBook *> &books, const QString &targetBookFile,
                                         const Options &options)
{
    TConfiguration &config = m_source.configuration();
    TUserInteraction &ui = m_source.interaction();
    TBookCollection &sourceBooks = m_source.books();
    TLoanCollection &sourceLoans = m_source.loans();
    const QString base = config.programFolder();
    const bool withLoans = config.ModePret;
    Report report;

    // 1. The target, read apart with its own options.
    const QString target = cleanAbsolute(base, targetBookFile);
    const QString sourceFile = cleanAbsolute(base, m_sourceBookFile);
    // An empty selection returns a default report without any message.
    if (books.isEmpty())
        return report;
    // The paths compared here are cleaned and absolute, but not lower-cased.
    if (m_sourceBookFile.isEmpty() || target == sourceFile) {
        ui.information(tr("Vous ne pouvez effectuer un transfert vers la base courante"));
        return report;
    }
    if (!QFileInfo(target).isFile()) {
        ui.error(tr("La base de destination %1 est introuvable : aucun livre n'a été transféré.").arg(target));
        return report;
    }
    TBookCollection targetBooks(config, ui);
    // The target gets its own options, so its picture folder comes from its file and not from the
    // open database.
    targetBooks.setPrivateOptions(std::make_unique<TDatabaseOptions>());
    const auto read = targetBooks.LoadFile(target, TBookFile::LoadMode::Detached);
    const QString targetLoanFile = changeExtension(target, QStringLiteral(".PRE"));
    TLoanCollection targetLoans(config, ui);
    bool whole = read.status == TBookFile::LoadStatus::Loaded;
    if (whole && withLoans) {
        const auto loansRead = targetLoans.LoadFile(targetLoanFile, false);
        // A target loan file that does not exist counts as read.
        whole = loansRead.status == TLoanFile::LoadStatus::Loaded
                || loansRead.status == TLoanFile::LoadStatus::Missing;
    }
    if (!whole) {
        ui.error(tr("La base de destination %1 n'a pas pu être lue entièrement : aucun livre n'a été transféré.")
                     .arg(target));
        return report;
    }

    // 2. The picture folders.
    const TDatabaseOptions &sourceOptions =
        sourceBooks.privateOptions() ? *sourceBooks.privateOptions() : config.Database;
    const auto folderOf = [&](const TDatabaseOptions &o) {
        // An empty picture folder falls back to the configured picture folder.
        return cleanAbsolute(base, o.PictureFolder.isEmpty() ? config.RepertImages : o.PictureFolder);
    };
    const QString sourceFolder = folderOf(sourceOptions);
    const QString targetFolder = folderOf(*targetBooks.privateOptions());
    // When both folders are the same, no pictures are copied and the paths stay as they are.
    const bool copyPictures = options.pictures && sourceFolder != targetFolder;

    // 3. The copies, their pictures and their loans.
    QSet<QString> targetIds;
    for (int i = 0; i < targetBooks.count(); ++i)
        targetIds.insert(targetBooks.at(i)->Id());
    QHash<QString, QString> copiedTo; // source picture -> its file in the target folder
    QStringList created;              // files this transfer made in the target folder
    const auto dropCreated = [&created] {
        for (const QString &file : created)
            QFile::remove(file);
    };
    QSet<QString> movedIds;
    for (TBook *book : books)
        movedIds.insert(book->Id());

    TProgress progress(ui, tr("Transfert"), 0, int(books.size()));
    int done = 0;
    for (TBook *book : books) {
        progress.step(++done);
        auto copy = std::make_unique<TBook>(&config, false);
        copy->AssignFrom(*book);
        QString id = book->Id();
        // A new identifier is drawn until it is in neither the target nor the selection, so no
        // later book of the selection finds its own identifier already taken. Each id is added to
        // targetIds, so two selected books sharing an id end up with two ids.
        if (targetIds.contains(id)) {
            do
                id = TRecordId::makeSuccessive();
            while (targetIds.contains(id) || movedIds.contains(id));
            ++report.newIdentifiers;
        }
        copy->SetId(id);
        targetIds.insert(id);

        if (copyPictures) {
            for (int p = 0; p < copy->Pictures.size(); ++p) {
                const QString entry = copy->Pictures.at(p);
                // Empty entries, address links and entries naming no existing file keep their
                // path.
                if (entry.isEmpty() || isAddressLink(entry))
                    continue;
                const QString file = cleanAbsolute(base, entry);
                if (!QFileInfo(file).isFile())
                    continue;
                // copiedTo lets several books naming one file share a single copy.
                QString placed = copiedTo.value(file);
                if (placed.isEmpty()) {
                    QDir().mkpath(targetFolder);
                    const QString to = pictureTarget(targetFolder, file);
                    if (to == file)
                        continue;
                    // A file of the same content that already exists is reused without copying. It
                    // is not added to created, so a failure never deletes it.
                    if (!QFileInfo::exists(to)) {
                        if (!allowed() || !QFile::copy(file, to))
                            continue; // keeps its path; never deleted
                        created << to;
                        ++report.picturesCopied;
                    }
                    copiedTo.insert(file, to);
                    placed = to;
                }
                // The entry becomes the configuration's stored link form when storedLinkPath gives
                // one, else the absolute path.
                copy->Pictures.replace(p, storedLinkPath(config, placed).value_or(placed));
            }
        }

        if (withLoans && options.loans) {
            for (int l = 0; l < sourceLoans.count(); ++l) {
                const TLoan *loan = sourceLoans.at(l);
                // Loans are matched on the book's own identifier and point to the copy's
                // identifier.
                if (loan->BookId() != book->Id())
                    continue;
                auto loanCopy = std::make_unique<TLoan>(&config);
                loanCopy->AssignFrom(*loan);
                loanCopy->SetBookId(id);
                targetLoans.add(std::move(loanCopy));
                ++report.loans;
            }
        }
        targetBooks.add(std::move(copy));
        ++report.books;
    }
    progress.hide();

    // Removes the pictures this run created. Only Failed shows a message; a cancellation is
    // silent. The report returned carries only the result, and its counts are zero.
    const auto fail = [&](Result result) {
        dropCreated();
        if (result == Result::Failed)
            ui.error(cancelledMessage());
        Report failed;
        failed.result = result;
        return failed;
    };
    // Maps the two save result types. One names its cancel value Abandoned and the other
    // Cancelled, and the requires-expression picks whichever exists. nullopt means the file was
    // saved.
    const auto savedOrFail = [](auto saved) -> std::optional<Result> {
        using R = decltype(saved);
        if (saved == R::Failed)
            return Result::Failed;
        if constexpr (requires { R::Abandoned; }) {
            if (saved == R::Abandoned)
                return Result::Cancelled;
        } else {
            if (saved == R::Cancelled)
                return Result::Cancelled;
        }
        return std::nullopt;
    };

    // 4. The target's files, written beside their places, then put in place together.
    TStagedFiles targetFiles(config);
    targetFiles.writeAllowed = writeAllowed;
    {
        const QString staged = targetFiles.stage(target);
        if (!allowed())
            blockWrite(staged);
        if (auto failed = savedOrFail(targetBooks.SaveFile(staged, false, false))) {
            // Removes the folder left by blockWrite.
            QDir().rmdir(staged);
            return fail(*failed);
        }
    }
    if (withLoans) {
        const QString staged = targetFiles.stage(targetLoanFile);
        if (!allowed())
            blockWrite(staged);
        if (auto failed = savedOrFail(targetLoans.SaveFile(staged))) {
            QDir().rmdir(staged);
            return fail(*failed);
        }
    }
    // place() puts the staged target files in their places together.
    if (!targetFiles.place()) {
        ui.error(notSavedMessage(targetFiles.failedPath(), targetFiles.errorString()));
        return fail(Result::Failed);
    }

    // 5. The current database, without the books that leave.
    const bool wasModified = sourceBooks.isModified();
    const bool fixIds = config.FixDoubloonId;
    const bool mainDatabase = sourceBooks.privateOptions() == nullptr;
    QList<TLoan *> leavingLoans;
    if (options.move && withLoans) {
        for (int l = 0; l < sourceLoans.count(); ++l) {
            if (movedIds.contains(sourceLoans.at(l)->BookId()))
                leavingLoans << sourceLoans.at(l);
        }
    }
    // During the save the leaving books and loans are parked, and both are unparked before any
    // other step whatever the outcome; RemoveBooksWithLoans removes them for good afterwards. A
    // copy parks no books and an empty loan list.
    TBookCollection::Parked parkedBooks = options.move ? sourceBooks.park(books) : TBookCollection::Parked();
    TLoanCollection::Parked parkedLoans = sourceLoans.park(leavingLoans);
    TStagedFiles sourceFiles(config);
    sourceFiles.writeAllowed = writeAllowed;
    std::optional<Result> failed;
    {
        const QString staged = sourceFiles.stage(sourceFile);
        if (!allowed())
            blockWrite(staged);
        failed = savedOrFail(sourceBooks.SaveFile(staged, false, mainDatabase));
        if (failed)
            QDir().rmdir(staged);
    }
    if (!failed && withLoans) {
        const QString staged = sourceFiles.stage(changeExtension(sourceFile, QStringLiteral(".PRE")));
        if (!allowed())
            blockWrite(staged);
        failed = savedOrFail(sourceLoans.SaveFile(staged));
        if (failed)
            QDir().rmdir(staged);
    }
    if (!failed && !sourceFiles.place()) {
        ui.error(notSavedMessage(sourceFiles.failedPath(), sourceFiles.errorString()));
        failed = Result::Failed;
    }
    sourceBooks.unpark(std::move(parkedBooks));
    sourceLoans.unpark(std::move(parkedLoans));
    if (failed) {
        // The target files are undone, so the target is left unchanged when the source could not
        // be saved.
        targetFiles.undo();
        sourceBooks.setModified(wasModified);
        config.FixDoubloonId = fixIds;
        return fail(*failed);
    }
    // Both sides are kept only after both were placed.
    targetFiles.keep();
    sourceFiles.keep();

    // 6. The books leave; then their pictures, unless a remaining book names them.
    if (options.move) {
        m_source.RemoveBooksWithLoans(books);
        if (copyPictures) {
            // Cleaned paths of every picture still named by a remaining book. A copied source file
            // not among them is deleted and counted.
            QSet<QString> stillNamed;
            for (int i = 0; i < sourceBooks.count(); ++i) {
                const TBook *book = sourceBooks.at(i);
                for (int p = 0; p < book->Pictures.size(); ++p) {
                    const QString entry = book->Pictures.at(p);
                    if (!entry.isEmpty() && !isAddressLink(entry))
                        stillNamed.insert(cleanAbsolute(base, entry));
                }
            }
            for (auto it = copiedTo.cbegin(); it != copiedTo.cend(); ++it) {
                if (!stillNamed.contains(it.key()) && QFile::remove(it.key()))
                    ++report.picturesDeleted;
            }
        }
    }
    // Only the main database's modified mark is cleared after its file was saved.
    if (mainDatabase)
        sourceBooks.setModified(false);
    report.result = Result::Done;
    return report;
}
