#pragma once

#include "core/TStartupSwitches.h"

// The start-up switches that the whole program shares for one run. (Whether
// the books differ from their file is the book collection's business.)
struct TProgramFlags
{
    // What the command line asked for.
    TStartupSwitches switches;
};

TProgramFlags &programFlags();
