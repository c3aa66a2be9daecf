/*
 * Produces export output from a TExportList: delimited text encoded through TAnsiCodec, and HTML
 * pages built from a template given as a list of lines. For HTML, FindRecordBlock splits the
 * template (the one from BuildDefaultTemplate or the user's) into a head, a record block repeated
 * once per record, and a foot. HtmlPage fills the placeholders in each part, with field values
 * HTML-escaped and the picture field rendered by PictureCell, which may copy pictures into a
 * folder beside the page. Both formats end in writeExportFile, which writes through QSaveFile and
 * reports a failure to the user.
 */
#include "TExportWriters.h"

#include "core/TAnsiCodec.h"
#include "core/TClock.h"
#include "core/TPaths.h"
#include "core/TPlaceholders.h"
#include "core/TUserInteraction.h"
#include "exchange/TExportList.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QSaveFile>
#include <QUrl>

#include <cmath>

namespace {

const QString CrLf = QStringLiteral("\r\n");

QString replaceLineBreaks(QString text, const QString &by)
{
    // Text without any line break is returned untouched, which is the common case.
    if (!text.contains(u'\n') && !text.contains(u'\r'))
        return text;
    // CRLF is replaced before single CR and LF so a Windows line break becomes one replacement,
    // not two. For example, "a\r\nb" with " " gives "a b".
    text.replace(CrLf, by);
    text.replace(u'\r', by);
    text.replace(u'\n', by);
    return text;
}

// A value escaped for HTML, its line breaks as "<br>".
QString htmlValue(const QString &value)
{
    return replaceLineBreaks(value.toHtmlEscaped(), QStringLiteral("<br>"));
}

// Replaces each "{name}" of text whose name `lookup` knows, in one pass:
// what a replacement brings in is never read again.
template <typename Lookup>
QString replacePlaceholders(const QString &text, const Lookup &lookup)
{
    QString result;
    // The reserve of twice the template size is only a capacity guess; the result grows past it
    // when needed.
    result.reserve(text.size() * 2);
    walkPlaceholders(
        text, [&](QStringView plain) { result += plain; },
        [&](QStringView name) {
            QString value;
            // A name the lookup does not know makes the callback return false, and no value is
            // appended for it.
            if (!lookup(name, value))
                return false;
            result += value;
            return true;
        });
    return result;
}

// Appends a value escaped for HTML, its line breaks as "<br>".
void appendHtmlValue(QString &out, QStringView value)
{
    // Copies unchanged stretches in runs. run marks the start of the pending plain text, which is
    // flushed before each entity and once more at the end.
    const QChar *p = value.data();
    const qsizetype n = value.size();
    qsizetype run = 0;
    for (qsizetype i = 0; i < n; ++i) {
        QLatin1String entity;
        switch (p[i].unicode()) {
        case u'<': entity = QLatin1String("&lt;"); break;
        case u'>': entity = QLatin1String("&gt;"); break;
        case u'&': entity = QLatin1String("&amp;"); break;
        case u'"': entity = QLatin1String("&quot;"); break;
        case u'\r':
        // Both CR and LF become "<br>". A CRLF pair yields a single "<br>" because the LF after a
        // CR is skipped just below.
        case u'\n': entity = QLatin1String("<br>"); break;
        default: continue;
        }
        // Flushes the plain characters between the previous special character and this one before
        // appending the entity.
        out.append(p + run, i - run);
        out += entity;
        if (p[i] == u'\r' && i + 1 < n && p[i + 1] == u'\n')
            ++i;
        run = i + 1;
    }
    out.append(p + run, n - run);
}

// A record block as its texts and the fields between them: what
// replacePlaceholders would make of it, read once for every record.
struct RecordPiece
{
    // text is the literal part and is empty for field pieces.
    QString text;
    int field = -1; // -1: text only
};

QList<RecordPiece> recordPieces(const QString &text, const QHash<QString, int> &fields)
{
    QList<RecordPiece> pieces;
    QString literal;
    walkPlaceholders(
        text, [&](QStringView plain) { literal += plain; },
        [&](QStringView name) {
            // Only names that are fields of the list become field pieces. Other placeholders, such
            // as the head and foot ones, are not added as pieces here.
            const auto it = fields.constFind(name.toString());
            if (it == fields.constEnd())
                return false;
            // Consecutive literal text is merged into one piece, so each record appends few
            // strings.
            if (!literal.isEmpty())
                pieces.append({literal, -1});
            literal.clear();
            pieces.append({QString(), it.value()});
            return true;
        });
    // Flushes the text after the last field placeholder.
    if (!literal.isEmpty())
        pieces.append({literal, -1});
    return pieces;
}

QString percentEncoded(const QString &address)
{
    // Letters, digits, "-", ".", "/", "_" and "|" stay; every other byte
    // of the UTF-8 text is written "%XX".
    const QByteArray utf8 = address.toUtf8();
    QString out;
    for (const char ch : utf8) {
        const uchar c = uchar(ch);
        // Tests the unsigned byte value, so every byte of a multi-byte UTF-8 character is encoded.
        // For example, "a b.jpg" gives "a%20b.jpg".
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
            c == '/' || c == '_' || c == '|')
            out += QLatin1Char(char(c));
        else
            out += QStringLiteral("%%1").arg(c, 2, 16, QLatin1Char('0')).toUpper();
    }
    return out;
}

} // namespace

bool writeExportFile(const QString &path, const QByteArray &bytes, TUserInteraction &ui)
{
    QSaveFile file(path);
    // A short write counts as failure too. Without commit() QSaveFile discards its temporary file,
    // so the target keeps its previous content.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        ui.error(QCoreApplication::translate("TExportWriters", "Impossible d'écrire le fichier %1 :\r\n%2").arg(QDir::toNativeSeparators(path), file.errorString()));
        return false;
    }
    return true;
}

QString DelimitedText(const TExportList &list, const QStringList &fields, bool header,
                      const QString &lineBreakReplacement, const QString &multipleSeparator,
                      const QString &fieldSeparator)
{
    struct Entry
    {
        int field;        // -1: a custom separator
        QString text;     // the separator's text
    };
    QList<Entry> entries;
    // Fields the list does not offer are dropped. A custom separator keeps its unquoted text, and
    // a field keeps its name for the header row.
    for (const QString &f : fields) {
        if (TExportSettings::isCustomSeparator(f))
            entries.append({-1, TExportSettings::customSeparatorText(f)});
        else if (const int i = list.fieldIndex(f); i >= 0)
            entries.append({i, f});
    }
    const QChar quote = u'"';
    // Appends a value, quoted when it holds the separator or a quote.
    const char16_t separator = fieldSeparator.size() == 1 ? fieldSeparator.front().unicode() : 0;
    auto cell = [&](QString &out, const QString &value) {
        // Most values hold no line break, quote or separator: one look.
        if (separator) {
            bool plain = true;
            for (const QChar c : value) {
                const char16_t u = c.unicode();
                // One of these characters forces the full path: line breaks must be replaced, and
                // quotes or the separator need quoting.
                if (u == u'\r' || u == u'\n' || u == u'"' || u == separator) {
                    plain = false;
                    break;
                }
            }
            if (plain) {
                out += value;
                out += fieldSeparator;
                return;
            }
        }
        // Line breaks are replaced before the quoting test, so a replacement text that contains
        // the separator also gets quoted.
        const QString v = replaceLineBreaks(value, lineBreakReplacement);
        // Quotes are doubled and the value enclosed. With ";" the value `say "hi"` is written
        // `"say ""hi"""`.
        if ((!fieldSeparator.isEmpty() && v.contains(fieldSeparator)) || v.contains(quote))
            out += quote + QString(v).replace(quote, QStringLiteral("\"\"")) + quote;
        else
            out += v;
        // Every cell is followed by the separator, including the last one, so each row ends with a
        // separator before its CRLF.
        out += fieldSeparator;
    };
    QString text;
    if (header) {
        // Custom separators are left out of the header row, so the header has only the field
        // names, each one quoted by the same rule as a value.
        for (const Entry &e : entries)
            if (e.field >= 0)
                cell(text, e.text);
        text += CrLf;
    }
    const int count = list.count();
    for (int r = 0; r < count; ++r) {
        for (const Entry &e : entries) {
            // A custom separator's text is inserted raw, with no field separator after it and no
            // quoting.
            if (e.field < 0)
                text += e.text;
            else
                cell(text, list.value(r, e.field, multipleSeparator));
        }
        text += CrLf;
    }
    return text;
}

bool WriteDelimited(const TExportList &list, const QString &path, const QStringList &fields, bool header,
                    const QString &lineBreakReplacement, const QString &multipleSeparator,
                    const QString &fieldSeparator, TUserInteraction &ui)
{
    const QString text =
        DelimitedText(list, fields, header, lineBreakReplacement, multipleSeparator, fieldSeparator);
    // Asks before a lossy write. fit(text).lost lists the characters the encoding cannot hold,
    // which the message says become "?". Declining writes nothing and returns false.
    if (!TAnsiCodec::fits(text) &&
        !ui.confirm(QCoreApplication::translate("TExportWriters", "Ces caractères ne peuvent pas être écrits dans le fichier texte et y seront remplacés "
                       "par « ? » :\r\n%1\r\nVoulez-vous continuer ?")
                        .arg(TAnsiCodec::fit(text).lost)))
        return false;
    return writeExportFile(path, TAnsiCodec::encode(text), ui);
}

QStringList BuildDefaultTemplate(const QStringList &givenFields, int presentation, bool fieldNames)
{
    QStringList fields;
    // Custom separators have no meaning in HTML and are dropped.
    for (const QString &f : givenFields)
        if (!TExportSettings::isCustomSeparator(f))
            fields.append(f);
    const QString image = TExportList::imageFieldName();
    QStringList single, multi;
    for (const QString &f : fields)
        (TExportList::isMultiLine(f) ? multi : single).append(f);
    // S counts the single-line fields, the picture field included when it is selected. M counts
    // the multi-line fields, which get rows of their own.
    const int S = int(single.size());
    const int M = int(multi.size());
    const bool I = fields.contains(image);
    auto label = [&](const QString &name) { return fieldNames ? name.toHtmlEscaped() + QStringLiteral(" : ") : QString(); };

    QStringList t;
    t << QStringLiteral("<html>") << QStringLiteral(" <head>") << QStringLiteral("  <meta charset=\"utf-8\">")
      << QStringLiteral("  <style TYPE=\"text/css\">")
      << QStringLiteral("   text,body,td { font-size: 10pt; font-family: Trebuchet MS, Verdana, Arial, Helvetica, "
                        "sans-serif; color: #000000; background: #FFFFFF; }")
      << QStringLiteral("   table.border { color: #000000; background: #333333; border: solid; border-color: "
                        "#333333; border-width: thin; }")
      << QStringLiteral("   td.title     { color: #FFFFFF; background: #333333; border: solid; border-color: #333333; }")
      << QStringLiteral("   td.header    { color: #000000; background: #CCCCCC; border: solid; border-color: #CCCCCC; }")
      << QStringLiteral("   td.record    { color: #000000; background: #FFFFFF; border: solid; border-color: "
                        "#F5F5F5; border-width: thin; }")
      << QStringLiteral("   td.record2   { color: #000000; background: #FFFFFF; border: solid; border-color: "
                        "#000000; border-width: 1.25pt; border-left-color:#FFFFFF; border-right-color:#FFFFFF; "
                        "border-bottom-color:#FFFFFF }")
      << QStringLiteral("   .small       { color: #666666; font-size: smaller; }")
      << QStringLiteral("   a:link       { color: #333333; background: #FFFFFF; }")
      << QStringLiteral("   a:visited    { color: #666666; background: #FFFFFF; }")
      << QStringLiteral("   a:hover      { color: #999999; background: #FFFFFF; }")
      << QStringLiteral("   a:active     { color: #333333; background: #FFFFFF; }") << QStringLiteral("  </style>")
      << QStringLiteral(" </head>") << QStringLiteral(" <body>")
      << QStringLiteral("  <table class=\"border\" border=\"1\" cellspacing=\"1\" cellpadding=\"1\">");
    t << QStringLiteral("   <tr>")
      << QStringLiteral("    <td class=\"title\" colspan=\"%1\" nowrap><div align=\"center\"><strong>"
                        "{DatabaseDescription}</strong></div></td>")
             .arg(S)
      << QStringLiteral("   </tr>");
    // Presentation 0 lays out one column per single-line field and a heading row when fieldNames
    // is set.
    if (presentation == 0) {
        if (fieldNames) {
            t << QStringLiteral("   <tr>");
            if (I)
                t << QStringLiteral("    <td class=\"header\" nowrap>") + image.toHtmlEscaped() + QStringLiteral("</td>");
            for (const QString &f : single)
                if (f != image)
                    t << QStringLiteral("    <td class=\"header\" nowrap>") + f.toHtmlEscaped() + QStringLiteral("</td>");
            t << QStringLiteral("   </tr>");
        }
        t << QStringLiteral("   <tr>");
        if (I)
            t << QStringLiteral("    <td ") + (M > 0 ? QStringLiteral("rowspan=\"%1\" ").arg(M + 1) : QString()) +
                     QStringLiteral("class=\"record\">{") + image + QStringLiteral("}</td>");
        for (const QString &f : single)
            if (f != image)
                t << QStringLiteral("    <td class=\"record\">{") + f + QStringLiteral("}</td>");
        t << QStringLiteral("   </tr>");
        for (const QString &f : multi)
            t << QStringLiteral("   <tr>")
              << QStringLiteral("    <td colspan=\"%1\" class=\"record\">").arg(I ? S - 1 : S) + label(f) +
                     u'{' + f + QStringLiteral("}</td>")
              << QStringLiteral("   </tr>");
    } else {
        t << QStringLiteral("   <tr>");
        // Presentation 1 puts each field on its own row, with the picture cell spanning all S + M
        // rows at the left.
        if (I)
            t << QStringLiteral("    <td rowspan=\"%1\" class=\"record2\">{").arg(S + M) + image + QStringLiteral("}</td>")
              << QStringLiteral("   </tr>") << QStringLiteral("   <tr>");
        bool any = false;
        for (int j = 0; j < fields.size(); ++j) {
            const QString &f = fields[j];
            if (f == image || TExportList::isMultiLine(f))
                continue;
            any = true;
            // The first row of a record without a picture uses record2, whose top border separates
            // records.
            t << QStringLiteral("    <td class=\"%1\">").arg(j == 0 && !I ? QStringLiteral("record2") : QStringLiteral("record")) +
                     label(f) + u'{' + f + QStringLiteral("}</td>")
              << QStringLiteral("   </tr>") << QStringLiteral("   <tr>");
        }
        // Each field appends a closing "</tr>" and an opening "<tr>". The last "<tr>" has no row
        // to open and is removed.
        if (any)
            t.removeLast();
        for (const QString &f : multi)
            t << QStringLiteral("   <tr>") << QStringLiteral("    <td class=\"record\">") + label(f) + u'{' + f + QStringLiteral("}</td>")
              << QStringLiteral("   </tr>");
    }
    t << QStringLiteral("  </table>")
      << QStringLiteral("  <p>") + QCoreApplication::translate("TExportWriters", "Nombre d'enregistrements : ") + QStringLiteral("<strong>{DatabaseRecords}</strong></p>")
      << QStringLiteral("  <p class=\"small\">") + QCoreApplication::translate("TExportWriters", "Date de l'exportation : ") +
             QStringLiteral("<strong>{ExportDate} {ExportHour}</strong>")
      << QStringLiteral("  <br>") + QCoreApplication::translate("TExportWriters", "Nom de la base : ") + QStringLiteral("<strong>{DatabaseName}</strong></p>")
      << QStringLiteral(" </body>") << QStringLiteral("</html>");
    return t;
}

TRecordBlock FindRecordBlock(const QStringList &lines)
{
    TRecordBlock block;
    int lastRow = -1;
    // Matching is done on the trimmed, lower-cased line, so "<TR>" or indented rows still count.
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed().toLower();
        if (!block.found) {
            if (line == u"<tr>")
                lastRow = i;
            else if (line.contains(u"class=\"record") && lastRow >= 0) {
                block.found = true;
                block.start = lastRow;
            }
        } else if (line == u"</tr>") {
            // end keeps moving to every later "</tr>" line, so it ends at the last one in the
            // template. In the default template that is the row just before "</table>".
            block.end = i;
        }
    }
    // Returns a default block, which is not found, when no "</tr>" follows the start. HtmlPage
    // then reports recordBlockMissingMessage.
    if (!block.found || block.end < 0 || block.start >= block.end)
        return {};
    return block;
}

QString recordBlockMissingMessage()
{
    return QCoreApplication::translate("TExportWriters", "Exportation impossible à cause du modèle HTML utilisé.\r\nL'utilisation du modèle par défaut devrait "
              "corriger ce problème.");
}

QSize scaledPictureSize(QSize size, int height)
{
    // A height of 0 keeps the picture's own size.
    if (!size.isValid() || height == 0)
        return size;
    if (height <= 45) {
        // Heights up to 45 divide both sides by a factor rather than fitting a box. Height 20
        // gives (19 / 5) + 2 = 5, so 300x200 becomes 60x40. Heights 1 to 5 halve the picture.
        const int divisor = (height - 1) / 5 + 2;
        return QSize(int(std::lround(double(size.width()) / divisor)), int(std::lround(double(size.height()) / divisor)));
    }
    // Larger heights fit the picture in a height x height square while keeping its proportions.
    // Pictures already inside the square keep their size.
    if (size.width() <= height && size.height() <= height)
        return size;
    // The longer side is brought to height. With height 80, 300x200 becomes 80x53.
    if (size.width() >= size.height())
        return QSize(height, int(std::lround(double(size.height()) * height / size.width())));
    return QSize(int(std::lround(double(size.width()) * height / size.height())), height);
}

QString PictureCell(const QStringList &pictures, const TPictureOptions &options, const QString &exportPath,
                    QString *problem)
{
    if (pictures.isEmpty())
        return QStringLiteral("&nbsp;");
    QString cell = QStringLiteral("<div align=\"center\">");
    const QFileInfo target(exportPath);
    const QString folderName = target.completeBaseName();
    const QString folder = target.absolutePath() + u'/' + folderName;
    int shown = 0;
    for (const QString &name : pictures) {
        // Empty names and missing files are skipped without counting toward the limit.
        if (name.isEmpty())
            continue;
        const QString path = makeAbsolutePath(options.baseFolder, name);
        if (!QFileInfo(path).isFile())
            continue;
        // A limit of 0 shows every picture. Otherwise the loop stops once limit pictures have been
        // added.
        if (options.limit > 0 && shown >= options.limit)
            break;
        QString attributes;
        if (options.pictureSize) {
            const QSize size = scaledPictureSize(options.pictureSize(path), options.height);
            if (size.isValid())
                attributes = QStringLiteral("width=%1 height=%2 ").arg(size.width()).arg(size.height());
        }
        if (options.hyperlink)
            attributes += QStringLiteral("border=0 ");
        QString address;
        if (options.copy) {
            const QString fileName = QFileInfo(path).fileName();
            const QString copy = folder + u'/' + fileName;
            // A folder that cannot be created stops the cell. The message is stored only through a
            // non-null problem pointer, and pictures already added stay in the cell.
            if (!QDir().mkpath(folder)) {
                if (problem)
                    *problem = QCoreApplication::translate("TExportWriters", "Le dossier des images %1 n'a pas pu être créé : les images n'ont pas été "
                                  "exportées.")
                                   .arg(QDir::toNativeSeparators(folder));
                break;
            }
            // Copying a file onto itself is skipped. The existing copy is removed first because
            // QFile::copy does not overwrite.
            if (QFileInfo(copy).absoluteFilePath() != QFileInfo(path).absoluteFilePath()) {
                QFile::remove(copy);
                if (!QFile::copy(path, copy)) {
                    if (problem)
                        *problem = QCoreApplication::translate("TExportWriters", "L'image %1 n'a pas pu être copiée dans %2 : les images suivantes n'ont pas "
                                      "été exportées.")
                                       .arg(QDir::toNativeSeparators(path), QDir::toNativeSeparators(folder));
                    break;
                }
            }
            // Copied pictures get a relative address, so the page and its folder can be moved
            // together.
            address = percentEncoded(QStringLiteral("./") + folderName + u'/' + fileName);
        } else {
            // Pictures left in place are linked by an encoded file URL to their absolute path.
            address = QString::fromLatin1(QUrl::fromLocalFile(path).toEncoded());
        }
        ++shown;
        if (options.hyperlink)
            cell += QStringLiteral("<a href=\"") + address + QStringLiteral("\">");
        cell += QStringLiteral("<img src=\"") + address + u'"' + (attributes.isEmpty() ? QString() : u' ' + attributes.trimmed()) +
                QStringLiteral("/> ");
        if (options.hyperlink)
            cell += QStringLiteral("</a> ");
    }
    // trimmed() drops the space after the last picture or link.
    return cell.trimmed() + QStringLiteral("</div>");
}

QByteArray HtmlPage(const TExportList &list, const QStringList &lines, const TPictureOptions &options,
                    const QString &exportPath, QString *message, QString *pictureProblem)
{
    // Without a record block nothing can be repeated, so the page is empty and only message is
    // set.
    const TRecordBlock block = FindRecordBlock(lines);
    if (!block.found) {
        if (message)
            *message = recordBlockMissingMessage();
        return {};
    }
    // The template is split into head, block and foot. The block's lines each end with CRLF, while
    // the head and foot are joined with CRLF between lines only.
    const QString headText = lines.mid(0, block.start).join(CrLf);
    QString recordText;
    for (int i = block.start; i <= block.end; ++i)
        recordText += lines[i] + CrLf;
    const QString footText = lines.mid(block.end + 1).join(CrLf);

    QString page;
    const QString title = htmlValue(list.title());
    page += replacePlaceholders(headText, [&](QStringView name, QString &value) {
        // Only {DatabaseDescription} is filled in the head. The record fields and footer
        // placeholders are not looked up there.
        if (name != u"DatabaseDescription")
            return false;
        value = title;
        return true;
    });
    // The head's last line has no line break from join, so one is added before the first record.
    if (block.start > 0)
        page += CrLf;

    // The record block read once: its texts, and the fields between them.
    QHash<QString, int> fields;
    for (int i = 0; i < list.fieldNames().size(); ++i)
        fields.insert(list.fieldNames()[i], i);
    const QList<RecordPiece> pieces = recordPieces(recordText, fields);
    // The picture field index is -1 when the kind has no picture field, so no piece can match it.
    const int imageField = list.fieldIndex(TExportList::imageFieldName());
    QList<bool> titleField(list.fieldNames().size());
    for (int i = 0; i < list.fieldNames().size(); ++i)
        titleField[i] = list.isTitleField(list.fieldNames()[i]);
    // Only a title, or a "<strong>" of the block itself, can follow a ">".
    bool mayStrong = recordText.contains(QLatin1String("<strong>"));
    for (const RecordPiece &piece : pieces)
        mayStrong = mayStrong || (piece.field >= 0 && titleField[piece.field]);
    const QString strong = QStringLiteral("><strong>");
    const QString nowrapStrong = QStringLiteral(" nowrap><strong>");
    const QString separator = QStringLiteral(", ");
    QString problem;
    QString text;
    const int count = list.count();
    // Reserves room for every record at once: the block size plus 64 characters per record, an
    // estimate that the page may grow past.
    page.reserve(page.size() + qsizetype(count) * (recordText.size() + 64));
    for (int r = 0; r < count; ++r) {
        text.resize(0);
        for (const RecordPiece &piece : pieces) {
            if (piece.field < 0) {
                text += piece.text;
            } else if (piece.field == imageField) {
                // Only the first picture problem is kept: once problem is set, later cells receive
                // a null pointer.
                text += PictureCell(list.pictures(r), options, exportPath, problem.isEmpty() ? &problem : nullptr);
            } else if (titleField[piece.field]) {
                text += QLatin1String("<strong>");
                // Multi-valued fields are joined with ", " in HTML, whatever separator the
                // delimited export uses.
                appendHtmlValue(text, list.value(r, piece.field, separator));
                text += QLatin1String("</strong>");
            } else {
                appendHtmlValue(text, list.value(r, piece.field, separator));
            }
        }
        // A cell opened just before bold text becomes unbreakable: `<td class="record"><strong>`
        // turns into `<td class="record" nowrap><strong>`.
        if (mayStrong)
            text.replace(strong, nowrapStrong);
        page += text;
    }
    // The date and time come from appClock() and the default QLocale, using the short date and
    // long time formats.
    const QDateTime now = appClock().now();
    const QLocale locale;
    const QString records = htmlValue(list.countText());
    const QString date = htmlValue(locale.toString(now.date(), QLocale::ShortFormat));
    const QString hour = htmlValue(locale.toString(now.time(), QLocale::LongFormat));
    const QString databaseName = htmlValue(list.databaseName);
    // The foot gets the record count, the export date and hour and the database name. All of them
    // are HTML-escaped beforehand.
    page += replacePlaceholders(footText, [&](QStringView name, QString &value) {
        if (name == u"DatabaseRecords")
            value = records;
        else if (name == u"ExportDate")
            value = date;
        else if (name == u"ExportHour")
            value = hour;
        else if (name == u"DatabaseName")
            value = databaseName;
        else
            return false;
        return true;
    });
    // The foot also comes from join without a trailing break, so the page ends with one CRLF here.
    page += CrLf;
    if (pictureProblem)
        *pictureProblem = problem;
    // The page is encoded as UTF-8, matching the charset declared by the default template.
    return page.toUtf8();
}

bool WriteHtml(const TExportList &list, const QString &path, const QStringList &templateLines,
               const TPictureOptions &options, TUserInteraction &ui)
{
    QString message, problem;
    const QByteArray page = HtmlPage(list, templateLines, options, path, &message, &problem);
    // A template without a record block is reported as information and nothing is written.
    if (!message.isEmpty()) {
        ui.information(message);
        return false;
    }
    if (!writeExportFile(path, page, ui))
        return false;
    // Picture problems are warned about only after the page has been written, because the page
    // itself is still usable.
    if (!problem.isEmpty())
        ui.warning(problem);
    return true;
}
