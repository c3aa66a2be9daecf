/*
 * One file-local flag, switched by set and clear and read by isSet.
 */
#include "TPrintBusy.h"

namespace {
bool g_printBusy = false;
}

bool TPrintBusy::isSet()
{
    return g_printBusy;
}

void TPrintBusy::set()
{
    g_printBusy = true;
}

void TPrintBusy::clear()
{
    g_printBusy = false;
}
