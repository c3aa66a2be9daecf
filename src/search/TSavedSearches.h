#pragma once

#include "search/TSearchCriteria.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class TConfiguration;

// Searches the user named to run them again: one small INI file beside the
// configuration ("Recherches.ini"), one section per search, one line per
// ticked criterion:
//   [Prince]
//   Title=== prince        operator, one space, value
//   Flag1=oui              yes/no and presence criteria: oui / non
// Lines that cannot be read (an unknown criterion, a symbol the criterion does
// not offer) are skipped; the rest of the search still loads.
class TSavedSearches
{
public:
    explicit TSavedSearches(const QString &path);
    // The file in the folder of the configuration file in use.
    static QString defaultPath(const TConfiguration &config);
    QString path() const { return m_path; }

    // A missing file is an empty list. False (and the list empty) when the
    // file exists but cannot be read.
    bool Load();
    // Writes the whole file (replacing it only once complete); the reason of a
    // failure in error.
    bool Save(QString *error = nullptr);

    QStringList Names() const;
    bool contains(const QString &name) const;
    // The criteria saved under name (ignoring case), reset first with the
    // rating type's operators.
    std::optional<TSearchCriteria> Criteria(const QString &name, int ratingType) const;
    // Adds or replaces (same name ignoring case) a search; false when the name
    // is not usable (see cleanName) or nothing is ticked.
    bool Put(const QString &name, const TSearchCriteria &criteria);
    void Remove(const QString &name);

    // The name trimmed; empty when nothing is left or it holds a bracket, "="
    // or a control character (it heads a section of the file).
    static QString cleanName(const QString &name);

private:
    struct Entry
    {
        QString name;
        QList<std::pair<QString, QString>> lines; // key, value
    };
    qsizetype indexOf(const QString &name) const;

    QString m_path;
    QList<Entry> m_entries;
};
