#pragma once

#include <QtGlobal>

class TBookCollection;
struct TDatabaseOptions;

// A made-up but plausible library, for trying the program and measuring it:
// French and English titles and names with accents, one to four authors with
// roles, cycles and volumes, multi-line comments and summaries, codes with
// valid check digits, prices in several currencies, flags, a few
// reservations, picture and link paths. The same seed always gives the same
// books, identifiers included (they come from a fixed clock, not from now).
class TSyntheticLibrary
{
public:
    // Appends count books to books.
    static void generate(TBookCollection &books, int count, quint64 seed);
    // Description, flag labels and roles that go with the books.
    static void fillOptions(TDatabaseOptions &options, quint64 seed);
};
