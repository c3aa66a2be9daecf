/*
 * Turns export settings into an XML export profile and back. exportProfileBytes writes an
 * ExportProfile root with Version and DefaultFolder attributes, one element per setting (booleans
 * as "-1" or "0") and a Fields list, and SaveExportProfile stores those bytes through QSaveFile.
 * LoadExportProfile reads into a copy of the caller's settings. It accepts several spellings of
 * booleans, clamps numbers and keeps only fields that are offered. The copy is assigned back only
 * after the whole document has parsed without error.
 */
#include "TExportProfile.h"

#include "core/TUserInteraction.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {

QString boolText(bool value)
{
    // "-1" stands for true; readBool takes any nonzero number as true, so the value reads back the
    // same.
    return value ? QStringLiteral("-1") : QStringLiteral("0");
}

bool readBool(QStringView text)
{
    // Numbers come first: "-1" and "1" both give true, "0" gives false. Other text is true only
    // for the listed words, compared without case, so "Yes" is true and "no" or an empty element
    // is false.
    const QStringView t = text.trimmed();
    bool number = false;
    const int n = t.toInt(&number);
    if (number)
        return n != 0;
    return t.compare(u"true", Qt::CaseInsensitive) == 0 || t.compare(u"yes", Qt::CaseInsensitive) == 0 ||
           t.compare(u"oui", Qt::CaseInsensitive) == 0 || t.compare(u"vrai", Qt::CaseInsensitive) == 0;
}

QString typeName(TExportType type)
{
    switch (type) {
    case TExportType::Xml: return QStringLiteral("XML");
    case TExportType::Html: return QStringLiteral("HTML");
    // Delimited and any other value are written "CSV/TXT". The loader maps any text other than
    // "XML" or "HTML" back to Delimited.
    default: return QStringLiteral("CSV/TXT");
    }
}

} // namespace

QString TExportSettings::separatorText() const
{
    switch (separator) {
    case TFieldSeparator::None: return {};
    case TFieldSeparator::Tab: return QStringLiteral("\t");
    case TFieldSeparator::SemiColon: return QStringLiteral(";");
    case TFieldSeparator::CrLf: return QStringLiteral("\r\n");
    case TFieldSeparator::Other: return otherSeparator;
    }
    // Reached only for a value outside the enumeration, which gives no separator.
    return {};
}

bool TExportSettings::isCustomSeparator(const QString &entry)
{
    return entry.startsWith(u'"');
}

QString TExportSettings::customSeparatorText(const QString &entry)
{
    // Drops the leading quote, and the trailing one when present. For example, "\"-\"" gives "-"
    // and "\"-" also gives "-".
    QString text = entry.mid(1);
    if (text.endsWith(u'"'))
        text.chop(1);
    return text;
}

QByteArray exportProfileBytes(const TExportSettings &s)
{
    QByteArray bytes;
    QXmlStreamWriter w(&bytes);
    // QXmlStreamWriter writes into the QByteArray in UTF-8, so the result can be stored as it is.
    w.setAutoFormatting(true);
    w.writeStartDocument();
    w.writeStartElement(QStringLiteral("ExportProfile"));
    w.writeAttribute(QStringLiteral("Version"), QStringLiteral("2.1"));
    if (!s.defaultFolder.isEmpty())
        w.writeAttribute(QStringLiteral("DefaultFolder"), s.defaultFolder);
    // Blank separators keep their spaces.
    auto separatorElement = [&](const QString &name, const QString &text) {
        w.writeStartElement(name);
        // Whitespace-only text such as " " or a tab would otherwise be open to trimming by a
        // reader. xml:space="preserve" marks it to be kept as written.
        if (text.trimmed().isEmpty())
            w.writeAttribute(QStringLiteral("xml:space"), QStringLiteral("preserve"));
        w.writeCharacters(text);
        w.writeEndElement();
    };
    QString separator;
    switch (s.separator) {
    case TFieldSeparator::None: separator = QStringLiteral("NONE"); break;
    case TFieldSeparator::Tab: separator = QStringLiteral("TAB"); break;
    case TFieldSeparator::SemiColon: separator = QStringLiteral(";"); break;
    case TFieldSeparator::CrLf: separator = QStringLiteral("CRLF"); break;
    // Other writes its text directly, so the loader takes any element text that is not one of the
    // four keywords as Other.
    case TFieldSeparator::Other: separator = s.otherSeparator; break;
    }
    separatorElement(QStringLiteral("Separator"), separator);
    separatorElement(QStringLiteral("MultipleSeparator"), s.multipleSeparator);
    separatorElement(QStringLiteral("CarriageReturnSeparator"), s.lineBreakReplacement);
    w.writeTextElement(QStringLiteral("Header"), boolText(s.header));
    w.writeTextElement(QStringLiteral("ExportClipboard"), boolText(s.clipboard));
    w.writeTextElement(QStringLiteral("XmlTagsDescription"), boolText(s.xmlLabels));
    w.writeTextElement(QStringLiteral("HtmlPresentation"), QString::number(s.htmlPresentation));
    w.writeTextElement(QStringLiteral("HtmlFieldName"), boolText(s.htmlFieldNames));
    w.writeTextElement(QStringLiteral("HtmlCopyPictures"), boolText(s.htmlCopyPictures));
    w.writeTextElement(QStringLiteral("HtmlPictureHeight"), QString::number(s.htmlPictureHeight));
    w.writeTextElement(QStringLiteral("HtmlPicturesLimit"), QString::number(s.htmlPictureLimit));
    w.writeTextElement(QStringLiteral("HtmlPicturesHyperlink"), boolText(s.htmlPictureHyperlink));
    w.writeTextElement(QStringLiteral("HtmlTemplate"), s.htmlTemplate);
    w.writeTextElement(QStringLiteral("ExportType"), typeName(s.type));
    w.writeTextElement(QStringLiteral("FilteredItems"), boolText(s.filteredItems));
    w.writeStartElement(QStringLiteral("Fields"));
    // The entries are written in selection order, custom separators included, and the loader keeps
    // that order.
    for (const QString &f : s.fields)
        w.writeTextElement(QStringLiteral("Field"), f);
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndDocument();
    return bytes;
}

bool SaveExportProfile(const QString &path, const TExportSettings &settings, TUserInteraction *ui)
{
    QSaveFile file(path);
    // QSaveFile writes to a temporary file and replaces the target only on commit(), so a failed
    // open, write or commit leaves any existing profile unchanged.
    if (!file.open(QIODevice::WriteOnly) || file.write(exportProfileBytes(settings)) < 0 || !file.commit()) {
        // ui may be null, in which case the failure is only reported through the false return.
        if (ui)
            ui->error(QCoreApplication::translate("TExportProfile", "Impossible d'écrire le fichier %1 :\r\n%2").arg(path, file.errorString()));
        return false;
    }
    return true;
}

bool LoadExportProfile(const QString &path, const QStringList &available, TExportSettings &settings,
                       TUserInteraction *ui)
{
    // Every failure path goes through this lambda, so a null ui still just gives false.
    auto invalid = [&] {
        if (ui)
            ui->information(QCoreApplication::translate("TExportProfile", "Le fichier XML semble invalide. Opération annulée."));
        return false;
    };
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return invalid();
    QXmlStreamReader r(&file);
    // The root element must be ExportProfile, otherwise the file is refused before any setting is
    // read.
    if (!r.readNextStartElement() || r.name() != u"ExportProfile")
        return invalid();
    // Read whole before anything changes: a broken document changes nothing.
    TExportSettings s = settings;
    // A missing DefaultFolder attribute gives an empty string, which clears the folder held in the
    // settings.
    s.defaultFolder = r.attributes().value(QLatin1String("DefaultFolder")).toString();
    // A version "1.0" profile starts as Delimited. An ExportType element read later still
    // overrides this.
    if (r.attributes().value(QLatin1String("Version")) == u"1.0")
        s.type = TExportType::Delimited;
    bool fieldsSeen = false;
    QStringList fields;
    while (r.readNextStartElement()) {
        const QString name = r.name().toString();
        if (name == u"Fields") {
            fieldsSeen = true;
            // Reads the children of Fields. Unknown children are skipped whole so the loop stays
            // at the right depth.
            while (r.readNextStartElement()) {
                if (r.name() == u"Field") {
                    const QString f = r.readElementText();
                    // Custom separators are always kept, even when repeated. A named field is kept
                    // only if the current kind offers it and it is not already listed, so
                    // duplicates in the file collapse to their first occurrence.
                    if (TExportSettings::isCustomSeparator(f) || (available.contains(f) && !fields.contains(f)))
                        fields.append(f);
                } else {
                    r.skipCurrentElement();
                }
            }
            // Fields has been consumed to its end tag, so reading moves on to the next sibling
            // without calling readElementText.
            continue;
        }
        // SkipChildElements keeps an unexpected nested element from being treated as an error. Its
        // inner text is dropped.
        const QString text = r.readElementText(QXmlStreamReader::SkipChildElements);
        if (name == u"Separator") {
            if (text == u"NONE")
                s.separator = TFieldSeparator::None;
            else if (text == u"TAB")
                s.separator = TFieldSeparator::Tab;
            else if (text == u";")
                s.separator = TFieldSeparator::SemiColon;
            else if (text == u"CRLF")
                s.separator = TFieldSeparator::CrLf;
            else {
                s.separator = TFieldSeparator::Other;
                s.otherSeparator = text;
            }
        } else if (name == u"MultipleSeparator") {
            s.multipleSeparator = text;
        } else if (name == u"CarriageReturnSeparator") {
            s.lineBreakReplacement = text;
        } else if (name == u"Header") {
            s.header = readBool(text);
        } else if (name == u"ExportClipboard") {
            s.clipboard = readBool(text);
        } else if (name == u"XmlTagsDescription") {
            s.xmlLabels = readBool(text);
        } else if (name == u"HtmlPresentation") {
            // Any value other than 1, including non-numbers, selects presentation 0.
            s.htmlPresentation = text.trimmed().toInt() == 1 ? 1 : 0;
        } else if (name == u"HtmlFieldName") {
            s.htmlFieldNames = readBool(text);
        } else if (name == u"HtmlCopyPictures") {
            s.htmlCopyPictures = readBool(text);
        } else if (name == u"HtmlPictureHeight") {
            bool number = false;
            const int h = text.trimmed().toInt(&number);
            // A non-numeric height falls back to 50. Numbers are clamped to 0..400, so "900" gives
            // 400 and "-5" gives 0.
            s.htmlPictureHeight = number ? qBound(0, h, 400) : 50;
        } else if (name == u"HtmlPicturesLimit") {
            // Non-numeric text converts to 0, and values clamp to 0..5, so "9" keeps at most 5
            // pictures per record.
            s.htmlPictureLimit = qBound(0, text.trimmed().toInt(), 5);
        } else if (name == u"HtmlPicturesHyperlink") {
            s.htmlPictureHyperlink = readBool(text);
        } else if (name == u"HtmlTemplate") {
            s.htmlTemplate = text;
        } else if (name == u"ExportType") {
            s.type = text == u"XML" ? TExportType::Xml : text == u"HTML" ? TExportType::Html : TExportType::Delimited;
        } else if (name == u"FilteredItems") {
            s.filteredItems = readBool(text);
        }
    }
    // A malformed document is caught here, because readNextStartElement stops on the error and the
    // loop ends early. Nothing has been assigned yet.
    if (r.hasError())
        return invalid();
    // With no Fields element the previous selection stays. An empty Fields element clears it.
    if (fieldsSeen)
        s.fields = fields;
    settings = s;
    return true;
}
