#pragma once

#include <QString>
#include <QStringView>

class TConfiguration;

// How people's names are shown and the letter-case rules of the settings
// CasseNom, CassePrenom, CasseSurnom and CasseRole.

// Stands for several different values in a working copy that represents
// several records at once. The only place that spells it.
inline const QString TMultipleValues = QStringLiteral("...");
inline bool isMultipleValues(QStringView text)
{
    return text == QStringView(TMultipleValues);
}

// Letter-case codes of the settings.
enum TLetterCase { CaseAsTyped = 0, CaseLower = 1, CaseUpper = 2, CaseMixed = 3 };

// First character upper case; every other character lower case except those
// after a space, "+", "-", "." or "/", which are upper case.
QString mixedCase(QStringView text);
// Lower case with a capital first character; " i " and " i'" get a capital I.
QString sentenceCase(QStringView text);
// Applies a letter-case code (unknown codes leave the text as typed).
QString applyLetterCase(QStringView text, int caseCode);

// The display name of a person: last name and first name in the order of
// NomPrenom, each in its letter case; with a nickname, the nickname alone or,
// with nicknameWithName, "nickname (name)". The multiple-values marker in the
// nickname, or in both names, gives the marker.
QString formatName(const TConfiguration &config, const QString &lastName, const QString &firstName,
                   const QString &nickName, bool nicknameWithName);
// As formatName, followed by " (role)" when withRole is set and the role is
// not empty; the role is written in the case of CasseRole.
QString formatNameAndRole(const TConfiguration &config, const QString &lastName, const QString &firstName,
                          const QString &nickName, const QString &role, bool withRole, bool nicknameWithName);
// The same, appended to out.
void appendFormattedName(QString &out, const TConfiguration &config, QStringView lastName, QStringView firstName,
                         QStringView nickName, bool nicknameWithName);
void appendFormattedNameAndRole(QString &out, const TConfiguration &config, QStringView lastName,
                                QStringView firstName, QStringView nickName, QStringView role, bool withRole,
                                bool nicknameWithName);

// An empty text becomes ChaineRemplacement when RemplacerChampsVides is on.
QString replaceEmptyField(const TConfiguration &config, const QString &text);
