#pragma once

// The program-wide mark while a list print or its preview is under way: the
// list print commands do nothing while it is set (book sheets ignore it).
// Cleared at start-up.
class TPrintBusy
{
public:
    static bool isSet();
    static void set();
    static void clear();
};
