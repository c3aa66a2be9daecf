#pragma once

#include "core/TConfigurationQuestions.h"
#include "core/TDatabase.h"
#include "core/TGridLayoutStore.h"
#include "core/TSecretSettings.h"
#include "core/TSettings.h"

#include <QDateTime>
#include <QList>
#include <QRect>
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class TIniFile;
class TUserInteraction;

// Options that belong to one book database: read from and written to the
// header of its book file, reset for a new database.
struct TDatabaseOptions
{
    QString Description;
    QString FlagLabels[4] = {QStringLiteral("à compléter"), QStringLiteral("à compléter"),
                             QStringLiteral("à compléter"), QStringLiteral("à compléter")};
    QString FlagPictures[4];
    QString CustomFieldLabel = QStringLiteral("Lieu d'édition");
    QString DefaultLocation;
    QString PictureFolder; // empty: RepertImages
    QStringList DisplayedRoles = {QStringLiteral("Auteur")};
};

// The single settings object of the program: the settings of
// TSettingsTable.h (members named after their INI keys, see TSettings), the
// options of the open book database, the recent databases, the grid layouts
// and the secrets; every other part of the program reads its settings from
// here. Owned by the application and passed by reference.
//
// The file "Tomary.ini" is read once by load() and written once by save(); in
// between, settings live only here.
class TConfiguration : public TSettings
{
public:
    // programFolder: the folder relative paths are resolved against; it also
    // becomes the process's current folder.
    explicit TConfiguration(const QString &programFolder = QString());
    ~TConfiguration();
    TConfiguration(const TConfiguration &) = delete;
    // The built-in settings, for records that belong to no collection
    // (scratch records of tools and tests). One for the whole program.
    static const TConfiguration &defaults();
    TConfiguration &operator=(const TConfiguration &) = delete;

    // ---- Folders and files --------------------------------------------------

    // With a trailing separator.
    QString programFolder() const { return m_programFolder; }
    // Where the configuration and the fixed databases go when the program
    // folder is read-only: $XDG_CONFIG_HOME/Tomary/, with a trailing separator.
    QString userFolder() const { return m_userFolder; }
    QDateTime startTime() const { return m_startTime; }

    // The configuration file in use (decided by load()).
    QString fileName() const { return m_fileName; }

    // Download cache of pictures, private to the user: $XDG_CACHE_HOME/Tomary, else
    // TomaryCache under the program folder, else the program folder itself.
    QString cacheFolder() const { return m_cacheFolder; }
    void setCacheFolder(const QString &folder) { m_cacheFolder = folder; }

    // Folder of book pictures in force: the database's own, else RepertImages.
    QString bookPictureFolder() const;

    // Files of the databases, recomputed by computeDatabasePaths().
    QString authorFile() const { return m_authorFile; }
    QString borrowerFile() const { return m_borrowerFile; }
    QString priceCodeFile() const { return m_priceCodeFile; }
    QString bookFile() const { return m_bookFile; }
    QString loanFile() const { return m_loanFile; }
    // Call after changing FixedFolder, SharedDatabase or NomBaseLivres. With
    // normalise, a missing FixedFolder becomes the program folder and
    // FixedFolder gets a trailing separator.
    void computeDatabasePaths(bool normalise);

    // ---- Loading and saving ---------------------------------------------------

    enum class LoadResult {
        Loaded,
        // The user chose to quit at a missing-folder question: end the process
        // at once, saving nothing.
        Cancelled
    };
    // Chooses the file, asks the first-run questions, reads every key and
    // checks the configured folders. Questions are never asked in backup or
    // upgrade mode, except the missing-folder question.
    LoadResult load(TUserInteraction &interaction);
    // Writes the whole file atomically: on any failure the previous file stays
    // as it was. False when nothing was written.
    bool save(TUserInteraction &interaction);
    // The file as save() would write it now (nothing is written).
    QByteArray fileBytes() const;
    // Reads the settings of a file and nothing else: no question, no folder
    // check, and the file is not taken for save(). For tools that only read
    // the user's settings. False when the file cannot be read.
    bool readSettingsOnly(const QString &path);
    // True when the configuration cannot be saved where it is. The folders are
    // tested once per run; the first time a folder is protected, the user is
    // told and may let the program move the files to the user folder.
    bool checkWriteAccess(TUserInteraction &interaction) { return m_questions.checkWriteAccess(interaction); }
    // The fixed folder was found read-only (after checkWriteAccess()).
    bool fixedFolderProtected() const { return m_questions.fixedFolderProtected(); }

    // "Rétablir les dimensions...": the next save leaves out the window and
    // grid geometry and the picture-grid sizes.
    bool resetDimensionsRequested() const { return m_resetDimensions; }
    void requestResetDimensions() { m_resetDimensions = true; }

    // Tests that a file can be created in a folder. Replaceable for tests
    // (a test running as root cannot make a folder read-only).
    using FolderTest = std::function<bool(const QString &folder)>;
    void setWritableFolderTest(FolderTest test);
    bool isWritableFolder(const QString &folder) const;

    // ---- Languages --------------------------------------------------------------

    struct LanguageEntry
    {
        QString name;          // display name, "Français (France)"
        quint32 localeId = 0;  // system locale identifier
    };
    // The interface languages found beside the program, in listing order.
    QList<LanguageEntry> availableLanguages;
    // Set while a language switch runs.
    bool languageSwitching = false;
    // First run only, when languages exist: show the language choice with the
    // names and the index to preselect (-1: none). Returns the chosen name, or
    // nothing when the user cancelled. Unset: no question.
    std::function<std::optional<QString>(const QStringList &names, int preselected)> chooseLanguage;
    // Loads the language module of an entry; true on success.
    std::function<bool(const LanguageEntry &language)> loadLanguage;

    // The ten settings whose default follows the interface language: which of
    // them still hold the default text of the current language...
    QList<bool> languageDefaultsInUse() const;
    // ...and, after another language was loaded, give those the new defaults.
    void restoreLanguageDefaults(const QList<bool> &inUse);

    // ---- Secrets ------------------------------------------------------------------

    // ProxyPassword and ReminderPassword in the keyring, the lock password.
    TSecretSettings &secrets() { return m_secrets; }
    const TSecretSettings &secrets() const { return m_secrets; }
    // The catalogue's access and secret keys from the keyring, each only
    // while it is empty (a key taken over from the file, or typed, wins);
    // asked once per key and run.
    void readCatalogueKeys();
    // The Google Books key from the keyring when none is in use (it is optional).
    void readGoogleBooksKey();

    // ---- Settings -------------------------------------------------------------------

    // Per-database options of the open book database.
    TDatabaseOptions Database;

    // GRIDS: the column layouts.
    TGridLayoutStore &gridLayouts() { return m_grids; }
    const TGridLayoutStore &gridLayouts() const { return m_grids; }

    // RECENT: Database1...Database5, most recent first; empty slots hold
    // TDatabase::emptySlotText().
    static constexpr int RecentCount = 5;
    QList<TDatabase> Recent;
    TDatabase makeDatabase(const QString &path) const { return TDatabase(path, m_programFolder); }
    // Drops repeated databases (keeping the first), then fills up to five slots.
    void cleanRecent();

private:
    friend class TConfigurationQuestions;
    template <class Io> void exchange(Io &io);
    void readFile(const TIniFile &ini);
    // The keys TOMARY_BY_HAND marks in the table.
    void writeByHand(TIniFile &ini, const QString &key, bool keepDimensions) const;
    QString absolute(const QString &path) const;
    QString m_baseFolder; // program folder when writable, else the user folder

    QString m_programFolder;
    QString m_userFolder;
    QString m_fileName;
    QString m_cacheFolder;
    QDateTime m_startTime;
    QString m_authorFile;
    QString m_borrowerFile;
    QString m_priceCodeFile;
    QString m_bookFile;
    QString m_loanFile;

    bool m_resetDimensions = false;
    FolderTest m_folderTest;
    TConfigurationQuestions m_questions{*this};
    TSecretSettings m_secrets;
    TGridLayoutStore m_grids;
};
