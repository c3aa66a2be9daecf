/*
 * Asks the questions that TConfiguration::load() and the write test need, and works directly on
 * the configuration's settings and private members as its friend. firstRun() picks the interface
 * language and may create picture folders. checkFolders() repairs configured folders that do not
 * exist, one at a time. checkWriteAccess() tests the configuration and fixed folders for writing
 * once per run, asks at most once, and may switch the configuration file, the fixed folder and the
 * picture folders to the user folder. The four flags m_writeTested, m_configProtected,
 * m_fixedProtected and m_writeQuestionAsked carry this state between calls.
 */
#include "TConfigurationQuestions.h"

#include "core/TLanguages.h"

#include "core/TConfiguration.h"
#include "core/TPaths.h"
#include "core/TProgramFlags.h"
#include "core/TUserInteraction.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QStandardPaths>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

using namespace Qt::StringLiterals;

namespace {

// QDir::cleanPath normalises the path, and the chop drops a remaining trailing slash but keeps a
// bare root "/" intact.
QString withoutSlash(const QString &folder)
{
    QString f = QDir::cleanPath(folder);
    if (f.size() > 1 && f.endsWith(QLatin1Char('/')))
        f.chop(1);
    return f;
}

// The comparison is purely textual: nothing is resolved against the file system, so callers pass
// paths that are already absolute.
bool sameFolder(const QString &a, const QString &b)
{
    return withoutSlash(a) == withoutSlash(b);
}

// On Unix this tests for effective user id 0. Elsewhere it is always false, so the advice to use
// an administration account is shown.
bool isAdministrator()
{
#ifdef Q_OS_UNIX
    return geteuid() == 0;
#else
    return false;
#endif
}

} // namespace

void TConfigurationQuestions::firstRun(TUserInteraction &interaction)
{
    // Cleared first, so Language stays empty when no language is offered, none is chosen, or the
    // user cancels.
    m_config.Language.clear();
    if (!m_config.availableLanguages.isEmpty() && m_config.chooseLanguage) {
        QStringList names;
        for (const auto &l : std::as_const(m_config.availableLanguages))
            names << l.name;
        // The system's language with its country, else the language alone.
        const QLocale system = QLocale::system();
        int preselected = -1;
        // The full locale name is tried before the bare language code. The preselected < 0 test
        // stops at the first hit, so a country match wins over a language-only match. Empty
        // display names never match.
        for (const QString &own : {TLanguages::displayName(system.name()),
                                   TLanguages::displayName(QLocale::languageToCode(system.language()))}) {
            for (int n = 0; n < names.size() && preselected < 0 && !own.isEmpty(); ++n) {
                if (names.at(n).compare(own, Qt::CaseInsensitive) == 0)
                    preselected = n;
            }
        }
        if (const auto chosen = m_config.chooseLanguage(names, preselected)) {
            m_config.Language = *chosen;
            // The chosen name is matched case-insensitively against the entries. If no entry
            // matches, Language keeps the name but no module is loaded.
            for (const auto &l : std::as_const(m_config.availableLanguages)) {
                if (l.name.compare(m_config.Language, Qt::CaseInsensitive) != 0)
                    continue;
                // Taken before loading, while the settings can still be compared with the old
                // language's defaults. They are restored only when the load succeeds.
                const QList<bool> inUse = m_config.languageDefaultsInUse();
                if (m_config.loadLanguage && m_config.loadLanguage(l))
                    m_config.restoreLanguageDefaults(inUse);
                break;
            }
        }
    }
    // The picture-folder question needs an interactive run and a base folder the program can write
    // to.
    if (programFlags().switches.interactive() && m_config.isWritableFolder(m_config.m_baseFolder))
        askPictureFolders(m_config.m_baseFolder, interaction);
}

void TConfigurationQuestions::askPictureFolders(const QString &base, TUserInteraction &interaction)
{
    const QString books = folderWithSeparator(base) + tr("Livre");
    const QString authors = folderWithSeparator(base) + tr("Auteur");
    // Either folder already existing means the user has a setup, so nothing is asked or created.
    // The folder names come from tr(), so they follow the interface language.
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
    // Each mkpath is independent. A failure leaves that setting as it was.
    if (QDir().mkpath(books))
        m_config.RepertImages = folderWithSeparator(books);
    if (QDir().mkpath(authors))
        m_config.RepertImagesAuteur = folderWithSeparator(authors);
}

bool TConfigurationQuestions::checkFolder(QString &folder, const QString &question, const QString &chooserCaption,
                                 TUserInteraction &interaction)
{
    // The question always shows the value that was configured, even after the user has chosen
    // other folders.
    const QString firstValue = folder;
    // Loops until the folder is non-empty and, resolved against the program folder, is an existing
    // directory. An empty choice or a folder on another drive goes round and asks again.
    while (folder.isEmpty() || !QFileInfo(m_config.absolute(folder)).isDir()) {
        switch (interaction.confirmCancel(question.arg(firstValue))) {
        case TUserInteraction::Answer::Yes: {
            const QString chosen = interaction.chooseFolder(chooserCaption, m_config.m_programFolder);
            if (chosen.isEmpty())
                break;
            if (m_config.LinksStorage == 1 && !isSameDrive(m_config.m_programFolder, chosen)) {
                interaction.warning(tr("Le répertoire doit être situé sur le même lecteur que le logiciel pour "
                                       "que lien soit stocké de façon relative"));
                break;
            }
            folder = folderWithSeparator(chosen);
            break;
        }
        case TUserInteraction::Answer::No:
            folder = m_config.m_programFolder;
            break;
        default:
            // Cancel, or any other answer, returns false and leaves the folder in its current
            // state, so load() can stop the process.
            return false;
        }
    }
    // With LinksStorage 1 the folder is stored relative to the program folder, even when it was
    // valid from the start. A trailing separator is kept only if the folder had one.
    if (m_config.LinksStorage == 1) {
        const QString relative = makeRelativePath(m_config.m_programFolder, folder);
        folder = folder.endsWith(QLatin1Char('/')) ? folderWithSeparator(relative) : relative;
    }
    return true;
}

bool TConfigurationQuestions::checkFolders(TUserInteraction &interaction)
{
    // Folder check. Missing folders are settled first: a folder that does not
    // exist is not a write-protected one.
    const auto picturesQuestion = [](const QString &plural) {
        // The folder placeholder is filled with a literal "%1", so checkFolder's
        // question.arg(firstValue) can later put in the configured value.
        return tr("Le répertoire de recherche des images des %1 (%2) est introuvable.\n\n"
                  "Cliquez sur Oui pour indiquer son nouvel emplacement,\n"
                  "sur Non pour utiliser le répertoire de %3,\n"
                  "Cliquez sur Annuler pour sortir")
            .arg(plural, u"%1"_s, u"Tomary"_s);
    };
    const QString books = tr("livres");
    const QString authors = tr("auteurs");
    // The checks run in order: book pictures, author pictures, then the fixed folder. The first
    // cancel stops the rest.
    if (!checkFolder(m_config.RepertImages, picturesQuestion(books),
                     tr("Indiquez le nouvel emplacement de recherche des images des %1 :").arg(books), interaction))
        return false;
    if (!checkFolder(m_config.RepertImagesAuteur, picturesQuestion(authors),
                     tr("Indiquez le nouvel emplacement de recherche des images des %1 :").arg(authors), interaction))
        return false;
    if (!checkFolder(m_config.FixedFolder,
                     tr("Le répertoire des bases fixes (%1) est introuvable.\n\n"
                        "Cliquez sur Oui pour indiquer son nouvel emplacement,\n"
                        "sur Non pour utiliser le répertoire de %2,\n"
                        "Cliquez sur Annuler pour sortir")
                         .arg(u"%1"_s, u"Tomary"_s),
                     tr("Indiquez le nouvel emplacement des bases fixes :"), interaction))
        return false;
    return true;
}

bool TConfigurationQuestions::checkWriteAccess(TUserInteraction &interaction)
{
    const QString configFolder = QFileInfo(m_config.m_fileName).absolutePath();
    // Both folders are tested only on the first call. Later calls reuse the result, even if
    // permissions change during the run.
    if (!m_writeTested) {
        m_configProtected = !m_config.isWritableFolder(configFolder);
        m_fixedProtected = !m_config.isWritableFolder(m_config.FixedFolder);
        m_writeTested = true;
    }
    // The return value reports only the configuration folder. Fixed-folder protection is read
    // through fixedFolderProtected().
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
    // Both folders are listed only when both are protected and they differ; otherwise only the one
    // in question is shown.
    if (m_configProtected && m_fixedProtected && !sameFolder(configFolder, m_config.absolute(m_config.FixedFolder)))
        folders = configFolder + u"\n   "_s + m_config.absolute(m_config.FixedFolder);
    else
        folders = m_configProtected ? configFolder : m_config.absolute(m_config.FixedFolder);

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
    const QString proposed = m_config.m_userFolder;
    const QString userBase = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    // The move is offered only when the generic config location can be created and written to;
    // otherwise the user is just told.
    const bool offerMove = QDir().mkpath(userBase) && m_config.isWritableFolder(userBase);
    if (!offerMove) {
        interaction.information(text);
        return m_configProtected;
    }
    text += u"\n"_s + tr("  * Laisser Tomary choisir un nouvel emplacement pour ces fichiers\n    (%1)").arg(proposed)
          + u"\n\n"_s + tr("Souhaitez vous que Tomary mette en oeuvre la dernière solution ?");
    if (!interaction.confirm(text))
        return m_configProtected;

    QDir().mkpath(proposed);
    // Computed before FixedFolder changes: pictures move with the fixed folder only when both
    // picture folders sat in it.
    const bool picturesFollowedFixed = m_fixedProtected && sameFolder(m_config.absolute(m_config.RepertImages), m_config.absolute(m_config.FixedFolder))
                                       && sameFolder(m_config.absolute(m_config.RepertImagesAuteur), m_config.absolute(m_config.FixedFolder));
    if (m_fixedProtected) {
        m_config.FixedFolder = proposed;
        // The proposed user folder already ends with a separator, so no normalisation is needed.
        m_config.computeDatabasePaths(false);
        if (picturesFollowedFixed) {
            m_config.RepertImages = proposed;
            m_config.RepertImagesAuteur = proposed;
        }
    }
    if (m_configProtected)
        m_config.m_fileName = m_config.m_userFolder + u"Tomary.ini"_s;
    if (picturesFollowedFixed) {
        askPictureFolders(proposed, interaction);
    } else {
        const QString books = m_config.m_programFolder + tr("Livre");
        const QString authors = m_config.m_programFolder + tr("Auteur");
        // Otherwise, new picture folders are created under the user folder only when both of the
        // program folder's Livre and Auteur folders exist and both are read-only.
        if (QFileInfo(books).isDir() && QFileInfo(authors).isDir() && !m_config.isWritableFolder(books)
            && !m_config.isWritableFolder(authors)) {
            if (QDir().mkpath(proposed + tr("Livre")))
                m_config.RepertImages = folderWithSeparator(proposed + tr("Livre"));
            if (QDir().mkpath(proposed + tr("Auteur")))
                m_config.RepertImagesAuteur = folderWithSeparator(proposed + tr("Auteur"));
        }
    }
    // After the move nothing counts as protected. m_writeTested stays true, so the new folders are
    // not tested again during this run.
    m_configProtected = false;
    m_fixedProtected = false;
    return false;
}
