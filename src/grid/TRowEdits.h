#pragma once

#include <QtGlobal>

#include <atomic>

// Counts the changes of the texts of every row of the program (TRowValues:
// each change, and each destruction). While the count stays the same, no row
// changed its texts and no row went, so what was kept from a list of rows (the
// quick filter's order of their folded texts) still holds without visiting
// each row again.
class TRowEdits
{
public:
    static quint64 count() { return s_count.load(std::memory_order_relaxed); }
    static void note() { s_count.fetch_add(1, std::memory_order_relaxed); }

private:
    static std::atomic<quint64> s_count;
};
