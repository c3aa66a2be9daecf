#pragma once

#include "grid/TDisplayStyle.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

// Options that belong to one book database: read from and written to the
// header of its book file, reset for a new database.
struct TDatabaseOptions
{
    QString Description;
    QString FlagLabels[4] = {QStringLiteral("à compléter"), QStringLiteral("à compléter"),
                             QStringLiteral("à compléter"), QStringLiteral("à compléter")};
    QString FlagPictures[4];
    QString CustomFieldLabel = QStringLiteral("Lieu d'édition");
    QString DefaultLocation;
    QString PictureFolder; // empty: RepertImages
    QStringList DisplayedRoles = {QStringLiteral("Auteur")};
};

// The single settings object of the program. Members are named after their
// INI keys; every other part of the program reads its settings from here.
// Owned by the application and passed by reference.
class TConfiguration
{
public:
    // programFolder: the folder relative paths are resolved against.
    explicit TConfiguration(const QString &programFolder = QString());

    QString programFolder() const { return m_programFolder; }
    QDateTime startTime() const { return m_startTime; }

    // Per-database options of the open book database.
    TDatabaseOptions Database;

    // GENERAL
    bool ModeLivre = true;
    bool ModeAuteur = true;
    bool ModePret = true;
    bool ModeEmprunteur = true;
    int RatingType = 0;
    bool CheckIsbnCode = false;
    bool CheckNumber = true;
    bool DeployKeywords = false;
    QString Monaie = QStringLiteral("€");

    // DIVERS
    QString ChaineRemplacement = QStringLiteral("--");
    bool RemplacerChampsVides = false;
    bool NomPrenom = true;
    int CasseNom = 0;
    int CassePrenom = 0;
    int CasseSurnom = 0;
    int CasseRole = 0;
    bool CheckUpdates = true;
    bool DatabaseLauncher = false;
    bool BackupDatabases = true;
    bool MainWindowSizeable = true;

    // GRAPHISMES
    QString RepertImages;       // default: program folder
    QString RepertImagesAuteur; // default: program folder

    // PRET
    bool Couleurs = true;
    bool CouleursLivres = true;
    bool Reservation = false;
    int ExpirationDelay = 0;
    TDisplayStyle LoanOverdue = TDisplayStyle::flat(0x8080FF);
    TDisplayStyle OldLoan = TDisplayStyle::flat(0xC0C0C0);
    TDisplayStyle BookOverdue = TDisplayStyle::flat(0x8080FF);
    TDisplayStyle BookLoaned = TDisplayStyle::flat(0xFFCA95);
    TDisplayStyle BookReserved = TDisplayStyle::flat(0x77A4FF);

    // WEBSERVICES
    bool IncludeAuthor = false;
    bool DeleteSpaces = false;
    bool ReplaceExistingFiles = false;

    // Last book database.
    QString NomBaseLivres;
    // Accumulated use time, in days.
    double DureeUtilisation = 0.0;

    // Download cache of pictures (TomaryCache under the temporary folder).
    QString cacheFolder() const { return m_cacheFolder; }
    void setCacheFolder(const QString &folder) { m_cacheFolder = folder; }

    // Folder of book pictures in force: the database's own, else RepertImages.
    QString bookPictureFolder() const;

private:
    QString m_programFolder;
    QString m_cacheFolder;
    QDateTime m_startTime;
};
