#pragma once

#include "core/TIniFile.h"

#include <QList>
#include <QString>

// The column layouts of the grids (section GRIDS of the configuration), as
// raw keys and values in file order. The grids read them at their first show
// and write them before the configuration is saved.
class TGridLayoutStore
{
public:
    QString value(const QString &key) const; // empty when missing
    bool contains(const QString &key) const;
    int intValue(const QString &key, int defaultValue) const;
    bool boolValue(const QString &key, bool defaultValue) const;
    void setValue(const QString &key, const QString &value);
    void setInt(const QString &key, int value);
    void setBool(const QString &key, bool value);
    const QList<TIniFile::Entry> &entries() const { return m_grids.entries; }
    void clear();

    // No usable layout in the file (an old TRI section, or no GRIDS
    // section): the grids take their default sort orders.
    bool noGridLayout() const { return m_noGridLayout; }

    void read(const TIniFile &ini);
    // No empty section: its absence tells the next run that there is no layout.
    void write(TIniFile &ini) const;

private:
    bool m_noGridLayout = true;
    TIniFile::Section m_grids{QStringLiteral("GRIDS")};
};
