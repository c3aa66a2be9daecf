/*
 * Renders the splash screen, each main-window tab and the about box to PNG files, with the main
 * window loaded from a given book file.
 */
#include "TGallery.h"

#include "TAboutForm.h"
#include "TGuiInteraction.h"
#include "TMain.h"
#include "TSplashForm.h"
#include "core/TLibrary.h"
#include "core/TProgramFlags.h"

#include <QApplication>
#include <QDir>
#include <QTabWidget>
#include <QTextStream>

namespace {

bool save(QWidget &widget, const QString &folder, const QString &name)
{
    // The widget is shown and events are processed so it is laid out and painted before grab()
    // captures it; one result line is printed to standard output.
    widget.show();
    QApplication::processEvents();
    const QString path = folder + QLatin1Char('/') + name + QStringLiteral(".png");
    const bool ok = widget.grab().save(path);
    QTextStream(stdout) << (ok ? "wrote " : "FAILED ") << path << '\n';
    return ok;
}

} // namespace

int TGallery::render(const QString &folder, const QString &bookFile)
{
    QDir().mkpath(folder);
    bool ok = true;

    TSplashForm splash;
    ok &= save(splash, folder, QStringLiteral("splash"));
    splash.hide();

    // The program flags are reset and pointed at bookFile before TMain is built, with a silent
    // interaction and a library under the temporary folder.
    programFlags() = TProgramFlags();
    programFlags().switches.databasePath = bookFile;
    TSilentInteraction interaction;
    TLibrary library(QDir::tempPath() + QStringLiteral("/tomary-gallery"), interaction);
    TMain main(library);
    main.resize(1024, 700);
    const QStringList tabNames = {QStringLiteral("main-books"), QStringLiteral("main-authors"),
                                  QStringLiteral("main-loans"), QStringLiteral("main-borrowers"),
                                  QStringLiteral("main-search")};
    // The loop stops at whichever runs out first, the tabs or the five names, so any extra tab is
    // not rendered.
    for (int i = 0; i < main.tabs()->count() && i < tabNames.size(); ++i) {
        main.tabs()->setCurrentIndex(i);
        ok &= save(main, folder, tabNames.at(i));
    }
    TAboutForm about(&main);
    ok &= save(about, folder, QStringLiteral("about"));
    about.hide();
    main.quitWithoutSaving();
    // ok gathers every save with &=, so a single failed picture makes the result 1.
    return ok ? 0 : 1;
}
