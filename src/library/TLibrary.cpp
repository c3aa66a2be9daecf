/*
 * Owns the configuration, the collections, the database commands and the price codes, and drives
 * the start-up loading, the save at close and the final clear. Their messages and questions go
 * through the Relay member. The relay forwards them to its target or, in unattended mode, logs the
 * text and returns a fixed answer. At start-up the first database opens with its loans deferred,
 * and loadLoanFile reads them once the borrowers are loaded. saveDatabasesOnClose turns unattended
 * mode on for a system close, so nothing waits for an answer.
 */
#include "TLibrary.h"

#include "core/TPaths.h"
#include "library/TStartup.h"
#include "core/TUserInteraction.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QtDebug>


// Members are built in declaration order, so m_configuration and m_relay must be declared before
// the collections and price codes that take references to them, and m_collections before
// m_databases.
TLibrary::TLibrary(const QString &programFolder, TUserInteraction &interaction)
    : m_configuration(programFolder)
    , m_interaction(interaction)
    , m_collections(m_configuration, m_relay)
    , m_databases(m_collections)
    , m_priceCodes(m_configuration, m_relay)
{
}

bool TLibrary::loadConfiguration()
{
    // Only the Loaded result counts as success.
    return m_configuration.load(m_relay) == TConfiguration::LoadResult::Loaded;
}

void TLibrary::loadAuthorFile()
{
    m_collections.authors().LoadFile();
}

bool TLibrary::isOpenableDatabasePath(const QString &path)
{
    // Accepts any existing file whose upper-cased path contains ".LIV" anywhere, so "a.liv" passes
    // and so does "x.LIV.bak"; an empty path is refused.
    return !path.isEmpty() && path.toUpper().contains(QLatin1String(".LIV")) && QFileInfo(path).isFile();
}

void TLibrary::openFirstDatabase(const QString &commandLinePath)
{
    // The last database is remembered before anything else can change it.
    const QString last = m_configuration.NomBaseLivres;
    // The loans are read once, by loadLoanFile() once the borrowers are
    // there: reading them with the books as well would only be undone.
    constexpr auto loans = TDatabaseSet::Loans::Later;
    // Three sources are tried in turn, each only while no books are loaded. First the command-line
    // path, then the launcher's choice when the option is on and a launcher is set, then the
    // database remembered at start. An opened file with no books counts as nothing opened, so the
    // next source is still tried.
    if (isOpenableDatabasePath(commandLinePath))
        m_databases.open(commandLinePath, loans);
    const TBookCollection &books = m_collections.books();
    if (books.isEmpty() && m_configuration.DatabaseLauncher && launcher) {
        const QString chosen = launcher();
        if (!chosen.isEmpty())
            m_databases.open(chosen, loans);
    }
    if (books.isEmpty() && !last.isEmpty())
        m_databases.open(last, loans);
}

bool TLibrary::openDatabase(const QString &path)
{
    // Unlike calling open directly, this first asks whether to keep the current database.
    if (!m_databases.askToKeepCurrent())
        return false;
    return m_databases.open(path);
}

void TLibrary::loadBorrowerFile()
{
    m_collections.borrowers().LoadFile();
}

void TLibrary::loadLoanFile()
{
    // Opening the first database read its loans before the borrowers were
    // there; read them again now so they link to their borrowers, without
    // keeping them twice.
    m_databases.detach();
    // The views let go of the loans before they are destroyed.
    m_databases.clearLoans();
    // An unnamed database has no loan file to read.
    if (!m_configuration.NomBaseLivres.isEmpty())
        m_databases.loadLoans(m_configuration.loanFile());
}

void TLibrary::loadPriceCodeFile()
{
    m_priceCodes.clear();
    m_priceCodes.LoadFile();
}

bool TLibrary::saveDatabasesOnClose(CloseMode mode)
{
    // The previous mode is kept so an interactive close can restore it.
    const bool wasUnattended = m_relay.unattendedMode;
    m_relay.unattendedMode = mode == CloseMode::System;
    const bool saved = saveOnClose(mode);
    // A close asked by the system is final: what follows it (the
    // configuration) asks nothing either.
    if (mode != CloseMode::System)
        m_relay.unattendedMode = wasUnattended;
    // A failed system close can only be logged, since no one can be asked.
    if (!saved && mode == CloseMode::System)
        qWarning("Tomary: the databases could not all be saved; the window stays open");
    return saved;
}

QString TLibrary::recoveryBookFile() const
{
    const QString folder = makeAbsolutePath(m_configuration.programFolder(), m_configuration.FixedFolder);
    // The stamp, to the second, has no colon, so it fits in a file name; two recoveries in the
    // same second get the same name.
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH-mm-ss"));
    return QDir(folder).filePath(QStringLiteral("Nouvelle base récupérée %1.LIV").arg(stamp));
}

bool TLibrary::saveOnClose(CloseMode mode)
{
    const bool system = mode == CloseMode::System;
    // Authors first, then books, loans, borrowers, price codes. The first
    // file that cannot be written stops the close.
    switch (m_collections.authors().SaveFile()) {
    // Every result other than Failed or Cancelled lets the close go on.
    case TAuthorFile::SaveResult::Failed:
    case TAuthorFile::SaveResult::Cancelled:
        return false;
    default:
        break;
    }
    // Books are written only when modified, in one of three ways: in place when named, to a
    // recovery file at a system close, or after a question otherwise.
    if (books().isModified()) {
        if (!m_configuration.NomBaseLivres.isEmpty()) {
            // The fewer-records question is not asked at a system close: the
            // ".old" copy keeps the previous file.
            switch (books().SaveFile(makeAbsolutePath(m_configuration.programFolder(), m_configuration.bookFile()),
                                     !system, true)) {
            case TBookFile::SaveResult::Abandoned:
            case TBookFile::SaveResult::Failed:
                return false;
            default:
                break;
            }
        } else if (system) {
            // At a system close nobody can answer for an unnamed database, so the books go to a
            // stamped recovery file in the fixed folder, which becomes the current database.
            const QString recovery = recoveryBookFile();
            if (!m_databases.saveRecovery(recovery))
                return false;
            qWarning().noquote() << "Tomary: the books never saved are kept in" << recovery;
        } else {
            // Answering No goes on without saving the books; Cancel keeps the window open.
            switch (m_relay.confirmCancel(
                QCoreApplication::translate("TLibrary", "Voulez vous sauvegarder la nouvelle base actuellement en mémoire ?"))) {
            case TUserInteraction::Answer::Yes:
                // Save as writes the loans too; a cancelled file choice or a
                // failed write keeps the window open.
                if (!m_databases.saveAs())
                    return false;
                break;
            case TUserInteraction::Answer::Cancel:
                return false;
            default:
                break;
            }
        }
    }
    // Loans are saved for any named database, modified or not. After Save as or the recovery save
    // the name is set, so those loans are written beside the new file.
    if (!m_configuration.NomBaseLivres.isEmpty() && !m_databases.saveLoans())
        return false;
    switch (m_collections.borrowers().SaveFile()) {
    case TBorrowerFile::SaveResult::Failed:
    case TBorrowerFile::SaveResult::Cancelled:
        return false;
    default:
        break;
    }
    // Price codes are written only when flagged modified; otherwise Skipped passes the switch.
    switch (m_priceCodes.modified ? m_priceCodes.SaveFile() : TPriceCodeCollection::SaveResult::Skipped) {
    case TPriceCodeCollection::SaveResult::Failed:
    case TPriceCodeCollection::SaveResult::Cancelled:
        return false;
    default:
        break;
    }
    return true;
}

// ---- Relay ---------------------------------------------------------------------------

void TLibrary::Relay::information(const QString &text)
{
    // In unattended mode a message is logged instead of shown.
    if (unattendedMode)
        qInfo().noquote() << text;
    else
        m_target.information(text);
}

void TLibrary::Relay::warning(const QString &text)
{
    if (unattendedMode)
        qWarning().noquote() << text;
    else
        m_target.warning(text);
}

void TLibrary::Relay::error(const QString &text)
{
    if (unattendedMode)
        qWarning().noquote() << text;
    else
        m_target.error(text);
}

bool TLibrary::Relay::confirm(const QString &text)
{
    if (!unattendedMode)
        return m_target.confirm(text);
    // Unattended, every yes/no question answers no and logs the question with its answer.
    qWarning().noquote() << text << "-> Non";
    return false;
}

bool TLibrary::Relay::confirmWithPreview(const QString &text, const QString &previewCaption,
                                         const std::function<QString()> &preview)
{
    if (!unattendedMode)
        return m_target.confirmWithPreview(text, previewCaption, preview);
    // Unattended, the preview callback is never run; the plain confirmation answers no.
    return confirm(text);
}

TUserInteraction::Answer TLibrary::Relay::confirmCancel(const QString &text)
{
    if (!unattendedMode)
        return m_target.confirmCancel(text);
    qWarning().noquote() << text << "-> Non";
    return Answer::No;
}

TUserInteraction::Answer TLibrary::Relay::confirmMany(const QString &text)
{
    if (!unattendedMode)
        return m_target.confirmMany(text);
    qWarning().noquote() << text << "-> Non pour tous";
    return Answer::NoToAll;
}

TUserInteraction::Answer TLibrary::Relay::confirmCancelMany(const QString &text)
{
    if (!unattendedMode)
        return m_target.confirmCancelMany(text);
    // Unattended, this question answers Cancel rather than No, so an operation asking it stops.
    qWarning().noquote() << text << "-> Annuler";
    return Answer::Cancel;
}

QString TLibrary::Relay::chooseFolder(const QString &caption, const QString &startFolder)
{
    // Unattended, file and folder choosers return an empty string, which the callers treat as
    // abandoned.
    return unattendedMode ? QString() : m_target.chooseFolder(caption, startFolder);
}

QString TLibrary::Relay::chooseOpenFile(const QString &caption, const QString &startFolder, const QString &filter)
{
    return unattendedMode ? QString() : m_target.chooseOpenFile(caption, startFolder, filter);
}

QString TLibrary::Relay::chooseSaveFile(const QString &caption, const QString &startFolder, const QString &filter)
{
    return unattendedMode ? QString() : m_target.chooseSaveFile(caption, startFolder, filter);
}

void TLibrary::Relay::progressShow(const QString &text, int minimum, int maximum, bool textOnly)
{
    // Progress reaches the target even in unattended mode; progressShown records whether it is
    // currently up.
    progressShown = true;
    m_target.progressShow(text, minimum, maximum, textOnly);
}

void TLibrary::Relay::progressStep(int value)
{
    m_target.progressStep(value);
}

void TLibrary::Relay::progressHide()
{
    progressShown = false;
    m_target.progressHide();
}

void TLibrary::emptyCacheFolder()
{
    TStartup::emptyCacheFolder(m_configuration.cacheFolder(), m_configuration.programFolder());
}

void TLibrary::accumulateUseTime()
{
    TStartup::accumulateUseTime(m_configuration);
}

void TLibrary::saveConfiguration()
{
    m_configuration.save(m_relay);
}

void TLibrary::clear()
{
    // Views let go before records are destroyed, and the borrower lock is released before the
    // borrowers are cleared.
    m_databases.detach();
    // Never leave the borrower file locked behind us, saved or not.
    m_collections.borrowers().releaseLock();
    m_collections.ClearDatabase();
    m_collections.authors().clear();
    m_collections.borrowers().clear();
}
