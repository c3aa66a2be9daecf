#pragma once

#include <QString>

class TConfiguration;

// Where the catalogue's requests and answers are written when the program
// was started with /xml: the program folder, or the user's configuration
// folder when the program folder is read-only (created when missing). Empty
// without the switch: no trace. A folder that turns out unwritable is not an
// error: each write that fails only warns.
QString catalogueTraceFolder(const TConfiguration &config, bool xmlSwitch);
