/*
 * Keeps a draft of the option settings as name-to-QVariant pairs, built from a table of fields
 * that each carry a reader and a writer for one configuration member. The constructor fills the
 * draft from the configuration and keeps a copy of it as the opening values. The dialog edits the
 * draft through setValue and the dependent-change helpers, and enabled() and shown() answer from
 * the draft. On OK, validate() checks the draft and accept() compares it with the opening copy to
 * decide what to write, reload, convert or re-display. movePictures() must run before accept(),
 * because it reads the old book folder from the configuration still in force.
 */
#include "TOptionsModel.h"

#include "core/TLinkRepair.h"
#include "core/TPaths.h"
#include "data/TAuthor.h"
#include "data/TBook.h"
#include "data/TBorrower.h"
#include "data/TBorrowerFile.h"
#include "data/TLoan.h"
#include "library/TLibrary.h"
#include "library/TPictureLinks.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Translates under the TOptionsModel context, so the free functions of this file share the class's
// translation context.
QString tr(const char *text)
{
    return QCoreApplication::translate("TOptionsModel", text);
}

using Field = TOptionsModel::Field;

// The draft's value of a member, and back.
template <class T> QVariant toVariant(const T &value)
{
    return QVariant::fromValue(value);
}
// A list of lines edited as one text.
QVariant toVariant(const QStringList &lines)
{
    // Joined with newlines so the dialog can edit the list as one text; fromVariant splits it back
    // the same way.
    return QVariant(lines.join(QLatin1Char('\n')));
}
template <class T> void fromVariant(T &member, const QVariant &v)
{
    member = v.value<T>();
}
void fromVariant(QStringList &lines, const QVariant &v)
{
    const QString text = v.toString();
    // An empty text gives an empty list; splitting it would give a list holding one empty line.
    lines = text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
}

// The settings of the table that a page of the dialog edits, in file order.
QList<Field> makeFields()
{
    QList<Field> all;
// Each TOMARY_SETTING_AS entry of the included table expands to one Field, named by the member's
// own spelling, whose lambdas read and write that member. Entries on NoPage are skipped, and
// TOMARY_IMPORT entries expand to nothing, so only settings shown on a page enter the draft.
#define TOMARY_SETTING_AS(section, key, member, kind, def, page, range)                                                \
    if (TOptionsModel::page != TOptionsModel::NoPage)                                                                  \
        all.append(Field{QStringLiteral(#member), TOptionsModel::page, TSettingKind::kind,                             \
                         [](const TConfiguration &c) { return toVariant(c.member); },                                  \
                         [](TConfiguration &c, const QVariant &v) { fromVariant(c.member, v); }});
#define TOMARY_IMPORT(key, def)
#include "core/TSettingsTable.h"
    return all;
}

// The settings that change how names are written: accept() re-displays every name when any of them
// changed.
const QStringList NameSettings = {QStringLiteral("NomPrenom"), QStringLiteral("CasseNom"),
                                  QStringLiteral("CassePrenom"), QStringLiteral("CasseSurnom"),
                                  QStringLiteral("CasseRole")};
// The four folders whose form follows the link storage, with the page
// they are on.
const QStringList StorageFolders = {QStringLiteral("PictureFolder"), QStringLiteral("RepertImages"),
                                    QStringLiteral("RepertImagesAuteur"), QStringLiteral("FixedFolder")};

} // namespace

const QList<TOptionsModel::Field> &TOptionsModel::fields()
{
    // Built once, on the first call. field() hands out pointers into this list, and they stay
    // valid because the list never changes afterwards.
    static const QList<Field> all = makeFields();
    return all;
}

const TOptionsModel::Field *TOptionsModel::field(const QString &name)
{
    // Linear search by name. Returns nullptr for any name outside the table, such as a button's
    // object name.
    for (const Field &f : fields()) {
        if (f.name == name)
            return &f;
    }
    return nullptr;
}

TOptionsModel::TOptionsModel(TLibrary &library)
    : m_library(library)
{
    const TConfiguration &config = library.configuration();
    // Every table setting enters the draft, whichever page it is on.
    for (const Field &f : fields())
        m_values.insert(f.name, f.read(config));
    database = config.Database;
    // The box starts checked only when the database already has a picture folder of its own.
    ownPictureFolder = !database.PictureFolder.isEmpty();
    // This copy is what every changed() test in accept() compares against, and where
    // movePictures() finds the old common folders.
    m_before = m_values;
    m_rolesBefore = database.DisplayedRoles;
}

const TConfiguration &TOptionsModel::configuration() const
{
    return m_library.configuration();
}

void TOptionsModel::setValue(const QString &name, const QVariant &value)
{
    // Only table names belong in the draft. The assertion catches other names in debug builds;
    // release builds insert them all the same.
    Q_ASSERT(field(name));
    m_values.insert(name, value);
}

void TOptionsModel::readServiceKeys()
{
    // The configuration is asked once per dialog, so later calls keep whatever the user has
    // already typed into the keys.
    if (serviceKeys.read)
        return;
    TConfiguration &config = m_library.configuration();
    config.readCatalogueKeys();
    config.readGoogleBooksKey();
    serviceKeys = {config.catalogueAccessKey, config.catalogueSecretKey, true, config.googleBooksKey};
}

void TOptionsModel::modeLoansChanged(bool on)
{
    setValue(QStringLiteral("ModePret"), on);
    // The borrowers depend on the loans: switching loans off clears the borrower mode, while
    // switching them on leaves it as it was.
    if (!on)
        setValue(QStringLiteral("ModeEmprunteur"), false);
}

void TOptionsModel::printTitleChanged(bool on)
{
    setValue(QStringLiteral("ImprTitre"), on);
    if (!on)
        setValue(QStringLiteral("TitrePerso"), false);
}

// Storage 1 means relative: every non-empty folder is made relative to the program folder, and any
// other value makes it absolute. Empty folders stay empty.
void TOptionsModel::linksStorageChanged(int storage)
{
    setValue(QStringLiteral("LinksStorage"), storage);
    const QString base = m_library.configuration().programFolder();
    auto convert = [&](const QString &path) {
        if (path.isEmpty())
            return path;
        return storage == 1 ? makeRelativePath(base, path) : makeAbsolutePath(base, path);
    };
    for (const QString &name : {QStringLiteral("RepertImages"), QStringLiteral("RepertImagesAuteur"),
                                QStringLiteral("FixedFolder")})
        setValue(name, convert(text(name)));
    // The database's own folder lives outside the value map, so it is converted separately.
    database.PictureFolder = convert(database.PictureFolder);
}

bool TOptionsModel::enabled(const QString &name) const
{
    static const QStringList quickFilterFields = {QStringLiteral("FiltreAuteur"), QStringLiteral("FiltreTitre"),
                                                  QStringLiteral("FiltreCommentaire"),
                                                  QStringLiteral("KeywordFilter")};
    static const QStringList workingDays = {
        QStringLiteral("Monday"),   QStringLiteral("Tuesday"), QStringLiteral("Wednesday"), QStringLiteral("Thursday"),
        QStringLiteral("Friday"),   QStringLiteral("Saturday"), QStringLiteral("Sunday"),  QStringLiteral("Holiday")};
    static const QStringList reminderFields = {
        QStringLiteral("DelayBeforeReminder"), QStringLiteral("MultipleReminder"),
        QStringLiteral("AutomaticReminder"), QStringLiteral("ReminderSummary"), QStringLiteral("btnTemplates")};
    // The rules are tried in order, and a name matching none of them is enabled. Each rule reads
    // the draft value of the setting the control depends on, so the answer changes as soon as
    // setValue changes that value.
    if (name == QLatin1String("ModeLivre"))
        return false; // shown, never changed here
    if (name == QLatin1String("ModeEmprunteur"))
        return boolValue(QStringLiteral("ModePret"));
    if (name == QLatin1String("btnGradients"))
        return boolValue(QStringLiteral("AfficherDegrade"));
    if (name == QLatin1String("TransparentSelect"))
        return intValue(QStringLiteral("SelectionScheme")) != 0;
    if (quickFilterFields.contains(name))
        return !boolValue(QStringLiteral("AllFilter"));
    if (name == QLatin1String("PictureFolder") || name == QLatin1String("btnPictureFolder"))
        return ownPictureFolder;
    if (reminderFields.contains(name))
        return boolValue(QStringLiteral("ReminderEmails"));
    // Needs both switches: with reminders on but multiple reminders off, the delay stays disabled.
    if (name == QLatin1String("DelayMultipleReminder"))
        return boolValue(QStringLiteral("ReminderEmails")) && boolValue(QStringLiteral("MultipleReminder"));
    if (name == QLatin1String("ExpirationDelay"))
        return boolValue(QStringLiteral("Reservation"));
    // The working days count only when the default loan duration is above zero.
    if (workingDays.contains(name))
        return intValue(QStringLiteral("DureeDefaut")) > 0;
    if (name == QLatin1String("LoanOverdue") || name == QLatin1String("OldLoan"))
        return boolValue(QStringLiteral("Couleurs"));
    if (name == QLatin1String("BookOverdue") || name == QLatin1String("BookLoaned") ||
        name == QLatin1String("BorrowerLoanColor"))
        return boolValue(QStringLiteral("CouleursLivres"));
    if (name == QLatin1String("BookReserved"))
        return boolValue(QStringLiteral("CouleursLivres")) && boolValue(QStringLiteral("Reservation"));
    if (name == QLatin1String("TitrePerso"))
        return boolValue(QStringLiteral("ImprTitre"));
    return true;
}

bool TOptionsModel::pageShown(Page page) const
{
    switch (page) {
    case Authors:
        return boolValue(QStringLiteral("ModeAuteur"));
    case Loans:
        return boolValue(QStringLiteral("ModePret"));
    case Borrowers:
        return boolValue(QStringLiteral("ModeEmprunteur"));
    default:
        return true;
    }
}

bool TOptionsModel::shown(const QString &name) const
{
    // The author picture folder sits on a page that stays shown, so it is tied to the author mode
    // by its name instead.
    if (name == QLatin1String("RepertImagesAuteur") || name == QLatin1String("btnRepertImagesAuteur"))
        return boolValue(QStringLiteral("ModeAuteur"));
    const Field *f = field(name);
    // A name outside the table (a button, a label) has no page and is treated as shown.
    return !f || pageShown(f->page);
}

QString TOptionsModel::folderForStorage(const QString &name, const QString &chosen) const
{
    // An empty choice, as from a cancelled dialog, stays empty.
    if (chosen.isEmpty())
        return chosen;
    const QString base = m_library.configuration().programFolder();
    // With absolute storage the path is only tidied by cleanPath.
    QString folder = intValue(QStringLiteral("LinksStorage")) == 1 ? makeRelativePath(base, chosen)
                                                                    : QDir::cleanPath(chosen);
    if (name == QLatin1String("FixedFolder"))
        folder = withTrailingSeparator(folder);
    return folder;
}

QString TOptionsModel::folderChooserStart(const QString &value) const
{
    const QString base = m_library.configuration().programFolder();
    const QString absolute = value.isEmpty() ? QString() : makeAbsolutePath(base, value);
    // Falls back to the program folder when the value is empty or is not an existing folder.
    return !absolute.isEmpty() && QFileInfo(absolute).isDir() ? absolute : base;
}

QString TOptionsModel::sharedDatabaseLabel(const QString &path)
{
    if (path.isEmpty())
        return {};
    // Only the base name counts, compared in lower case, so any casing of the three names matches
    // and every other name gives "UNKNOWN".
    const QString name = QFileInfo(path).completeBaseName().toLower();
    if (name == QLatin1String("tomary"))
        return QStringLiteral("Tomary");
    if (name == QLatin1String("vinylo"))
        return QStringLiteral("Vinylo");
    if (name == QLatin1String("reelmark"))
        return QStringLiteral("Reelmark");
    return QStringLiteral("UNKNOWN");
}

std::optional<TOptionsModel::Failure> TOptionsModel::validate() const
{
    const QString base = m_library.configuration().programFolder();
    // LinksStorage 1 means relative, as in linksStorageChanged().
    const bool relative = intValue(QStringLiteral("LinksStorage")) == 1;
    struct Folder
    {
        QString name;
        Page page;
        QString path;
    };
    QList<Folder> folders;
    // The database's folder is checked only while its box is checked, and the author folder only
    // while it is shown, so a hidden control is never named in a failure.
    if (ownPictureFolder)
        folders.append({QStringLiteral("PictureFolder"), Books, database.PictureFolder});
    folders.append({QStringLiteral("RepertImages"), Links, text(QStringLiteral("RepertImages"))});
    if (shown(QStringLiteral("RepertImagesAuteur")))
        folders.append({QStringLiteral("RepertImagesAuteur"), Links, text(QStringLiteral("RepertImagesAuteur"))});
    folders.append({QStringLiteral("FixedFolder"), Links, text(QStringLiteral("FixedFolder"))});

    // 1. The form of each folder follows the link storage.
    for (const Folder &f : std::as_const(folders)) {
        if (f.path.isEmpty())
            continue;
        const bool isRelative = QDir::isRelativePath(f.path);
        if (relative && !isRelative)
            return Failure{f.page, f.name,
                           tr("Le répertoire doit être relatif pour que le stockage des liens soit opérationnel")};
        if (!relative && isRelative)
            return Failure{f.page, f.name,
                           tr("Le répertoire doit être absolu pour que le stockage des liens soit opérationnel")};
    }
    // 2. Each one exists.
    for (const Folder &f : std::as_const(folders)) {
        // Relative paths are resolved against the program folder before the folder is looked for.
        if (!QFileInfo(makeAbsolutePath(base, f.path)).isDir())
            return Failure{f.page, f.name, tr("Le répertoire est introuvable")};
    }
    // 3. Reminders need their templates and server.
    if (boolValue(QStringLiteral("ReminderEmails")) && pageShown(Borrowers)) {
        for (const char *name : {"ReminderServer", "ReminderPort", "ReminderName", "ReminderEmail",
                                 "ReminderSimpleTitle", "ReminderSimpleBody", "ReminderMultipleTitle",
                                 "ReminderMultipleBody"}) {
            if (text(QString::fromLatin1(name)).trimmed().isEmpty())
                return Failure{Borrowers, QStringLiteral("btnTemplates"),
                               tr("Vous ne pouvez activer les courriels de relance sans avoir configurer au "
                                  "préalable les modèles de courriel et le serveur SMTP à utiliser.") +
                                   QLatin1Char('\n') +
                                   tr("Utilisez le bouton 'Editer les modèles' pour accéder à ces paramètres.")};
        }
    }
    return std::nullopt;
}

QString TOptionsModel::countersMessage(int converted, int notConvertible, int conforming)
{
    // The first line is always there; the other two appear only for non-zero counters. For
    // example, (5, 0, 2) gives two lines: converted and already conforming.
    QString message = tr("Nombre de liens correctement convertis = %1").arg(converted);
    if (notConvertible)
        message += QLatin1Char('\n') + tr("Nombre de liens ne pouvant être convertis = %1").arg(notConvertible);
    if (conforming)
        message += QLatin1Char('\n') + tr("Nombre de liens déjà conforme = %1").arg(conforming);
    return message;
}

QString TOptionsModel::repairLinks()
{
    TConfiguration &config = m_library.configuration();
    TPictureLinks links(m_library.collections(), config, m_library.interaction());
    // The folders of the draft, not those in force.
    const QString bookFolder = ownPictureFolder && !database.PictureFolder.isEmpty()
                                   ? database.PictureFolder
                                   : text(QStringLiteral("RepertImages"));
    TPictureLinks::Counters n = links.repair(TPictureLinks::Kind::Books, bookFolder);
    const TPictureLinks::Counters authors =
        links.repair(TPictureLinks::Kind::Authors, text(QStringLiteral("RepertImagesAuteur")));
    // The author counters are added into the book counters, so one message tells both.
    n.corrected += authors.corrected;
    n.invalid += authors.invalid;
    n.conforming += authors.conforming;
    return TPictureLinks::countersMessage(n);
}

bool TOptionsModel::movePictures()
{
    const TConfiguration &config = m_library.configuration();
    TCollections &c = m_library.collections();
    TPictureLinks links(c, m_library.configuration(), m_library.interaction());
    bool anyMoved = false;
    // Authors: their own folder.
    if (!links.move(TPictureLinks::Kind::Authors, m_before.value(QStringLiteral("RepertImagesAuteur")).toString(),
                    text(QStringLiteral("RepertImagesAuteur")), QString(), anyMoved))
        return false;
    // Books: the database's own folder when it has one, else the common one.
    const QString oldBooks = !config.Database.PictureFolder.isEmpty()
                                 ? config.Database.PictureFolder
                                 : m_before.value(QStringLiteral("RepertImages")).toString();
    const bool own = ownPictureFolder && !database.PictureFolder.isEmpty();
    const QString newBooks = own ? database.PictureFolder : text(QStringLiteral("RepertImages"));
    // The note about other databases is added only when the books use the common folder.
    const QString note = own ? QString()
                             : QStringLiteral("\r\n") +
                                   tr("Si vous utilisez d'autres bases de livres, il vous faudra déplacer leurs "
                                      "images manuellement puis utiliser les fonctions de réparation des liens du "
                                      "logiciel.");
    return links.move(TPictureLinks::Kind::Books, oldBooks, newBooks, note, anyMoved);
}

TOptionsModel::Outcome TOptionsModel::accept()
{
    TConfiguration &config = m_library.configuration();
    TCollections &c = m_library.collections();
    TUserInteraction &ui = m_library.interaction();
    Outcome outcome;
    // Compares the draft with its opening copy by QVariant equality.
    auto changed = [this](const QString &name) { return m_values.value(name) != m_before.value(name); };

    // 1. A borrower file that is left behind gets its last changes first.
    //    When they cannot be written (or the user would not lose the
    //    characters it cannot hold), the list stays with that file: the
    //    switch is dropped and the changes are kept in memory.
    bool sharedChanged = changed(QStringLiteral("SharedDatabase"));
    // Borrowers are written to the file being left only when the borrower mode is in force and
    // borrowers are in memory.
    if (sharedChanged && config.ModeEmprunteur && !c.borrowers().isEmpty()) {
        const TBorrowerFile::SaveResult saved = c.borrowers().SaveFile();
        if (saved == TBorrowerFile::SaveResult::Failed || saved == TBorrowerFile::SaveResult::Cancelled) {
            // The old value goes back into the draft before step 2 writes it, so the configuration
            // stays on the old file.
            m_values.insert(QStringLiteral("SharedDatabase"), m_before.value(QStringLiteral("SharedDatabase")));
            sharedChanged = false;
            outcome.borrowerSwitchRefused = true;
            ui.warning(tr("Les emprunteurs n'ont pu être enregistrés dans leur fichier actuel : la base des "
                          "emprunteurs n'a pas été changée, afin de conserver vos modifications."));
        }
    }

    // 2. Every setting back into the configuration.
    for (const Field &f : fields())
        f.write(config, m_values.value(f.name));
    // Unchecking the box clears the database's own folder, so the books fall back to the common
    // one.
    if (!ownPictureFolder)
        database.PictureFolder.clear();
    config.Database = database;
    // The keys: in the keyring now, so that a key cleared here is not read
    // back from it later in the run; the save finds nothing left to do.
    if (serviceKeys.read) {
        // A key is stored, and written to the keyring, only when it differs from the key in force;
        // an unchanged key writes nothing.
        auto keep = [&config](QString &kept, const QString &typed, const QString &key) {
            if (kept == typed)
                return;
            kept = typed;
            config.secrets().writePassword(key, typed);
        };
        keep(config.catalogueAccessKey, serviceKeys.access, QStringLiteral("AccessKeyId"));
        keep(config.catalogueSecretKey, serviceKeys.secret, QStringLiteral("SecretKey"));
        keep(config.googleBooksKey, serviceKeys.google, QStringLiteral("GoogleBooksKey"));
    }

    // 3. Names shown again when the way they are shown changed.
    for (const QString &name : NameSettings)
        outcome.namesChanged |= changed(name);
    // The displayed roles are part of the database options, not the value map, so they are
    // compared with their own opening copy.
    outcome.namesChanged |= m_rolesBefore != database.DisplayedRoles;
    if (outcome.namesChanged) {
        c.books().recomputeAuthorTexts();
        c.authors().RefreshDerived();
        c.borrowers().RefreshDerived();
        for (int i = 0; i < c.loans().count(); ++i)
            c.loans().at(i)->RefreshDerived();
    }

    // 4. Bases switched on are read; a new shared borrower file replaces the old one.
    if (config.ModeAuteur && changed(QStringLiteral("ModeAuteur")) && c.authors().isEmpty()) {
        c.authors().LoadFile();
        outcome.basesReloaded = true;
    }
    if (sharedChanged) {
        // The paths must be recomputed first, so that the borrowers are read from the new shared
        // file.
        config.computeDatabasePaths(false);
        c.borrowers().clear();
        if (config.ModeEmprunteur)
            c.borrowers().LoadFile();
        // Runs after each borrower reload, whether or not borrowers were read, since the old
        // borrower list was dropped.
        c.loans().LinkRecords();
        outcome.basesReloaded = true;
    } else if (config.ModeEmprunteur && changed(QStringLiteral("ModeEmprunteur")) && c.borrowers().isEmpty()) {
        c.borrowers().LoadFile();
        c.loans().LinkRecords();
        outcome.basesReloaded = true;
    }
    // Loans are read only when a book database is open, from that database's loan file.
    if (config.ModePret && changed(QStringLiteral("ModePret")) && c.loans().isEmpty() &&
        !config.NomBaseLivres.isEmpty()) {
        c.loans().LoadFile(config.loanFile(), true);
        outcome.basesReloaded = true;
    }

    // 5. The links of the bases in memory follow a new link storage when the user wants it.
    if (changed(QStringLiteral("LinksStorage"))) {
        if (ui.confirm(tr("Souhaitez-vous appliquer aux bases en mémoire le changement de stockage des liens "
                          "externes ?"))) {
            int converted = 0, notConvertible = 0, conforming = 0;
            // A generic lambda, so the same code serves the picture and link lists of books and
            // authors. A list is reassigned only when at least one path changed, and the three
            // counters add up over every list.
            auto convertList = [&](auto &list) {
                QStringList paths;
                bool any = false;
                for (int i = 0; i < list.size(); ++i) {
                    const QString path = list.at(i);
                    const QString result = convertLinkStorage(config, path, converted, notConvertible, conforming);
                    any |= result != path;
                    paths << result;
                }
                if (any)
                    list.assign(paths);
            };
            for (int i = 0; i < c.books().count(); ++i) {
                convertList(c.books().at(i)->Pictures);
                convertList(c.books().at(i)->Links);
            }
            for (int i = 0; i < c.authors().count(); ++i) {
                convertList(c.authors().at(i)->Pictures);
                convertList(c.authors().at(i)->Links);
            }
            ui.information(countersMessage(converted, notConvertible, conforming));
        }
        // The book database's path follows the new storage whether or not the links were
        // converted. When makeRelativePath still returns an absolute path, the path is kept and
        // the user is warned.
        if (!config.NomBaseLivres.isEmpty()) {
            const QString base = config.programFolder();
            if (config.LinksStorage == 1) {
                const QString relative = makeRelativePath(base, config.NomBaseLivres);
                if (QDir::isRelativePath(relative))
                    config.NomBaseLivres = relative;
                else
                    ui.warning(tr("Le chemin d'accès vers la base de livres ne permet pas un stockage relatif.") +
                               QStringLiteral(" (%1).").arg(config.programFolder()));
            } else {
                config.NomBaseLivres = makeAbsolutePath(base, config.NomBaseLivres);
            }
        }
    }

    // 6. Empty custom labels get their defaults back.
    if (config.Database.CustomFieldLabel.trimmed().isEmpty())
        config.Database.CustomFieldLabel = TDatabaseOptions().CustomFieldLabel;
    if (config.ChampPerso.trimmed().isEmpty())
        config.ChampPerso = QCoreApplication::translate("TConfiguration", "Période");

    // 7. Paths recomputed (the window then re-displays and applies).
    config.computeDatabasePaths(false);
    outcome.languageChanged = changed(QStringLiteral("Language"));
    // The state colours follow the colour settings.
    c.books().applyDisplayMode();
    for (int i = 0; i < c.loans().count(); ++i)
        c.loans().at(i)->UpdateAlertStyle();
    c.borrowers().UpdateAlertStyles();

    // 8. The database's own options may have changed.
    c.books().setModified(true);
    return outcome;
}
