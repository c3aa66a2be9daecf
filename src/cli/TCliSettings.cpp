/*
 * Locates and reads the settings file for a command-line run, and reports on the error stream a
 * file that cannot be read.
 */
#include "TCliSettings.h"

#include "TCliText.h"

#include "core/TConfiguration.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>

bool TCliSettings::readUserSettings(TConfiguration &config, QString configPath)
{
    // An empty path means a search: the user folder first, then the program folder, and the first
    // existing file wins. When neither exists, the path stays empty and the defaults are kept.
    if (configPath.isEmpty()) {
        for (const QString &candidate : QStringList{config.userFolder() + QStringLiteral("Tomary.ini"),
                                                     config.programFolder() + QStringLiteral("Tomary.ini")}) {
            if (QFileInfo(candidate).isFile()) {
                configPath = candidate;
                break;
            }
        }
    }
    // A given path is not checked for existence; only a failed read reports it.
    if (!configPath.isEmpty() && !config.readSettingsOnly(configPath)) {
        TCliText::err() << QCoreApplication::translate("TCliSettings", "Fichier de configuration illisible : %1")
                               .arg(configPath)
                        << '\n';
        return false;
    }
    return true;
}
