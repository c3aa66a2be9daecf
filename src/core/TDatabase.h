#pragma once

#include <QString>

// One entry of the recent book-database list: the path as stored, and the key
// that tells whether two entries name the same database.
class TDatabase
{
public:
    TDatabase() = default;
    // baseFolder: what a relative path is relative to (the program folder);
    // empty means the process's current folder.
    explicit TDatabase(const QString &path, const QString &baseFolder = QString());

    QString path() const { return m_path; }
    QString key() const { return m_key; }
    // The slot holds no database ("<Aucune>").
    bool isEmptySlot() const { return m_path == emptySlotText(); }
    bool sameAs(const TDatabase &other) const;

    // "<Aucune>" in the interface language.
    static QString emptySlotText();
    // The absolute folder without trailing separator, a separator and the file
    // name; the empty-slot text stays as it is.
    static QString comparisonKey(const QString &path, const QString &baseFolder = QString());

private:
    QString m_path;
    QString m_key;
};
