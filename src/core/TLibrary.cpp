#include "TLibrary.h"

#include "core/TPaths.h"
#include "core/TProgramFlags.h"
#include "core/TStartup.h"
#include "core/TUserInteraction.h"

#include <QFileInfo>

TLibrary::TLibrary(const QString &programFolder, TUserInteraction &interaction)
    : m_configuration(programFolder)
    , m_interaction(interaction)
    , m_books(m_configuration, interaction)
    , m_databases(m_configuration, interaction, m_books)
{
}

bool TLibrary::loadConfiguration()
{
    return m_configuration.load(m_interaction) == TConfiguration::LoadResult::Loaded;
}

// The steps below that read or write a file whose reader and writer do not
// exist yet stay empty; none of them reports work it has not done.

void TLibrary::loadAuthorFile()
{
    // Authors are read here once the author file exists.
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
    if (m_books.isEmpty() && m_configuration.DatabaseLauncher && launcher) {
        const QString chosen = launcher();
        if (!chosen.isEmpty())
            m_databases.open(chosen);
    }
    if (m_books.isEmpty() && !last.isEmpty())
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
    // Borrowers are read here once the borrower file exists.
}

void TLibrary::loadLoanFile()
{
    if (m_databases.hooks.loadLoans && !m_configuration.NomBaseLivres.isEmpty())
        m_databases.hooks.loadLoans();
}

void TLibrary::loadPriceCodeFile()
{
    // Price codes are read here once the price-code file exists.
}

bool TLibrary::saveDatabasesOnClose()
{
    // Authors first (once they exist), then books, loans, borrowers and price codes.
    if (programFlags().booksModified) {
        if (!m_configuration.NomBaseLivres.isEmpty()) {
            m_books.SaveFile(makeAbsolutePath(m_configuration.programFolder(), m_configuration.bookFile()), true,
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
    if (m_databases.hooks.saveLoans && !m_configuration.NomBaseLivres.isEmpty())
        m_databases.hooks.saveLoans();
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
    m_books.clear();
}
