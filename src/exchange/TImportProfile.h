#pragma once

#include "exchange/TImportText.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

class TUserInteraction;

enum class TImportFormat { Delimited, Fixed };
enum class TTextIndicator { None, Quote, SimpleQuote };

// How the names of an author cell are ordered.
enum class TAuthorOrder {
    // Two words are split by the NomPrenom setting; otherwise the cell is the last name.
    Setting,
    // First names first: the last word is the last name.
    FirstNameFirst,
    // Last name first: a double space between last and first names, else the first word.
    LastNameFirst,
};

// One offered field and the column that feeds it (0: "<Champ ignoré>").
struct TImportFieldMap
{
    QString name;
    int column = 0;
    // Optional: the heading (of the line before the first imported one) that
    // names the column; "A|B" takes the first non-empty of A and B, "A+B"
    // joins the non-empty ones with the multiple-value separator.
    QString heading;
    // Optional value rule: "EXCEL" (the ="..." wrapper removed), "YEAR" (the
    // year of a date), "DATE" (a date as dd/mm/yyyy), "RATING" (0 is no
    // rating), "HTML" (<br/> become line breaks), "SERIES" (a series folded
    // into a title goes to Cycle and Tome).
    QString rule;
};

// The layout of an import file and the mapping of the fields: the wizard's
// settings, kept in an import profile (".IMC").
struct TImportProfile
{
    TImportFormat format = TImportFormat::Delimited;
    int header = 1; // the first line imported, from 1
    bool semiColon = false;
    bool tabulate = false;
    bool comma = false;
    bool space = false;
    bool other = false;
    QString otherCharacter;
    TTextIndicator textIndicator = TTextIndicator::None;
    bool ignoreConsecutive = false;
    QString multipleFields = QStringLiteral(",");
    QString fixedMultipleFields = QStringLiteral(",");
    QList<int> columns; // fixed widths
    QList<TImportFieldMap> fields;

    // Beyond the layout itself (optional elements, written only when set).
    TImportEncoding encoding = TImportEncoding::Auto;
    // Quoted values as RFC 4180 has them (a doubled indicator is one).
    bool rfc4180 = false;
    TAuthorOrder authorOrder = TAuthorOrder::Setting;

    // The active separator characters, in the order ";", TAB, ",", space, other.
    QString separators() const;
    // The text indicator character (null for none).
    QChar indicator() const;
    // The multiple-value separator of the format in use.
    QString multipleSeparator() const;
    // The multiple-value separator is one of the active field separators.
    bool separatorClash() const;
    int fieldIndex(const QString &name) const;

    // A profile offering these fields, none mapped.
    static TImportProfile forFields(const QStringList &fieldNames);
};

// The message of a profile that is no import profile.
QString invalidProfileMessage();

// Reads a profile over `profile` (whose fields are the offered ones): every
// setting, the widths and the mapping; fields the profile omits become
// ignored, a Field without Value keeps its mapping. False with the message in
// `error` for a file that is not XML or whose root is not ImportProfile;
// `profile` is then unchanged.
bool LoadImportProfile(const QString &path, TImportProfile &profile, QString *error);
bool loadImportProfileFrom(const QByteArray &bytes, TImportProfile &profile, QString *error);
// The profile as its XML document.
QByteArray importProfileBytes(const TImportProfile &profile);
// Writes the profile; over an existing file only after "Le fichier %s existe
// déjà, souhaitez-vous le remplacer ?". False when refused or not written.
bool SaveImportProfile(const QString &path, const TImportProfile &profile, TUserInteraction &ui);

// Ready profiles for the exports of other services ("Goodreads",
// "Babelio"), over the book fields offered.
QStringList readyImportProfileNames();
// False for an unknown name.
bool readyImportProfile(const QString &name, TImportProfile &profile);
