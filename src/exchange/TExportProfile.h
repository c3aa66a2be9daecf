#pragma once

#include <QString>
#include <QStringList>

class TUserInteraction;

enum class TExportType { Delimited, Xml, Html };
enum class TFieldSeparator { None, Tab, SemiColon, CrLf, Other };

// The export dialog's choices, and what an export profile (".EXC") holds.
struct TExportSettings
{
    TExportType type = TExportType::Delimited;
    // Field names, and custom separators written between double quotes.
    QStringList fields;
    TFieldSeparator separator = TFieldSeparator::SemiColon;
    QString otherSeparator;
    QString multipleSeparator = QStringLiteral(",");
    QString lineBreakReplacement = QStringLiteral(" ");
    bool header = true;
    bool clipboard = false;
    bool xmlLabels = false;
    int htmlPresentation = 0; // 0 columns, 1 lines
    bool htmlFieldNames = true;
    bool htmlCopyPictures = true;
    int htmlPictureHeight = 80;
    int htmlPictureLimit = 0;
    bool htmlPictureHyperlink = false;
    QString htmlTemplate;
    bool filteredItems = false;
    // The folder of the last export made with the profile.
    QString defaultFolder;

    // The text written between two fields.
    QString separatorText() const;
    // A selected entry that is a custom separator ("\"-\"").
    static bool isCustomSeparator(const QString &entry);
    static QString customSeparatorText(const QString &entry);
};

// Writes a profile through a save file. False (and the error told) when it
// cannot be written.
bool SaveExportProfile(const QString &path, const TExportSettings &settings, TUserInteraction *ui);
QByteArray exportProfileBytes(const TExportSettings &settings);

// Reads a profile over `settings`: the fields named by the profile that are
// in `available` (and custom separators) become the selection. False with
// "Le fichier XML semble invalide. Opération annulée." told for a document
// that is not a profile (nothing changed then).
bool LoadExportProfile(const QString &path, const QStringList &available, TExportSettings &settings,
                       TUserInteraction *ui);
