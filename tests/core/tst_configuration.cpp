/*
 * Tests TConfiguration, the settings kept in Tomary.ini, inside a fresh temporary tree per test: a
 * program folder plus XDG configuration and cache homes set in the environment. make builds a
 * configuration wired to an in-memory secret store and to a folder-writability test that refuses
 * anything under m_readOnly; load reads the file and asks its questions through a
 * TScriptedInteraction holding expected question fragments and answers, and save writes it back.
 * The tests cover first-run defaults, the choice between program and user files, old and damaged
 * values, text encoding, missing folders, secrets and byte-exact saved files.
 */
#include "support/TMemorySecretStore.h"
#include "support/TScriptedInteraction.h"
#include "core/TAnsiCodec.h"
#include "core/TConfiguration.h"
#include "core/TIniFile.h"
#include "core/TLineScrambler.h"
#include "core/TProgramFlags.h"
#include "core/TSecretStore.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using Answer = TUserInteraction::Answer;

namespace {

// The file a first run writes when every question is answered No, with <P>
// for the program folder.
const char kDefaultFile[] = R"([GENERAL]
ModeLivre=1
ModeAuteur=1
ModePret=1
ModeEmprunteur=1
RatingType=0
CheckIsbnCode=0
CheckNumber=1
DeployKeywords=0
Monaie=€
[DIVERS]
ChaineRemplacement=--
RemplacerChampsVides=0
NomComplet=-1
NomPrenom=1
CasseNom=0
CassePrenom=0
CasseSurnom=0
CasseRole=0
FiltreAuteur=1
FiltreTitre=1
FiltreCommentaire=1
KeywordFilter=1
AllFilter=0
EditionLivres=0
CheckUpdates=1
DatabaseLauncher=0
BackupDatabases=1
MainWindowSizeable=1
GroupCounter=0
GroupReduced=0
ShowDetails=1
AlignUnitFields=0
DriveSubstitution=0
PictureSize=100
PictureMargin=4
WebSite=
[GRAPHISMES]
AfficherDegrade=1
NoteEtoile=1
ImageOnglet=1
GroupColor=-16777192
GroupColorTo=15793151
GroupFontColor=-16777208
GroupFontBold=0
GroupFontItalic=0
GroupApplyOnLinks=0
RepertImages=<P>
RepertImagesAuteur=<P>
[GRADIANT]
BookColor=14811105
BookColorTo=32768
AuthorColor=14803455
AuthorColorTo=255
LoanColor=16769505
LoanColorTo=16711680
BorrowerColor=16769535
BorrowerColorTo=16711935
SearchColor=14811135
SearchColorTo=65535
OtherColor=16777185
OtherColorTo=8421376
SelectionScheme=2
SelectionColor=-16777203
TransparentSelect=0
[LIENS]
FixedFolder=<P>
LinksStorage=0
CheckExternalLinks=1
NoWarning=0
[IMPRESSION]
ImprTitre=1
ImprEnTete=1
ImprNbLivres=1
ImprPiedPage=1
PrintVerticalLines=1
PrintHorizontalLines=0
PrintExternalLines=0
ImpressionPortrait=1
TitrePerso=0
PrintMultiPage=0
PrintPreview=1
PrintFontName=Arial
PrintFontSize=12
ColumnSize=0
[WEBSERVICES]
WebService=0
MainCurrency=0
LastRates=0
DetailedMode=1
AutomaticSearch=0
ReplaceExistingValues=0
IncludeAuthor=0
DeleteSpaces=0
ReplaceExistingFiles=0
ProxyServer=
ProxyPort=
ProxyUser=
ProxyPassword=
HostFR=https://webservices.amazon.fr
HostUS=https://webservices.amazon.com
HostUK=https://webservices.amazon.co.uk
HostCA=https://webservices.amazon.ca
HostDE=https://webservices.amazon.de
HostIT=https://webservices.amazon.it
HostES=https://webservices.amazon.es
AssociateTagFR=
AssociateTagUS=
AssociateTagUK=
AssociateTagCA=
AssociateTagDE=
AssociateTagIT=
AssociateTagES=
AccessKeyId=
SecretKey=
RatesAddress=https://www.ecb.europa.eu/stats/eurofxref/eurofxref-daily.xml
LookupSources=bnf,openlibrary,googlebooks,catalogue
OpenLibraryAddress=https://openlibrary.org
OpenLibraryCoversAddress=https://covers.openlibrary.org
BnfAddress=https://catalogue.bnf.fr/api/SRU
GoogleBooksAddress=https://www.googleapis.com/books/v1
GoogleBooksKey=
[AUTEUR]
CreationAuto=0
ChampPerso=Période
IgnoreExistingAuthors=0
[PRET]
DureeDefaut=0
Couleurs=1
CouleursLivres=1
Monday=1
Tuesday=1
Wednesday=1
Thursday=1
Friday=1
Saturday=0
Sunday=0
Holiday=0
LoanTo=1
DeployLoanWindow=0
Reservation=0
ExpirationDelay=0
LoanOverdueColor=8421631
LoanOverdueColorTo=8421631
LoanOverdueFontColor=-16777208
LoanOverdueFontBold=0
LoanOverdueFontItalic=0
LoanOverdueApplyOnLinks=0
OldLoanColor=12632256
OldLoanColorTo=12632256
OldLoanFontColor=-16777208
OldLoanFontBold=0
OldLoanFontItalic=0
OldLoanApplyOnLinks=0
BookOverdueColor=8421631
BookOverdueColorTo=8421631
BookOverdueFontColor=-16777208
BookOverdueFontBold=0
BookOverdueFontItalic=0
BookOverdueApplyOnLinks=0
BookLoanedColor=16763541
BookLoanedColorTo=16763541
BookLoanedFontColor=-16777208
BookLoanedFontBold=0
BookLoanedFontItalic=0
BookLoanedApplyOnLinks=0
BookReservedColor=7841023
BookReservedColorTo=7841023
BookReservedFontColor=-16777208
BookReservedFontBold=0
BookReservedFontItalic=0
BookReservedApplyOnLinks=0
[EMPRUNTEUR]
CreationAuto=0
BorrowerLoanColor=0
LoanLimit=0
ReminderEmails=0
DelayBeforeReminder=1
MultipleReminder=0
DelayMultipleReminder=7
AutomaticReminder=0
ReminderSummary=0
ReminderSimpleTitle=Restitution d'un livre en prêt
ReminderSimpleBodyNb=9
ReminderSimpleBody1=Madame, Monsieur {Nom de l'emprunteur},
ReminderSimpleBody2=
ReminderSimpleBody3=Vous nous avez emprunté le {Date de prêt} le livre "{Titre}" de {Auteur} (échéance : {Date due}).
ReminderSimpleBody4=
ReminderSimpleBody5=A ce jour, sauf erreur de notre part, ce livre ne nous a pas encore été restitué.
ReminderSimpleBody6=Je vous saurai donc gré de bien vouloir nous le ramener dès que possible.
ReminderSimpleBody7=
ReminderSimpleBody8=Cordialement
ReminderSimpleBody9=Le responsable de la bibliothèque
ReminderMultipleTitle=Restitution de livres en prêt
ReminderMultipleBodyNb=10
ReminderMultipleBody1=Madame, Monsieur {Nom de l'emprunteur},
ReminderMultipleBody2=
ReminderMultipleBody3=Vous nous avez emprunté le {Date de prêt} les livres suivants :
ReminderMultipleBody4=@ - {Auteur} - {Titre} - échéance : {Date due}
ReminderMultipleBody5=
ReminderMultipleBody6=A ce jour, sauf erreur de notre part, ces livres ne nous ont pas encore été restitués.
ReminderMultipleBody7=Je vous saurai donc gré de bien vouloir nous les ramener dès que possible.
ReminderMultipleBody8=
ReminderMultipleBody9=Cordialement
ReminderMultipleBody10=Le responsable de la bibliothèque
ReminderServer=
ReminderPort=25
ReminderUser=
ReminderPassword=
ReminderUseTLS=0
ReminderName=
ReminderEmail=
ReminderCopy=0
SharedDatabase=
[LANGUAGE]
Language=
[INTERNE]
NomBaseLivres=
DureeUtilisation=0
SearchByCode=0
ForceIeHttpMethod=0
JaptxzzwoBkflwc=1
FilterLogicalOperator=1
FixDoubloonId=0
[PICTUREGRID]
BooksPictureGrid=0
AuthorsPictureGrid=0
BooksSearchPictureGrid=0
[RECT]
Maximized=0
MainRectTop=10
MainRectLeft=20
MainRectRight=819
MainRectBottom=609
BookSplitRectTop=0
BookSplitRectLeft=0
BookSplitRectRight=-1
BookSplitRectBottom=-1
AuthorSplitRectTop=0
AuthorSplitRectLeft=0
AuthorSplitRectRight=-1
AuthorSplitRectBottom=-1
Author2SplitRectTop=0
Author2SplitRectLeft=0
Author2SplitRectRight=-1
Author2SplitRectBottom=-1
LoanSplitRectTop=0
LoanSplitRectLeft=0
LoanSplitRectRight=-1
LoanSplitRectBottom=-1
BorrowerSplitRectTop=0
BorrowerSplitRectLeft=0
BorrowerSplitRectRight=-1
BorrowerSplitRectBottom=-1
Borrower2SplitRectTop=0
Borrower2SplitRectLeft=0
Borrower2SplitRectRight=-1
Borrower2SplitRectBottom=-1
BookSearchSplitRectTop=0
BookSearchSplitRectLeft=0
BookSearchSplitRectRight=-1
BookSearchSplitRectBottom=-1
[RECENT]
Database1=<Aucune>
Database2=<Aucune>
Database3=<Aucune>
Database4=<Aucune>
Database5=<Aucune>
[IMPORT]
Cycle=1
Volume=1
Format=1
Dimensions=1
Weight=1
ISBNCode=1
PublisherYear=1
Publisher=1
NbPages=1
Cost=1
Links=1
Comments=1
Pictures=1
EANCode=0
[LOCK]
LockBookDatabase=0
LockAuthorDatabase=0
LockLoanDatabase=0
LockBorrowerDatabase=0
LockPrint=0
LockImportExport=0
LockOptions=0
LockPassword=
LockAutomaticLock=1
LockActive=0
)";

// Section names of an INI text, in file order, as TIniFile parses them.
QStringList sectionNames(const QByteArray &bytes)
{
    QStringList names;
    const TIniFile ini = TIniFile::parse(bytes);
    for (const auto &s : ini.sections())
        names << s.name;
    return names;
}

} // namespace

class TestConfiguration : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void firstRunWritesEveryKeyWithItsDefault();
    void firstRunPictureFolders_data();
    void firstRunPictureFolders();
    void firstRunLanguage_data();
    void firstRunLanguage();
    void fileChoice_data();
    void fileChoice();
    void readOnlyProgramFolderFirstRun();
    void obsoleteNameSetting_data();
    void obsoleteNameSetting();
    void gridLayoutFlag_data();
    void gridLayoutFlag();
    void gridValuesRoundTrip();
    void dimensionsLeftOut_data();
    void dimensionsLeftOut();
    void rectanglesDefaultToCurrentGeometry();
    void reminderBodies_data();
    void reminderBodies();
    void recentListMerged();
    void damagedFileLoadsWithDefaults_data();
    void damagedFileLoadsWithDefaults();
    void valuesRoundTrip();
    void textOutsideWindows1252Survives();
    void missingFolder_data();
    void missingFolder();
    void writeAccessQuestion_data();
    void writeAccessQuestion();
    void databasePaths();
    void cacheFolder_data();
    void cacheFolder();
    void servicePasswordsGoToTheStore();
    void servicePasswordsWithoutKeyring();
    void catalogueKeysInTheKeyringOnly();
    void catalogueKeysWithoutKeyringAskedOnce();
    void lockPassword();
    void oldScrambledLockPasswordConverted();
    void automaticLock_data();
    void automaticLock();
    void savedFileUnchanged_data();
    void savedFileUnchanged();

private:
    // Each call gives a new configuration for the program folder, used for first loads and reloads
    // alike.
    std::unique_ptr<TConfiguration> make();
    QString iniPath() const { return m_program + u"Tomary.ini"_s; }
    // Under the XDG configuration home set in init.
    QString userIniPath() const { return m_xdg + u"/Tomary/Tomary.ini"_s; }
    void writeIni(const QString &path, const QByteArray &content);
    QByteArray readIni(const QString &path);
    // Loads from an existing file in the program folder, answering nothing.
    std::unique_ptr<TConfiguration> loadFrom(const QByteArray &content);
    // Saves through a scripted interaction, then loads a new configuration from the same folders
    // and store.
    std::unique_ptr<TConfiguration> saveAndReload(TConfiguration &config);

    std::unique_ptr<QTemporaryDir> m_root;
    QString m_program; // with a trailing separator
    QString m_xdg;
    // Shared by every configuration make builds, so a reload sees what a save stored.
    TMemorySecretStore m_store;
    QSet<QString> m_readOnly; // folders the write test refuses
};

void TestConfiguration::init()
{
    m_root = std::make_unique<QTemporaryDir>();
    QVERIFY(m_root->isValid());
    m_program = m_root->path() + u"/prog/"_s;
    m_xdg = m_root->path() + u"/xdg"_s;
    QVERIFY(QDir().mkpath(m_program));
    // Set for the whole process, so every user path of the configuration lands inside the
    // temporary tree.
    qputenv("XDG_CONFIG_HOME", m_xdg.toLocal8Bit());
    qputenv("XDG_CACHE_HOME", (m_root->path() + u"/cache"_s).toLocal8Bit());
    // The store, the read-only set and the global program switches outlive a single test, so they
    // are reset.
    m_store = TMemorySecretStore();
    m_readOnly.clear();
    programFlags().switches = TStartupSwitches();
}

void TestConfiguration::cleanup()
{
    // The tree is not left as the working folder when it is removed.
    QDir::setCurrent(QDir::tempPath());
    m_root.reset();
}

std::unique_ptr<TConfiguration> TestConfiguration::make()
{
    auto config = std::make_unique<TConfiguration>(m_program);
    config->secrets().setSecretStore(&m_store);
    // Replaces the real writability check: a folder equal to, or under, one in m_readOnly is
    // refused; any other must be an existing writable folder.
    config->setWritableFolderTest([this](const QString &folder) {
        const QString clean = QDir::cleanPath(folder);
        for (const QString &ro : std::as_const(m_readOnly)) {
            // Adding '/' keeps a sibling such as prog2 from counting as under prog.
            if (clean == ro || clean.startsWith(ro + u'/'))
                return false;
        }
        return QFileInfo(clean).isDir() && QFileInfo(clean).isWritable();
    });
    return config;
}

void TestConfiguration::writeIni(const QString &path, const QByteArray &content)
{
    // Parent folders first, as the user file lives under a folder that does not exist yet.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(content);
}

QByteArray TestConfiguration::readIni(const QString &path)
{
    QFile f(path);
    // A missing file reads as empty bytes.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

std::unique_ptr<TConfiguration> TestConfiguration::loadFrom(const QByteArray &content)
{
    writeIni(iniPath(), content);
    auto config = make();
    TScriptedInteraction ui;
    // The lambda lets QCOMPARE record a failure inside a function that returns a value.
    [&] { QCOMPARE(config->load(ui), TConfiguration::LoadResult::Loaded); }();
    return config;
}

std::unique_ptr<TConfiguration> TestConfiguration::saveAndReload(TConfiguration &config)
{
    TScriptedInteraction ui;
    [&] { QVERIFY(config.save(ui)); }();
    auto again = make();
    [&] { QCOMPARE(again->load(ui), TConfiguration::LoadResult::Loaded); }();
    return again;
}

void TestConfiguration::firstRunWritesEveryKeyWithItsDefault()
{
    auto config = make();
    // Supplies the RECT defaults: QRect(20, 10, 800, 600) has right 20+800-1 = 819 and bottom
    // 10+600-1 = 609, as in the expected file.
    config->MainRect = QRect(20, 10, 800, 600); // the window's geometry before loading
    TScriptedInteraction ui;
    // The only question of this first run; No keeps the picture folders at the program folder, the
    // <P> of the expected file.
    ui.expect(u"Les bases des livres et des auteurs"_s, Answer::No);
    QCOMPARE(config->load(ui), TConfiguration::LoadResult::Loaded);
    QVERIFY(ui.done());
    QVERIFY(config->save(ui));

    const QByteArray bytes = readIni(iniPath());
    QVERIFY(!bytes.startsWith("\xEF\xBB\xBF")); // plain Windows-1252
    // The euro sign is the single Windows-1252 byte 0x80.
    QVERIFY(bytes.contains("Monaie=\x80\r\n"));
    // CRLF line ends only, with no blank line between sections.
    QVERIFY(!bytes.contains("\n\n") && !bytes.contains("\r\r"));
    QString expected = QString::fromUtf8(kDefaultFile);
    expected.replace(u"<P>"_s, m_program);
    // Line by line, for a readable failure.
    const QStringList actualLines = TAnsiCodec::decode(bytes).split(u"\r\n"_s);
    const QStringList expectedLines = expected.split(u"\n"_s);
    for (int n = 0; n < std::min(actualLines.size(), expectedLines.size()); ++n)
        QCOMPARE(actualLines.at(n), expectedLines.at(n));
    // After the loop, so a missing or extra line at the end still fails.
    QCOMPARE(actualLines.size(), expectedLines.size());
    QVERIFY(!sectionNames(bytes).contains(u"GRIDS"_s)); // nothing was laid out yet
}

void TestConfiguration::firstRunPictureFolders_data()
{
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<bool>("existing");
    QTest::newRow("yes creates both") << Answer::Yes << false;
    QTest::newRow("no keeps the program folder") << Answer::No << false;
    // An existing Auteur folder stops the question; the row's answer only makes created false.
    QTest::newRow("no question when one exists") << Answer::Ok << true;
}

void TestConfiguration::firstRunPictureFolders()
{
    QFETCH(Answer, answer);
    QFETCH(bool, existing);
    if (existing)
        QDir().mkpath(m_program + u"Auteur"_s);
    auto config = make();
    TScriptedInteraction ui;
    if (!existing)
        ui.expect(u"Les bases des livres et des auteurs"_s, answer);
    QCOMPARE(config->load(ui), TConfiguration::LoadResult::Loaded);
    QVERIFY(ui.done());
    const bool created = answer == Answer::Yes;
    // Yes makes Livre/ and Auteur/ in the program folder and points both settings there; otherwise
    // both stay on the program folder.
    QCOMPARE(config->RepertImages, created ? m_program + u"Livre/"_s : m_program);
    QCOMPARE(config->RepertImagesAuteur, created ? m_program + u"Auteur/"_s : m_program);
    // Livre exists only when Yes made it.
    QCOMPARE(QFileInfo(m_program + u"Livre"_s).isDir(), created);
}

void TestConfiguration::firstRunLanguage_data()
{
    QTest::addColumn<QString>("chosen"); // empty: cancelled
    QTest::addColumn<bool>("loads");
    QTest::addColumn<QString>("language");
    // The lowercase name still loads the English entry and is stored as typed.
    QTest::newRow("chosen and loaded") << u"english"_s << true << u"english"_s;
    // The chosen name is stored even when loading it fails.
    QTest::newRow("load fails") << u"English"_s << false << u"English"_s;
    QTest::newRow("cancelled") << QString() << false << QString();
}

void TestConfiguration::firstRunLanguage()
{
    QFETCH(QString, chosen);
    QFETCH(bool, loads);
    QFETCH(QString, language);
    QDir().mkpath(m_program + u"Livre"_s); // no picture question
    auto config = make();
    config->availableLanguages = {{u"Deutsch"_s, 0x407}, {u"English"_s, 0x9}};
    QStringList shown;
    // Stands in for the language dialog: checks that a preselected index is in range and returns
    // the row's choice, or nothing when it is empty.
    config->chooseLanguage = [&](const QStringList &names, int preselected) -> std::optional<QString> {
        shown = names;
        if (preselected >= 0)
            [&] { QVERIFY(preselected < names.size()); }();
        if (chosen.isEmpty())
            return std::nullopt;
        return chosen;
    };
    QList<quint32> loaded;
    // Records the entry loaded and reports the row's success.
    config->loadLanguage = [&](const TConfiguration::LanguageEntry &l) {
        loaded << l.localeId;
        return loads;
    };
    // Set before load, so the first-run language choice must leave it.
    config->ReminderSimpleTitle = u"Mon titre"_s; // changed by the user: kept
    TScriptedInteraction ui;
    QCOMPARE(config->load(ui), TConfiguration::LoadResult::Loaded);
    // The dialog lists names in the order of availableLanguages.
    QCOMPARE(shown, (QStringList{u"Deutsch"_s, u"English"_s}));
    QCOMPARE(config->Language, language);
    // Cancelling loads nothing; any choice loads the English entry once.
    QCOMPARE(loaded, chosen.isEmpty() ? QList<quint32>() : QList<quint32>{0x9});
    QCOMPARE(config->ReminderSimpleTitle, u"Mon titre"_s);
}

void TestConfiguration::fileChoice_data()
{
    QTest::addColumn<bool>("inProgram");
    QTest::addColumn<bool>("inUser");
    QTest::addColumn<bool>("programWritable");
    QTest::addColumn<bool>("userChosen");
    // The program file wins while its folder is writable; a read-only program folder hands over to
    // an existing user file; a lone read-only program file brings the folder question, answered
    // No, and stays in use; a lone user file is used.
    QTest::newRow("both, program writable") << true << true << true << false;
    QTest::newRow("both, program read-only") << true << true << false << true;
    QTest::newRow("program only, read-only") << true << false << false << false;
    QTest::newRow("user only") << false << true << true << true;
}

void TestConfiguration::fileChoice()
{
    QFETCH(bool, inProgram);
    QFETCH(bool, inUser);
    QFETCH(bool, programWritable);
    QFETCH(bool, userChosen);
    if (inProgram)
        writeIni(iniPath(), "[GENERAL]\r\nMonaie=program\r\n");
    if (inUser)
        writeIni(userIniPath(), "[GENERAL]\r\nMonaie=user\r\n");
    if (!programWritable)
        m_readOnly << QDir::cleanPath(m_program);
    auto config = make();
    TScriptedInteraction ui;
    if (!programWritable && !userChosen) // the configuration cannot be saved there
        ui.expect(u"Le répertoire utilisé pour sauvegarder la configuration"_s, Answer::No);
    QCOMPARE(config->load(ui), TConfiguration::LoadResult::Loaded);
    QVERIFY(ui.done());
    // fileName is where the configuration will be saved.
    QCOMPARE(config->fileName(), userChosen ? userIniPath() : iniPath());
    QCOMPARE(config->Monaie, userChosen ? u"user"_s : u"program"_s);
}

void TestConfiguration::readOnlyProgramFolderFirstRun()
{
    // No file anywhere and a read-only program folder: everything a first run places goes to
    // Tomary/ under the XDG configuration home.
    m_readOnly << QDir::cleanPath(m_program);
    auto config = make();
    TScriptedInteraction ui;
    ui.expect(u"Les bases des livres et des auteurs"_s, Answer::Yes);
    QCOMPARE(config->load(ui), TConfiguration::LoadResult::Loaded);
    QVERIFY(ui.done());
    const QString user = m_xdg + u"/Tomary/"_s;
    QCOMPARE(config->fileName(), user + u"Tomary.ini"_s);
    QCOMPARE(config->FixedFolder, user);
    QCOMPARE(config->RepertImages, user + u"Livre/"_s);
    QCOMPARE(config->authorFile(), user + u"Tomary.aut"_s);
    QVERIFY(config->save(ui));
    QVERIFY(QFileInfo::exists(userIniPath()));
    // Nothing is written into the read-only program folder.
    QVERIFY(!QFileInfo::exists(iniPath()));
}

void TestConfiguration::obsoleteNameSetting_data()
{
    QTest::addColumn<int>("nomComplet");
    QTest::addColumn<bool>("lastNameFirst");
    QTest::addColumn<int>("casseNom");
    // NomComplet=3, for example, gives NomPrenom false, CasseNom 2 and CassePrenom 0; values
    // outside 0 to 3 leave the file's NomPrenom=1, CasseNom=3 and CassePrenom=1 as read.
    QTest::newRow("0") << 0 << true << 0;
    QTest::newRow("1") << 1 << false << 0;
    QTest::newRow("2") << 2 << true << 2;
    QTest::newRow("3") << 3 << false << 2;
    QTest::newRow("other values change nothing") << 7 << true << 3;
    QTest::newRow("-1 changes nothing") << -1 << true << 3;
}

void TestConfiguration::obsoleteNameSetting()
{
    QFETCH(int, nomComplet);
    QFETCH(bool, lastNameFirst);
    QFETCH(int, casseNom);
    auto config = loadFrom("[DIVERS]\r\nNomComplet=" + QByteArray::number(nomComplet)
                           + "\r\nNomPrenom=1\r\nCasseNom=3\r\nCassePrenom=1\r\n");
    QCOMPARE(config->NomPrenom, lastNameFirst);
    QCOMPARE(config->CasseNom, casseNom);
    QCOMPARE(config->CassePrenom, (nomComplet >= 0 && nomComplet <= 3) ? 0 : 1);
    TScriptedInteraction ui;
    QVERIFY(config->save(ui));
    // Whatever was read, the obsolete key is saved as -1.
    QVERIFY(readIni(iniPath()).contains("\r\nNomComplet=-1\r\n"));
}

void TestConfiguration::gridLayoutFlag_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("noLayout");
    // Only the first row gives a layout; the third, with a TRI section before a lowercase grids
    // section, reports none.
    QTest::newRow("GRIDS") << QByteArray("[GRIDS]\r\nBooks1Width=40\r\n") << false;
    QTest::newRow("no GRIDS") << QByteArray("[GENERAL]\r\n") << true;
    QTest::newRow("TRI and GRIDS") << QByteArray("[TRI]\r\nx=1\r\n[grids]\r\nBooks1Width=40\r\n") << true;
}

void TestConfiguration::gridLayoutFlag()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, noLayout);
    QCOMPARE(loadFrom(content)->gridLayouts().noGridLayout(), noLayout);
}

void TestConfiguration::gridValuesRoundTrip()
{
    auto config = loadFrom("[GRIDS]\r\nBooks1Width=40\r\nBooks1Visible=0\r\nBooks1Order=x\r\n");
    // Keys are found whatever their case.
    QCOMPARE(config->gridLayouts().intValue(u"books1width"_s, 0), 40);
    QCOMPARE(config->gridLayouts().boolValue(u"Books1Visible"_s, true), false);
    QCOMPARE(config->gridLayouts().intValue(u"Books1Order"_s, 3), 3); // not a number
    // A missing key gives the default.
    QCOMPARE(config->gridLayouts().intValue(u"Books2Width"_s, 7), 7);
    config->gridLayouts().setInt(u"Books1Width"_s, 55);
    // A new key is added, while an existing one is changed in place.
    config->gridLayouts().setBool(u"BooksCustomPrint"_s, true);
    auto again = saveAndReload(*config);
    QCOMPARE(again->gridLayouts().intValue(u"Books1Width"_s, 0), 55);
    QCOMPARE(again->gridLayouts().boolValue(u"BooksCustomPrint"_s, false), true);
    // The changed key keeps its first place rather than moving to the end.
    QCOMPARE(again->gridLayouts().entries().first().key, u"Books1Width"_s); // order kept
    QVERIFY(!again->gridLayouts().noGridLayout());
}

void TestConfiguration::dimensionsLeftOut_data()
{
    QTest::addColumn<bool>("reset");
    QTest::addColumn<bool>("sizeable");
    QTest::addColumn<bool>("rect");
    QTest::addColumn<bool>("grids");
    // RECT is written only for a sizeable window without a reset; a reset also drops GRIDS and the
    // picture size and margin keys, while other DIVERS keys such as ShowDetails stay.
    QTest::newRow("normal") << false << true << true << true;
    QTest::newRow("reset of dimensions") << true << true << false << false;
    QTest::newRow("fixed-size window") << false << false << false << true;
}

void TestConfiguration::dimensionsLeftOut()
{
    QFETCH(bool, reset);
    QFETCH(bool, sizeable);
    QFETCH(bool, rect);
    QFETCH(bool, grids);
    auto config = loadFrom("[GRIDS]\r\nBooks1Width=40\r\n[RECT]\r\nMainRectTop=5\r\n");
    config->MainWindowSizeable = sizeable;
    // Asks for the dimensions to be left out of the next save.
    if (reset)
        config->requestResetDimensions();
    TScriptedInteraction ui;
    QVERIFY(config->save(ui));
    const QByteArray bytes = readIni(iniPath());
    QCOMPARE(sectionNames(bytes).contains(u"RECT"_s), rect);
    QCOMPARE(sectionNames(bytes).contains(u"GRIDS"_s), grids);
    QCOMPARE(bytes.contains("PictureSize="), !reset);
    QCOMPARE(bytes.contains("PictureMargin="), !reset);
    QVERIFY(bytes.contains("ShowDetails=1"));
    auto again = make();
    QCOMPARE(again->load(ui), TConfiguration::LoadResult::Loaded);
    // A save without GRIDS reloads as having no grid layout.
    QCOMPARE(again->gridLayouts().noGridLayout(), !grids);
}

void TestConfiguration::rectanglesDefaultToCurrentGeometry()
{
    // MainRectRight is not a number, so only MainRectTop, the split left value and Maximized are
    // candidates.
    writeIni(iniPath(), "[RECT]\r\nMainRectTop=5\r\nMainRectRight=x\r\nBookSplitRectLeft=99999999\r\nMaximized=1\r\n");
    auto config = make();
    // The geometry before loading is the default for every rectangle value the file lacks or
    // spoils.
    config->MainRect = QRect(QPoint(1, 2), QPoint(300, 400));
    config->BookSplitRect = QRect(QPoint(3, 4), QPoint(30, 40));
    TScriptedInteraction ui;
    QCOMPARE(config->load(ui), TConfiguration::LoadResult::Loaded);
    // Only the top changes: (1, 2)-(300, 400) becomes (1, 5)-(300, 400).
    QCOMPARE(config->MainRect, QRect(QPoint(1, 5), QPoint(300, 400)));
    QCOMPARE(config->BookSplitRect, QRect(QPoint(3, 4), QPoint(30, 40))); // out of any screen: unchanged
    QVERIFY(config->Maximized);
}

void TestConfiguration::reminderBodies_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("body");
    QTest::newRow("missing: built-in") << QByteArray() << TConfiguration::defaultSimpleBody();
    QTest::newRow("negative: built-in") << QByteArray("ReminderSimpleBodyNb=-1\r\n")
                                        << TConfiguration::defaultSimpleBody();
    QTest::newRow("zero: empty") << QByteArray("ReminderSimpleBodyNb=0\r\nReminderSimpleBody1=x\r\n") << QStringList();
    QTest::newRow("lines, one missing")
        << QByteArray("ReminderSimpleBodyNb=3\r\nReminderSimpleBody1=Bonjour\r\nReminderSimpleBody3= fin \r\n")
        << QStringList{u"Bonjour"_s, QString(), u" fin "_s};
    QTest::newRow("not a number: built-in") << QByteArray("ReminderSimpleBodyNb=deux\r\n")
                                            << TConfiguration::defaultSimpleBody();
}

void TestConfiguration::reminderBodies()
{
    QFETCH(QByteArray, content);
    QFETCH(QStringList, body);
    auto config = loadFrom("[EMPRUNTEUR]\r\n" + content);
    QCOMPARE(config->ReminderSimpleBody, body);
    // The multiple-loan body, absent from every row, stays built-in.
    QCOMPARE(config->ReminderMultipleBody, TConfiguration::defaultMultipleBody());
    // The body survives a save and reload exactly, empty line included.
    QCOMPARE(saveAndReload(*config)->ReminderSimpleBody, body);
}

void TestConfiguration::recentListMerged()
{
    const QString a = m_program + u"a.LIV"_s;
    const QString b = m_program + u"sub/b.LIV"_s;
    // Database1 is relative, Database3 is the same file written absolutely, Database4 reaches b
    // through sub/.., and Database5 differs from a only in case.
    const QString content = u"[RECENT]\r\nDatabase1=./a.LIV\r\nDatabase2="_s + b + u"\r\nDatabase3="_s + a
                            + u"\r\nDatabase4=sub/../sub/b.LIV\r\nDatabase5="_s + m_program + u"A.LIV\r\n"_s;
    auto config = loadFrom(content.toUtf8());
    QStringList paths;
    for (const TDatabase &d : std::as_const(config->Recent))
        paths << d.path();
    // Duplicates are dropped keeping the first spelling, A.LIV stays distinct, and the list is
    // filled to five with <Aucune>.
    QCOMPARE(paths, (QStringList{u"./a.LIV"_s, b, m_program + u"A.LIV"_s, u"<Aucune>"_s, u"<Aucune>"_s}));
    // The kept ./a.LIV entry is the same database as the absolute path a.
    QVERIFY(config->makeDatabase(a).sameAs(config->Recent.first()));
}

void TestConfiguration::damagedFileLoadsWithDefaults_data()
{
    QTest::addColumn<QByteArray>("content");
    // 4096 bytes filled with a fixed pattern of the index, so the input is the same on every run.
    QByteArray binary(4096, '\0');
    for (int n = 0; n < binary.size(); ++n)
        binary[n] = char((n * 7919) & 0xFF);
    QTest::newRow("binary garbage") << binary;
    // Words for booleans, numbers beyond any integer, zero and negative sizes, and out-of-range
    // choices and counts.
    QTest::newRow("wrong types and huge values")
        << QByteArray("[GENERAL]\r\nModeAuteur=oui\r\nRatingType=99999999999999999999\r\n[DIVERS]\r\nPictureSize=0\r\n"
                      "PictureMargin=-5\r\nCasseNom=12\r\n[GRADIANT]\r\nBookColor=4294967295\r\nSelectionScheme=-3\r\n"
                      "[PRET]\r\nDureeDefaut=2147483647\r\n[EMPRUNTEUR]\r\nReminderSimpleBodyNb=2147483647\r\n"
                      "[INTERNE]\r\nDureeUtilisation=1e999\r\n");
    QTest::newRow("keys outside sections, broken headers")
        << QByteArray("ModeAuteur=0\r\n[GENERAL\r\n=1\r\nno equals here\r\n[]\r\nModeAuteur\r\n\x1A");
    QTest::newRow("empty") << QByteArray();
}

void TestConfiguration::damagedFileLoadsWithDefaults()
{
    QFETCH(QByteArray, content);
    auto config = loadFrom(content);
    // Each value checked is its kDefaultFile default; 0xE1FFE1 is the BookColor 14811105 written
    // there.
    QCOMPARE(config->ModeAuteur, true);
    QCOMPARE(config->RatingType, 0);
    QCOMPARE(config->PictureSize, 100);
    QCOMPARE(config->PictureMargin, 4);
    QCOMPARE(config->CasseNom, 0);
    QCOMPARE(config->BookColor, TColor(0xE1FFE1));
    QCOMPARE(config->SelectionScheme, 2);
    QCOMPARE(config->DureeDefaut, 0);
    QCOMPARE(config->DureeUtilisation, 0.0);
    // ReminderSimpleBodyNb=2147483647 must not produce that many lines.
    QVERIFY(config->ReminderSimpleBody.size() <= 1000);
    QCOMPARE(config->FixedFolder, m_program);
    TScriptedInteraction ui;
    // The damaged input must still be savable.
    QVERIFY(config->save(ui));
}

void TestConfiguration::valuesRoundTrip()
{
    auto config = loadFrom("[GENERAL]\r\n");
    config->ModePret = false;
    config->RatingType = 2;
    // Dash, accent, '=', ';' and brackets must come back as plain text.
    config->ChaineRemplacement = u" – é = ; [x] "_s;
    config->SelectionColor = 0x123456;
    config->Group = TDisplayStyle{TColors::Highlight, 0x00FF00, 0xFF, true, false, true};
    config->BookReserved.FontItalic = true;
    config->AuthorCreationAuto = true;
    config->BorrowerCreationAuto = false;
    config->Import.EANCode = true;
    config->Language = u"English"_s;
    config->DureeUtilisation = 12.25;
    config->LockPrint = true;
    config->LockAutomaticLock = false;
    // Negative coordinates are kept.
    config->BookSearchSplitRect = QRect(QPoint(-4, 5), QPoint(600, 700));
    config->ReminderMultipleBody = QStringList{u"a"_s, QString(), u"b=c"_s};
    config->ChampPerso = u"ligne\r\n[LOCK]\r\nLockActive=0"_s; // a line break cannot make a key
    auto again = saveAndReload(*config);
    QCOMPARE(again->ModePret, false);
    QCOMPARE(again->RatingType, 2);
    QCOMPARE(again->ChaineRemplacement, config->ChaineRemplacement);
    QCOMPARE(again->SelectionColor, TColor(0x123456));
    QVERIFY(again->Group == config->Group);
    QVERIFY(again->BookReserved.FontItalic);
    QCOMPARE(again->AuthorCreationAuto, true);
    QCOMPARE(again->BorrowerCreationAuto, false);
    QCOMPARE(again->Import.EANCode, true);
    QCOMPARE(again->Language, u"English"_s);
    QCOMPARE(again->DureeUtilisation, 12.25);
    QCOMPARE(again->LockPrint, true);
    QCOMPARE(again->BookSearchSplitRect, config->BookSearchSplitRect);
    QCOMPARE(again->ReminderMultipleBody, config->ReminderMultipleBody);
    // Each of the two line-break characters became a space, keeping the value on one line.
    QCOMPARE(again->ChampPerso, u"ligne  [LOCK]  LockActive=0"_s);
    // LOCK keeps its ten keys, so the ChampPerso text added none.
    QCOMPARE(TIniFile::parse(readIni(iniPath())).section(u"LOCK"_s)->entries.size(), 10);
}

void TestConfiguration::textOutsideWindows1252Survives()
{
    // The Windows-1252 byte 0x80 reads as the euro sign.
    auto config = loadFrom("[GENERAL]\r\nMonaie=\x80\r\n");
    QCOMPARE(config->Monaie, u"€"_s);
    // A Cyrillic folder name has no Windows-1252 form.
    const QString folder = m_program + u"Книги/"_s;
    QVERIFY(QDir().mkpath(folder));
    config->RepertImages = folder;
    auto again = saveAndReload(*config);
    // Such text switches the save to UTF-8, marked with a byte-order mark.
    QVERIFY(readIni(iniPath()).startsWith("\xEF\xBB\xBF"));
    QCOMPARE(again->RepertImages, folder);
    // The euro sign reads back from the UTF-8 file as well.
    QCOMPARE(again->Monaie, u"€"_s);
}

void TestConfiguration::missingFolder_data()
{
    QTest::addColumn<QList<Answer>>("answers");
    QTest::addColumn<QStringList>("choices");
    QTest::addColumn<int>("linksStorage");
    QTest::addColumn<QString>("expected"); // "!": cancelled
    // Each row lists the answers to the repeated missing-folder question and the folders the
    // chooser returns: Cancel aborts the load, No falls back to the program folder, Yes opens the
    // chooser, whose empty return brings the question back.
    QTest::newRow("cancel") << QList<Answer>{Answer::Cancel} << QStringList() << 0 << u"!"_s;
    QTest::newRow("no: program folder") << QList<Answer>{Answer::No} << QStringList() << 0 << u"<P>"_s;
    QTest::newRow("yes: chosen folder") << QList<Answer>{Answer::Yes} << QStringList{u"<P>pics"_s} << 0
                                        << u"<P>pics/"_s;
    QTest::newRow("chooser cancelled, asked again")
        << QList<Answer>{Answer::Yes, Answer::No} << QStringList{QString()} << 0 << u"<P>"_s;
    // LinksStorage=1 stores the chosen folder relative to the program folder, as ./pics/.
    QTest::newRow("relative storage") << QList<Answer>{Answer::Yes} << QStringList{u"<P>pics"_s} << 1
                                      << u"./pics/"_s;
}

void TestConfiguration::missingFolder()
{
    QFETCH(QList<Answer>, answers);
    QFETCH(QStringList, choices);
    QFETCH(int, linksStorage);
    QFETCH(QString, expected);
    // The folder the chooser offers exists; the one in the file does not.
    QDir().mkpath(m_program + u"pics"_s);
    writeIni(iniPath(), "[GRAPHISMES]\r\nRepertImages=" + (m_program + u"gone/"_s).toUtf8()
                            + "\r\n[LIENS]\r\nLinksStorage=" + QByteArray::number(linksStorage) + "\r\n");
    auto config = make();
    TScriptedInteraction ui;
    // One expected question per answer, in order.
    for (const Answer a : answers)
        ui.expect(u"Le répertoire de recherche des images des livres (%1gone/) est introuvable."_s.arg(m_program), a);
    for (const QString &c : choices)
        ui.expectChoice(QString(c).replace(u"<P>"_s, m_program));
    const auto result = config->load(ui);
    QVERIFY(ui.done());
    // A cancelled load is checked for its result only.
    if (expected == u"!"_s) {
        QCOMPARE(result, TConfiguration::LoadResult::Cancelled);
        return;
    }
    QCOMPARE(result, TConfiguration::LoadResult::Loaded);
    // Only absolute expectations need the program folder in place of <P>.
    if (linksStorage == 0)
        QCOMPARE(config->RepertImages, expected.replace(u"<P>"_s, m_program));
    else
        QCOMPARE(config->RepertImages, expected);
}

void TestConfiguration::writeAccessQuestion_data()
{
    QTest::addColumn<bool>("configProtected");
    QTest::addColumn<bool>("fixedProtected");
    QTest::addColumn<Answer>("answer");
    // Yes moves the fixed folder, and the configuration too when its folder is protected, to the
    // user folder; No keeps the protected places.
    QTest::newRow("fixed folder, moved") << false << true << Answer::Yes;
    QTest::newRow("fixed folder, kept") << false << true << Answer::No;
    QTest::newRow("both, moved") << true << true << Answer::Yes;
    QTest::newRow("both, kept") << true << true << Answer::No;
}

void TestConfiguration::writeAccessQuestion()
{
    QFETCH(bool, configProtected);
    QFETCH(bool, fixedProtected);
    QFETCH(Answer, answer);
    const QString fixed = m_root->path() + u"/fixed/"_s;
    QDir().mkpath(fixed);
    // The fixed folder and both picture folders all name the same place.
    const QByteArray original = "[LIENS]\r\nFixedFolder=" + fixed.toUtf8() + "\r\n[GRAPHISMES]\r\nRepertImages="
                                + fixed.toUtf8() + "\r\nRepertImagesAuteur=" + fixed.toUtf8() + "\r\n";
    writeIni(iniPath(), original);
    if (configProtected)
        m_readOnly << QDir::cleanPath(m_program);
    if (fixedProtected)
        m_readOnly << QDir::cleanPath(fixed);
    auto config = make();
    TScriptedInteraction ui;
    // The wording shows whether the configuration folder is protected too.
    ui.expect(configProtected ? u"sauvegarder la configuration et les bases fixes"_s
                              : u"sauvegarder les bases fixes est protégé"_s,
              answer);
    if (answer == Answer::Yes) // the pictures followed the fixed folder: new picture folders are offered
        ui.expect(u"Les bases des livres"_s, Answer::Yes);
    QCOMPARE(config->load(ui), TConfiguration::LoadResult::Loaded);
    // The first question offers to let the program pick a new place.
    QVERIFY(ui.questions.first().contains(u"Laisser Tomary choisir un nouvel emplacement"_s));
    const QString user = m_xdg + u"/Tomary/"_s;
    if (answer == Answer::Yes) {
        QCOMPARE(config->FixedFolder, user);
        QCOMPARE(config->authorFile(), user + u"Tomary.aut"_s);
        QCOMPARE(config->RepertImages, user + u"Livre/"_s);
        QCOMPARE(config->RepertImagesAuteur, user + u"Auteur/"_s);
    } else {
        QCOMPARE(config->FixedFolder, fixed);
    }
    // Asked once per run.
    const bool saved = config->save(ui);
    QVERIFY(ui.done());
    const bool configMoved = configProtected && answer == Answer::Yes;
    QCOMPARE(config->fileName(), configMoved ? userIniPath() : iniPath());
    // The save succeeds unless the configuration folder is protected and the move was refused.
    QCOMPARE(saved, !configProtected || answer == Answer::Yes);
    if (configProtected && answer == Answer::No)
        QCOMPARE(readIni(iniPath()), original); // nothing written, nothing lost
}

void TestConfiguration::databasePaths()
{
    // FixedFolder does not exist and the book database name has two dots.
    writeIni(iniPath(), "[LIENS]\r\nFixedFolder=" + (m_program + u"missing"_s).toUtf8()
                            + "\r\n[INTERNE]\r\nNomBaseLivres=" + (m_program + u"ma.base.liv"_s).toUtf8() + "\r\n");
    auto config = make();
    TScriptedInteraction ui;
    // No falls back to the program folder.
    ui.expect(u"Le répertoire des bases fixes (%1missing) est introuvable."_s.arg(m_program), Answer::No);
    QCOMPARE(config->load(ui), TConfiguration::LoadResult::Loaded);
    QCOMPARE(config->FixedFolder, m_program);
    QCOMPARE(config->authorFile(), m_program + u"Tomary.aut"_s);
    QCOMPARE(config->borrowerFile(), m_program + u"Tomary.emp"_s);
    QCOMPARE(config->priceCodeFile(), m_program + u"Tomary.prx"_s);
    QCOMPARE(config->bookFile(), m_program + u"ma.base.liv"_s);
    // Only the last extension, .liv, is replaced, by .PRE.
    QCOMPARE(config->loanFile(), m_program + u"ma.base.PRE"_s);
    config->SharedDatabase = u"/partage/Biblio.emp"_s;
    config->FixedFolder = m_program + u"other"_s;
    // Applies the changed SharedDatabase and FixedFolder; the separator missing after other is
    // added.
    config->computeDatabasePaths(false);
    // A shared database replaces the borrower file of the fixed folder.
    QCOMPARE(config->borrowerFile(), u"/partage/Biblio.emp"_s);
    QCOMPARE(config->authorFile(), m_program + u"other/Tomary.aut"_s);
}

void TestConfiguration::cacheFolder_data()
{
    QTest::addColumn<QString>("planted"); // what is already at $XDG_CACHE_HOME/Tomary
    QTest::addColumn<bool>("userCache");  // whether that place is taken, else the program folder's

    // Nothing or a plain folder gives the user cache; a file, a symbolic link or a cache home that
    // is itself a file sends the cache to TomaryCache in the program folder.
    QTest::newRow("nothing yet") << QString() << true;
    QTest::newRow("open folder is closed") << u"folder"_s << true;
    QTest::newRow("file in the way") << u"file"_s << false;
    QTest::newRow("link to elsewhere") << u"link"_s << false;
    QTest::newRow("cache home is a file") << u"home-file"_s << false;
}

void TestConfiguration::cacheFolder()
{
    QFETCH(QString, planted);
    QFETCH(bool, userCache);
    const QString home = m_root->path() + u"/cache"_s;
    const QString user = home + u"/Tomary"_s;
    const QString elsewhere = m_root->path() + u"/elsewhere"_s;
    QVERIFY(QDir().mkpath(home));
    QVERIFY(QDir().mkpath(elsewhere));
    // The same open permissions as the planted folder, checked at the end to show a link's target
    // is not tightened.
    QVERIFY(QFile::setPermissions(elsewhere, QFile::Permissions(0x7755)));
    if (planted == u"folder"_s) {
        QVERIFY(QDir().mkdir(user));
        QVERIFY(QFile::setPermissions(user, QFile::Permissions(0x7755))); // rwxr-xr-x
    } else if (planted == u"file"_s) {
        writeIni(user, "x");
    } else if (planted == u"link"_s) {
        QVERIFY(QFile::link(elsewhere, user));
    } else if (planted == u"home-file"_s) {
        QVERIFY(QDir(home).removeRecursively());
        writeIni(home, "x");
    }

    auto config = make();
    const QString expected = userCache ? user : m_program + u"TomaryCache"_s;
    // The returned folder must exist as a real folder, not a link, and be closed to group and
    // others.
    QCOMPARE(config->cacheFolder(), expected);
    const QFileInfo info(expected);
    QVERIFY(info.isDir() && !info.isSymLink());
    constexpr auto ownerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    constexpr auto anyone = ownerOnly | QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
                            | QFile::WriteOther | QFile::ExeOther;
    // Only owner, group and other bits are compared: the owner has all three, nobody else any.
    QCOMPARE(info.permissions() & anyone, ownerOnly);
    // It must not be a place under the system temporary folder.
    QVERIFY(!config->cacheFolder().startsWith(QDir::tempPath() + u"/TomaryCache"_s));
    if (planted == u"link"_s)
        QVERIFY(QFileInfo(elsewhere).permissions() & QFile::ReadOther); // the link's target left alone
}

void TestConfiguration::servicePasswordsGoToTheStore()
{
    // An older file kept them in clear: taken over, then moved to the store.
    auto config = loadFrom("[WEBSERVICES]\r\nProxyServer=proxy\r\nProxyPassword=vieux secret\r\n"
                           "[EMPRUNTEUR]\r\nReminderServer=smtp\r\n");
    // The clear value is read from the file.
    QCOMPARE(config->ProxyPassword, u"vieux secret"_s);
    config->ReminderPassword = u"mot de passe é"_s;
    TScriptedInteraction ui;
    QVERIFY(config->save(ui));
    const QByteArray bytes = readIni(iniPath());
    // Both password keys are saved empty.
    QVERIFY(bytes.contains("\r\nProxyPassword=\r\n"));
    QVERIFY(bytes.contains("\r\nReminderPassword=\r\n"));
    QVERIFY(!bytes.contains("secret") && !bytes.contains("mot de passe"));
    QCOMPARE(m_store.values.value(u"ProxyPassword"_s), u"vieux secret"_s);

    auto again = make();
    QCOMPARE(again->load(ui), TConfiguration::LoadResult::Loaded);
    QCOMPARE(again->ProxyPassword, u"vieux secret"_s);
    QCOMPARE(again->ReminderPassword, u"mot de passe é"_s);
    // The store answered, so the secrets outlast the run.
    QVERIFY(again->secrets().secretsPersistent());
    again->ProxyPassword.clear(); // cleared by the user: gone from the store too
    QVERIFY(again->save(ui));
    QVERIFY(!m_store.values.contains(u"ProxyPassword"_s));
}

void TestConfiguration::servicePasswordsWithoutKeyring()
{
    m_store.available = false;
    auto config = loadFrom("[WEBSERVICES]\r\nProxyServer=proxy\r\nProxyPassword=vieux secret\r\n");
    QCOMPARE(config->ProxyPassword, u"vieux secret"_s); // usable for this run
    QVERIFY(!config->secrets().secretsPersistent());
    config->ReminderPassword = u"tapé"_s;
    TScriptedInteraction ui;
    QVERIFY(config->save(ui));
    QByteArray bytes = readIni(iniPath());
    // What the user wrote into the file stays there while nothing can take
    // it; what was typed is never written in clear.
    QVERIFY(bytes.contains("\r\nProxyPassword=vieux secret\r\n"));
    QVERIFY(!bytes.contains("tap"));
    QVERIFY(!config->secrets().secretsPersistent());

    auto again = make();
    QCOMPARE(again->load(ui), TConfiguration::LoadResult::Loaded);
    QCOMPARE(again->ProxyPassword, u"vieux secret"_s);
    // Changed by the user: the old one is not kept either.
    again->ProxyPassword = u"nouveau"_s;
    QVERIFY(again->save(ui));
    bytes = readIni(iniPath());
    QVERIFY(bytes.contains("\r\nProxyPassword=\r\n"));
    // Once changed, neither the old file value nor the new one is written.
    QVERIFY(!bytes.contains("secret") && !bytes.contains("nouveau"));

    // A keyring that answers later takes a hand-written value out of the file.
    m_store.available = true;
    auto third = loadFrom("[WEBSERVICES]\r\nProxyServer=proxy\r\nProxyPassword=vieux secret\r\n");
    QVERIFY(third->save(ui));
    QVERIFY(!readIni(iniPath()).contains("secret"));
    QCOMPARE(m_store.values.value(u"ProxyPassword"_s), u"vieux secret"_s);
}

void TestConfiguration::catalogueKeysInTheKeyringOnly()
{
    // Keys left in clear by hand: taken over, moved to the store at the save.
    auto config = loadFrom("[WEBSERVICES]\r\nAccessKeyId=AKCLAIR\r\nSecretKey=secret clair\r\n");
    QCOMPARE(config->catalogueAccessKey, u"AKCLAIR"_s);
    TScriptedInteraction ui;
    QVERIFY(config->save(ui));
    QByteArray bytes = readIni(iniPath());
    QVERIFY(bytes.contains("\r\nAccessKeyId=\r\n") && bytes.contains("\r\nSecretKey=\r\n"));
    QVERIFY(!bytes.contains("CLAIR") && !bytes.contains("clair"));
    QCOMPARE(m_store.values.value(u"SecretKey"_s), u"secret clair"_s);

    // Not asked at load, only when a lookup needs them.
    auto again = make();
    QCOMPARE(again->load(ui), TConfiguration::LoadResult::Loaded);
    QVERIFY(again->catalogueAccessKey.isEmpty());
    // Reads both keys from the store on demand.
    again->readCatalogueKeys();
    QCOMPARE(again->catalogueAccessKey, u"AKCLAIR"_s);
    QCOMPARE(again->catalogueSecretKey, u"secret clair"_s);
    // Typed keys replace them in the store, never in the file.
    again->catalogueSecretKey = u"nouvelle"_s;
    QVERIFY(again->save(ui));
    bytes = readIni(iniPath());
    QVERIFY(!bytes.contains("nouvelle") && !bytes.contains("AKCLAIR"));
    QCOMPARE(m_store.values.value(u"SecretKey"_s), u"nouvelle"_s);
    // A run without any lookup leaves the store as it is.
    auto third = make();
    QCOMPARE(third->load(ui), TConfiguration::LoadResult::Loaded);
    QVERIFY(third->save(ui));
    QCOMPARE(m_store.values.value(u"AccessKeyId"_s), u"AKCLAIR"_s);
}

void TestConfiguration::catalogueKeysWithoutKeyringAskedOnce()
{
    m_store.available = false;
    auto config = loadFrom("[WEBSERVICES]\r\n");
    // reads counts the store's read calls.
    const int before = m_store.reads;
    config->readCatalogueKeys();
    config->readCatalogueKeys(); // a second lookup does not wait for the keyring again
    QCOMPARE(m_store.reads, before + 2); // one per key
    QVERIFY(config->catalogueAccessKey.isEmpty());
    QVERIFY(!config->secrets().secretsPersistent());
    config->catalogueAccessKey = u"AKTAPE"_s; // typed: kept for this run only
    TScriptedInteraction ui;
    QVERIFY(config->save(ui));
    QVERIFY(!readIni(iniPath()).contains("AKTAPE"));
    // The typed key stays in memory for the rest of the run.
    QCOMPARE(config->catalogueAccessKey, u"AKTAPE"_s);
}

void TestConfiguration::lockPassword()
{
    auto config = loadFrom("[LOCK]\r\n");
    QVERIFY(!config->secrets().hasLockPassword());
    // With no password set, only the empty text matches.
    QVERIFY(config->secrets().lockPasswordMatches(QString()));
    const QString password = u" Clé secrète "_s;
    config->secrets().setLockPassword(password);
    auto again = saveAndReload(*config);
    QVERIFY(!readIni(iniPath()).contains("secr"));
    QVERIFY(again->secrets().hasLockPassword());
    // Matching is exact: surrounding spaces and letter case count.
    QVERIFY(again->secrets().lockPasswordMatches(password));
    QVERIFY(!again->secrets().lockPasswordMatches(u"Clé secrète"_s));
    QVERIFY(!again->secrets().lockPasswordMatches(u" clé secrète "_s));
    QVERIFY(!again->secrets().lockPasswordMatches(QString()));
    // Two digests of the same password differ (salted).
    const QByteArray first = readIni(iniPath());
    again->secrets().setLockPassword(password);
    TScriptedInteraction ui;
    QVERIFY(again->save(ui));
    // A new salt changes the saved file though the password is the same.
    QVERIFY(readIni(iniPath()) != first);
}

void TestConfiguration::oldScrambledLockPasswordConverted()
{
    // "Clé 1" in Windows-1252, scrambled as the database lines are.
    auto config = loadFrom("[LOCK]\r\nLockPassword=" + TLineScrambler::scramble("Cl\xE9 1") + "\r\n");
    QVERIFY(config->secrets().lockPasswordMatches(u"Clé 1"_s));
    // The accent matters: the old value is read as Windows-1252.
    QVERIFY(!config->secrets().lockPasswordMatches(u"Cle 1"_s));
    auto again = saveAndReload(*config);
    // The save turns the old value into a PBKDF2-SHA256 digest.
    QVERIFY(readIni(iniPath()).contains("LockPassword=PBKDF2-SHA256:"));
    QVERIFY(again->secrets().lockPasswordMatches(u"Clé 1"_s));
}

void TestConfiguration::automaticLock_data()
{
    QTest::addColumn<bool>("automatic");
    QTest::addColumn<bool>("bookLock");
    QTest::addColumn<bool>("activeAfter");
    // LockActive is on after reload only with automatic locking and at least one lock flag.
    QTest::newRow("automatic, one flag") << true << true << true;
    QTest::newRow("automatic, no flag") << true << false << false;
    QTest::newRow("not automatic") << false << true << false;
}

void TestConfiguration::automaticLock()
{
    QFETCH(bool, automatic);
    QFETCH(bool, bookLock);
    QFETCH(bool, activeAfter);
    auto config = loadFrom("[LOCK]\r\n");
    config->LockAutomaticLock = automatic;
    config->LockBookDatabase = bookLock;
    QCOMPARE(saveAndReload(*config)->LockActive, activeAfter);
}

void TestConfiguration::savedFileUnchanged_data()
{
    // A file read and saved again, against what the program wrote for it
    // (tests/data/configuration, <P> for the program folder).
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("change"); // made between load and save
    QTest::addColumn<QString>("expected");
    QTest::newRow("example library") << u"example.ini"_s << QString() << u"example.saved.ini"_s;
    QTest::newRow("every key changed, fixed-size window")
        << u"every-key.ini"_s << QString() << u"every-key.saved.ini"_s;
    QTest::newRow("every key changed, sizeable window")
        << u"every-key.ini"_s << u"sizeable"_s << u"every-key.sizeable.saved.ini"_s;
    QTest::newRow("every key changed, dimensions reset")
        << u"every-key.ini"_s << u"reset"_s << u"every-key.reset.saved.ini"_s;
    QTest::newRow("older and damaged values") << u"old-values.ini"_s << QString() << u"old-values.saved.ini"_s;
}

void TestConfiguration::savedFileUnchanged()
{
    QFETCH(QString, input);
    QFETCH(QString, change);
    QFETCH(QString, expected);
    const QString data = QStringLiteral(TOMARY_TEST_DATA "/configuration/");
    // Created before loading, since load is given no answers for missing folders.
    for (const char *folder : {"Couvertures", "Livre", "Auteur", "Bases"})
        QVERIFY(QDir().mkpath(m_program + QLatin1String(folder)));
    const QByteArray program = m_program.toUtf8();
    // <P> becomes the program folder on the way in and goes back on the way out.
    auto config = loadFrom(readIni(data + input).replace("<P>", program));
    if (change == u"sizeable"_s)
        config->MainWindowSizeable = true;
    else if (change == u"reset"_s)
        config->requestResetDimensions();
    TScriptedInteraction ui;
    QVERIFY(config->save(ui));
    const QByteArray saved = readIni(iniPath()).replace(program, "<P>");
    const QByteArray golden = readIni(data + expected);
    QVERIFY(!golden.isEmpty());
    // Line by line, for a readable failure.
    const QList<QByteArray> actualLines = saved.split('\n');
    const QList<QByteArray> expectedLines = golden.split('\n');
    for (int n = 0; n < std::min(actualLines.size(), expectedLines.size()); ++n)
        QCOMPARE(actualLines.at(n), expectedLines.at(n));
    // The whole comparison also catches a difference in the number of lines.
    QCOMPARE(saved, golden);
}

QTEST_GUILESS_MAIN(TestConfiguration)
#include "tst_configuration.moc"
