#pragma once

#include <QString>
#include <QStringList>

// What the command line asked for. Kept for the whole run and read by the
// start-up, the configuration, the backup and the online lookup.
struct TStartupSwitches
{
    bool backupMode = false;
    QString backupFolder; // letter case as typed
    bool upgradeMode = false;
    bool copyConfiguration = false;
    bool copyPictures = false;
    bool xmlTrace = false;
    // Every argument that is not a switch joined with single spaces, so a
    // path with blanks given without quotes comes back whole.
    QString databasePath;

    bool interactive() const { return !backupMode && !upgradeMode; }

    // arguments: the command line without the program name.
    static TStartupSwitches parse(const QStringList &arguments);
};
