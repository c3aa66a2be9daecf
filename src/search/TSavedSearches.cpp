/*
 * Keeps named search criteria in memory as lists of key/value lines and reads or writes them as an
 * INI file, with one section per name. Load parses the file and skips sections whose names are
 * unusable or repeated. Put turns a criteria set into lines, and Criteria turns the lines back
 * into criteria for a rating type. Save writes every entry at once. Names are matched without
 * regard to case through indexOf, and Names and Criteria only see the file's contents after Load
 * has run.
 */
#include "search/TSavedSearches.h"

#include "core/TConfiguration.h"
#include "core/TIniFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

using namespace Qt::StringLiterals;

namespace {

bool hasOperator(TSearchField field)
{
    // Yes/no and presence criteria store oui or non instead of an operator and a value.
    const TSearchKind kind = searchFieldInfo(field).kind;
    return kind != TSearchKind::YesNo && kind != TSearchKind::Presence;
}

QString oneLine(QString text)
{
    // A line break in a value would end its INI line early, so each one becomes a space.
    for (QChar &c : text) {
        if (c == u'\r' || c == u'\n')
            c = u' ';
    }
    return text;
}

} // namespace

TSavedSearches::TSavedSearches(const QString &path)
    : m_path(path)
{
}

QString TSavedSearches::defaultPath(const TConfiguration &config)
{
    // With no configuration file name, the user folder is used instead.
    QString folder = config.fileName().isEmpty() ? config.userFolder() : QFileInfo(config.fileName()).absolutePath();
    return QDir(folder).filePath(u"Recherches.ini"_s);
}

QString TSavedSearches::cleanName(const QString &name)
{
    const QString trimmed = name.trimmed();
    for (QChar c : trimmed) {
        // Brackets and "=" would break a "[name]" section header or a key line, and any character
        // below a space, such as a tab, is refused too.
        if (c == u'[' || c == u']' || c == u'=' || c.unicode() < u' ')
            return {};
    }
    return trimmed;
}

qsizetype TSavedSearches::indexOf(const QString &name) const
{
    for (qsizetype i = 0; i < m_entries.size(); ++i) {
        if (m_entries[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

bool TSavedSearches::Load()
{
    m_entries.clear();
    QFile file(m_path);
    if (!file.exists())
        return true;
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const TIniFile ini = TIniFile::parse(file.readAll());
    for (const TIniFile::Section &section : ini.sections()) {
        // When two sections differ only in case, the first one wins and later ones are skipped.
        if (cleanName(section.name).isEmpty() || indexOf(section.name) >= 0)
            continue;
        Entry entry{section.name, {}};
        for (const TIniFile::Entry &line : section.entries)
            entry.lines.append({line.key, line.value});
        m_entries.append(entry);
    }
    return true;
}

bool TSavedSearches::Save(QString *error)
{
    TIniFile ini;
    for (const Entry &entry : m_entries) {
        TIniFile::Section &section = ini.ensureSection(entry.name);
        for (const auto &[key, value] : entry.lines)
            section.entries.append({key, value});
    }
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    QSaveFile file(m_path);
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // save leaves the old file as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(ini.toBytes()) < 0 || !file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

QStringList TSavedSearches::Names() const
{
    QStringList names;
    for (const Entry &entry : m_entries)
        names << entry.name;
    return names;
}

bool TSavedSearches::contains(const QString &name) const
{
    return indexOf(name) >= 0;
}

std::optional<TSearchCriteria> TSavedSearches::Criteria(const QString &name, int ratingType) const
{
    const qsizetype index = indexOf(name);
    if (index < 0)
        return std::nullopt;
    TSearchCriteria criteria;
    // Fields with no line keep the defaults that Reset gives for this rating type.
    criteria.Reset(ratingType);
    for (const auto &[key, value] : m_entries[index].lines) {
        const TSearchField field = searchFieldOfKey(key);
        // A key that searchFieldOfKey cannot map comes back as Count and is skipped.
        if (field == TSearchField::Count)
            continue;
        TSearchCriterion &c = criteria[field];
        if (!hasOperator(field)) {
            // Any value other than oui or non, in any case, leaves the criterion unticked.
            if (value.compare(u"oui"_s, Qt::CaseInsensitive) != 0 && value.compare(u"non"_s, Qt::CaseInsensitive) != 0)
                continue;
            c.ticked = true;
            c.checked = value.compare(u"oui"_s, Qt::CaseInsensitive) == 0;
            continue;
        }
        // The split is at the first space: "== prince" gives symbol "==" and value "prince", while
        // "=" with no space gives symbol "=" and an empty value.
        const qsizetype space = value.indexOf(u' ');
        const QString symbol = space < 0 ? value : value.left(space);
        // A symbol outside this field's operator scheme for the rating type skips the line.
        if (!schemeSymbols(TSearchCriteria::scheme(field, ratingType)).contains(symbol))
            continue;
        c.ticked = true;
        c.symbol = symbol;
        c.value = space < 0 ? QString() : value.mid(space + 1);
    }
    return criteria;
}

bool TSavedSearches::Put(const QString &name, const TSearchCriteria &criteria)
{
    const QString clean = cleanName(name);
    if (clean.isEmpty() || !criteria.anyTicked())
        return false;
    Entry entry{clean, {}};
    for (int f = 0; f < SearchFieldCount; ++f) {
        const TSearchField field = TSearchField(f);
        const TSearchCriterion &c = criteria[field];
        if (!c.ticked)
            continue;
        const QString key = QString::fromLatin1(searchFieldInfo(field).key);
        // Symbol, one space, then the value, which matches the first-space split in Criteria, so
        // spaces inside the value survive.
        if (hasOperator(field))
            entry.lines.append({key, c.symbol + u' ' + oneLine(c.value)});
        else
            entry.lines.append({key, c.checked ? u"oui"_s : u"non"_s});
    }
    // A replaced search keeps its place in the list but takes the new spelling of its name.
    const qsizetype index = indexOf(clean);
    if (index >= 0)
        m_entries[index] = entry;
    else
        m_entries.append(entry);
    return true;
}

void TSavedSearches::Remove(const QString &name)
{
    const qsizetype index = indexOf(name);
    if (index >= 0)
        m_entries.removeAt(index);
}
