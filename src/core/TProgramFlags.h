#pragma once

#include "core/TStartupSwitches.h"

// The few flags that the whole program shares for one run.
struct TProgramFlags
{
    // The books of the open database differ from their file.
    bool booksModified = false;
    // What the command line asked for.
    TStartupSwitches switches;
};

TProgramFlags &programFlags();
