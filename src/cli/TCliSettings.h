#pragma once

#include <QString>

class TConfiguration;

namespace TCliSettings {

// Reads the user's settings into `config`, for reading only: the file given,
// else "Tomary.ini" of the user's folder, else of the program folder; none at
// all leaves the defaults. False, with the message written, when the file
// cannot be read.
bool readUserSettings(TConfiguration &config, QString configPath);

} // namespace TCliSettings
