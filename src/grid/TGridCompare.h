#pragma once

#include "grid/TGridColumn.h"

#include <QString>
#include <QStringView>

#include <optional>

class QCollator;

// The comparison rules of the grid columns.
//
// Numbers, dates and ranks compare by value; a value that is not one
// compares by its UTF-16 code units. So that sorting stays a strict weak
// order whatever the column holds, a value that does not parse takes a fixed
// place around the parsed ones: before them when it is empty or starts with
// a character below "0" (blanks, "-", "+", punctuation), after them
// otherwise; among themselves such values compare by code units. For
// well-formed columns (numbers, dates and empty cells) this is exactly "by
// value, and by code units whenever one side does not parse".
class TGridCompare
{
public:
    // The sort key of one value for every kind but text.
    struct Key
    {
        int Class = 0;      // 0: below the values, 1: a value, 2: above the values
        double Number = 0;  // Class 1
        QStringView Text;   // Class 0 and 2: compared by code units
        QString Owned;      // when not null, compared instead of Text
        QStringView text() const { return Owned.isNull() ? Text : QStringView(Owned); }
    };

    // kind must not be ckText. value must outlive the key.
    static Key MakeKey(TCompareKind kind, QStringView value, int ratingType);
    static int CompareKeys(const Key &a, const Key &b);

    // Compares two values as a sort on the column orders them; ignoreCase
    // lowers both first. Negative, zero or positive.
    static int Compare(TCompareKind kind, QStringView a, QStringView b, int ratingType, const QCollator &collator,
                       bool ignoreCase = false);

    // The group key of a value (lowered).
    static QString Lowered(QStringView value) { return value.toString().toLower(); }
    // True when value lowered is key, without building the lowered text in
    // the common cases.
    static bool EqualsLowered(QStringView value, QStringView key);

    // A whole number: optional sign and decimal digits, within 32 bits.
    static std::optional<int> ParseInteger(QStringView text);
    // Optional sign, digits, optionally "," or "." and digits.
    static std::optional<double> ParseDecimal(QStringView text);
    // Rank of a rating for the rating type (0 "Liste", 1 "Sur 20"); lower
    // ranks come first. Type 2 ("Libre") has no rank: -1.
    static int RatingRank(QStringView value, int ratingType);
    // The series value with its volume number written at a fixed width, so
    // that comparing by code units orders one cycle by volume number; the
    // value itself when it has no volume number.
    static QString SeriesKey(QStringView value);
};
