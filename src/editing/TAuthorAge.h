#pragma once

#include <QDate>
#include <QString>

class TConfiguration;

// The age an author's dialogs show ("Age"): whole years from the birth date
// to the death date, or to today without one. Empty while either date is a
// text the lenient date check refuses, and wherever the age cannot be told.
QString authorAgeText(const TConfiguration &config, const QString &birthDate, const QString &deathDate, QDate today);
