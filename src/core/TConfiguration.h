#pragma once

#include "core/TDatabase.h"
#include "core/TIniFile.h"
#include "core/TDisplayStyle.h"

#include <QDateTime>
#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class TSecretStore;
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

// The single settings object of the program. Members are named after their
// INI keys; every other part of the program reads its settings from here.
// Owned by the application and passed by reference.
//
// The file "Tomary.ini" is read once by load() and written once by save(); in
// between, settings live only here.
class TConfiguration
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
    // True when the configuration cannot be saved where it is. The folders are
    // tested once per run; the first time a folder is protected, the user is
    // told and may let the program move the files to the user folder.
    bool checkWriteAccess(TUserInteraction &interaction);
    // The fixed folder was found read-only (after checkWriteAccess()).
    bool fixedFolderProtected() const { return m_fixedProtected; }

    // No usable grid layout in the file (an old TRI section, or no GRIDS
    // section): the grids take their default sort orders.
    bool noGridLayout() const { return m_noGridLayout; }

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

    // Built-in reminder bodies in the current language, one entry per line.
    static QStringList defaultSimpleBody();
    static QStringList defaultMultipleBody();

    // ---- Secrets ------------------------------------------------------------------

    // The store for ProxyPassword and ReminderPassword; the desktop keyring
    // unless replaced (before load()). Not owned when set from outside.
    void setSecretStore(TSecretStore *store);
    // False when the keyring did not answer: the passwords typed now are kept
    // for this run only. The options dialog says so beside the fields.
    bool secretsPersistent();

    // The lock password is kept only as a salted digest.
    bool hasLockPassword() const { return !m_lockPasswordDigest.isEmpty(); }
    void setLockPassword(const QString &password); // empty: no password
    // True when there is no password or when typed is the password.
    bool lockPasswordMatches(const QString &typed) const;

    // ---- Settings -------------------------------------------------------------------

    // Per-database options of the open book database.
    TDatabaseOptions Database;

    // GENERAL
    bool ModeLivre = true;
    bool ModeAuteur = true;
    bool ModePret = true;
    bool ModeEmprunteur = true;
    int RatingType = 0;
    bool CheckIsbnCode = false;
    bool CheckNumber = true;
    bool DeployKeywords = false;
    QString Monaie = QStringLiteral("€");

    // DIVERS
    QString ChaineRemplacement = QStringLiteral("--");
    bool RemplacerChampsVides = false;
    bool NomPrenom = true;
    int CasseNom = 0;
    int CassePrenom = 0;
    int CasseSurnom = 0;
    int CasseRole = 0;
    bool FiltreAuteur = true;
    bool FiltreTitre = true;
    bool FiltreCommentaire = true;
    bool KeywordFilter = true;
    bool AllFilter = false;
    bool EditionLivres = false;
    bool CheckUpdates = true;
    bool DatabaseLauncher = false;
    bool BackupDatabases = true;
    bool MainWindowSizeable = true;
    bool GroupCounter = false;
    bool GroupReduced = false;
    bool ShowDetails = true;
    bool AlignUnitFields = false;
    bool DriveSubstitution = false;
    int PictureSize = 100;
    int PictureMargin = 4;

    // GRAPHISMES
    bool AfficherDegrade = true;
    bool NoteEtoile = true;
    bool ImageOnglet = true;
    TDisplayStyle Group = TDisplayStyle::group();
    QString RepertImages;       // default: program folder
    QString RepertImagesAuteur; // default: program folder

    // GRADIANT
    TColor BookColor = 0xE1FFE1;
    TColor BookColorTo = 0x008000;
    TColor AuthorColor = 0xE1E1FF;
    TColor AuthorColorTo = 0x0000FF;
    TColor LoanColor = 0xFFE1E1;
    TColor LoanColorTo = 0xFF0000;
    TColor BorrowerColor = 0xFFE1FF;
    TColor BorrowerColorTo = 0xFF00FF;
    TColor SearchColor = 0xE1FFFF;
    TColor SearchColorTo = 0x00FFFF;
    TColor OtherColor = 0xFFFFE1;
    TColor OtherColorTo = 0x808000;
    int SelectionScheme = 2;
    TColor SelectionColor = TColors::Highlight;
    bool TransparentSelect = false;

    // LIENS
    QString FixedFolder; // default: program folder
    int LinksStorage = 0; // 0 absolute paths, 1 relative to the program folder
    bool CheckExternalLinks = true;
    bool NoWarning = false;

    // IMPRESSION
    bool ImprTitre = true;
    bool ImprEnTete = true;
    bool ImprNbLivres = true;
    bool ImprPiedPage = true;
    bool PrintVerticalLines = true;
    bool PrintHorizontalLines = false;
    bool PrintExternalLines = false;
    bool ImpressionPortrait = true;
    bool TitrePerso = false;
    bool PrintMultiPage = false;
    bool PrintPreview = true;
    QString PrintFontName = QStringLiteral("Arial");
    int PrintFontSize = 12;
    int ColumnSize = 0;

    // WEBSERVICES
    int WebService = 0;
    int MainCurrency = 0;
    bool LastRates = false;
    bool DetailedMode = true;
    bool AutomaticSearch = false;
    bool ReplaceExistingValues = false;
    bool IncludeAuthor = false;
    bool DeleteSpaces = false;
    bool ReplaceExistingFiles = false;
    QString ProxyServer;
    QString ProxyPort;
    QString ProxyUser;
    QString ProxyPassword; // kept in the keyring, never in the file

    // AUTEUR (key CreationAuto)
    bool AuthorCreationAuto = false;
    QString ChampPerso = QStringLiteral("Période");
    bool IgnoreExistingAuthors = false;

    // PRET
    int DureeDefaut = 0;
    bool Couleurs = true;
    bool CouleursLivres = true;
    bool Monday = true;
    bool Tuesday = true;
    bool Wednesday = true;
    bool Thursday = true;
    bool Friday = true;
    bool Saturday = false;
    bool Sunday = false;
    bool Holiday = false;
    bool LoanTo = true;
    bool DeployLoanWindow = false;
    bool Reservation = false;
    int ExpirationDelay = 0;
    TDisplayStyle LoanOverdue = TDisplayStyle::flat(0x8080FF);
    TDisplayStyle OldLoan = TDisplayStyle::flat(0xC0C0C0);
    TDisplayStyle BookOverdue = TDisplayStyle::flat(0x8080FF);
    TDisplayStyle BookLoaned = TDisplayStyle::flat(0xFFCA95);
    TDisplayStyle BookReserved = TDisplayStyle::flat(0x77A4FF);

    // EMPRUNTEUR (key CreationAuto)
    bool BorrowerCreationAuto = false;
    bool BorrowerLoanColor = false;
    int LoanLimit = 0;
    bool ReminderEmails = false;
    int DelayBeforeReminder = 1;
    bool MultipleReminder = false;
    int DelayMultipleReminder = 7;
    bool AutomaticReminder = false;
    bool ReminderSummary = false;
    QString ReminderSimpleTitle = QStringLiteral("Restitution d'un livre en prêt");
    QStringList ReminderSimpleBody;   // ReminderSimpleBodyNb and ReminderSimpleBody1...
    QString ReminderMultipleTitle = QStringLiteral("Restitution de livres en prêt");
    QStringList ReminderMultipleBody; // ReminderMultipleBodyNb and ReminderMultipleBody1...
    QString ReminderServer;
    QString ReminderPort = QStringLiteral("25");
    QString ReminderUser;
    QString ReminderPassword; // kept in the keyring, never in the file
    bool ReminderUseTLS = false;
    QString ReminderName;
    QString ReminderEmail;
    bool ReminderCopy = false;
    QString SharedDatabase;

    // LANGUAGE
    QString Language;

    // INTERNE
    QString NomBaseLivres;
    double DureeUtilisation = 0.0; // accumulated use time, in days
    bool SearchByCode = false;
    bool ForceIeHttpMethod = false;
    bool SignCatalogueRequests = true; // INI key "JaptxzzwoBkflwc"
    bool FilterLogicalOperator = true; // true: AND
    bool FixDoubloonId = false;

    // PICTUREGRID
    bool BooksPictureGrid = false;
    bool AuthorsPictureGrid = false;
    bool BooksSearchPictureGrid = false;

    // RECT: QRect coordinates (right and bottom included). Their defaults are
    // the current geometry of the windows: set these members to it before
    // load(), which then keeps every coordinate the file does not give.
    bool Maximized = false;
    QRect MainRect;
    QRect BookSplitRect;
    QRect AuthorSplitRect;
    QRect Author2SplitRect;
    QRect LoanSplitRect;
    QRect BorrowerSplitRect;
    QRect Borrower2SplitRect;
    QRect BookSearchSplitRect;

    // GRIDS: the column layouts, as raw keys and values in file order. The
    // grids read them at their first show and write them before save().
    QString gridValue(const QString &key) const; // empty when missing
    bool hasGridValue(const QString &key) const;
    int gridInt(const QString &key, int defaultValue) const;
    bool gridBool(const QString &key, bool defaultValue) const;
    void setGridValue(const QString &key, const QString &value);
    void setGridInt(const QString &key, int value);
    void setGridBool(const QString &key, bool value);
    const QList<TIniFile::Entry> &gridValues() const { return m_grids.entries; }
    void clearGridValues() { m_grids = TIniFile::Section(QStringLiteral("GRIDS")); }

    // RECENT: Database1...Database5, most recent first; empty slots hold
    // TDatabase::emptySlotText().
    static constexpr int RecentCount = 5;
    QList<TDatabase> Recent;
    TDatabase makeDatabase(const QString &path) const { return TDatabase(path, m_programFolder); }
    // Drops repeated databases (keeping the first), then fills up to five slots.
    void cleanRecent();

    // IMPORT: fields taken over from an online lookup.
    struct ImportFields
    {
        bool Cycle = true;
        bool Volume = true;
        bool Format = true;
        bool Dimensions = true;
        bool Weight = true;
        bool ISBNCode = true;
        bool EANCode = false;
        bool PublisherYear = true;
        bool Publisher = true;
        bool NbPages = true;
        bool Cost = true;
        bool Links = true;
        bool Comments = true;
        bool Pictures = true;
    };
    ImportFields Import;

    // LOCK (LockPassword: see setLockPassword())
    bool LockBookDatabase = false;
    bool LockAuthorDatabase = false;
    bool LockLoanDatabase = false;
    bool LockBorrowerDatabase = false;
    bool LockPrint = false;
    bool LockImportExport = false;
    bool LockOptions = false;
    bool LockAutomaticLock = true;
    bool LockActive = false;

private:
    template <class Io> void exchange(Io &io);
    void readFile(const TIniFile &ini);
    void firstRun(TUserInteraction &interaction);
    void askPictureFolders(const QString &base, TUserInteraction &interaction);
    // question: the message with %1 for the folder.
    bool checkFolder(QString &folder, const QString &question, const QString &chooserCaption,
                     TUserInteraction &interaction);
    void validate();
    void readSecrets(const TIniFile &ini);
    void readLockPassword(const QString &stored);
    void writeSecrets();
    TSecretStore &secretStore();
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

    bool m_noGridLayout = true;
    bool m_resetDimensions = false;
    TIniFile::Section m_grids{QStringLiteral("GRIDS")};

    bool m_writeTested = false;
    bool m_writeQuestionAsked = false;
    bool m_configProtected = false;
    bool m_fixedProtected = false;
    FolderTest m_folderTest;

    std::unique_ptr<TSecretStore> m_ownStore;
    TSecretStore *m_store = nullptr;
    std::optional<bool> m_secretsPersistent;
    // What the store is known to hold; nothing: not asked.
    std::optional<QString> m_storedProxyPassword;
    std::optional<QString> m_storedReminderPassword;

    QString m_lockPasswordDigest;
};
