#include "TApplication.h"

#include "ui/widgets/TGuiInteraction.h"
#include "TMain.h"
#include "TSplashForm.h"
#include "core/TDesktopIntegration.h"
#include "library/TLibrary.h"
#include "core/TLanguages.h"
#include "TLanguageChoiceForm.h"
#include "core/TProgramFlags.h"
#include "core/TSingleInstance.h"
#include "library/TStartup.h"
#include "core/TTerminationSignals.h"
#include "core/TConfiguration.h"
#include "ui/update/TUpgradeForm.h"
#include "update/TUpgrade.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QScreen>
#include <QSessionManager>
#include <QTextStream>
#include <QTranslator>

#include <cstdlib>
#include <memory>

namespace {

void installQtTranslation(QApplication &app)
{
    // Standard buttons and dialogs of Qt itself in French.
    auto *translator = new QTranslator(&app);
    if (translator->load(QStringLiteral("qtbase_fr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    // The program's own texts, and the interface language chosen later.
    TLanguages::install();
}

QString absolutePath(const QString &path)
{
    return path.isEmpty() ? path : QFileInfo(path).absoluteFilePath();
}

// The upgrade step in a window of its own: the site's version replaces the
// files of the program folder once the program that started it has ended
// (its single-instance lock is free; it is then held until the end).
int runUpgradeMode(TConfiguration &configuration, TUserInteraction &interaction, TSingleInstance &instance)
{
    // The language of the settings, for the windows of the upgrade.
    TLanguages::loadConfigured(configuration);
    QApplication::setApplicationDisplayName(QStringLiteral("Tomary Upgrade Module"));
    TUpgrade upgrade(interaction);
    upgrade.setSoftware(QStringLiteral("Tomary"));
    upgrade.applySettings(configuration);
    upgrade.setLocalVersion(QStringLiteral(TOMARY_VERSION_TEXT));
    upgrade.setProgramFolder(QCoreApplication::applicationDirPath());
    upgrade.mayReplace = [&instance] { return instance.acquire(); };
    TUpgradeForm form;
    form.attach(upgrade);
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        form.move(screen->availableGeometry().center() - form.rect().center());
    form.show();
    const bool ok = upgrade.run();
    return ok ? 0 : 1;
}

} // namespace

QString TApplication::anotherInstanceMessage()
{
    return QCoreApplication::translate("TApplication", "Une autre instance de Tomary  a été détectée.\nIl est préférable de l'utiliser.");
}

int TApplication::run(QApplication &app)
{
    QApplication::setApplicationName(QStringLiteral("Tomary"));
    QApplication::setApplicationVersion(QStringLiteral(TOMARY_VERSION_TEXT));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/tomary.svg")));
    installQtTranslation(app);
    // Caught from the start; delivered once the event loop runs.
    TTerminationSignals signals;
    // Until the main window runs, nothing has been changed that a close would
    // save: the end of the session then ends the process at once, even while
    // a start-up question waits for an answer.
    bool started = false;
    QObject::connect(&signals, &TTerminationSignals::terminationRequested, &app, [&started] {
        if (!started)
            std::_Exit(0);
    });

    // 1. Refuse a screen smaller than 800 x 600 in both directions.
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        if (TStartup::screenTooSmall(screen->size().width(), screen->size().height())) {
            QMessageBox::critical(nullptr, QStringLiteral("Tomary"),
                                  QCoreApplication::translate("TApplication", "Tomary ne peut s'exécuter qu'en mode 800x600. Désolé."));
            return 1;
        }
    }

    // 2. The command line. Paths are made absolute before anything changes
    // the current folder.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    TProgramFlags &flags = programFlags();
    flags = TProgramFlags();
    flags.switches = TStartupSwitches::parse(QCoreApplication::arguments().mid(1));
    flags.switches.databasePath = absolutePath(flags.switches.databasePath);
    flags.switches.backupFolder = absolutePath(flags.switches.backupFolder);

    // One interactive instance only; a later start hands over its database.
    // Checked before anything is loaded, so a second start neither reads the
    // files nor asks the first-run questions a second time.
    TSingleInstance instance;
    if (flags.switches.interactive() && !instance.acquire()) {
        QApplication::restoreOverrideCursor();
        if (TLibrary::isOpenableDatabasePath(flags.switches.databasePath)
            && instance.sendPath(flags.switches.databasePath))
            return 0;
        QMessageBox::critical(nullptr, QStringLiteral("Tomary"), anotherInstanceMessage());
        return 0;
    }

    // 3. The splash window, in interactive mode.
    std::unique_ptr<TSplashForm> splash;
    if (flags.switches.interactive()) {
        splash = std::make_unique<TSplashForm>();
        splash->show();
        splash->repaint();
        QCoreApplication::processEvents();
    }

    // 4-5. The main window and its creation step.
    TGuiInteraction interaction;
    // TOMARY_PROGRAM_FOLDER names another folder to take the program folder's
    // place (its settings and shared files), e.g. one written by
    // "tomary-cli generate --folder".
    const QString programFolder = qEnvironmentVariableIsEmpty("TOMARY_PROGRAM_FOLDER")
                                      ? QCoreApplication::applicationDirPath()
                                      : qEnvironmentVariable("TOMARY_PROGRAM_FOLDER");
    TLibrary library(programFolder, interaction);
    // The interface languages: the choice at the first run, and the module
    // loaded by a switch.
    TConfiguration &configuration = library.configuration();
    configuration.loadLanguage = [](const TConfiguration::LanguageEntry &language) {
        return TLanguages::load(language);
    };
    configuration.chooseLanguage = [](const QStringList &names, int preselected) {
        TLanguageChoiceForm form;
        return form.ask(names, preselected);
    };
    TMain main(library);

    // 6.
    splash.reset();
    QApplication::restoreOverrideCursor();
    if (main.startAbandoned())
        return 0;

    if (flags.switches.upgradeMode) {
        const int code = runUpgradeMode(library.configuration(), interaction, instance);
        main.close();
        return code;
    }
    if (flags.switches.backupMode) {
        const TStartupSwitches &switches = flags.switches;
        const int code = TStartup::runBackupMode(library.configuration(), interaction, switches.backupFolder,
                                                 switches.copyPictures, switches.copyConfiguration);
        main.close();
        return code;
    }

    // *.LIV files open with this program from the desktop.
    TDesktopIntegration::registerIfMissing(QCoreApplication::applicationFilePath());

    QObject::connect(&instance, &TSingleInstance::pathReceived, &main, [&main](const QString &path) {
        main.openDatabaseFile(path);
        main.raise();
        main.activateWindow();
    });

    // The end of the desktop session saves and closes as Quit does.
    QObject::connect(&signals, &TTerminationSignals::terminationRequested, &main, &TMain::sessionEnding);
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &main, [&main](QSessionManager &) { main.sessionEnding(); });
    started = true;

    // 10.
    main.show();
    app.exec();
    return 0;
}
