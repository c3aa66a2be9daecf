#pragma once

#include <QString>

class TConfiguration;
class TUserInteraction;

// The pieces of start-up and shutdown that need no window.
namespace TStartup {

// The program refuses to run only when the screen is smaller in BOTH
// directions than 800 x 600.
bool screenTooSmall(int width, int height);

// Backup mode: refuses a folder that holds anything but a previous backup
// ("Deltree error", nothing deleted) and makes sure the folder exists with
// all missing parents ("ForceDirectories error"). The empty text on success;
// the backup itself replaces a previous one only once it is whole.
QString prepareBackupFolder(const QString &folder);

// Backup mode: prepares the folder, then backs up without a closing message
// (an error is still shown). Exit code 0, or 1 when the folder was refused;
// an error of the backup itself leaves the code at 0.
int runBackupMode(const TConfiguration &configuration, TUserInteraction &interaction, const QString &folder,
                  bool pictures, bool copyConfiguration);

// Deletes the pictures left in the cache folder (.jpg, .jpeg, .gif and
// thumbs.db; other files and sub-folders stay), then removes the folder when
// it is not the program folder and is empty.
void emptyCacheFolder(const QString &cacheFolder, const QString &programFolder);

// Adds the length of this run, in days, to DureeUtilisation.
void accumulateUseTime(TConfiguration &configuration);

} // namespace TStartup
