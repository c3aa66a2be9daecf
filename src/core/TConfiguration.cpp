/*
 * Loads, saves and supplies defaults for the program's settings, held in an INI file beside the
 * program or in the user's configuration folder. The constructor fixes the folders, a private
 * cache folder and empty recent slots. load() picks the file and parses it, then settles folders,
 * write access, database paths and the recent list, in that order. Reading and writing share
 * exchange(), which expands the settings table into one value() call per key on a Reader or a
 * Writer, so one list of keys serves both directions. Passwords and service keys go through
 * m_secrets, which save() updates before the file is built.
 */
#include "TConfiguration.h"

#include "core/TClock.h"
#include "core/TLanguages.h"
#include "core/TPaths.h"
#include "core/TUserInteraction.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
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
    // Translations are looked up under the "TConfiguration" context.
    return QCoreApplication::translate("TConfiguration", text);
}

// A file bigger than this is not a configuration file: read its beginning only.
constexpr qint64 kMaxFileSize = 16 * 1024 * 1024;

// The file's bytes up to that limit, read piece by piece: a buffer of the
// whole limit is never taken for a file of a few kilobytes, nor for one whose
// size is not known beforehand (empty, or not a plain file).
QByteArray readConfigurationBytes(QFile &file)
{
    constexpr qint64 kPiece = 64 * 1024;
    QByteArray bytes;
    while (bytes.size() < kMaxFileSize) {
        // Never asks for more than the limit left. An empty piece, at end of file or on error,
        // stops the loop with what was read so far.
        const QByteArray piece = file.read(std::min(kPiece, kMaxFileSize - bytes.size()));
        if (piece.isEmpty())
            break;
        bytes += piece;
    }
    return bytes;
}
// Creates `path` if missing (its parents with the usual permissions) and makes it a folder only
// its owner can enter: pictures downloaded there must not be read or swapped by other users.
// Refuses a symbolic link, a file, or a folder owned by someone else.
bool makePrivateFolder(const QString &path)
{
    constexpr QFile::Permissions ownerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    const QFileInfo before(path);
    // A dangling symbolic link is not created over; it falls through to the check below and is
    // refused.
    if (!before.exists() && !before.isSymLink()) {
        // Parents are created with the usual permissions, and only the last folder is created
        // owner-only.
        if (!QDir().mkpath(before.absolutePath()) || !QDir().mkdir(path, ownerOnly))
            return false;
    }
    const QFileInfo info(path);
    // Checked again after creation, so a link, a file or another user's folder is refused whether
    // it was already there or appeared meanwhile.
    if (info.isSymLink() || !info.isDir() || info.ownerId() != uint(::geteuid()))
        return false;
    // Also narrows a folder that already existed with wider permissions.
    return QFile::setPermissions(path, ownerOnly);
}

// The tag picks the value() overload for each kind at compile time, so one macro line works for
// every type of member.
template <TSettingKind K> using TSettingKindTag = std::integral_constant<TSettingKind, K>;
using Kind = TSettingKind;

// Reads every key into the members, the members' current values being the
// defaults of missing keys; a value outside its range takes the setting's
// default.
class Reader
{
public:
    // exchange() reads this flag to decide which keys to keep and whether the by-hand keys are
    // written.
    static constexpr bool writing = false;
    explicit Reader(const TIniFile &ini)
        : m_ini(ini)
    {
    }
    void value(TSettingKindTag<Kind::Bool>, const QString &s, const QString &k, bool &v, TSettingRange, bool)
    {
        // The member's current value is the default for a missing key.
        v = m_ini.readBool(s, k, v);
    }
    void value(TSettingKindTag<Kind::Int>, const QString &s, const QString &k, int &v, TSettingRange range, int def)
    {
        v = m_ini.readInt(s, k, v);
        // An out-of-range value takes the setting's default, not the member's previous value.
        if (!range.contains(v))
            v = def;
    }
    void value(TSettingKindTag<Kind::Text>, const QString &s, const QString &k, QString &v, TSettingRange,
               const QString &)
    {
        v = m_ini.readString(s, k, v);
    }
    // Read apart, by TSecretSettings.
    void value(TSettingKindTag<Kind::Secret>, const QString &, const QString &, QString &, TSettingRange,
               const QString &)
    {
    }
    void value(TSettingKindTag<Kind::Colour>, const QString &s, const QString &k, TColor &v, TSettingRange, TColor)
    {
        v = m_ini.readColor(s, k, v);
    }
    void value(TSettingKindTag<Kind::Style>, const QString &s, const QString &k, TDisplayStyle &v, TSettingRange,
               const TDisplayStyle &)
    {
        v = m_ini.readStyle(s, k, v);
    }
    // A count below the range (or none) gives the default; lines beyond its
    // top are damage, not a letter.
    void value(TSettingKindTag<Kind::Lines>, const QString &s, const QString &k, QStringList &v, TSettingRange range,
               const QStringList &def)
    {
        // The count is stored under the key plus "Nb". Example: key "Line" uses "LineNb", then
        // "Line1", "Line2" and so on.
        const int count = m_ini.readInt(s, k + u"Nb"_s, -1);
        if (count < range.low) {
            v = def;
            return;
        }
        QStringList lines;
        // At most range.high lines are read. Example: range 1 to 10 and a count of 12 read ten
        // lines.
        for (int n = 1; n <= std::min(count, int(range.high)); ++n)
            lines << m_ini.readString(s, k + QString::number(n), QString());
        v = lines;
    }
    // Either decimal separator.
    void value(TSettingKindTag<Kind::Number>, const QString &s, const QString &k, double &v, TSettingRange range,
               double def)
    {
        QString text = m_ini.readString(s, k, QString::number(def)).trimmed();
        // Turns a comma into a point so the C locale parses both "1,5" and "1.5" as 1.5.
        text.replace(QLatin1Char(','), QLatin1Char('.'));
        bool ok = false;
        v = QLocale::c().toDouble(text, &ok);
        // Text that is not a number, NaN, infinity or a value out of range gives the default.
        if (!ok || !std::isfinite(v) || !range.contains(v))
            v = def;
    }
    // Kept only when every coordinate is in range.
    void value(TSettingKindTag<Kind::Rect>, const QString &s, const QString &k, QRect &v, TSettingRange range,
               const QRect &)
    {
        const QRect r = m_ini.readRect(s, k, v);
        if (range.contains(r.left()) && range.contains(r.top()) && range.contains(r.right())
            && range.contains(r.bottom()))
            v = r;
    }

private:
    const TIniFile &m_ini;
};

class Writer
{
public:
    static constexpr bool writing = true;
    Writer(TIniFile &ini, const TSecretSettings &secrets)
        : m_ini(ini)
        , m_secrets(secrets)
    {
    }
    void value(TSettingKindTag<Kind::Bool>, const QString &s, const QString &k, bool v, TSettingRange, bool)
    {
        m_ini.writeBool(s, k, v);
    }
    void value(TSettingKindTag<Kind::Int>, const QString &s, const QString &k, int v, TSettingRange, int)
    {
        m_ini.writeInt(s, k, v);
    }
    void value(TSettingKindTag<Kind::Text>, const QString &s, const QString &k, const QString &v, TSettingRange,
               const QString &)
    {
        m_ini.writeString(s, k, v);
    }
    // In the keyring: the key stays, empty. A value written into the file by
    // hand stays there while no keyring can take it.
    void value(TSettingKindTag<Kind::Secret>, const QString &s, const QString &k, const QString &v, TSettingRange,
               const QString &)
    {
        // keptInFile decides what goes into the file: empty when the keyring holds the value.
        m_ini.writeString(s, k, m_secrets.keptInFile(k, v));
    }
    void value(TSettingKindTag<Kind::Colour>, const QString &s, const QString &k, TColor v, TSettingRange, TColor)
    {
        m_ini.writeColor(s, k, v);
    }
    void value(TSettingKindTag<Kind::Style>, const QString &s, const QString &k, const TDisplayStyle &v,
               TSettingRange, const TDisplayStyle &)
    {
        m_ini.writeStyle(s, k, v);
    }
    void value(TSettingKindTag<Kind::Lines>, const QString &s, const QString &k, const QStringList &v, TSettingRange,
               const QStringList &)
    {
        // Mirrors the Reader: the count first, then lines numbered from 1.
        m_ini.writeInt(s, k + u"Nb"_s, int(v.size()));
        for (int n = 0; n < v.size(); ++n)
            m_ini.writeString(s, k + QString::number(n + 1), v.at(n));
    }
    void value(TSettingKindTag<Kind::Number>, const QString &s, const QString &k, double v, TSettingRange, double)
    {
        QLocale locale = QLocale::system();
        locale.setNumberOptions(QLocale::OmitGroupSeparator);
        // Written in the system locale's decimal form with no group separator and 15 significant
        // digits, so a decimal comma still reads back through the Reader's comma swap.
        m_ini.writeString(s, k, locale.toString(v, 'g', 15));
    }
    void value(TSettingKindTag<Kind::Rect>, const QString &s, const QString &k, const QRect &v, TSettingRange,
               const QRect &)
    {
        m_ini.writeRect(s, k, v);
    }
    // Lets the by-hand keys write straight into the file being built.
    TIniFile &ini() { return m_ini; }

private:
    TIniFile &m_ini;
    const TSecretSettings &m_secrets;
};

} // namespace

// An empty folder means the current directory; the path is made absolute, cleaned and given a
// trailing separator.
TConfiguration::TConfiguration(const QString &programFolder)
    : m_programFolder(folderWithSeparator(QDir::cleanPath(
          programFolder.isEmpty() ? QDir::currentPath() : QDir(programFolder).absolutePath())))
    , m_startTime(appClock().now())
{
    // Relative paths given afterwards are resolved against the program folder.
    QDir::setCurrent(m_programFolder);
    m_userFolder = folderWithSeparator(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                             + u"/Tomary"_s);
    m_fileName = m_programFolder + u"Tomary.ini"_s;
    m_baseFolder = m_programFolder;
    // Every folder starts at the program folder; load() moves them to the base folder it chooses.
    RepertImages = m_programFolder;
    RepertImagesAuteur = m_programFolder;
    FixedFolder = m_programFolder;
    // Fills the slots so that readFile can assign Recent[n] by index.
    for (int n = 0; n < RecentCount; ++n)
        Recent.append(makeDatabase(TDatabase::emptySlotText()));

    // The user's own cache folder ($XDG_CACHE_HOME/Tomary), never a fixed name in the shared
    // temporary folder that another user could create first.
    const QString userCache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    const QString localCache = m_programFolder + u"TomaryCache"_s;
    // The cache goes first to the user's cache folder, then to a private folder beside the
    // program, and last to the program folder itself.
    if (!userCache.isEmpty() && makePrivateFolder(userCache + u"/Tomary"_s))
        m_cacheFolder = userCache + u"/Tomary"_s;
    else if (makePrivateFolder(localCache))
        m_cacheFolder = localCache;
    else
        m_cacheFolder = m_programFolder;

    // Not normalised here: FixedFolder has not been read yet.
    computeDatabasePaths(false);
    availableLanguages = TLanguages::besideProgram();
}

TConfiguration::~TConfiguration() = default;

QString TConfiguration::bookPictureFolder() const
{
    // The open database's own picture folder wins over the global one.
    return Database.PictureFolder.isEmpty() ? RepertImages : Database.PictureFolder;
}

QString TConfiguration::absolute(const QString &path) const
{
    return makeAbsolutePath(m_programFolder, path);
}

void TConfiguration::computeDatabasePaths(bool normalise)
{
    if (normalise) {
        // A fixed folder that is empty or missing falls back to the base folder.
        if (FixedFolder.isEmpty() || !QDir(absolute(FixedFolder)).exists())
            FixedFolder = m_baseFolder;
        FixedFolder = folderWithSeparator(FixedFolder);
    }
    const QString fixed = folderWithSeparator(FixedFolder);
    m_authorFile = fixed + u"Tomary.aut"_s;
    // A shared borrower database replaces the borrower file in the fixed folder.
    m_borrowerFile = SharedDatabase.isEmpty() ? fixed + u"Tomary.emp"_s : SharedDatabase;
    m_priceCodeFile = fixed + u"Tomary.prx"_s;
    m_bookFile = NomBaseLivres;
    // The loan file is the book file with the ".PRE" extension, or empty when there is no book
    // file.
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
    // A test hook, when set, replaces the file system check.
    return m_folderTest ? m_folderTest(path) : ::isWritableFolder(path);
}

// ---- Loading ------------------------------------------------------------------------

TConfiguration::LoadResult TConfiguration::load(TUserInteraction &interaction)
{
    const bool programWritable = isWritableFolder(m_programFolder);
    // When the program folder is read-only, the user folder becomes the base if it can be created;
    // otherwise the base stays the program folder.
    if (!programWritable && QDir().mkpath(m_userFolder))
        m_baseFolder = m_userFolder;
    RepertImages = m_baseFolder;
    RepertImagesAuteur = m_baseFolder;
    FixedFolder = m_baseFolder;

    const QString first = m_programFolder + u"Tomary.ini"_s;
    const QString second = m_userFolder + u"Tomary.ini"_s;
    bool isFirstRun = false;
    // The file beside the program wins unless that folder is read-only and the user's file exists.
    // With neither file present, a new one goes where writing is possible and the run counts as
    // the first.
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
        // No file is read on the first run: the empty ini makes readFile leave every member at its
        // constructor value.
        m_questions.firstRun(interaction);
    } else {
        QFile file(m_fileName);
        if (file.open(QIODevice::ReadOnly)) {
            // A file that cannot be opened leaves the ini empty, so the settings keep their
            // constructor values.
            ini = TIniFile::parse(readConfigurationBytes(file));
        }
    }
    // Runs on the first run too, so the recent slots and passwords go through the same path.
    readFile(ini);

    // Missing folders are settled first: a folder that does not exist is not
    // a write-protected one.
    if (!m_questions.checkFolders(interaction))
        return LoadResult::Cancelled;
    checkWriteAccess(interaction);
    computeDatabasePaths(true);
    // Runs after the file is read, as reading overwrites every recent slot.
    cleanRecent();
    return LoadResult::Loaded;
}

bool TConfiguration::readSettingsOnly(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // Only reads the settings: no folder or access checks and no path recomputation follow.
    readFile(TIniFile::parse(readConfigurationBytes(file)));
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
        // Example: 2 gives CasseNom 2 and NomPrenom true, the last name first and in capitals.
        NomPrenom = nomComplet == 0 || nomComplet == 2;
    }

    m_grids.read(ini);
    for (int n = 0; n < RecentCount; ++n) {
        Recent[n] = makeDatabase(
            ini.readString(u"RECENT"_s, u"Database"_s + QString::number(n + 1), TDatabase::emptySlotText()));
    }

    // The file holds a digest (see writeByHand), not the lock password itself.
    m_secrets.readLockPassword(ini.readString(u"LOCK"_s, u"LockPassword"_s, QString()));
    ProxyPassword = m_secrets.readPassword(ini, u"WEBSERVICES"_s, u"ProxyPassword"_s, ProxyServer);
    ReminderPassword = m_secrets.readPassword(ini, u"EMPRUNTEUR"_s, u"ReminderPassword"_s, ReminderServer);
    // The catalogue keys: one left in clear in the file is taken over; the
    // keyring is asked only at the first lookup (readCatalogueKeys).
    catalogueAccessKey = m_secrets.readPassword(ini, u"WEBSERVICES"_s, u"AccessKeyId"_s, QString());
    catalogueSecretKey = m_secrets.readPassword(ini, u"WEBSERVICES"_s, u"SecretKey"_s, QString());
    googleBooksKey = m_secrets.readPassword(ini, u"WEBSERVICES"_s, u"GoogleBooksKey"_s, QString());
}

template <class Io> void TConfiguration::exchange(Io &io)
{
    // "Rétablir les dimensions..." leaves the window's and the picture
    // grids' dimensions out of the next file; a fixed-size window leaves its
    // rectangles out.
    const bool keepDimensions = !(Io::writing && m_resetDimensions);
    // Reading keeps rectangles always. Writing keeps them only when dimensions are kept and the
    // main window is sizeable.
    const bool keepRectangles = keepDimensions && (!Io::writing || MainWindowSizeable);
    const auto kept = [&](const QString &section, const QString &key) {
        if (section == u"RECT")
            return keepRectangles;
        if (key == u"PictureSize" || key == u"PictureMargin")
            return keepDimensions;
        return true;
    };
#define TOMARY_SETTING_AS(section, key, member, kind, def, page, range)                                                \
    if (const QString s = QStringLiteral(#section), k = QStringLiteral(#key); kept(s, k))                              \
        io.value(TSettingKindTag<TSettingKind::kind>(), s, k, member, TSettingRange range, def);
#define TOMARY_BY_HAND(section, key)                                                                                   \
    if constexpr (Io::writing)                                                                                         \
        writeByHand(io.ini(), QStringLiteral(#key), keepDimensions);
#include "core/TSettingsTable.h"
}

void TConfiguration::writeByHand(TIniFile &ini, const QString &key, bool keepDimensions) const
{
    if (key == u"NomComplet") {
        // -1 stops the conversion in readFile from running again on the next load.
        ini.writeInt(u"DIVERS"_s, key, -1); // read apart, for conversion
    } else if (key == u"Layouts") {
        if (keepDimensions)
            m_grids.write(ini);
    } else if (key == u"Database") {
        for (int n = 0; n < RecentCount; ++n) {
            ini.writeString(u"RECENT"_s, key + QString::number(n + 1),
                            n < Recent.size() ? Recent.at(n).path() : TDatabase::emptySlotText());
        }
    } else if (key == u"LockPassword") {
        ini.writeString(u"LOCK"_s, key, m_secrets.lockPasswordDigest());
    }
}

// ---- Saving ------------------------------------------------------------------------

bool TConfiguration::save(TUserInteraction &interaction)
{
    if (checkWriteAccess(interaction))
        return false;

    const bool anyLock = LockBookDatabase || LockAuthorDatabase || LockLoanDatabase || LockBorrowerDatabase
                         || LockPrint || LockImportExport || LockOptions;
    // With automatic locking on, any lock makes the saved file start locked.
    if (LockAutomaticLock && !LockActive && anyLock)
        LockActive = true;

    // The keyring first: what it cannot take of a value found in the file
    // stays in the file.
    m_secrets.writePassword(u"ProxyPassword"_s, ProxyPassword);
    m_secrets.writePassword(u"ReminderPassword"_s, ReminderPassword);
    m_secrets.writePassword(u"AccessKeyId"_s, catalogueAccessKey);
    m_secrets.writePassword(u"SecretKey"_s, catalogueSecretKey);
    m_secrets.writePassword(u"GoogleBooksKey"_s, googleBooksKey);

    TIniFile ini;
    Writer writer(ini, m_secrets);
    exchange(writer);

    // The user's configuration folder may not exist yet.
    QDir().mkpath(QFileInfo(m_fileName).absolutePath());
    // QSaveFile writes beside the target and replaces it only on commit, so a failed save leaves
    // the previous file in place.
    QSaveFile file(m_fileName);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = ini.toBytes();
    // A short write skips commit(), and QSaveFile then discards what was written.
    return file.write(bytes) == bytes.size() && file.commit();
}

QByteArray TConfiguration::fileBytes() const
{
    TIniFile ini;
    Writer writer(ini, m_secrets);
    // The writer only reads the settings; exchange serves both directions.
    const_cast<TConfiguration *>(this)->exchange(writer);
    return ini.toBytes();
}

void TConfiguration::readCatalogueKeys()
{
    // A value already taken from the file wins; the keyring is asked only for an empty one.
    if (catalogueAccessKey.isEmpty())
        catalogueAccessKey = m_secrets.readStored(u"AccessKeyId"_s);
    if (catalogueSecretKey.isEmpty())
        catalogueSecretKey = m_secrets.readStored(u"SecretKey"_s);
}

void TConfiguration::readGoogleBooksKey()
{
    if (googleBooksKey.isEmpty())
        googleBooksKey = m_secrets.readStored(u"GoogleBooksKey"_s);
}

// ---- Languages --------------------------------------------------------------------------

QList<bool> TConfiguration::languageDefaultsInUse() const
{
    // Compared with the text translated into the current language. The ten flags follow the order
    // restoreLanguageDefaults reads them in.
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
    // A shorter list leaves the missing items unchanged.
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

// ---- Recent databases --------------------------------------------------------

void TConfiguration::cleanRecent()
{
    QList<TDatabase> kept;
    for (const TDatabase &d : std::as_const(Recent)) {
        if (kept.size() == RecentCount)
            break;
        // The first occurrence wins. Example: slots A, B, A, C keep A, B and C, and one empty slot
        // is then added at the end.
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
    // Built once, on the first call; no file is read into it here, so it holds the constructor's
    // values.
    static const TConfiguration builtIn;
    return builtIn;
}
