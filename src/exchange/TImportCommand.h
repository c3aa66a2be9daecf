#pragma once

#include "exchange/TImportRecords.h"
#include "exchange/TImportWizard.h"

#include <functional>
#include <optional>

class TCollections;
class TDatabaseSet;

// The import command of a list, around any reader: the question whether to
// empty the list first, the reading (records built apart from the
// collections), then in one step the emptying and the joining of the
// records, the automatic creation of authors and borrowers and the linking.
// Cancel or a failure before the joining leaves every list as it was.
class TImportCommand
{
public:
    // databases: the open database's set, whose New empties the books (none:
    // the books are emptied in place, as the command line does).
    TImportCommand(TCollections &collections, TDatabaseSet *databases = nullptr);

    // What to do with the current records.
    enum class Existing { Ask, Empty, Keep };

    // Reads records with `reader` (which returns false when cancelled or
    // failed) and joins them. False when nothing was imported: the question
    // cancelled, the borrower file's lock refused, the reader cancelled or
    // failed, or keeping the current database cancelled.
    using Reader = std::function<bool(TImportedRecords &records)>;
    bool run(TImportKind kind, const Reader &reader, Existing existing = Existing::Ask);

    // The text import: `wizard` gives the table of the file (nothing when
    // cancelled) for the offered fields; the records are built with the
    // progress caption of the kind, which `cancelRequested` may stop.
    using Wizard = std::function<std::optional<TImportTable>(const QStringList &fields)>;
    bool runText(TImportKind kind, const Wizard &wizard, Existing existing = Existing::Ask);

    // Asked between progress steps: true stops the building (nothing kept).
    std::function<bool()> cancelRequested;
    // The lists changed: the window refreshes them.
    std::function<void()> changed;

    // While the reader runs: the list is emptied before the records join it.
    bool emptying() const { return m_emptying; }
    TCollections &collections() const { return m_c; }

    // The report of the last import that joined records.
    const TImportReport &report() const { return m_report; }

    // "Importation de la base des livres", ... .
    static QString progressCaption(TImportKind kind);
    static QString emptyFirstQuestion(TImportKind kind, bool loansOn);

    // Joins built records now (after the emptying, when asked); false when
    // keeping the current database was cancelled (nothing changed then).
    bool join(TImportedRecords &records, bool emptyFirst);

private:
    bool collectionEmpty(TImportKind kind);
    TCollections &m_c;
    TDatabaseSet *m_databases;
    TImportReport m_report;
    bool m_emptying = false;
};
