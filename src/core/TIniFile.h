#pragma once

#include "core/TDisplayStyle.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QRect>
#include <QString>

#include <optional>

// An INI document kept in memory exactly in the order it was read or written:
// "[SECTION]" lines, then "Key=value" lines. Section and key names are looked
// up ignoring letter case; the first section and the first key of a name win.
// Values are kept as they are (no trimming, no quoting, no escapes), so what is
// written is read back unchanged.
//
// On disk the text is Windows-1252 with CR LF line ends. A document holding a
// character that Windows-1252 cannot carry is written in UTF-8 behind a byte
// order mark instead, so that nothing is lost; both forms are read.
class TIniFile
{
public:
    struct Entry
    {
        QString key;
        QString value;
    };

    struct Section
    {
        Section() = default;
        explicit Section(const QString &sectionName)
            : name(sectionName)
        {
        }

        QString name;
        QList<Entry> entries;

        std::optional<QString> value(const QString &key) const;
        void set(const QString &key, const QString &value);

    private:
        friend class TIniFile;
        QHash<QString, qsizetype> m_index; // lower-case key -> first entry
    };

    // Never fails: lines that are neither a section nor a key are skipped.
    static TIniFile parse(const QByteArray &bytes);
    QByteArray toBytes() const;

    const QList<Section> &sections() const { return m_sections; }
    const Section *section(const QString &name) const;
    bool hasSection(const QString &name) const { return section(name) != nullptr; }

    // Reading: a missing key, or a value that is not of the asked type, gives
    // the default. Integers are decimal and must fit in 32 bits; a boolean is
    // any integer, true unless 0; a colour is a signed 32-bit integer.
    std::optional<QString> value(const QString &section, const QString &key) const;
    QString readString(const QString &section, const QString &key, const QString &defaultValue) const;
    int readInt(const QString &section, const QString &key, int defaultValue) const;
    bool readBool(const QString &section, const QString &key, bool defaultValue) const;
    TColor readColor(const QString &section, const QString &key, TColor defaultValue) const;
    // <name>Top, <name>Left, <name>Right, <name>Bottom; each defaults to the
    // same coordinate of defaultValue.
    QRect readRect(const QString &section, const QString &name, const QRect &defaultValue) const;
    // <name>Color, <name>ColorTo, <name>FontColor, <name>FontBold,
    // <name>FontItalic, <name>ApplyOnLinks.
    TDisplayStyle readStyle(const QString &section, const QString &name, const TDisplayStyle &defaultValue) const;

    // Writing: the section is created at the end when missing, a new key is
    // added at the end of its section, an existing key is replaced in place.
    // Line breaks inside a value are written as spaces: they would end the line.
    void writeString(const QString &section, const QString &key, const QString &value);
    void writeInt(const QString &section, const QString &key, int value);
    void writeBool(const QString &section, const QString &key, bool value);
    void writeColor(const QString &section, const QString &key, TColor value);
    void writeRect(const QString &section, const QString &name, const QRect &value);
    void writeStyle(const QString &section, const QString &name, const TDisplayStyle &value);
    // Adds the section even when nothing is written into it.
    Section &ensureSection(const QString &name);

    static std::optional<int> toInt(const QString &text);

private:
    Section *findSection(const QString &name);

    QList<Section> m_sections;
    QHash<QString, qsizetype> m_sectionIndex; // lower-case name -> first section
};
