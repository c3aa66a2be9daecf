#pragma once

#include "core/TConfiguration.h"
#include "core/TUserInteraction.h"
#include "library/TDatabaseSet.h"
#include "data/TCollections.h"
#include "data/TPriceCode.h"

#include <QString>

#include <functional>

// Everything the main window owns for the whole run that is not a widget:
// the configuration and the collections, and the start-up and close steps
// that read and write their files. The main window drives it in order.
class TLibrary
{
public:
    TLibrary(const QString &programFolder, TUserInteraction &interaction);

    TConfiguration &configuration() { return m_configuration; }
    const TConfiguration &configuration() const { return m_configuration; }
    TUserInteraction &interaction() { return m_relay; }
    // The interaction the library was given, behind the relay: the window
    // lends it its status bar and becomes the parent of its message boxes.
    TUserInteraction &targetInteraction() { return m_interaction; }
    // A task shows its progress: it lets the event loop run while records
    // are in use further down the stack.
    bool isProgressShown() const { return m_relay.progressShown; }
    TCollections &collections() { return m_collections; }
    TBookCollection &books() { return m_collections.books(); }
    TDatabaseSet &databases() { return m_databases; }
    // The price codes of every database ("Tomary.prx"), read at start, written at close.
    TPriceCodeCollection &priceCodes() { return m_priceCodes; }

    // Start-up, in this order. loadConfiguration() returns false when the
    // user chose to quit at one of its questions: nothing is saved then.
    bool loadConfiguration();
    void loadAuthorFile();
    // commandLinePath: the database named on the command line, if any. Its
    // loans are read by loadLoanFile(), after loadBorrowerFile().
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

    // Who asked for the close. The user is asked the questions of the save;
    // a close asked by the system (end of the session, a termination signal)
    // asks nothing: a book file holding more books than memory is replaced
    // all the same (its ".old" copy keeps it), lost characters are logged,
    // and never-saved books are written into a recovery file of the
    // fixed-databases folder, which becomes the current database. After a
    // system close nothing asks the user any more (the configuration save
    // included).
    enum class CloseMode { User, System };
    // Close: saves the database files, authors, books, loans then borrowers.
    // False when the close must not go on: the user cancelled (then nothing
    // more is written), or a file could not be written (the user was told;
    // the files after it are not written). Nothing in memory is dropped.
    bool saveDatabasesOnClose(CloseMode mode = CloseMode::User);
    // The recovery file of never-saved books at a system close.
    QString recoveryBookFile() const;
    void emptyCacheFolder();
    void accumulateUseTime();
    void saveConfiguration();
    void clear();

private:
    // Passes everything on to the real interaction, except while the system
    // closes the program: then messages go to the log and questions take
    // their safe answer.
    class Relay : public TUserInteraction
    {
    public:
        explicit Relay(TUserInteraction &target)
            : m_target(target)
        {
        }
        bool unattendedMode = false;
        // Between progressShow() and progressHide().
        bool progressShown = false;

        void information(const QString &text) override;
        void warning(const QString &text) override;
        void error(const QString &text) override;
        bool confirm(const QString &text) override;
        bool confirmWithPreview(const QString &text, const QString &previewCaption,
                                const std::function<QString()> &preview) override;
        Answer confirmCancel(const QString &text) override;
        Answer confirmMany(const QString &text) override;
        Answer confirmCancelMany(const QString &text) override;
        QString chooseFolder(const QString &caption, const QString &startFolder) override;
        QString chooseOpenFile(const QString &caption, const QString &startFolder, const QString &filter) override;
        QString chooseSaveFile(const QString &caption, const QString &startFolder, const QString &filter) override;
        std::optional<QString> askText(const QString &caption, const QString &prompt, const QString &text) override
        {
            return unattendedMode ? std::nullopt : m_target.askText(caption, prompt, text);
        }
        void progressShow(const QString &text, int minimum, int maximum, bool textOnly) override;
        void progressStep(int value) override;
        void progressHide() override;
        bool unattended() const override { return unattendedMode || m_target.unattended(); }

    private:
        TUserInteraction &m_target;
    };

    bool saveOnClose(CloseMode mode);

    TConfiguration m_configuration;
    TUserInteraction &m_interaction;
    Relay m_relay{m_interaction};
    TCollections m_collections;
    TDatabaseSet m_databases;
    TPriceCodeCollection m_priceCodes;
};
