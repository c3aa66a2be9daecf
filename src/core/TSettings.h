#pragma once

#include "core/TDisplayStyle.h"

#include <QRect>
#include <QString>
#include <QStringList>

#include <limits>

// How a setting is kept in the file, and the type of its member.
enum class TSettingKind {
    Bool,   // 0 or 1
    Int,
    Text,
    Secret, // a password: kept in the keyring (TSecretSettings), written empty
    Colour,
    Style,  // TDisplayStyle: six keys named after the setting
    Lines,  // a count ("...Nb") and that many keys; a negative count gives the default
    Number, // a decimal number, written in the system's notation
    Rect,   // four keys: Top, Left, Right, Bottom
};

template <TSettingKind> struct TSettingType;
template <> struct TSettingType<TSettingKind::Bool> { using type = bool; };
template <> struct TSettingType<TSettingKind::Int> { using type = int; };
template <> struct TSettingType<TSettingKind::Text> { using type = QString; };
template <> struct TSettingType<TSettingKind::Secret> { using type = QString; };
template <> struct TSettingType<TSettingKind::Colour> { using type = TColor; };
template <> struct TSettingType<TSettingKind::Style> { using type = TDisplayStyle; };
template <> struct TSettingType<TSettingKind::Lines> { using type = QStringList; };
template <> struct TSettingType<TSettingKind::Number> { using type = double; };
template <> struct TSettingType<TSettingKind::Rect> { using type = QRect; };

// The values of a setting that are kept on reading; another value gives the
// default. For Lines, the most lines read; for Rect, each coordinate.
struct TSettingRange
{
    static constexpr double unbounded = std::numeric_limits<double>::infinity();
    constexpr TSettingRange() = default;
    constexpr TSettingRange(double lowest, double highest)
        : bounded(true)
        , low(lowest)
        , high(highest)
    {
    }
    constexpr bool contains(double v) const { return !bounded || (v >= low && v <= high); }

    bool bounded = false;
    double low = 0;
    double high = 0;
};

// The page of the options dialog that edits a setting.
struct TSettingPages
{
    enum Page { NoPage = -1, General, Misc, Display, Links, Printing, WebServices, Books, Authors, Loans, Borrowers,
                Language, PageCount };
};

// The values of every setting of TSettingsTable.h, one member each, named as
// the table says and holding its default until the file is read.
struct TSettings
{
    // Built-in reminder bodies in the current language, one entry per line.
    static QStringList defaultSimpleBody();
    static QStringList defaultMultipleBody();

    // IMPORT: fields taken over from an online lookup.
    struct ImportFields
    {
#define TOMARY_SETTING_AS(section, key, member, kind, def, page, range)
#define TOMARY_IMPORT(key, def) bool key = def;
#include "core/TSettingsTable.h"
    };
    ImportFields Import;

#define TOMARY_SETTING_AS(section, key, member, kind, def, page, range)                                                \
    TSettingType<TSettingKind::kind>::type member = def;
#define TOMARY_IMPORT(key, def)
#include "core/TSettingsTable.h"
};
