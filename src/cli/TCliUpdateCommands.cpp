/*
 * Runs the update check from the command line: it parses the arguments, reads the user's settings,
 * runs the asynchronous check inside a local event loop, and turns the outcome into printed lines
 * and an exit code. The arguments must include --check. Anything unknown, or --site or --config
 * with no value after it, gives the usage text.
 */
#include "TCliUpdateCommands.h"

#include "TCliSettings.h"
#include "TCliText.h"

#include "core/TConfiguration.h"
#include "update/TCheckUpdates.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {
using namespace TCliText;

// Exit codes matching the usage text; code 2 comes from usage() itself.
constexpr int kNoNewer = 0;
constexpr int kNewer = 1;
constexpr int kFailed = 3;

const char *const kUsage = "update --check [--site ADRESSE] [--config FICHIER.ini]\n"
                           "  code de sortie : 0 aucune version plus récente, 1 version plus récente publiée,\n"
                           "  2 arguments incorrects, 3 échec de la recherche";

} // namespace

int TCliUpdateCommands::update(const QStringList &arguments)
{
    bool checkAsked = false;
    bool siteGiven = false;
    QString site, configPath;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &a = arguments.at(i);
        const bool hasValue = i + 1 < arguments.size();
        if (a == u"--check") {
            checkAsked = true;
        } else if (a == u"--site" && hasValue) {
            site = arguments.at(++i);
            siteGiven = true;
        } else if (a == u"--config" && hasValue) {
            // Made absolute against the current directory.
            configPath = QFileInfo(arguments.at(++i)).absoluteFilePath();
        } else {
            return usage(kUsage);
        }
    }
    if (!checkAsked)
        return usage(kUsage);

    // The user's settings, read only.
    TConfiguration config(QCoreApplication::applicationDirPath());
    // A settings file that cannot be read counts as a failed check, exit 3.
    if (!TCliSettings::readUserSettings(config, configPath))
        return kFailed;

    TCheckUpdates check;
    check.applySettings(config);
    if (siteGiven)
        check.setWebSite(site);
    check.setLocalVersion(QStringLiteral(TOMARY_VERSION_TEXT));
    QEventLoop loop;
    TCheckUpdates::Result result;
    // Connected before check() starts so that the finished signal is caught; the lambda copies the
    // result and quits the loop, which lets exec() return.
    QObject::connect(&check, &TCheckUpdates::finished, &loop, [&](const TCheckUpdates::Result &r) {
        result = r;
        loop.quit();
    });
    check.check(false);
    loop.exec();

    out() << "local\t" << result.localVersion << '\n';
    out() << "site\t" << result.webVersion << '\n';
    // Newer exits 1, while Latest and NotPublished exit 0; all three print the message on standard
    // output. Failed and Cancelled fall through to the error stream and exit 3.
    switch (result.outcome) {
    case TCheckUpdates::Outcome::Newer:
        out() << result.message << '\n';
        return kNewer;
    case TCheckUpdates::Outcome::Latest:
    case TCheckUpdates::Outcome::NotPublished:
        out() << result.message << '\n';
        return kNoNewer;
    case TCheckUpdates::Outcome::Failed:
    case TCheckUpdates::Outcome::Cancelled:
        break;
    }
    err() << result.message << '\n';
    return kFailed;
}
