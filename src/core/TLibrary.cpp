#include "TLibrary.h"

#include "core/TProgramFlags.h"
#include "core/TStartup.h"
#include "core/TUserInteraction.h"

#include <QFileInfo>

TLibrary::TLibrary(const QString &programFolder, TUserInteraction &interaction)
    : m_configuration(programFolder)
    , m_interaction(interaction)
{
}

// The steps below that read or write a file of their own stay empty until
// that file's reader and writer exist; none of them reports work it has not done.

void TLibrary::loadConfiguration()
{
    // The configuration file is read here once its reader exists.
}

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
    if (isOpenableDatabasePath(commandLinePath))
        openDatabase(commandLinePath);
    // Then the recent-databases launcher and the last database named by
    // NomBaseLivres, once book databases can be opened.
}

bool TLibrary::openDatabase(const QString &)
{
    // Book databases are opened here once the book file reader exists.
    return false;
}

void TLibrary::loadBorrowerFile()
{
    // Borrowers are read here once the borrower file exists.
}

void TLibrary::loadLoanFile()
{
    // Loans are read here once the loan file exists.
}

void TLibrary::loadPriceCodeFile()
{
    // Price codes are read here once the price-code file exists.
}

bool TLibrary::saveBooksAs()
{
    // "Save as" arrives with the database commands; until then there is no
    // book to lose since no book can be created.
    return true;
}

bool TLibrary::saveDatabasesOnClose()
{
    // Authors first, then books, loans, borrowers and price codes.
    if (programFlags().booksModified) {
        if (m_configuration.NomBaseLivres.isEmpty()) {
            switch (m_interaction.confirmCancel(
                QStringLiteral("Voulez vous sauvegarder la nouvelle base actuellement en mémoire ?"))) {
            case TUserInteraction::Answer::Yes:
                if (!saveBooksAs())
                    return false;
                break;
            case TUserInteraction::Answer::Cancel:
                return false;
            default:
                break;
            }
        }
    }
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
    // The configuration file is written here once its writer exists.
}

void TLibrary::clear()
{
    // Collections are emptied here once they exist.
}
