/*
 * Reads and writes the configuration's INI text, keeping sections and keys in file order. parse
 * decodes bytes that start with the UTF-8 byte order mark as UTF-8, and all other bytes through
 * TAnsiCodec. toBytes uses TAnsiCodec when every character has a byte there, and otherwise UTF-8
 * with the mark, so the next parse decodes the text the same way. Each section list and each key
 * list has a lower-case index beside it, so look-ups ignore letter case while the first spelling
 * is kept.
 */
#include "TIniFile.h"

#include "core/TAnsiCodec.h"

#include <QStringDecoder>

namespace {

const QByteArray kUtf8Bom("\xEF\xBB\xBF");

bool fitsWindows1252(const QString &text)
{
    for (const QChar ch : text) {
        if (TAnsiCodec::byteOf(ch.unicode()) < 0)
            return false;
    }
    return true;
}

// parse splits on CR and LF, so a line break in a value would end the entry; writeString turns
// each one into a space.
QString oneLine(QString value)
{
    for (QChar &c : value) {
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n'))
            c = QLatin1Char(' ');
    }
    return value;
}

// Looks a name up in an index of lower-case names. A name in ASCII (every
// name the program asks for) is lowered into a buffer on the stack and looked
// up without a copy of its own: reading the settings asks for thousands.
qsizetype lookUp(const QHash<QString, qsizetype> &index, const QString &name)
{
    constexpr qsizetype kBuffer = 128;
    char16_t lowered[kBuffer];
    const qsizetype size = name.size();
    const QChar *text = name.constData();
    // Names longer than the buffer, or with any non-ASCII character, go through toLower instead. A
    // long name never enters the loop, and the loop stops at the first non-ASCII character, so the
    // buffer is never overrun.
    bool ascii = size <= kBuffer;
    for (qsizetype i = 0; ascii && i < size; ++i) {
        const char16_t c = text[i].unicode();
        ascii = c < 0x80;
        lowered[i] = (c >= u'A' && c <= u'Z') ? char16_t(c + (u'a' - u'A')) : c;
    }
    // fromRawData wraps the buffer without copying; it only has to live through constFind, since
    // the iterator points into the index.
    const auto it = ascii ? index.constFind(QString::fromRawData(reinterpret_cast<const QChar *>(lowered), size))
                          : index.constFind(name.toLower());
    return it == index.constEnd() ? -1 : *it;
}

} // namespace

std::optional<QString> TIniFile::Section::value(const QString &key) const
{
    const qsizetype at = lookUp(m_index, key);
    // std::nullopt for a missing key, unlike an empty value, so callers can tell the two apart.
    if (at < 0)
        return std::nullopt;
    return entries.at(at).value;
}

void TIniFile::Section::set(const QString &key, const QString &value)
{
    // An existing key, in any letter case, keeps its first spelling and its place and only takes
    // the new value: set("Width") then set("WIDTH", "5") updates the entry named Width.
    const QString lower = key.toLower();
    const auto it = m_index.constFind(lower);
    if (it != m_index.constEnd()) {
        entries[*it].value = value;
        return;
    }
    m_index.insert(lower, entries.size());
    entries.append({key, value});
}

TIniFile TIniFile::parse(const QByteArray &bytes)
{
    QString text;
    if (bytes.startsWith(kUtf8Bom)) {
        auto decoder = QStringDecoder(QStringDecoder::Utf8);
        text = decoder(bytes.mid(kUtf8Bom.size()));
    } else {
        text = TAnsiCodec::decode(bytes);
    }

    TIniFile ini;
    Section *current = nullptr;
    qsizetype pos = 0;
    const qsizetype size = text.size();
    while (pos < size) {
        qsizetype end = pos;
        while (end < size && text.at(end) != QLatin1Char('\n') && text.at(end) != QLatin1Char('\r'))
            ++end;
        const QStringView line = QStringView(text).mid(pos, end - pos);
        // One line break: CR LF, LF or CR.
        pos = end + 1;
        if (end + 1 < size && text.at(end) == QLatin1Char('\r') && text.at(end + 1) == QLatin1Char('\n'))
            ++pos;

        const QStringView trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char(';')))
            continue;
        if (trimmed.startsWith(QLatin1Char('['))) {
            qsizetype close = trimmed.indexOf(QLatin1Char(']'));
            // A header without ']' takes the rest of the line as its name.
            if (close < 0)
                close = trimmed.size();
            const QString name = trimmed.mid(1, close - 1).trimmed().toString();
            // A repeated section header continues the first section of that name.
            current = &ini.ensureSection(name);
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        // Lines before the first header and lines without '=' are ignored.
        if (equals < 0 || current == nullptr)
            continue;
        // The key is trimmed but the value is not: "Name = x " gives key Name and value " x ".
        const QString key = line.left(equals).trimmed().toString();
        if (key.isEmpty())
            continue;
        const QString lower = key.toLower();
        if (current->m_index.contains(lower))
            continue; // the first value of a key wins
        current->m_index.insert(lower, current->entries.size());
        current->entries.append({key, line.mid(equals + 1).toString()});
    }
    return ini;
}

QByteArray TIniFile::toBytes() const
{
    QString text;
    for (const Section &s : m_sections) {
        // Every line ends in CR LF, and each section is written even when it has no entries.
        text += QLatin1Char('[') + s.name + QStringLiteral("]\r\n");
        for (const Entry &e : s.entries)
            text += e.key + QLatin1Char('=') + e.value + QStringLiteral("\r\n");
    }
    if (fitsWindows1252(text))
        return TAnsiCodec::encode(text);
    return kUtf8Bom + text.toUtf8();
}

const TIniFile::Section *TIniFile::section(const QString &name) const
{
    const qsizetype at = lookUp(m_sectionIndex, name);
    // The pointer stays valid only until ensureSection adds a section, since the list may then
    // move its items.
    return at < 0 ? nullptr : &m_sections.at(at);
}

TIniFile::Section *TIniFile::findSection(const QString &name)
{
    const qsizetype at = lookUp(m_sectionIndex, name);
    return at < 0 ? nullptr : &m_sections[at];
}

TIniFile::Section &TIniFile::ensureSection(const QString &name)
{
    if (Section *s = findSection(name))
        return *s;
    m_sectionIndex.insert(name.toLower(), m_sections.size());
    m_sections.append(Section(name));
    return m_sections.last();
}

std::optional<QString> TIniFile::value(const QString &sectionName, const QString &key) const
{
    const Section *s = section(sectionName);
    return s ? s->value(key) : std::nullopt;
}

std::optional<int> TIniFile::toInt(const QString &text)
{
    bool ok = false;
    // Base 10 after trimming: " 12 " gives 12, while "0x1F" and numbers beyond int give
    // std::nullopt.
    const int v = text.trimmed().toInt(&ok, 10);
    if (!ok)
        return std::nullopt;
    return v;
}

QString TIniFile::readString(const QString &sectionName, const QString &key, const QString &defaultValue) const
{
    return value(sectionName, key).value_or(defaultValue);
}

int TIniFile::readInt(const QString &sectionName, const QString &key, int defaultValue) const
{
    const auto text = value(sectionName, key);
    if (!text)
        return defaultValue;
    return toInt(*text).value_or(defaultValue);
}

bool TIniFile::readBool(const QString &sectionName, const QString &key, bool defaultValue) const
{
    // Any stored number other than 0 is true; a non-numeric value gives the default.
    return readInt(sectionName, key, defaultValue ? 1 : 0) != 0;
}

TColor TIniFile::readColor(const QString &sectionName, const QString &key, TColor defaultValue) const
{
    // Stored signed: HighlightText, SystemBase + 14, is written as -16777202 and read back as the
    // same 32 bits.
    return TColor(quint32(readInt(sectionName, key, qint32(defaultValue))));
}

QRect TIniFile::readRect(const QString &sectionName, const QString &name, const QRect &defaultValue) const
{
    QRect r;
    // setCoords takes right and bottom as inclusive coordinates. For the name "Main" it reads
    // MainLeft, MainTop, MainRight and MainBottom, each falling back to its own part of the
    // default.
    r.setCoords(readInt(sectionName, name + QStringLiteral("Left"), defaultValue.left()),
                readInt(sectionName, name + QStringLiteral("Top"), defaultValue.top()),
                readInt(sectionName, name + QStringLiteral("Right"), defaultValue.right()),
                readInt(sectionName, name + QStringLiteral("Bottom"), defaultValue.bottom()));
    return r;
}

TDisplayStyle TIniFile::readStyle(const QString &sectionName, const QString &name,
                                  const TDisplayStyle &defaultValue) const
{
    TDisplayStyle s;
    s.Color = readColor(sectionName, name + QStringLiteral("Color"), defaultValue.Color);
    s.ColorTo = readColor(sectionName, name + QStringLiteral("ColorTo"), defaultValue.ColorTo);
    s.FontColor = readColor(sectionName, name + QStringLiteral("FontColor"), defaultValue.FontColor);
    s.FontBold = readBool(sectionName, name + QStringLiteral("FontBold"), defaultValue.FontBold);
    s.FontItalic = readBool(sectionName, name + QStringLiteral("FontItalic"), defaultValue.FontItalic);
    s.ApplyOnLinks = readBool(sectionName, name + QStringLiteral("ApplyOnLinks"), defaultValue.ApplyOnLinks);
    return s;
}

void TIniFile::writeString(const QString &sectionName, const QString &key, const QString &value)
{
    ensureSection(sectionName).set(key, oneLine(value));
}

void TIniFile::writeInt(const QString &sectionName, const QString &key, int value)
{
    writeString(sectionName, key, QString::number(value));
}

void TIniFile::writeBool(const QString &sectionName, const QString &key, bool value)
{
    writeString(sectionName, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

void TIniFile::writeColor(const QString &sectionName, const QString &key, TColor value)
{
    writeInt(sectionName, key, qint32(value));
}

void TIniFile::writeRect(const QString &sectionName, const QString &name, const QRect &value)
{
    // New keys are added in this order; keys already present keep their place in the section.
    writeInt(sectionName, name + QStringLiteral("Top"), value.top());
    writeInt(sectionName, name + QStringLiteral("Left"), value.left());
    writeInt(sectionName, name + QStringLiteral("Right"), value.right());
    writeInt(sectionName, name + QStringLiteral("Bottom"), value.bottom());
}

void TIniFile::writeStyle(const QString &sectionName, const QString &name, const TDisplayStyle &value)
{
    // These are the same six keys that readStyle reads, so a written style reads back unchanged.
    writeColor(sectionName, name + QStringLiteral("Color"), value.Color);
    writeColor(sectionName, name + QStringLiteral("ColorTo"), value.ColorTo);
    writeColor(sectionName, name + QStringLiteral("FontColor"), value.FontColor);
    writeBool(sectionName, name + QStringLiteral("FontBold"), value.FontBold);
    writeBool(sectionName, name + QStringLiteral("FontItalic"), value.FontItalic);
    writeBool(sectionName, name + QStringLiteral("ApplyOnLinks"), value.ApplyOnLinks);
}
