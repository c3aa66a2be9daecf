/*
 * The program-wide count of row text changes, starting at zero.
 */
#include "TRowEdits.h"

std::atomic<quint64> TRowEdits::s_count{0};
