/*
 * Reads and writes the XML form of a text-import profile, and fills two ready-made profiles.
 * loadImportProfileFrom works on a copy of the caller's profile: it resets the settings the XML
 * may carry, reads the elements, and copies the result back only when the XML parsed without
 * error. importProfileBytes writes the same element names, with delimited or fixed settings
 * depending on the format, and SaveImportProfile writes those bytes through a QSaveFile after
 * asking before replacing a file. Fields are matched by name, so the target's field list decides
 * which mappings are kept.
 */
#include "TImportProfile.h"

#include "core/TUserInteraction.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {

// Written as -1 and 0; readBool accepts -1, 1 and true in any case, so anything else, including 0
// and an empty element, reads as false.
QString boolText(bool value)
{
    return value ? QStringLiteral("-1") : QStringLiteral("0");
}

bool readBool(QStringView text)
{
    const QStringView t = text.trimmed();
    return t == u"-1" || t == u"1" || t.compare(u"true", Qt::CaseInsensitive) == 0;
}

// Any indicator other than the two quotes is written as NONE, and any unknown name reads back as
// None.
QString indicatorName(TTextIndicator indicator)
{
    switch (indicator) {
    case TTextIndicator::Quote: return QStringLiteral("QUOTE");
    case TTextIndicator::SimpleQuote: return QStringLiteral("SIMPLE QUOTE");
    default: return QStringLiteral("NONE");
    }
}

TTextIndicator indicatorFromName(QStringView name)
{
    if (name == u"QUOTE")
        return TTextIndicator::Quote;
    if (name == u"SIMPLE QUOTE")
        return TTextIndicator::SimpleQuote;
    return TTextIndicator::None;
}

// Setting writes an empty string, but importProfileBytes writes AuthorOrder only when it is not
// Setting; unknown names read back as Setting.
QString orderName(TAuthorOrder order)
{
    switch (order) {
    case TAuthorOrder::FirstNameFirst: return QStringLiteral("FIRSTNAME LASTNAME");
    case TAuthorOrder::LastNameFirst: return QStringLiteral("LASTNAME FIRSTNAME");
    default: return QString();
    }
}

TAuthorOrder orderFromName(QStringView name)
{
    if (name == u"FIRSTNAME LASTNAME")
        return TAuthorOrder::FirstNameFirst;
    if (name == u"LASTNAME FIRSTNAME")
        return TAuthorOrder::LastNameFirst;
    return TAuthorOrder::Setting;
}

// When asked, a value that is empty or only blanks gets xml:space="preserve", marking a separator
// such as a space or a tab as meaningful.
void writeText(QXmlStreamWriter &w, const QString &name, const QString &text, bool preserveBlank = false)
{
    w.writeStartElement(name);
    if (preserveBlank && text.trimmed().isEmpty())
        w.writeAttribute(QStringLiteral("xml:space"), QStringLiteral("preserve"));
    w.writeCharacters(text);
    w.writeEndElement();
}

// Surrounding blanks are ignored; readInt(" 12 ", 0) is 12, while readInt("abc", 0) gives the
// fallback 0.
int readInt(QStringView text, int fallback)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? value : fallback;
}

// The flag fields carry their labels: "Indicateur no 2 (Lu)" answers to "Indicateur no 2".
int findField(const TImportProfile &profile, const QString &name)
{
    // An exact name wins; otherwise the name is cut at the first " (" after its start and compared
    // only with fields beginning "Indicateur no", which also lets a bare "Indicateur no 2" find
    // "Indicateur no 2 (Lu)".
    const int exact = profile.fieldIndex(name);
    if (exact >= 0)
        return exact;
    const qsizetype paren = name.indexOf(QLatin1String(" ("));
    const QString bare = paren > 0 ? name.left(paren) : name;
    for (int i = 0; i < profile.fields.size(); ++i) {
        const QString &offered = profile.fields[i].name;
        if (offered.startsWith(QLatin1String("Indicateur no")) && (offered == bare || offered.startsWith(bare + QLatin1String(" ("))))
            return i;
    }
    return -1;
}

} // namespace

// Fixed order: semicolon, tab, comma, space, then only the first character of otherCharacter;
// semiColon and comma on give ";,", and other on with no character adds nothing.
QString TImportProfile::separators() const
{
    QString s;
    if (semiColon)
        s += u';';
    if (tabulate)
        s += u'\t';
    if (comma)
        s += u',';
    if (space)
        s += u' ';
    if (other && !otherCharacter.isEmpty())
        s += otherCharacter.front();
    return s;
}

// A null QChar stands for no indicator.
QChar TImportProfile::indicator() const
{
    switch (textIndicator) {
    case TTextIndicator::Quote: return u'"';
    case TTextIndicator::SimpleQuote: return u'\'';
    default: return QChar();
    }
}

// Each format keeps its own multiple-value separator, so switching format does not lose the other
// one.
QString TImportProfile::multipleSeparator() const
{
    return format == TImportFormat::Fixed ? fixedMultipleFields : multipleFields;
}

// Only a one-character separator in delimited format is checked: multipleFields ";" with semiColon
// on clashes, while a two-character separator never does.
bool TImportProfile::separatorClash() const
{
    if (format != TImportFormat::Delimited || multipleFields.size() != 1)
        return false;
    return separators().contains(multipleFields.front());
}

// Returns the first field with exactly that name, compared case-sensitively, or -1.
int TImportProfile::fieldIndex(const QString &name) const
{
    for (int i = 0; i < fields.size(); ++i)
        if (fields[i].name == name)
            return i;
    return -1;
}

// Each name becomes a field with column 0 and no heading or rule, in the given order.
TImportProfile TImportProfile::forFields(const QStringList &fieldNames)
{
    TImportProfile profile;
    for (const QString &name : fieldNames)
        profile.fields.append({name, 0, {}, {}});
    return profile;
}

QString invalidProfileMessage()
{
    return QCoreApplication::translate("TImportProfile", "Le fichier XML semble invalide. Opération annulée.");
}

bool loadImportProfileFrom(const QByteArray &bytes, TImportProfile &target, QString *error)
{
    // Works on a copy so the target is untouched on failure; field names and order come from the
    // target, and only their mappings are reset below.
    TImportProfile profile = target;
    QXmlStreamReader xml(bytes);
    // The root element must be ImportProfile; its Version attribute is not read.
    if (!xml.readNextStartElement() || xml.name() != u"ImportProfile") {
        if (error)
            *error = invalidProfileMessage();
        return false;
    }
    // Settings the profile does not name take their defaults.
    const TImportProfile defaults;
    // multipleFields and fixedMultipleFields are not reset, so they keep the target's values
    // unless the XML names them.
    profile.format = defaults.format;
    profile.header = defaults.header;
    profile.semiColon = profile.tabulate = profile.comma = profile.space = profile.other = false;
    profile.otherCharacter.clear();
    profile.textIndicator = defaults.textIndicator;
    profile.ignoreConsecutive = false;
    profile.columns.clear();
    profile.encoding = TImportEncoding::Auto;
    profile.rfc4180 = false;
    profile.authorOrder = TAuthorOrder::Setting;
    // Keeps each field's column by index, for a Field element that has no Value attribute.
    QList<int> previous;
    for (TImportFieldMap &f : profile.fields) {
        previous.append(f.column);
        f.column = 0;
        f.heading.clear();
        f.rule.clear();
    }
    while (xml.readNextStartElement()) {
        const QStringView name = xml.name();
        if (name == u"Columns") {
            while (xml.readNextStartElement()) {
                if (xml.name() == u"Column") {
                    const int width = readInt(xml.readElementText(), 0);
                    // Widths outside 1 to 99999 are dropped without failing the load.
                    if (width > 0 && width < 100000)
                        profile.columns.append(width);
                } else {
                    xml.skipCurrentElement();
                }
            }
        } else if (name == u"Fields") {
            while (xml.readNextStartElement()) {
                if (xml.name() != u"Field") {
                    xml.skipCurrentElement();
                    continue;
                }
                const QXmlStreamAttributes attributes = xml.attributes();
                const QString value = attributes.value(QLatin1String("Value")).toString();
                const bool hasValue = attributes.hasAttribute(QLatin1String("Value"));
                const QString heading = attributes.value(QLatin1String("Heading")).toString();
                const QString rule = attributes.value(QLatin1String("Rule")).toString();
                // Called after the attributes are copied, since it moves the reader past the
                // element.
                const QString fieldName = xml.readElementText();
                const int index = findField(profile, fieldName);
                // A name the target does not offer is skipped; a field not named in the XML stays
                // at column 0 with no heading or rule.
                if (index < 0)
                    continue;
                TImportFieldMap &f = profile.fields[index];
                // A Value attribute sets the column, negatives clamped to 0; without one the field
                // keeps its previous column, and rules are stored upper-case, so "series" becomes
                // "SERIES".
                f.column = hasValue ? std::max(0, readInt(value, 0)) : previous[index];
                f.heading = heading;
                f.rule = rule.toUpper();
            }
        } else {
            // Any other element is read as text with child elements skipped, so unknown element
            // names are ignored; Header is clamped to 1 through 2^30, so 0 or a negative becomes
            // 1.
            const QString text = xml.readElementText(QXmlStreamReader::SkipChildElements);
            if (name == u"OriginDataFormat")
                profile.format = text.trimmed() == u"FIXED" ? TImportFormat::Fixed : TImportFormat::Delimited;
            else if (name == u"Header")
                profile.header = std::clamp(readInt(text, 1), 1, 1 << 30);
            else if (name == u"SemiColumn")
                profile.semiColon = readBool(text);
            else if (name == u"Tabulate")
                profile.tabulate = readBool(text);
            else if (name == u"Comma")
                profile.comma = readBool(text);
            else if (name == u"Space")
                profile.space = readBool(text);
            else if (name == u"Other")
                profile.other = readBool(text);
            else if (name == u"OtherCharacter")
                profile.otherCharacter = text.left(1);
            else if (name == u"TextIndicator")
                profile.textIndicator = indicatorFromName(text.trimmed());
            else if (name == u"IgnoreConsecutiveSeparator")
                profile.ignoreConsecutive = readBool(text);
            else if (name == u"MultipleFields")
                profile.multipleFields = text;
            else if (name == u"FixedMultipleFields")
                profile.fixedMultipleFields = text;
            else if (name == u"Encoding")
                profile.encoding = importEncodingFromName(text.trimmed());
            else if (name == u"Quoting")
                profile.rfc4180 = text.trimmed() == u"RFC4180";
            else if (name == u"AuthorOrder")
                profile.authorOrder = orderFromName(text.trimmed());
        }
    }
    // An error anywhere, even after some settings were read, discards everything read and leaves
    // the target as it was.
    if (xml.hasError()) {
        if (error)
            *error = invalidProfileMessage();
        return false;
    }
    target = profile;
    return true;
}

bool LoadImportProfile(const QString &path, TImportProfile &profile, QString *error)
{
    QFile file(path);
    // A folder and a file that cannot be opened give the same message naming the path; the content
    // is then parsed in one piece.
    if (QFileInfo(path).isDir() || !file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QCoreApplication::translate("TImportProfile", "Le fichier %1 ne peut pas être lu.").arg(path);
        return false;
    }
    return loadImportProfileFrom(file.readAll(), profile, error);
}

// Writes only the settings of the profile's format; encoding, quoting and author order are written
// only when they differ from the values loading assumes when they are absent.
QByteArray importProfileBytes(const TImportProfile &p)
{
    QByteArray bytes;
    QXmlStreamWriter w(&bytes);
    w.setAutoFormatting(true);
    w.setAutoFormattingIndent(2);
    w.writeStartDocument();
    w.writeStartElement(QStringLiteral("ImportProfile"));
    w.writeAttribute(QStringLiteral("Version"), QStringLiteral("1.0"));
    const bool fixed = p.format == TImportFormat::Fixed;
    writeText(w, QStringLiteral("OriginDataFormat"), fixed ? QStringLiteral("FIXED") : QStringLiteral("DELIMITED"));
    writeText(w, QStringLiteral("Header"), QString::number(p.header));
    if (!fixed) {
        writeText(w, QStringLiteral("SemiColumn"), boolText(p.semiColon));
        writeText(w, QStringLiteral("Tabulate"), boolText(p.tabulate));
        writeText(w, QStringLiteral("Comma"), boolText(p.comma));
        writeText(w, QStringLiteral("Space"), boolText(p.space));
        writeText(w, QStringLiteral("Other"), boolText(p.other));
        writeText(w, QStringLiteral("OtherCharacter"), p.otherCharacter, true);
        writeText(w, QStringLiteral("TextIndicator"), indicatorName(p.textIndicator));
        writeText(w, QStringLiteral("IgnoreConsecutiveSeparator"), boolText(p.ignoreConsecutive));
        writeText(w, QStringLiteral("MultipleFields"), p.multipleFields, true);
    } else {
        writeText(w, QStringLiteral("FixedMultipleFields"), p.fixedMultipleFields, true);
        w.writeStartElement(QStringLiteral("Columns"));
        for (int width : p.columns)
            writeText(w, QStringLiteral("Column"), QString::number(width));
        w.writeEndElement();
    }
    if (p.encoding != TImportEncoding::Auto)
        writeText(w, QStringLiteral("Encoding"), importEncodingName(p.encoding));
    if (p.rfc4180)
        writeText(w, QStringLiteral("Quoting"), QStringLiteral("RFC4180"));
    if (p.authorOrder != TAuthorOrder::Setting)
        writeText(w, QStringLiteral("AuthorOrder"), orderName(p.authorOrder));
    w.writeStartElement(QStringLiteral("Fields"));
    for (const TImportFieldMap &f : p.fields) {
        w.writeStartElement(QStringLiteral("Field"));
        // Written even when 0, so loading these bytes sets every column instead of keeping the
        // previous ones.
        w.writeAttribute(QStringLiteral("Value"), QString::number(f.column));
        if (!f.heading.isEmpty())
            w.writeAttribute(QStringLiteral("Heading"), f.heading);
        if (!f.rule.isEmpty())
            w.writeAttribute(QStringLiteral("Rule"), f.rule);
        // The field name is the element text, which findField matches on loading.
        w.writeCharacters(f.name);
        w.writeEndElement();
    }
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndDocument();
    return bytes;
}

bool SaveImportProfile(const QString &path, const TImportProfile &profile, TUserInteraction &ui)
{
    // No to the replace question returns false and leaves the existing file alone.
    if (QFileInfo::exists(path) &&
        !ui.confirm(QCoreApplication::translate("TImportProfile", "Le fichier %1 existe déjà, souhaitez-vous le remplacer ?").arg(path)))
        return false;
    QSaveFile file(path);
    // QSaveFile replaces the target only on commit, so a failed open, write or commit leaves any
    // existing file as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(importProfileBytes(profile)) < 0 || !file.commit()) {
        ui.error(QCoreApplication::translate("TImportProfile", "Le fichier %1 ne peut pas être écrit.").arg(path));
        return false;
    }
    return true;
}

QStringList readyImportProfileNames()
{
    // The names readyImportProfile accepts, matched there ignoring case.
    return {QStringLiteral("Goodreads"), QStringLiteral("Babelio")};
}

bool readyImportProfile(const QString &name, TImportProfile &profile)
{
    struct Map
    {
        const char *field;
        const char *heading;
        const char *rule;
    };
    QList<Map> maps;
    // Built on a copy: every field mapping is cleared and the delimited settings reset to a quoted
    // RFC 4180 file with Header 2; an unknown name returns false before the profile changes.
    TImportProfile p = profile;
    for (TImportFieldMap &f : p.fields) {
        f.column = 0;
        f.heading.clear();
        f.rule.clear();
    }
    p.format = TImportFormat::Delimited;
    p.header = 2;
    p.semiColon = p.tabulate = p.comma = p.space = p.other = false;
    p.otherCharacter.clear();
    p.textIndicator = TTextIndicator::Quote;
    p.ignoreConsecutive = false;
    p.rfc4180 = true;
    p.encoding = TImportEncoding::Auto;
    p.columns.clear();
    if (name.compare(QLatin1String("Goodreads"), Qt::CaseInsensitive) == 0) {
        // Comma-separated, ";" between multiple values, first names before last names.
        p.comma = true;
        p.multipleFields = QStringLiteral(";");
        p.authorOrder = TAuthorOrder::FirstNameFirst;
        maps = {
            {"Nom de l'auteur", "Author+Additional Authors", ""},
            {"Titre", "Title", "SERIES"},
            {"Format", "Binding", ""},
            {"Note", "My Rating", "RATING"},
            {"Code", "ISBN13|ISBN", "EXCEL"},
            {"Année", "Year Published", ""},
            {"Maison d'édition", "Publisher", ""},
            {"Pages", "Number of Pages", ""},
            {"Date d'achat", "Original Purchase Date|Date Added", "DATE"},
            {"Localisation", "Original Purchase Location", ""},
            {"Commentaire", "My Review", "HTML"},
            {"Mots clés", "Bookshelves", ""},
        };
    } else if (name.compare(QLatin1String("Babelio"), Qt::CaseInsensitive) == 0) {
        // Semicolon-separated, "," between multiple values, last names before first names.
        p.semiColon = true;
        p.multipleFields = QStringLiteral(",");
        p.authorOrder = TAuthorOrder::LastNameFirst;
        maps = {
            {"Nom de l'auteur", "Auteur", ""},
            {"Titre", "Titre", "SERIES"},
            {"Note", "Note", "RATING"},
            {"Code", "ISBN", ""},
            {"Année", "Date de publication", "YEAR"},
            {"Maison d'édition", "Editeur", ""},
            {"Date d'achat", "Date d`entrée dans Babelio", "DATE"},
            {"Mots clés", "Statut", ""},
        };
    } else {
        return false;
    }
    for (const Map &m : maps) {
        // Read as UTF-8 because field names hold accented letters such as in "Année"; a field the
        // profile does not offer is skipped.
        const int index = p.fieldIndex(QString::fromUtf8(m.field));
        if (index < 0)
            continue;
        p.fields[index].heading = QString::fromUtf8(m.heading);
        p.fields[index].rule = QString::fromUtf8(m.rule);
    }
    profile = p;
    return true;
}
