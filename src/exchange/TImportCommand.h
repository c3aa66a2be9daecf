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
    // Told when the building starts (true) and ends (false): the window
    // offers its "Annuler" meanwhile.
    std::function<void(bool)> offerCancel;
    // The lists changed: the window refreshes them.
    std::function<void()> changed;

    // While the reader runs: the list is emptied before the records join it.
    bool emptying() const { return m_emptying; }
    TCollections &collections() const { return m_c; }

    // The report of the last import that joined records.
    const TImportReport &report() const { return m_report; }

    // What the link repair after a book or author import found.
    struct LinkReport
    {
        int picturesDetected = 0;
        int picturesCorrected = 0;
        int linksDetected = 0;
        int linksCorrected = 0;
        // The user asked to see the bad picture links (the list's display
        // mode was switched to them).
        bool showBadLinks = false;
    };
    const LinkReport &linkReport() const { return m_linkReport; }
    // The "Bilan" of a book or author import; empty when nothing was found.
    static QString linkReportText(TImportKind kind, const LinkReport &report);

    // "Importation de la base des livres", ... .
    static QString progressCaption(TImportKind kind);
    static QString emptyFirstQuestion(TImportKind kind, bool loansOn);

    // Joins built records now (after the emptying, when asked); false when
    // keeping the current database was cancelled (nothing changed then).
    bool join(TImportedRecords &records, bool emptyFirst);

private:
    bool collectionEmpty(TImportKind kind);
    // Every picture path and link of the list through the link repair, then
    // the "Bilan" unless warnings are off.
    // eachBook, when given, is called for every book before its links are
    // repaired (what else the import does with each book, in the same walk).
    void repairLinks(TImportKind kind, const std::function<void(const TBook *)> &eachBook = {});
    TCollections &m_c;
    TDatabaseSet *m_databases;
    TImportReport m_report;
    LinkReport m_linkReport;
    bool m_emptying = false;
};
