#pragma once

#include "core/TConfiguration.h"
#include "library/TDatabaseSet.h"
#include "data/TCollections.h"

#include <QString>

#include <functional>

class TUserInteraction;

// Everything the main window owns for the whole run that is not a widget:
// the configuration and the collections, and the start-up and close steps
// that read and write their files. The main window drives it in order.
class TLibrary
{
public:
    TLibrary(const QString &programFolder, TUserInteraction &interaction);

    TConfiguration &configuration() { return m_configuration; }
    const TConfiguration &configuration() const { return m_configuration; }
    TUserInteraction &interaction() { return m_interaction; }
    TCollections &collections() { return m_collections; }
    TBookCollection &books() { return m_collections.books(); }
    TDatabaseSet &databases() { return m_databases; }

    // Start-up, in this order. loadConfiguration() returns false when the
    // user chose to quit at one of its questions: nothing is saved then.
    bool loadConfiguration();
    void loadAuthorFile();
    // commandLinePath: the database named on the command line, if any.
    void openFirstDatabase(const QString &commandLinePath);
    void loadBorrowerFile();
    void loadLoanFile();
    void loadPriceCodeFile();

    // The recent-databases launcher of the start-up: returns the path the
    // user picked, or nothing. Set by the window; unset means no launcher.
    std::function<QString()> launcher;

    // True when the command line names an existing book database.
    static bool isOpenableDatabasePath(const QString &path);

    // Opens a book database as the current one (a handed-over or dropped
    // file), after asking to keep the current one.
    bool openDatabase(const QString &path);

    // Close: saves the database files. False when the user cancelled the
    // close (never-saved books, answer Cancel): then nothing has been written.
    bool saveDatabasesOnClose();
    void emptyCacheFolder();
    void accumulateUseTime();
    void saveConfiguration();
    void clear();

private:
    TConfiguration m_configuration;
    TUserInteraction &m_interaction;
    TCollections m_collections;
    TDatabaseSet m_databases;
};
