#include "TLibrary.h"

#include "core/TPaths.h"
#include "library/TStartup.h"
#include "core/TUserInteraction.h"

#include <QFileInfo>

TLibrary::TLibrary(const QString &programFolder, TUserInteraction &interaction)
    : m_configuration(programFolder)
    , m_interaction(interaction)
    , m_collections(m_configuration, interaction)
    , m_databases(m_configuration, interaction, m_collections.books())
{
    TCollections &c = m_collections;
    m_databases.hooks.clearLoans = [&c] {
        c.borrowerLoans().clear();
        c.loans().clear();
    };
    m_databases.hooks.loadLoans = [&c](const QString &loanFile) { c.loans().LoadFile(loanFile, true); };
    m_databases.hooks.saveLoans = [&c] { return c.loans().SaveFile() != TLoanFile::SaveResult::Failed; };
    m_databases.hooks.clearDerivedLists = [&c] {
        c.authorBooks().clear();
        c.borrowerLoans().clear();
    };
}

bool TLibrary::loadConfiguration()
{
    return m_configuration.load(m_interaction) == TConfiguration::LoadResult::Loaded;
}

void TLibrary::loadAuthorFile()
{
    m_collections.authors().LoadFile();
}

bool TLibrary::isOpenableDatabasePath(const QString &path)
{
    return !path.isEmpty() && path.toUpper().contains(QLatin1String(".LIV")) && QFileInfo(path).isFile();
}

void TLibrary::openFirstDatabase(const QString &commandLinePath)
{
    // The last database is remembered before anything else can change it.
    const QString last = m_configuration.NomBaseLivres;
    if (isOpenableDatabasePath(commandLinePath))
        m_databases.open(commandLinePath);
    const TBookCollection &books = m_collections.books();
    if (books.isEmpty() && m_configuration.DatabaseLauncher && launcher) {
        const QString chosen = launcher();
        if (!chosen.isEmpty())
            m_databases.open(chosen);
    }
    if (books.isEmpty() && !last.isEmpty())
        m_databases.open(last);
}

bool TLibrary::openDatabase(const QString &path)
{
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
    if (m_databases.hooks.detach)
        m_databases.hooks.detach();
    m_databases.hooks.clearLoans();
    if (!m_configuration.NomBaseLivres.isEmpty())
        m_databases.hooks.loadLoans(m_configuration.loanFile());
}

void TLibrary::loadPriceCodeFile()
{
    // Price codes are not kept by this version: there is no price-code file
    // to read yet.
}

bool TLibrary::saveDatabasesOnClose()
{
    // Authors first, then books, loans, borrowers (price codes are not kept yet).
    m_collections.authors().SaveFile();
    if (books().isModified()) {
        if (!m_configuration.NomBaseLivres.isEmpty()) {
            books().SaveFile(makeAbsolutePath(m_configuration.programFolder(), m_configuration.bookFile()), true,
                             true);
        } else {
            switch (m_interaction.confirmCancel(
                QStringLiteral("Voulez vous sauvegarder la nouvelle base actuellement en mémoire ?"))) {
            case TUserInteraction::Answer::Yes:
                m_databases.saveAs();
                break;
            case TUserInteraction::Answer::Cancel:
                return false;
            default:
                break;
            }
        }
    }
    if (!m_configuration.NomBaseLivres.isEmpty())
        m_databases.hooks.saveLoans();
    m_collections.borrowers().SaveFile();
    return true;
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
    m_configuration.save(m_interaction);
}

void TLibrary::clear()
{
    if (m_databases.hooks.detach)
        m_databases.hooks.detach();
    // Never leave the borrower file locked behind us, saved or not.
    m_collections.borrowers().releaseLock();
    m_collections.ClearDatabase();
    m_collections.authors().clear();
    m_collections.borrowers().clear();
}
