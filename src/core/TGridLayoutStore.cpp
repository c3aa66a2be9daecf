/*
 * Keeps the GRIDS entries in a TIniFile::Section, so keys are found without regard to letter case
 * and keep their file order. read copies the entries in, and write copies them out.
 */
#include "TGridLayoutStore.h"

using namespace Qt::StringLiterals;

QString TGridLayoutStore::value(const QString &key) const
{
    return m_grids.value(key).value_or(QString());
}

bool TGridLayoutStore::contains(const QString &key) const
{
    return m_grids.value(key).has_value();
}

int TGridLayoutStore::intValue(const QString &key, int defaultValue) const
{
    const auto v = m_grids.value(key);
    // A missing or non-numeric value gives the default; in boolValue, any number other than 0
    // reads as true.
    return v ? TIniFile::toInt(*v).value_or(defaultValue) : defaultValue;
}

bool TGridLayoutStore::boolValue(const QString &key, bool defaultValue) const
{
    return intValue(key, defaultValue ? 1 : 0) != 0;
}

void TGridLayoutStore::setValue(const QString &key, const QString &value)
{
    m_grids.set(key, value);
}

void TGridLayoutStore::setInt(const QString &key, int value)
{
    m_grids.set(key, QString::number(value));
}

void TGridLayoutStore::setBool(const QString &key, bool value)
{
    m_grids.set(key, value ? u"1"_s : u"0"_s);
}

void TGridLayoutStore::clear()
{
    // Drops the entries and their lower-case index together.
    m_grids = TIniFile::Section(u"GRIDS"_s);
}

void TGridLayoutStore::read(const TIniFile &ini)
{
    // Decided before clear(): a TRI section means no layout even when GRIDS is present.
    m_noGridLayout = ini.hasSection(u"TRI"_s) || !ini.hasSection(u"GRIDS"_s);
    clear();
    if (const TIniFile::Section *grids = ini.section(u"GRIDS"_s)) {
        for (const TIniFile::Entry &e : grids->entries)
            m_grids.set(e.key, e.value);
    }
}

void TGridLayoutStore::write(TIniFile &ini) const
{
    for (const TIniFile::Entry &e : std::as_const(m_grids.entries))
        ini.writeString(u"GRIDS"_s, e.key, e.value);
}
