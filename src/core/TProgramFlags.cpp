/*
 * Gives the one TProgramFlags of the run, created on first call.
 */
#include "TProgramFlags.h"

TProgramFlags &programFlags()
{
    static TProgramFlags flags;
    return flags;
}
