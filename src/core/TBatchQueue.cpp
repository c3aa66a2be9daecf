/*
 * Process-wide atomic switch saying whether native file code may start threads.
 */
#include "TBatchQueue.h"

#include <atomic>

namespace {
std::atomic<bool> threadsAllowed = true;
}

bool nativeFileThreadsAllowed()
{
    return threadsAllowed.load();
}

void setNativeFileThreadsAllowed(bool allowed)
{
    threadsAllowed = allowed;
}
