#include "TConfiguration.h"

#include "core/TClock.h"
#include "core/TKeychainSecretStore.h"
#include "core/TAnsiCodec.h"
#include "core/TLineScrambler.h"
#include "core/TPaths.h"
#include "core/TProgramFlags.h"
#include "core/TUserInteraction.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QPasswordDigestor>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QStandardPaths>

#include <cmath>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

using namespace Qt::StringLiterals;

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("TConfiguration", text);
}

QString withSlash(const QString &folder)
{
    if (folder.isEmpty() || folder.endsWith(QLatin1Char('/')))
        return folder;
    return folder + QLatin1Char('/');
}

QString withoutSlash(const QString &folder)
{
    QString f = QDir::cleanPath(folder);
    if (f.size() > 1 && f.endsWith(QLatin1Char('/')))
        f.chop(1);
    return f;
}

bool sameFolder(const QString &a, const QString &b)
{
    return withoutSlash(a) == withoutSlash(b);
}

// A file bigger than this is not a configuration file: read its beginning only.
constexpr qint64 kMaxFileSize = 16 * 1024 * 1024;
// More lines than this in a reminder body is damage, not a letter.
constexpr int kMaxBodyLines = 1000;
// Window coordinates beyond this are damage.
constexpr int kMaxCoordinate = 1000000;

const QString kPasswordScheme = u"PBKDF2-SHA256"_s;
constexpr int kPasswordIterations = 100000;

QByteArray deriveLockKey(const QString &password, const QByteArray &salt, int iterations)
{
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, password.toUtf8(), salt, iterations, 32);
}

bool sameBytes(const QByteArray &a, const QByteArray &b)
{
    if (a.size() != b.size())
        return false;
    uchar diff = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        diff |= uchar(a.at(i)) ^ uchar(b.at(i));
    return diff == 0;
}

struct StoredDigest
{
    int iterations = 0;
    QByteArray salt;
    QByteArray key;
};

// "PBKDF2-SHA256:<iterations>:<salt in base 64>:<key in base 64>"
std::optional<StoredDigest> parseDigest(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char(':'));
    if (parts.size() != 4 || parts.at(0) != kPasswordScheme)
        return std::nullopt;
    bool ok = false;
    StoredDigest d;
    d.iterations = parts.at(1).toInt(&ok);
    if (!ok || d.iterations < 1 || d.iterations > 10000000)
        return std::nullopt;
    const auto salt = QByteArray::fromBase64Encoding(parts.at(2).toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    const auto key = QByteArray::fromBase64Encoding(parts.at(3).toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!salt || !key || salt.decoded.isEmpty() || key.decoded.size() != 32)
        return std::nullopt;
    d.salt = salt.decoded;
    d.key = key.decoded;
    return d;
}

// Creates `path` if missing (its parents with the usual permissions) and makes it a folder only
// its owner can enter: pictures downloaded there must not be read or swapped by other users.
// Refuses a symbolic link, a file, or a folder owned by someone else.
bool makePrivateFolder(const QString &path)
{
    constexpr QFile::Permissions ownerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    const QFileInfo before(path);
    if (!before.exists() && !before.isSymLink()) {
        if (!QDir().mkpath(before.absolutePath()) || !QDir().mkdir(path, ownerOnly))
            return false;
    }
    const QFileInfo info(path);
    if (info.isSymLink() || !info.isDir() || info.ownerId() != uint(::geteuid()))
        return false;
    return QFile::setPermissions(path, ownerOnly);
}

QString bodyResource(bool multiple)
{
    if (!multiple) {
        return tr("Madame, Monsieur {Nom de l'emprunteur},\r\n"
                  "\r\n"
                  "Vous nous avez emprunté le {Date de prêt} le livre \"{Titre}\" de {Auteur} "
                  "(échéance : {Date due}).\r\n"
                  "\r\n"
                  "A ce jour, sauf erreur de notre part, ce livre ne nous a pas encore été restitué.\r\n"
                  "Je vous saurai donc gré de bien vouloir nous le ramener dès que possible.\r\n"
                  "\r\n"
                  "Cordialement\r\n"
                  "Le responsable de la bibliothèque\r\n");
    }
    return tr("Madame, Monsieur {Nom de l'emprunteur},\r\n"
              "\r\n"
              "Vous nous avez emprunté le {Date de prêt} les livres suivants :\r\n"
              "@ - {Auteur} - {Titre} - échéance : {Date due}\r\n"
              "\r\n"
              "A ce jour, sauf erreur de notre part, ces livres ne nous ont pas encore été restitués.\r\n"
              "Je vous saurai donc gré de bien vouloir nous les ramener dès que possible.\r\n"
              "\r\n"
              "Cordialement\r\n"
              "Le responsable de la bibliothèque\r\n");
}

QStringList splitBody(const QString &text)
{
    QString t = text;
    t.replace(u"\r\n"_s, u"\n"_s);
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList lines = t.split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

bool isAdministrator()
{
#ifdef Q_OS_UNIX
    return geteuid() == 0;
#else
    return false;
#endif
}

// Reads every key into the members, the members' current values being the
// defaults.
class Reader
{
public:
    static constexpr bool writing = false;
    explicit Reader(const TIniFile &ini)
        : m_ini(ini)
    {
    }
    void section(const QString &name) { m_section = name; }
    void b(const QString &key, bool &v) { v = m_ini.readBool(m_section, key, v); }
    void i(const QString &key, int &v) { v = m_ini.readInt(m_section, key, v); }
    void s(const QString &key, QString &v) { v = m_ini.readString(m_section, key, v); }
    void c(const QString &key, TColor &v) { v = m_ini.readColor(m_section, key, v); }
    void style(const QString &name, TDisplayStyle &v) { v = m_ini.readStyle(m_section, name, v); }
    void rect(const QString &name, QRect &v)
    {
        const QRect r = m_ini.readRect(m_section, name, v);
        const auto sane = [](int x) { return x >= -kMaxCoordinate && x <= kMaxCoordinate; };
        if (sane(r.left()) && sane(r.top()) && sane(r.right()) && sane(r.bottom()))
            v = r;
    }

private:
    const TIniFile &m_ini;
    QString m_section;
};

class Writer
{
public:
    static constexpr bool writing = true;
    explicit Writer(TIniFile &ini)
        : m_ini(ini)
    {
    }
    void section(const QString &name) { m_section = name; }
    void b(const QString &key, bool v) { m_ini.writeBool(m_section, key, v); }
    void i(const QString &key, int v) { m_ini.writeInt(m_section, key, v); }
    void s(const QString &key, const QString &v) { m_ini.writeString(m_section, key, v); }
    void c(const QString &key, TColor v) { m_ini.writeColor(m_section, key, v); }
    void style(const QString &name, const TDisplayStyle &v) { m_ini.writeStyle(m_section, name, v); }
    void rect(const QString &name, const QRect &v) { m_ini.writeRect(m_section, name, v); }
    TIniFile &ini() { return m_ini; }

private:
    TIniFile &m_ini;
    QString m_section;
};

} // namespace

TConfiguration::TConfiguration(const QString &programFolder)
    : m_programFolder(withSlash(QDir::cleanPath(
          programFolder.isEmpty() ? QDir::currentPath() : QDir(programFolder).absolutePath())))
    , m_startTime(appClock().now())
{
    QDir::setCurrent(m_programFolder);
    m_userFolder = withSlash(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                             + u"/Tomary"_s);
    m_fileName = m_programFolder + u"Tomary.ini"_s;
    m_baseFolder = m_programFolder;
    RepertImages = m_programFolder;
    RepertImagesAuteur = m_programFolder;
    FixedFolder = m_programFolder;
    ReminderSimpleBody = defaultSimpleBody();
    ReminderMultipleBody = defaultMultipleBody();
    for (int n = 0; n < RecentCount; ++n)
        Recent.append(makeDatabase(TDatabase::emptySlotText()));

    // The user's own cache folder ($XDG_CACHE_HOME/Tomary), never a fixed name in the shared
    // temporary folder that another user could create first.
    const QString userCache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    const QString localCache = m_programFolder + u"TomaryCache"_s;
    if (!userCache.isEmpty() && makePrivateFolder(userCache + u"/Tomary"_s))
        m_cacheFolder = userCache + u"/Tomary"_s;
    else if (makePrivateFolder(localCache))
        m_cacheFolder = localCache;
    else
        m_cacheFolder = m_programFolder;

    computeDatabasePaths(false);
}

TConfiguration::~TConfiguration() = default;

QString TConfiguration::bookPictureFolder() const
{
    return Database.PictureFolder.isEmpty() ? RepertImages : Database.PictureFolder;
}

QString TConfiguration::absolute(const QString &path) const
{
    return makeAbsolutePath(m_programFolder, path);
}

void TConfiguration::computeDatabasePaths(bool normalise)
{
    if (normalise) {
        if (FixedFolder.isEmpty() || !QDir(absolute(FixedFolder)).exists())
            FixedFolder = m_baseFolder;
        FixedFolder = withSlash(FixedFolder);
    }
    const QString fixed = withSlash(FixedFolder);
    m_authorFile = fixed + u"Tomary.aut"_s;
    m_borrowerFile = SharedDatabase.isEmpty() ? fixed + u"Tomary.emp"_s : SharedDatabase;
    m_priceCodeFile = fixed + u"Tomary.prx"_s;
    m_bookFile = NomBaseLivres;
    m_loanFile = NomBaseLivres.isEmpty() ? QString() : changeExtension(NomBaseLivres, u".PRE"_s);
}

// ---- Folder tests -----------------------------------------------------------------

void TConfiguration::setWritableFolderTest(FolderTest test)
{
    m_folderTest = std::move(test);
}

bool TConfiguration::isWritableFolder(const QString &folder) const
{
    const QString path = absolute(folder);
    return m_folderTest ? m_folderTest(path) : ::isWritableFolder(path);
}

// ---- Loading ------------------------------------------------------------------------

TConfiguration::LoadResult TConfiguration::load(TUserInteraction &interaction)
{
    const bool programWritable = isWritableFolder(m_programFolder);
    if (!programWritable && QDir().mkpath(m_userFolder))
        m_baseFolder = m_userFolder;
    RepertImages = m_baseFolder;
    RepertImagesAuteur = m_baseFolder;
    FixedFolder = m_baseFolder;

    const QString first = m_programFolder + u"Tomary.ini"_s;
    const QString second = m_userFolder + u"Tomary.ini"_s;
    bool isFirstRun = false;
    if (QFileInfo(first).isFile())
        m_fileName = (!programWritable && QFileInfo(second).isFile()) ? second : first;
    else if (QFileInfo(second).isFile())
        m_fileName = second;
    else {
        m_fileName = programWritable ? first : second;
        isFirstRun = true;
    }

    TIniFile ini;
    if (isFirstRun) {
        firstRun(interaction);
    } else {
        QFile file(m_fileName);
        if (file.open(QIODevice::ReadOnly))
            ini = TIniFile::parse(file.read(kMaxFileSize));
    }
    readFile(ini);

    // Folder check. Missing folders are settled first: a folder that does not
    // exist is not a write-protected one.
    const auto picturesQuestion = [](const QString &plural) {
        return tr("Le répertoire de recherche des images des %1 (%2) est introuvable.\n\n"
                  "Cliquez sur Oui pour indiquer son nouvel emplacement,\n"
                  "sur Non pour utiliser le répertoire de %3,\n"
                  "Cliquez sur Annuler pour sortir")
            .arg(plural, u"%1"_s, u"Tomary"_s);
    };
    const QString books = tr("livres");
    const QString authors = tr("auteurs");
    if (!checkFolder(RepertImages, picturesQuestion(books),
                     tr("Indiquez le nouvel emplacement de recherche des images des %1 :").arg(books), interaction))
        return LoadResult::Cancelled;
    if (!checkFolder(RepertImagesAuteur, picturesQuestion(authors),
                     tr("Indiquez le nouvel emplacement de recherche des images des %1 :").arg(authors), interaction))
        return LoadResult::Cancelled;
    if (!checkFolder(FixedFolder,
                     tr("Le répertoire des bases fixes (%1) est introuvable.\n\n"
                        "Cliquez sur Oui pour indiquer son nouvel emplacement,\n"
                        "sur Non pour utiliser le répertoire de %2,\n"
                        "Cliquez sur Annuler pour sortir")
                         .arg(u"%1"_s, u"Tomary"_s),
                     tr("Indiquez le nouvel emplacement des bases fixes :"), interaction))
        return LoadResult::Cancelled;
    checkWriteAccess(interaction);
    computeDatabasePaths(true);
    cleanRecent();
    return LoadResult::Loaded;
}

void TConfiguration::firstRun(TUserInteraction &interaction)
{
    Language.clear();
    if (!availableLanguages.isEmpty() && chooseLanguage) {
        QStringList names;
        for (const auto &l : std::as_const(availableLanguages))
            names << l.name;
        const QLocale system = QLocale::system();
        const QString own = u"%1 (%2)"_s.arg(system.nativeLanguageName(), system.nativeTerritoryName());
        int preselected = -1;
        for (int n = 0; n < names.size() && preselected < 0; ++n) {
            if (names.at(n).compare(own, Qt::CaseInsensitive) == 0)
                preselected = n;
        }
        if (const auto chosen = chooseLanguage(names, preselected)) {
            Language = *chosen;
            for (const auto &l : std::as_const(availableLanguages)) {
                if (l.name.compare(Language, Qt::CaseInsensitive) != 0)
                    continue;
                const QList<bool> inUse = languageDefaultsInUse();
                if (loadLanguage && loadLanguage(l))
                    restoreLanguageDefaults(inUse);
                break;
            }
        }
    }
    if (programFlags().switches.interactive() && isWritableFolder(m_baseFolder))
        askPictureFolders(m_baseFolder, interaction);
}

void TConfiguration::askPictureFolders(const QString &base, TUserInteraction &interaction)
{
    const QString books = withSlash(base) + tr("Livre");
    const QString authors = withSlash(base) + tr("Auteur");
    if (QFileInfo::exists(books) || QFileInfo::exists(authors))
        return;
    const QString text =
        tr("Les bases des %1 et des %2 permettent d'associer une ou plusieurs images à chacune de leurs fiches.\n\n"
           "Souhaitez-vous que les répertoires suivants soient créés pour ranger ces images ?\n"
           "   - images des %3 : %4\n"
           "   - images des %5 : %6")
            .arg(tr("livres"), tr("auteurs"), tr("livres"), books, tr("auteurs"), authors);
    if (!interaction.confirm(text))
        return;
    if (QDir().mkpath(books))
        RepertImages = withSlash(books);
    if (QDir().mkpath(authors))
        RepertImagesAuteur = withSlash(authors);
}

bool TConfiguration::checkFolder(QString &folder, const QString &question, const QString &chooserCaption,
                                 TUserInteraction &interaction)
{
    const QString firstValue = folder;
    while (folder.isEmpty() || !QFileInfo(absolute(folder)).isDir()) {
        switch (interaction.confirmCancel(question.arg(firstValue))) {
        case TUserInteraction::Answer::Yes: {
            const QString chosen = interaction.chooseFolder(chooserCaption, m_programFolder);
            if (chosen.isEmpty())
                break;
            if (LinksStorage == 1 && !isSameDrive(m_programFolder, chosen)) {
                interaction.warning(tr("Le répertoire doit être situé sur le même lecteur que le logiciel pour "
                                       "que lien soit stocké de façon relative"));
                break;
            }
            folder = withSlash(chosen);
            break;
        }
        case TUserInteraction::Answer::No:
            folder = m_programFolder;
            break;
        default:
            return false;
        }
    }
    if (LinksStorage == 1) {
        const QString relative = makeRelativePath(m_programFolder, folder);
        folder = folder.endsWith(QLatin1Char('/')) ? withSlash(relative) : relative;
    }
    return true;
}

void TConfiguration::readFile(const TIniFile &ini)
{
    Reader reader(ini);
    exchange(reader);

    // Obsolete name display: 0 and 2 last name first, 1 and 3 first name
    // first; 2 and 3 upper-case last names.
    const int nomComplet = ini.readInt(u"DIVERS"_s, u"NomComplet"_s, -1);
    if (nomComplet >= 0 && nomComplet <= 3) {
        CassePrenom = 0;
        CasseNom = nomComplet >= 2 ? 2 : 0;
        NomPrenom = nomComplet == 0 || nomComplet == 2;
    }

    const auto readBody = [&ini](const QString &prefix, const QStringList &builtIn) {
        const int count = ini.readInt(u"EMPRUNTEUR"_s, prefix + u"Nb"_s, -1);
        if (count < 0)
            return builtIn;
        QStringList lines;
        for (int n = 1; n <= std::min(count, kMaxBodyLines); ++n)
            lines << ini.readString(u"EMPRUNTEUR"_s, prefix + QString::number(n), QString());
        return lines;
    };
    ReminderSimpleBody = readBody(u"ReminderSimpleBody"_s, defaultSimpleBody());
    ReminderMultipleBody = readBody(u"ReminderMultipleBody"_s, defaultMultipleBody());

    QString duration = ini.readString(u"INTERNE"_s, u"DureeUtilisation"_s, u"0"_s).trimmed();
    duration.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    DureeUtilisation = QLocale::c().toDouble(duration, &ok);
    if (!ok || !std::isfinite(DureeUtilisation) || DureeUtilisation < 0)
        DureeUtilisation = 0.0;

    m_noGridLayout = ini.hasSection(u"TRI"_s) || !ini.hasSection(u"GRIDS"_s);
    clearGridValues();
    if (const TIniFile::Section *grids = ini.section(u"GRIDS"_s)) {
        for (const TIniFile::Entry &e : grids->entries)
            m_grids.set(e.key, e.value);
    }

    for (int n = 0; n < RecentCount; ++n) {
        Recent[n] = makeDatabase(
            ini.readString(u"RECENT"_s, u"Database"_s + QString::number(n + 1), TDatabase::emptySlotText()));
    }

    readLockPassword(ini.readString(u"LOCK"_s, u"LockPassword"_s, QString()));
    readSecrets(ini);
    validate();
}

template <class Io> void TConfiguration::exchange(Io &io)
{
    // Keys in the order of the file.
    const bool keepDimensions = !(Io::writing && m_resetDimensions);

    io.section(u"GENERAL"_s);
    io.b(u"ModeLivre"_s, ModeLivre);
    io.b(u"ModeAuteur"_s, ModeAuteur);
    io.b(u"ModePret"_s, ModePret);
    io.b(u"ModeEmprunteur"_s, ModeEmprunteur);
    io.i(u"RatingType"_s, RatingType);
    io.b(u"CheckIsbnCode"_s, CheckIsbnCode);
    io.b(u"CheckNumber"_s, CheckNumber);
    io.b(u"DeployKeywords"_s, DeployKeywords);
    io.s(u"Monaie"_s, Monaie);

    io.section(u"DIVERS"_s);
    io.s(u"ChaineRemplacement"_s, ChaineRemplacement);
    io.b(u"RemplacerChampsVides"_s, RemplacerChampsVides);
    if constexpr (Io::writing)
        io.i(u"NomComplet"_s, -1); // read apart, for conversion
    io.b(u"NomPrenom"_s, NomPrenom);
    io.i(u"CasseNom"_s, CasseNom);
    io.i(u"CassePrenom"_s, CassePrenom);
    io.i(u"CasseSurnom"_s, CasseSurnom);
    io.i(u"CasseRole"_s, CasseRole);
    io.b(u"FiltreAuteur"_s, FiltreAuteur);
    io.b(u"FiltreTitre"_s, FiltreTitre);
    io.b(u"FiltreCommentaire"_s, FiltreCommentaire);
    io.b(u"KeywordFilter"_s, KeywordFilter);
    io.b(u"AllFilter"_s, AllFilter);
    io.b(u"EditionLivres"_s, EditionLivres);
    io.b(u"CheckUpdates"_s, CheckUpdates);
    io.b(u"DatabaseLauncher"_s, DatabaseLauncher);
    io.b(u"BackupDatabases"_s, BackupDatabases);
    io.b(u"MainWindowSizeable"_s, MainWindowSizeable);
    io.b(u"GroupCounter"_s, GroupCounter);
    io.b(u"GroupReduced"_s, GroupReduced);
    io.b(u"ShowDetails"_s, ShowDetails);
    io.b(u"AlignUnitFields"_s, AlignUnitFields);
    io.b(u"DriveSubstitution"_s, DriveSubstitution);
    if (keepDimensions) {
        io.i(u"PictureSize"_s, PictureSize);
        io.i(u"PictureMargin"_s, PictureMargin);
    }

    io.section(u"GRAPHISMES"_s);
    io.b(u"AfficherDegrade"_s, AfficherDegrade);
    io.b(u"NoteEtoile"_s, NoteEtoile);
    io.b(u"ImageOnglet"_s, ImageOnglet);
    io.style(u"Group"_s, Group);
    io.s(u"RepertImages"_s, RepertImages);
    io.s(u"RepertImagesAuteur"_s, RepertImagesAuteur);

    io.section(u"GRADIANT"_s);
    io.c(u"BookColor"_s, BookColor);
    io.c(u"BookColorTo"_s, BookColorTo);
    io.c(u"AuthorColor"_s, AuthorColor);
    io.c(u"AuthorColorTo"_s, AuthorColorTo);
    io.c(u"LoanColor"_s, LoanColor);
    io.c(u"LoanColorTo"_s, LoanColorTo);
    io.c(u"BorrowerColor"_s, BorrowerColor);
    io.c(u"BorrowerColorTo"_s, BorrowerColorTo);
    io.c(u"SearchColor"_s, SearchColor);
    io.c(u"SearchColorTo"_s, SearchColorTo);
    io.c(u"OtherColor"_s, OtherColor);
    io.c(u"OtherColorTo"_s, OtherColorTo);
    io.i(u"SelectionScheme"_s, SelectionScheme);
    io.c(u"SelectionColor"_s, SelectionColor);
    io.b(u"TransparentSelect"_s, TransparentSelect);

    io.section(u"LIENS"_s);
    io.s(u"FixedFolder"_s, FixedFolder);
    io.i(u"LinksStorage"_s, LinksStorage);
    io.b(u"CheckExternalLinks"_s, CheckExternalLinks);
    io.b(u"NoWarning"_s, NoWarning);

    io.section(u"IMPRESSION"_s);
    io.b(u"ImprTitre"_s, ImprTitre);
    io.b(u"ImprEnTete"_s, ImprEnTete);
    io.b(u"ImprNbLivres"_s, ImprNbLivres);
    io.b(u"ImprPiedPage"_s, ImprPiedPage);
    io.b(u"PrintVerticalLines"_s, PrintVerticalLines);
    io.b(u"PrintHorizontalLines"_s, PrintHorizontalLines);
    io.b(u"PrintExternalLines"_s, PrintExternalLines);
    io.b(u"ImpressionPortrait"_s, ImpressionPortrait);
    io.b(u"TitrePerso"_s, TitrePerso);
    io.b(u"PrintMultiPage"_s, PrintMultiPage);
    io.b(u"PrintPreview"_s, PrintPreview);
    io.s(u"PrintFontName"_s, PrintFontName);
    io.i(u"PrintFontSize"_s, PrintFontSize);
    io.i(u"ColumnSize"_s, ColumnSize);

    io.section(u"WEBSERVICES"_s);
    io.i(u"WebService"_s, WebService);
    io.i(u"MainCurrency"_s, MainCurrency);
    io.b(u"LastRates"_s, LastRates);
    io.b(u"DetailedMode"_s, DetailedMode);
    io.b(u"AutomaticSearch"_s, AutomaticSearch);
    io.b(u"ReplaceExistingValues"_s, ReplaceExistingValues);
    io.b(u"IncludeAuthor"_s, IncludeAuthor);
    io.b(u"DeleteSpaces"_s, DeleteSpaces);
    io.b(u"ReplaceExistingFiles"_s, ReplaceExistingFiles);
    io.s(u"ProxyServer"_s, ProxyServer);
    io.s(u"ProxyPort"_s, ProxyPort);
    io.s(u"ProxyUser"_s, ProxyUser);
    if constexpr (Io::writing)
        io.s(u"ProxyPassword"_s, QString()); // in the keyring

    io.section(u"AUTEUR"_s);
    io.b(u"CreationAuto"_s, AuthorCreationAuto);
    io.s(u"ChampPerso"_s, ChampPerso);
    io.b(u"IgnoreExistingAuthors"_s, IgnoreExistingAuthors);

    io.section(u"PRET"_s);
    io.i(u"DureeDefaut"_s, DureeDefaut);
    io.b(u"Couleurs"_s, Couleurs);
    io.b(u"CouleursLivres"_s, CouleursLivres);
    io.b(u"Monday"_s, Monday);
    io.b(u"Tuesday"_s, Tuesday);
    io.b(u"Wednesday"_s, Wednesday);
    io.b(u"Thursday"_s, Thursday);
    io.b(u"Friday"_s, Friday);
    io.b(u"Saturday"_s, Saturday);
    io.b(u"Sunday"_s, Sunday);
    io.b(u"Holiday"_s, Holiday);
    io.b(u"LoanTo"_s, LoanTo);
    io.b(u"DeployLoanWindow"_s, DeployLoanWindow);
    io.b(u"Reservation"_s, Reservation);
    io.i(u"ExpirationDelay"_s, ExpirationDelay);
    io.style(u"LoanOverdue"_s, LoanOverdue);
    io.style(u"OldLoan"_s, OldLoan);
    io.style(u"BookOverdue"_s, BookOverdue);
    io.style(u"BookLoaned"_s, BookLoaned);
    io.style(u"BookReserved"_s, BookReserved);

    io.section(u"EMPRUNTEUR"_s);
    io.b(u"CreationAuto"_s, BorrowerCreationAuto);
    io.b(u"BorrowerLoanColor"_s, BorrowerLoanColor);
    io.i(u"LoanLimit"_s, LoanLimit);
    io.b(u"ReminderEmails"_s, ReminderEmails);
    io.i(u"DelayBeforeReminder"_s, DelayBeforeReminder);
    io.b(u"MultipleReminder"_s, MultipleReminder);
    io.i(u"DelayMultipleReminder"_s, DelayMultipleReminder);
    io.b(u"AutomaticReminder"_s, AutomaticReminder);
    io.b(u"ReminderSummary"_s, ReminderSummary);
    const auto body = [&io](const QString &prefix, const QStringList &lines) {
        if constexpr (Io::writing) {
            io.i(prefix + u"Nb"_s, int(lines.size()));
            for (int n = 0; n < lines.size(); ++n)
                io.s(prefix + QString::number(n + 1), lines.at(n));
        } else {
            Q_UNUSED(io);
            Q_UNUSED(prefix);
            Q_UNUSED(lines); // read apart: a count, then that many lines
        }
    };
    io.s(u"ReminderSimpleTitle"_s, ReminderSimpleTitle);
    body(u"ReminderSimpleBody"_s, ReminderSimpleBody);
    io.s(u"ReminderMultipleTitle"_s, ReminderMultipleTitle);
    body(u"ReminderMultipleBody"_s, ReminderMultipleBody);
    io.s(u"ReminderServer"_s, ReminderServer);
    io.s(u"ReminderPort"_s, ReminderPort);
    io.s(u"ReminderUser"_s, ReminderUser);
    if constexpr (Io::writing)
        io.s(u"ReminderPassword"_s, QString()); // in the keyring
    io.b(u"ReminderUseTLS"_s, ReminderUseTLS);
    io.s(u"ReminderName"_s, ReminderName);
    io.s(u"ReminderEmail"_s, ReminderEmail);
    io.b(u"ReminderCopy"_s, ReminderCopy);
    io.s(u"SharedDatabase"_s, SharedDatabase);

    io.section(u"LANGUAGE"_s);
    io.s(u"Language"_s, Language);

    io.section(u"INTERNE"_s);
    io.s(u"NomBaseLivres"_s, NomBaseLivres);
    if constexpr (Io::writing) {
        QLocale locale = QLocale::system();
        locale.setNumberOptions(QLocale::OmitGroupSeparator);
        io.s(u"DureeUtilisation"_s, locale.toString(DureeUtilisation, 'g', 15));
    }
    io.b(u"SearchByCode"_s, SearchByCode);
    io.b(u"ForceIeHttpMethod"_s, ForceIeHttpMethod);
    io.b(u"JaptxzzwoBkflwc"_s, SignCatalogueRequests);
    io.b(u"FilterLogicalOperator"_s, FilterLogicalOperator);
    io.b(u"FixDoubloonId"_s, FixDoubloonId);

    io.section(u"PICTUREGRID"_s);
    io.b(u"BooksPictureGrid"_s, BooksPictureGrid);
    io.b(u"AuthorsPictureGrid"_s, AuthorsPictureGrid);
    io.b(u"BooksSearchPictureGrid"_s, BooksSearchPictureGrid);

    if (keepDimensions && (!Io::writing || MainWindowSizeable)) {
        io.section(u"RECT"_s);
        io.b(u"Maximized"_s, Maximized);
        io.rect(u"MainRect"_s, MainRect);
        io.rect(u"BookSplitRect"_s, BookSplitRect);
        io.rect(u"AuthorSplitRect"_s, AuthorSplitRect);
        io.rect(u"Author2SplitRect"_s, Author2SplitRect);
        io.rect(u"LoanSplitRect"_s, LoanSplitRect);
        io.rect(u"BorrowerSplitRect"_s, BorrowerSplitRect);
        io.rect(u"Borrower2SplitRect"_s, Borrower2SplitRect);
        io.rect(u"BookSearchSplitRect"_s, BookSearchSplitRect);
    }

    if constexpr (Io::writing) {
        // Read apart, as raw keys. No empty section: its absence tells the
        // next run that there is no layout.
        if (keepDimensions && !m_grids.entries.isEmpty()) {
            for (const TIniFile::Entry &e : std::as_const(m_grids.entries))
                io.ini().writeString(u"GRIDS"_s, e.key, e.value);
        }
        io.section(u"RECENT"_s);
        for (int n = 0; n < RecentCount; ++n) {
            io.s(u"Database"_s + QString::number(n + 1),
                 n < Recent.size() ? Recent.at(n).path() : TDatabase::emptySlotText());
        }
    }

    io.section(u"IMPORT"_s);
    io.b(u"Cycle"_s, Import.Cycle);
    io.b(u"Volume"_s, Import.Volume);
    io.b(u"Format"_s, Import.Format);
    io.b(u"Dimensions"_s, Import.Dimensions);
    io.b(u"Weight"_s, Import.Weight);
    io.b(u"ISBNCode"_s, Import.ISBNCode);
    io.b(u"PublisherYear"_s, Import.PublisherYear);
    io.b(u"Publisher"_s, Import.Publisher);
    io.b(u"NbPages"_s, Import.NbPages);
    io.b(u"Cost"_s, Import.Cost);
    io.b(u"Links"_s, Import.Links);
    io.b(u"Comments"_s, Import.Comments);
    io.b(u"Pictures"_s, Import.Pictures);
    io.b(u"EANCode"_s, Import.EANCode);

    io.section(u"LOCK"_s);
    io.b(u"LockBookDatabase"_s, LockBookDatabase);
    io.b(u"LockAuthorDatabase"_s, LockAuthorDatabase);
    io.b(u"LockLoanDatabase"_s, LockLoanDatabase);
    io.b(u"LockBorrowerDatabase"_s, LockBorrowerDatabase);
    io.b(u"LockPrint"_s, LockPrint);
    io.b(u"LockImportExport"_s, LockImportExport);
    io.b(u"LockOptions"_s, LockOptions);
    if constexpr (Io::writing)
        io.s(u"LockPassword"_s, m_lockPasswordDigest); // read apart
    io.b(u"LockAutomaticLock"_s, LockAutomaticLock);
    io.b(u"LockActive"_s, LockActive);
}

void TConfiguration::validate()
{
    // Values outside what the program can show or use take their default.
    const auto range = [](int &v, int low, int high, int fallback) {
        if (v < low || v > high)
            v = fallback;
    };
    range(RatingType, 0, 2, 0);
    range(CasseNom, 0, 3, 0);
    range(CassePrenom, 0, 3, 0);
    range(CasseSurnom, 0, 3, 0);
    range(CasseRole, 0, 3, 0);
    range(PictureSize, 50, 200, 100);
    range(PictureMargin, 0, 15, 4);
    range(SelectionScheme, 0, 6, 2);
    range(LinksStorage, 0, 1, 0);
    range(PrintFontSize, 1, 1000, 12);
    range(ColumnSize, 0, 500, 0);
    range(WebService, 0, 6, 0);
    range(MainCurrency, 0, 6, 0);
    range(DureeDefaut, 0, 36500, 0);
    range(ExpirationDelay, 0, 99, 0);
    range(LoanLimit, 0, 1000000, 0);
    range(DelayBeforeReminder, 1, 99, 1);
    range(DelayMultipleReminder, 7, 99, 7);
}

// ---- Write access ----------------------------------------------------------------

bool TConfiguration::checkWriteAccess(TUserInteraction &interaction)
{
    const QString configFolder = QFileInfo(m_fileName).absolutePath();
    if (!m_writeTested) {
        m_configProtected = !isWritableFolder(configFolder);
        m_fixedProtected = !isWritableFolder(FixedFolder);
        m_writeTested = true;
    }
    if ((!m_configProtected && !m_fixedProtected) || m_writeQuestionAsked
        || !programFlags().switches.interactive())
        return m_configProtected;
    m_writeQuestionAsked = true;

    QStringList objects;
    if (m_configProtected)
        objects << tr("la configuration");
    if (m_fixedProtected)
        objects << tr("les bases fixes");
    QString folders;
    if (m_configProtected && m_fixedProtected && !sameFolder(configFolder, absolute(FixedFolder)))
        folders = configFolder + u"\n   "_s + absolute(FixedFolder);
    else
        folders = m_configProtected ? configFolder : absolute(FixedFolder);

    QString text = tr("Le répertoire utilisé pour sauvegarder %1 est protégé en écriture.\n%2\n\nVous pouvez :")
                       .arg(objects.join(tr(" et ")), folders);
    if (isAdministrator()) {
        text += u"\n"_s + tr("  * Autoriser un accès en écriture au répertoire\n"
                             "    (droits d'écriture à donner dans les propriétés du répertoire)");
    } else {
        text += u"\n"_s + tr("  * Utiliser un compte d'administration pour autoriser un accès en écriture au "
                             "répertoire\n"
                             "    (droits d'écriture à donner dans les propriétés du répertoire)");
    }
    const QString proposed = m_userFolder;
    const QString userBase = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    const bool offerMove = QDir().mkpath(userBase) && isWritableFolder(userBase);
    if (!offerMove) {
        interaction.information(text);
        return m_configProtected;
    }
    text += u"\n"_s + tr("  * Laisser Tomary choisir un nouvel emplacement pour ces fichiers\n    (%1)").arg(proposed)
          + u"\n\n"_s + tr("Souhaitez vous que Tomary mette en oeuvre la dernière solution ?");
    if (!interaction.confirm(text))
        return m_configProtected;

    QDir().mkpath(proposed);
    const bool picturesFollowedFixed = m_fixedProtected && sameFolder(absolute(RepertImages), absolute(FixedFolder))
                                       && sameFolder(absolute(RepertImagesAuteur), absolute(FixedFolder));
    if (m_fixedProtected) {
        FixedFolder = proposed;
        computeDatabasePaths(false);
        if (picturesFollowedFixed) {
            RepertImages = proposed;
            RepertImagesAuteur = proposed;
        }
    }
    if (m_configProtected)
        m_fileName = m_userFolder + u"Tomary.ini"_s;
    if (picturesFollowedFixed) {
        askPictureFolders(proposed, interaction);
    } else {
        const QString books = m_programFolder + tr("Livre");
        const QString authors = m_programFolder + tr("Auteur");
        if (QFileInfo(books).isDir() && QFileInfo(authors).isDir() && !isWritableFolder(books)
            && !isWritableFolder(authors)) {
            if (QDir().mkpath(proposed + tr("Livre")))
                RepertImages = withSlash(proposed + tr("Livre"));
            if (QDir().mkpath(proposed + tr("Auteur")))
                RepertImagesAuteur = withSlash(proposed + tr("Auteur"));
        }
    }
    m_configProtected = false;
    m_fixedProtected = false;
    return false;
}

// ---- Saving ------------------------------------------------------------------------

bool TConfiguration::save(TUserInteraction &interaction)
{
    if (checkWriteAccess(interaction))
        return false;

    const bool anyLock = LockBookDatabase || LockAuthorDatabase || LockLoanDatabase || LockBorrowerDatabase
                         || LockPrint || LockImportExport || LockOptions;
    if (LockAutomaticLock && !LockActive && anyLock)
        LockActive = true;

    TIniFile ini;
    Writer writer(ini);
    exchange(writer);

    QDir().mkpath(QFileInfo(m_fileName).absolutePath());
    QSaveFile file(m_fileName);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = ini.toBytes();
    if (file.write(bytes) != bytes.size() || !file.commit())
        return false;
    writeSecrets();
    return true;
}

// ---- Secrets -----------------------------------------------------------------------

void TConfiguration::setSecretStore(TSecretStore *store)
{
    m_ownStore.reset();
    m_store = store;
    m_secretsPersistent.reset();
}

TSecretStore &TConfiguration::secretStore()
{
    if (!m_store) {
        m_ownStore = std::make_unique<TKeychainSecretStore>();
        m_store = m_ownStore.get();
    }
    return *m_store;
}

bool TConfiguration::secretsPersistent()
{
    if (!m_secretsPersistent) {
        QString ignored;
        m_secretsPersistent = secretStore().read(u"ProxyPassword"_s, ignored) != TSecretStore::Status::Unavailable;
    }
    return *m_secretsPersistent;
}

void TConfiguration::readSecrets(const TIniFile &ini)
{
    // A password an older version left in clear is taken over once; the next
    // save moves it into the store and empties the key.
    const auto readOne = [&](const QString &section, const QString &key, const QString &server, QString &value,
                             std::optional<QString> &stored) {
        value = ini.readString(section, key, QString());
        stored.reset();
        // The store is asked only when the password can serve: a keyring may
        // want to be unlocked, which should not happen at every start.
        if (!value.isEmpty() || server.isEmpty())
            return;
        QString secret;
        switch (secretStore().read(key, secret)) {
        case TSecretStore::Status::Found:
            value = secret;
            stored = secret;
            m_secretsPersistent = true;
            break;
        case TSecretStore::Status::NotFound:
            stored = QString();
            m_secretsPersistent = true;
            break;
        case TSecretStore::Status::Unavailable:
            m_secretsPersistent = false;
            break;
        }
    };
    readOne(u"WEBSERVICES"_s, u"ProxyPassword"_s, ProxyServer, ProxyPassword, m_storedProxyPassword);
    readOne(u"EMPRUNTEUR"_s, u"ReminderPassword"_s, ReminderServer, ReminderPassword, m_storedReminderPassword);
}

void TConfiguration::writeSecrets()
{
    const auto writeOne = [&](const QString &key, const QString &value, std::optional<QString> &stored) {
        if (stored && *stored == value)
            return;
        if (value.isEmpty()) {
            if (stored && secretStore().remove(key))
                stored = QString();
            return;
        }
        if (secretStore().write(key, value)) {
            stored = value;
            m_secretsPersistent = true;
        } else {
            m_secretsPersistent = false;
        }
    };
    writeOne(u"ProxyPassword"_s, ProxyPassword, m_storedProxyPassword);
    writeOne(u"ReminderPassword"_s, ReminderPassword, m_storedReminderPassword);
}

// ---- Lock password -------------------------------------------------------------------

void TConfiguration::setLockPassword(const QString &password)
{
    if (password.isEmpty()) {
        m_lockPasswordDigest.clear();
        return;
    }
    QByteArray salt(16, Qt::Uninitialized);
    QRandomGenerator::system()->generate(salt.begin(), salt.end());
    const QByteArray key = deriveLockKey(password, salt, kPasswordIterations);
    m_lockPasswordDigest = kPasswordScheme + QLatin1Char(':') + QString::number(kPasswordIterations)
                           + QLatin1Char(':') + QString::fromLatin1(salt.toBase64()) + QLatin1Char(':')
                           + QString::fromLatin1(key.toBase64());
}

bool TConfiguration::lockPasswordMatches(const QString &typed) const
{
    if (m_lockPasswordDigest.isEmpty())
        return true;
    const auto digest = parseDigest(m_lockPasswordDigest);
    if (!digest)
        return false;
    return sameBytes(deriveLockKey(typed, digest->salt, digest->iterations), digest->key);
}

void TConfiguration::readLockPassword(const QString &stored)
{
    m_lockPasswordDigest.clear();
    if (stored.isEmpty())
        return;
    if (parseDigest(stored)) {
        m_lockPasswordDigest = stored;
        return;
    }
    // Written by an older version: the password itself, scrambled like the
    // lines of the database files. Converted once; the next save keeps only
    // the digest.
    setLockPassword(TAnsiCodec::decode(TLineScrambler::unscramble(TAnsiCodec::encode(stored))));
}

// ---- Languages --------------------------------------------------------------------------

QStringList TConfiguration::defaultSimpleBody()
{
    return splitBody(bodyResource(false));
}

QStringList TConfiguration::defaultMultipleBody()
{
    return splitBody(bodyResource(true));
}

QList<bool> TConfiguration::languageDefaultsInUse() const
{
    const QString flag = tr("à compléter");
    return {Database.FlagLabels[0] == flag,
            Database.FlagLabels[1] == flag,
            Database.FlagLabels[2] == flag,
            Database.FlagLabels[3] == flag,
            Database.CustomFieldLabel == tr("Lieu d'édition"),
            ChampPerso == tr("Période"),
            ReminderSimpleTitle == tr("Restitution d'un livre en prêt"),
            ReminderSimpleBody == defaultSimpleBody(),
            ReminderMultipleTitle == tr("Restitution de livres en prêt"),
            ReminderMultipleBody == defaultMultipleBody()};
}

void TConfiguration::restoreLanguageDefaults(const QList<bool> &inUse)
{
    const auto use = [&inUse](int n) { return n < inUse.size() && inUse.at(n); };
    for (int n = 0; n < 4; ++n) {
        if (use(n))
            Database.FlagLabels[n] = tr("à compléter");
    }
    if (use(4))
        Database.CustomFieldLabel = tr("Lieu d'édition");
    if (use(5))
        ChampPerso = tr("Période");
    if (use(6))
        ReminderSimpleTitle = tr("Restitution d'un livre en prêt");
    if (use(7))
        ReminderSimpleBody = defaultSimpleBody();
    if (use(8))
        ReminderMultipleTitle = tr("Restitution de livres en prêt");
    if (use(9))
        ReminderMultipleBody = defaultMultipleBody();
}

// ---- Grid layouts and recent databases --------------------------------------------------------

QString TConfiguration::gridValue(const QString &key) const
{
    return m_grids.value(key).value_or(QString());
}

bool TConfiguration::hasGridValue(const QString &key) const
{
    return m_grids.value(key).has_value();
}

int TConfiguration::gridInt(const QString &key, int defaultValue) const
{
    const auto v = m_grids.value(key);
    return v ? TIniFile::toInt(*v).value_or(defaultValue) : defaultValue;
}

bool TConfiguration::gridBool(const QString &key, bool defaultValue) const
{
    return gridInt(key, defaultValue ? 1 : 0) != 0;
}

void TConfiguration::setGridValue(const QString &key, const QString &value)
{
    m_grids.set(key, value);
}

void TConfiguration::setGridInt(const QString &key, int value)
{
    m_grids.set(key, QString::number(value));
}

void TConfiguration::setGridBool(const QString &key, bool value)
{
    m_grids.set(key, value ? u"1"_s : u"0"_s);
}

void TConfiguration::cleanRecent()
{
    QList<TDatabase> kept;
    for (const TDatabase &d : std::as_const(Recent)) {
        if (kept.size() == RecentCount)
            break;
        const bool repeated = std::any_of(kept.cbegin(), kept.cend(), [&d](const TDatabase &k) { return k.sameAs(d); });
        if (!repeated)
            kept.append(d);
    }
    while (kept.size() < RecentCount)
        kept.append(makeDatabase(TDatabase::emptySlotText()));
    Recent = kept;
}

const TConfiguration &TConfiguration::defaults()
{
    static const TConfiguration builtIn;
    return builtIn;
}
