/*
 * Either checks an existing backup folder against its manifest or backs up the configured
 * databases into a folder. A backup sets the program flags to backup mode and loads the
 * configuration of the program folder through a console interaction. It then makes sure the target
 * folder may be used and hands the configured sources and the chosen options to TBackup. The exit
 * code is 0 on success and 1 on failure or cancellation; bad arguments end in usage.
 */
#include "TCliBackupCommands.h"

#include "TCliInteraction.h"
#include "TCliText.h"

#include "core/TConfiguration.h"
#include "core/TProgramFlags.h"
#include "library/TBackup.h"
#include "library/TStartup.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {
using namespace TCliText;

// Prints each problem, then one count line. The exit code follows check.ok, not the length of the
// problem list.
int verifyFolder(const QString &folder)
{
    const TBackup::Verification check = TBackup::verify(folder);
    for (const QString &problem : check.problems)
        out() << problem << '\n';
    out() << QCoreApplication::translate("TCliBackupCommands", "%1 fichiers vérifiés, %2 problèmes")
                 .arg(check.checked)
                 .arg(check.problems.size())
          << '\n';
    return check.ok ? 0 : 1;
}

} // namespace

int TCliBackupCommands::backup(const QStringList &arguments)
{
    const char *text = "backup DOSSIER [--pictures] [--config] | backup --verify DOSSIER";
    bool verify = false;
    bool pictures = false;
    bool configuration = false;
    QString folder;
    // Only the first argument without a leading dash becomes the folder, made absolute against the
    // current directory. Any unknown option, or a second folder, ends in usage.
    for (const QString &a : arguments) {
        if (a == u"--verify")
            verify = true;
        else if (a == u"--pictures")
            pictures = true;
        else if (a == u"--config")
            configuration = true;
        else if (!a.startsWith(u'-') && folder.isEmpty())
            folder = QFileInfo(a).absoluteFilePath();
        else
            return usage(text);
    }
    // A folder is always required, and --verify cannot be combined with --pictures or --config.
    if (folder.isEmpty() || (verify && (pictures || configuration)))
        return usage(text);
    if (verify)
        return verifyFolder(folder);

    // An unset or empty TOMARY_PROGRAM_FOLDER falls back to the folder of the executable.
    const QString programFolder = qEnvironmentVariableIsEmpty("TOMARY_PROGRAM_FOLDER")
                                      ? QCoreApplication::applicationDirPath()
                                      : QFileInfo(qEnvironmentVariable("TOMARY_PROGRAM_FOLDER")).absoluteFilePath();
    // As the program's backup mode: no first-run question.
    programFlags().switches.backupMode = true;
    programFlags().switches.backupFolder = folder;
    TCliInteraction ui;
    TConfiguration config(programFolder);
    if (config.load(ui) == TConfiguration::LoadResult::Cancelled)
        return 1;
    // An empty result means the folder may be used. Otherwise the text says why not, and the
    // command stops before TBackup runs.
    const QString problem = TStartup::prepareBackupFolder(folder);
    if (!problem.isEmpty()) {
        err() << QCoreApplication::translate("TCliBackupCommands",
                                             "erreur : %1 n'est ni vide ni une sauvegarde précédente (%2) ; "
                                             "rien n'a été effacé")
                     .arg(QDir::toNativeSeparators(folder), problem)
              << '\n';
        return 1;
    }
    TBackup::Options options;
    options.pictures = pictures;
    options.configuration = configuration;
    // The sources are taken from the configuration loaded above, so the configuration must be
    // loaded before this call.
    return TBackup(ui).run(folder, TBackup::sources(config), options) ? 0 : 1;
}
