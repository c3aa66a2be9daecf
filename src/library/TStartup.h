#pragma once

#include <QString>

class TConfiguration;

// The pieces of start-up and shutdown that need no window.
namespace TStartup {

// The program refuses to run only when the screen is smaller in BOTH
// directions than 800 x 600.
bool screenTooSmall(int width, int height);

// Backup mode: empties (deletes) a non-empty backup folder and makes sure it
// exists again with all missing parents. Returns the empty text on success,
// else "Deltree error" or "ForceDirectories error".
QString prepareBackupFolder(const QString &folder);

// Deletes the pictures left in the cache folder (.jpg, .jpeg, .gif and
// thumbs.db; other files and sub-folders stay), then removes the folder when
// it is not the program folder and is empty.
void emptyCacheFolder(const QString &cacheFolder, const QString &programFolder);

// Adds the length of this run, in days, to DureeUtilisation.
void accumulateUseTime(TConfiguration &configuration);

} // namespace TStartup
