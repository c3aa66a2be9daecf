/*
 * Exercises the export side and the XML import that mirrors it. TExportList::fromCollections lists
 * the records of one kind with their field names. DelimitedText and WriteDelimited turn those
 * records into separated text; HtmlPage, WriteHtml and PictureCell fill an HTML template whose
 * record block FindRecordBlock locates; xmlDocument and ExportXml write documents that
 * readXmlDocument and ImportXml read back. Export profiles go through SaveExportProfile and
 * LoadExportProfile, and TExportChoices holds the dialog's state of fields, type, options and
 * generated template. The fixture gives each test fresh collections, a temporary folder reached
 * through path(), and m_ui, which replays queued answers and records every message.
 */
#include "core/TAnsiCodec.h"
#include "data/TSyntheticLibrary.h"
#include "exchange/TExportChoices.h"
#include "exchange/TExportList.h"
#include "exchange/TExportProfile.h"
#include "exchange/TExportWriters.h"
#include "exchange/TImportCommand.h"
#include "exchange/TImportWizard.h"
#include "exchange/TXmlExchange.h"
#include "support/TCollectionsFixture.h"
#include "support/TTestText.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace {

// Gives empty bytes when the file cannot be opened, so a missing file compares as empty.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    // QVERIFY returns from this helper only; the calling test goes on after a failed open.
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Every stored text of a record (not its style).
QStringList valuesOf(const TGridRow &record)
{
    // One entry per column of Values, in column order, so two records compare column by column.
    QStringList texts;
    for (int c = 0; c < record.Values.size(); ++c)
        texts << record.Values.text(c);
    return texts;
}

// The same for a book, its flags and reservation as read ("" and "0" are both unset).
QStringList bookValues(const TBook &b)
{
    QStringList texts = valuesOf(b);
    for (int n = 1; n <= 4; ++n)
        texts[toIndex(BookColumn::Flag1) + n - 1] = b.Flag(n) ? u"1"_s : u"0"_s;
    // The reserved state is reduced to "1" or "0" in the same way.
    texts[toIndex(BookColumn::Reserved)] = b.Reserved() ? u"1"_s : u"0"_s;
    return texts;
}

} // namespace

class TestExport : public QObject, public TCollectionsFixture
{
    Q_OBJECT

private Q_SLOTS:
    void init() { openCollections(); }
    void cleanup() { closeCollections(); }

    void fieldsOffered();
    void delimitedText_data();
    void delimitedText();
    void delimitedTellsLostCharacters();
    void delimitedRoundTripThroughImport();
    void profileRoundTrip_data();
    void profileRoundTrip();
    void profileReading_data();
    void profileReading();
    void defaultTemplate_data();
    void defaultTemplate();
    void recordBlock_data();
    void recordBlock();
    void htmlValuesEscapedAndReplacedOnce();
    void htmlWithoutRecordBlockWritesNothing();
    void pictureSizes_data();
    void pictureSizes();
    void pictureCellLimitCopyAndFolder();
    void writeFailureNamedNoFile();
    void xmlWriting();
    void xmlRoundTripOfEveryKind();
    void xmlBadDocuments_data();
    void xmlBadDocuments();
    void xmlBooksOnceAuthorsTwice();
    void xmlLabelsReplaceOptions();
    void xmlOlderWindows1252Document();
    void xmlLoanKeepsItsBook();
    void choicesTypesAndEnabling();
    void choicesPictureHint_data();
    void choicesPictureHint();
    void choicesMovesWrap();
    void choicesTemplateRegeneration();
    void choicesChecks_data();
    void choicesChecks();
    void choicesProfileKeepsItsFolder();

private:
    TBook *addBook(const QString &title, const QString &last = {}, const QString &first = {});
    // A new list is built on each call, so books added after an earlier call are included.
    TExportList books() { return TExportList::fromCollections(TExportKind::Books, *m_c, false); }
    QString path(const QString &name) const { return m_dir->filePath(name); }
};

TBook *TestExport::addBook(const QString &title, const QString &last, const QString &first)
{
    TBook *b = m_c->books().addNew();
    b->SetTitle(title);
    // An author is appended only when a name is given, so addBook(title) gives a book with no
    // author.
    if (!last.isEmpty() || !first.isEmpty())
        b->AppendAuthor(last, first, QString(), u"Auteur"_s);
    return b;
}

void TestExport::fieldsOffered()
{
    // The offered names follow these labels: the set ones appear, and "à compléter" is not among
    // them.
    m_config->Database.FlagLabels[0] = u"Lu"_s;
    m_config->Database.FlagLabels[2] = QString();
    m_config->Database.CustomFieldLabel = u"Ville"_s;
    const QStringList names = books().fieldNames();
    QVERIFY(names.contains(u"Lu"_s));
    QVERIFY(names.contains(u"Ville"_s));
    QVERIFY(!names.contains(s("à compléter")));
    // The custom field is named by its label and sits right after "Maison d'édition".
    QCOMPARE(names.indexOf(u"Ville"_s), names.indexOf(s("Maison d'édition")) + 1);
    QCOMPARE(names.first(), u"Auteur"_s);
    QCOMPARE(names.last(), s("Prénom du futur emprunteur"));
    // Loans offer a fixed list of 12 fields.
    const QStringList loans = TExportList::fromCollections(TExportKind::Loans, *m_c, false).fieldNames();
    QCOMPARE(loans, QStringList({u"Auteur"_s, u"Titre"_s, u"Emprunteur"_s, s("Nom de l'emprunteur"),
                                 s("Prénom de l'emprunteur"), s("Code de l'emprunteur"), s("Date de prêt"),
                                 u"Date due"_s, u"Date de retour"_s, u"Commentaire"_s, s("Dernière relance"),
                                 u"Dates de relance"_s}));
}

void TestExport::delimitedText_data()
{
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<bool>("header");
    QTest::addColumn<QString>("lineBreak");
    QTest::addColumn<QString>("multiple");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("expected");
    // A quoted name such as "\"-\"" is a literal text written in place of a field.
    const QStringList authorDashTitle{u"Auteur"_s, u"\"-\""_s, u"Titre"_s};
    // The literal is glued to the next value with no separator of its own; every real field, the
    // last included, is followed by the separator, and each record ends with CR LF.
    QTest::newRow("custom separator glued, a separator after every field")
        << authorDashTitle << false << u" "_s << u","_s << u";"_s << s("Hugo Victor;-Les Misérables;\r\n");
    // The header line leaves the literal out.
    QTest::newRow("header names the fields only")
        << authorDashTitle << true << u" "_s << u","_s << u";"_s
        << s("Auteur;Titre;\r\nHugo Victor;-Les Misérables;\r\n");
    // With CR LF as the separator each value ends its own line, and the record's final CR LF
    // leaves an empty line between records.
    QTest::newRow("CR LF: a value a line, an empty line a record")
        << QStringList{u"Titre"_s, s("Nom de l'auteur")} << false << u" "_s << u","_s << u"\r\n"_s
        << s("Les Misérables\r\nHugo\r\n\r\n");
    // The comment's CR LF is replaced by the line-break text " / ".
    QTest::newRow("comment lines joined")
        << QStringList{u"Commentaire"_s} << false << u" / "_s << u","_s << u";"_s << s("Relu\u00a0;\r\n").left(0) + u"un / deux;\r\n"_s;
    // An empty multiple-value separator keeps only the first of several values.
    QTest::newRow("empty multiple separator: first value only")
        << QStringList{s("Prénom de l'auteur")} << false << u" "_s << QString() << u";"_s << u"Victor;\r\n"_s;
    QTest::newRow("several values joined")
        << QStringList{s("Prénom de l'auteur")} << false << u" "_s << u" + "_s << u";"_s
        << u"Victor + Alexandre;\r\n"_s;
    // A value holding the separator is put in quotes, and quotes inside it are doubled.
    QTest::newRow("a value holding the separator is quoted")
        << QStringList{u"Collection"_s} << false << u" "_s << u","_s << u";"_s << u"\"Folio; poche\";\r\n"_s;
    QTest::newRow("inner quotes doubled")
        << QStringList{u"Genre"_s} << false << u" "_s << u","_s << u";"_s << u"\"dit \"\"noir\"\"\";\r\n"_s;
}

void TestExport::delimitedText()
{
    QFETCH(QStringList, fields);
    QFETCH(bool, header);
    QFETCH(QString, lineBreak);
    QFETCH(QString, multiple);
    QFETCH(QString, separator);
    QFETCH(QString, expected);
    TBook *b = addBook(s("Les Misérables"), u"Hugo"_s, u"Victor"_s);
    // Only these two rows give the book a second author.
    if (QTest::currentDataTag() == QByteArray("several values joined") ||
        QTest::currentDataTag() == QByteArray("empty multiple separator: first value only"))
        b->AppendAuthor(u"Dumas"_s, u"Alexandre"_s, QString(), u"Auteur"_s);
    b->SetComments(u"un\r\ndeux"_s);
    b->SetCollection(u"Folio; poche"_s);
    b->SetCategory(u"dit \"noir\""_s);
    const QString text = DelimitedText(books(), fields, header, lineBreak, multiple, separator);
    QCOMPARE(text, expected);
}

void TestExport::delimitedTellsLostCharacters()
{
    addBook(s("Œuvres de Ŝ"));
    const QString file = path(u"livres.txt"_s);
    // The question names the character the output code page cannot hold; answering No cancels the
    // whole write and leaves no file.
    m_ui.expect(s("Ŝ"), TUserInteraction::Answer::No);
    QVERIFY(!WriteDelimited(books(), file, {u"Titre"_s}, false, u" "_s, u","_s, u";"_s, m_ui));
    QVERIFY(!QFile::exists(file));
    m_ui.expect(s("Ŝ"), TUserInteraction::Answer::Yes);
    QVERIFY(WriteDelimited(books(), file, {u"Titre"_s}, false, u" "_s, u","_s, u";"_s, m_ui));
    // Ŝ becomes "?", while Œ, which the code page holds, is written as a single byte.
    QCOMPARE(readAll(file), QByteArray("\x8Cuvres de ?;\r\n"));
}

void TestExport::delimitedRoundTripThroughImport()
{
    // A generated library of 300 books, plus one whose title holds the separator, quotes and
    // blanks, to show that quoting survives the trip.
    TSyntheticLibrary::generate(m_c->books(), 300, 7);
    addBook(u"a;b \"c\" ;d"_s, u"O'Hara"_s, u"\"Jo\""_s);
    const QStringList fields{u"Titre"_s, s("Nom de l'auteur"), s("Prénom de l'auteur"), u"Collection"_s,
                             u"Genre"_s, u"Code"_s, u"Prix"_s, u"Localisation"_s, s("Date d'achat"),
                             u"Commentaire"_s, s("Mots clés")};
    const QString file = path(u"livres.csv"_s);
    const TExportList list = books();
    // Written with a header line, which the import below does not count as a row.
    QVERIFY(WriteDelimited(list, file, fields, true, u" "_s, u","_s, u";"_s, m_ui));

    const QStringList importFields = importFieldNames(TImportKind::Books, *m_config);
    TImportWizard wizard(importFields);
    QVERIFY2(wizard.openFile(file), qPrintable(wizard.error()));
    TImportProfile &p = wizard.profile();
    // These settings mirror the writer: semicolon separators and quoted values with doubled inner
    // quotes.
    p.semiColon = true;
    p.textIndicator = TTextIndicator::Quote;
    p.rfc4180 = true;
    p.header = 2;
    for (int i = 0; i < fields.size(); ++i) {
        const int field = importFields.indexOf(fields[i]);
        QVERIFY2(field >= 0, qPrintable(fields[i]));
        // Import columns are numbered from 1, so the i-th written field is column i + 1.
        wizard.mapField(field, i + 1);
    }
    const TImportTable table = wizard.resultTable();
    QCOMPARE(table.rows.size(), qsizetype(list.count()));
    for (int r = 0; r < list.count(); ++r)
        for (int i = 0; i < fields.size(); ++i) {
            // The expected text is the list's own value, with the "," multiple separator and CR LF
            // turned into " ", just as the writer wrote it.
            QString expected = list.value(r, list.fieldIndex(fields[i]), u","_s);
            expected.replace(u"\r\n"_s, u" "_s);
            QCOMPARE(table.rows[r][importFields.indexOf(fields[i])], expected);
        }
}

void TestExport::profileRoundTrip_data()
{
    QTest::addColumn<int>("separator");
    QTest::addColumn<QString>("other");
    QTest::addColumn<QString>("multiple");
    QTest::addColumn<QString>("lineBreak");
    // Separators made only of blanks, a tab or nothing must read back exactly, neither trimmed nor
    // dropped.
    QTest::newRow("a single space stays") << int(TFieldSeparator::SemiColon) << QString() << u" "_s << u" "_s;
    QTest::newRow("own separator") << int(TFieldSeparator::Other) << u" | "_s << u"/"_s << u"  "_s;
    QTest::newRow("tab") << int(TFieldSeparator::Tab) << QString() << u","_s << u" / "_s;
    QTest::newRow("none") << int(TFieldSeparator::None) << QString() << QString() << QString();
    QTest::newRow("lines") << int(TFieldSeparator::CrLf) << QString() << u";"_s << u"\t"_s;
}

void TestExport::profileRoundTrip()
{
    QFETCH(int, separator);
    QFETCH(QString, other);
    QFETCH(QString, multiple);
    QFETCH(QString, lineBreak);
    TExportSettings s1;
    s1.separator = TFieldSeparator(separator);
    s1.otherSeparator = other;
    s1.multipleSeparator = multiple;
    s1.lineBreakReplacement = lineBreak;
    s1.type = TExportType::Html;
    s1.fields = {u"Titre"_s, u"\"-\""_s, u"Auteur"_s};
    s1.header = false;
    s1.htmlPictureHeight = 200;
    s1.htmlPictureLimit = 3;
    s1.htmlTemplate = u"<table>\n<tr>\n<td class=\"record\">{Titre}</td>\n</tr>\n</table>"_s;
    s1.defaultFolder = m_dir->path();
    const QString file = path(u"p.EXC"_s);
    QVERIFY(SaveExportProfile(file, s1, &m_ui));
    TExportSettings back;
    QVERIFY(LoadExportProfile(file, books().fieldNames(), back, &m_ui));
    QCOMPARE(int(back.separator), separator);
    QCOMPARE(back.otherSeparator, other);
    QCOMPARE(back.multipleSeparator, multiple);
    QCOMPARE(back.lineBreakReplacement, lineBreak);
    QCOMPARE(back.fields, s1.fields);
    QCOMPARE(int(back.type), int(TExportType::Html));
    QCOMPARE(back.header, false);
    QCOMPARE(back.htmlPictureHeight, 200);
    QCOMPARE(back.htmlPictureLimit, 3);
    QCOMPARE(back.htmlTemplate, s1.htmlTemplate);
    QCOMPARE(back.defaultFolder, m_dir->path());
    // The saved file declares Version="2.1".
    QVERIFY(readAll(file).contains("Version=\"2.1\""));
}

void TestExport::profileReading_data()
{
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<bool>("read");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("height");
    QTest::addColumn<QStringList>("fields");
    const QByteArray head = "<?xml version=\"1.0\"?>\n";
    QTest::newRow("version 1.0 is text")
        << head + "<ExportProfile Version=\"1.0\"><HtmlPictureHeight>120</HtmlPictureHeight></ExportProfile>"
        << true << int(TExportType::Delimited) << 120 << QStringList{u"Auteur"_s};
    // An unreadable height falls back to 50.
    QTest::newRow("height not a number gives 50")
        << head + "<ExportProfile Version=\"2.1\"><HtmlPictureHeight>grand</HtmlPictureHeight><ExportType>XML</ExportType></ExportProfile>"
        << true << int(TExportType::Xml) << 50 << QStringList{u"Auteur"_s};
    // An unknown type gives delimited text; unknown field names are dropped while quoted literals
    // stay; the missing height leaves 80 as it was.
    QTest::newRow("unknown type is text, unknown field ignored, separator kept")
        << head + "<ExportProfile Version=\"2.1\"><ExportType>PDF</ExportType><Fields><Field>Titre</Field>"
                  "<Field>Inconnu</Field><Field>\"*\"</Field></Fields></ExportProfile>"
        << true << int(TExportType::Delimited) << 80 << QStringList{u"Titre"_s, u"\"*\""_s};
    // A foreign root or a broken document makes loading fail and leaves the settings exactly as
    // they were: HTML, height 80, the field Auteur.
    QTest::newRow("another root") << head + "<Tomary Version=\"1.0\"/>" << false << int(TExportType::Html) << 80
                                  << QStringList{u"Auteur"_s};
    QTest::newRow("broken document changes nothing")
        << head + "<ExportProfile Version=\"2.1\"><ExportType>XML</ExportType><Fields>" << false
        << int(TExportType::Html) << 80 << QStringList{u"Auteur"_s};
}

void TestExport::profileReading()
{
    QFETCH(QByteArray, document);
    QFETCH(bool, read);
    QFETCH(int, type);
    QFETCH(int, height);
    QFETCH(QStringList, fields);
    const QString file = path(u"p.EXC"_s);
    writeAll(file, document);
    TExportSettings settings;
    settings.type = TExportType::Html;
    settings.fields = {u"Auteur"_s};
    // The settings start as HTML with one field, so each row shows what loading changed.
    QCOMPARE(LoadExportProfile(file, books().fieldNames(), settings, &m_ui), read);
    // A failed load gives one info message; a successful one is silent.
    QCOMPARE(m_ui.messages, read ? QStringList() : QStringList{u"I:Le fichier XML semble invalide. Opération annulée."_s});
    QCOMPARE(int(settings.type), type);
    QCOMPARE(settings.htmlPictureHeight, height);
    QCOMPARE(settings.fields, fields);
}

void TestExport::defaultTemplate_data()
{
    QTest::addColumn<QStringList>("fields");
    // Presentation 0 lays the fields out as columns and 1 as lines; names adds the field labels.
    QTest::addColumn<int>("presentation");
    QTest::addColumn<bool>("names");
    QTest::addColumn<QStringList>("expectedLines");
    QTest::addColumn<QStringList>("absentLines");
    const QStringList f{u"Titre"_s, u"Image"_s, u"Commentaire"_s, u"Auteur"_s, s("Résumé")};
    // With five fields in columns, the title row spans three columns, the picture cell spans three
    // rows, and the comment spans two columns with its label in front.
    QTest::newRow("columns with names")
        << f << 0 << true
        << QStringList{u"    <td class=\"title\" colspan=\"3\" nowrap><div align=\"center\"><strong>{DatabaseDescription}</strong></div></td>"_s,
                       u"    <td class=\"header\" nowrap>Image</td>"_s,
                       u"    <td rowspan=\"3\" class=\"record\">{Image}</td>"_s,
                       u"    <td colspan=\"2\" class=\"record\">Commentaire : {Commentaire}</td>"_s,
                       u"  <meta charset=\"utf-8\">"_s}
        << QStringList{};
    // Without names no header cell is written.
    QTest::newRow("columns without names")
        << QStringList{u"Titre"_s, u"Commentaire"_s} << 0 << false
        << QStringList{u"    <td colspan=\"1\" class=\"record\">{Commentaire}</td>"_s, u"    <td class=\"record\">{Titre}</td>"_s}
        << QStringList{u"    <td class=\"header\" nowrap>Titre</td>"_s};
    // In lines, the picture spans one row per field (5 here) with class record2, and each other
    // field gets its own labelled row.
    QTest::newRow("lines with picture")
        << f << 1 << true
        << QStringList{u"    <td rowspan=\"5\" class=\"record2\">{Image}</td>"_s,
                       u"    <td class=\"record\">Titre : {Titre}</td>"_s,
                       u"    <td class=\"record\">Auteur : {Auteur}</td>"_s}
        << QStringList{};
    // The first field's cell carries class record2, which marks where a record starts.
    QTest::newRow("lines: the first field opens the record")
        << QStringList{u"Titre"_s, u"Auteur"_s} << 1 << false
        << QStringList{u"    <td class=\"record2\">{Titre}</td>"_s, u"    <td class=\"record\">{Auteur}</td>"_s}
        << QStringList{};
}

void TestExport::defaultTemplate()
{
    QFETCH(QStringList, fields);
    QFETCH(int, presentation);
    QFETCH(bool, names);
    QFETCH(QStringList, expectedLines);
    QFETCH(QStringList, absentLines);
    const QStringList t = BuildDefaultTemplate(fields, presentation, names);
    for (const QString &line : expectedLines)
        QVERIFY2(t.contains(line), qPrintable(line + u"\n---\n"_s + t.join(u'\n')));
    for (const QString &line : absentLines)
        QVERIFY2(!t.contains(line), qPrintable(line));
    // Never an empty row: no "<tr>" line right before "</tr>" or the table's end.
    for (int i = 0; i + 1 < t.size(); ++i)
        QVERIFY2(!(t[i] == u"   <tr>"_s && (t[i + 1] == u"   </tr>"_s || t[i + 1] == u"  </table>"_s)),
                 qPrintable(t.join(u'\n')));
    // Whatever the options, the generated template holds a record block.
    QVERIFY(FindRecordBlock(t).found);
}

void TestExport::recordBlock_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<bool>("found");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    // The block runs from the "<tr>" before the first record cell to the last "</tr>".
    QTest::newRow("first line starts the block")
        << QStringList{u"<tr>"_s, u"<td class=\"record\">{Titre}</td>"_s, u"</tr>"_s, u"</table>"_s} << true << 0 << 2;
    // Tags and the class are matched ignoring case and surrounding blanks, and the end is the last
    // "</tr>", past any later rows.
    QTest::newRow("the last </tr> ends it, case and blanks ignored")
        << QStringList{u"<table>"_s, u" <TR> "_s, u"<td CLASS=\"RECORD2\">x</td>"_s, u"</tr>"_s, u"<tr>"_s, u"<td>y</td>"_s,
                       u" </TR>"_s, u"</table>"_s}
        << true << 1 << 6;
    // Without a record cell, a "</tr>" after it or a "<tr>" before it, nothing is found and both
    // bounds are -1.
    QTest::newRow("no record cell") << QStringList{u"<tr>"_s, u"<td class=\"title\">x</td>"_s, u"</tr>"_s} << false << -1 << -1;
    QTest::newRow("no end") << QStringList{u"<tr>"_s, u"<td class=\"record\">x</td>"_s} << false << -1 << -1;
    QTest::newRow("no row before the cell") << QStringList{u"<td class=\"record\">x</td>"_s, u"</tr>"_s} << false << -1 << -1;
}

void TestExport::recordBlock()
{
    QFETCH(QStringList, lines);
    QFETCH(bool, found);
    QFETCH(int, start);
    QFETCH(int, end);
    const TRecordBlock b = FindRecordBlock(lines);
    QCOMPARE(b.found, found);
    QCOMPARE(b.start, start);
    QCOMPARE(b.end, end);
}

void TestExport::htmlValuesEscapedAndReplacedOnce()
{
    m_config->Database.Description = u"Mes <b>livres</b>"_s;
    TBook *b = addBook(u"<script>alert(1)</script>"_s, u"Hugo"_s, u"Victor"_s);
    b->SetComments(u"voir {Titre} & {Auteur}\r\nfin"_s);
    // An unknown placeholder appended to the template must come out as written.
    const QStringList t = BuildDefaultTemplate({u"Titre"_s, u"Auteur"_s, u"Commentaire"_s}, 0, true) << u"{Inconnu}"_s;
    QString message;
    const QString page = QString::fromUtf8(HtmlPage(books(), t, TPictureOptions(), path(u"p.html"_s), &message));
    QVERIFY(message.isEmpty());
    QVERIFY(!page.contains(u"<script>"_s));
    // Values are HTML-escaped, so markup in a title never reaches the page as markup.
    QVERIFY(page.contains(u" nowrap><strong>&lt;script&gt;alert(1)&lt;/script&gt;</strong>"_s));
    // Braces inside a value are not expanded again, and the CR LF becomes "<br>".
    QVERIFY(page.contains(u"Commentaire : voir {Titre} &amp; {Auteur}<br>fin</td>"_s));
    QVERIFY(page.contains(u"<strong>Mes &lt;b&gt;livres&lt;/b&gt;</strong>"_s));
    // The page states the number of records.
    QVERIFY(page.contains(u"<strong>1 livre(s)</strong>"_s));
    QVERIFY(page.contains(u"{Inconnu}"_s));
}

void TestExport::htmlWithoutRecordBlockWritesNothing()
{
    addBook(u"Titre"_s);
    const QString file = path(u"p.html"_s);
    // A template with no record cell is refused before any file is written, with a single info
    // message.
    QVERIFY(!WriteHtml(books(), file, {u"<html>"_s, u"<tr>"_s, u"<td>{Titre}</td>"_s, u"</tr>"_s}, TPictureOptions(), m_ui));
    QVERIFY(!QFile::exists(file));
    QCOMPARE(m_ui.messages, QStringList{u"I:"_s + recordBlockMissingMessage()});
}

void TestExport::pictureSizes_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("height");
    QTest::addColumn<QSize>("expected");
    // A height above 45 is a box: the longer side is scaled to it and the ratio is kept, so
    // 800x600 in 200 gives 200x150 and 300x600 in 100 gives 50x100.
    QTest::newRow("box 200") << QSize(800, 600) << 200 << QSize(200, 150);
    // Heights from 1 to 45 are ratios: 3 halves the picture and 45 divides it by ten.
    QTest::newRow("1:2") << QSize(800, 600) << 3 << QSize(400, 300);
    // 0 keeps the real size.
    QTest::newRow("real size") << QSize(800, 600) << 0 << QSize(800, 600);
    QTest::newRow("1:10") << QSize(800, 600) << 45 << QSize(80, 60);
    // 1:3 of 100x50 is 33.3x16.7, which rounds to 33x17.
    QTest::newRow("1:3 rounded") << QSize(100, 50) << 6 << QSize(33, 17);
    QTest::newRow("tall in the box") << QSize(300, 600) << 100 << QSize(50, 100);
    // The box never enlarges a smaller picture.
    QTest::newRow("small stays") << QSize(40, 30) << 80 << QSize(40, 30);
}

void TestExport::pictureSizes()
{
    QFETCH(QSize, size);
    QFETCH(int, height);
    QFETCH(QSize, expected);
    QCOMPARE(scaledPictureSize(size, height), expected);
}

void TestExport::pictureCellLimitCopyAndFolder()
{
    QStringList pictures;
    for (int i = 1; i <= 5; ++i) {
        const QString p = path(u"image %1.jpg"_s.arg(i));
        writeAll(p, "x");
        pictures << p;
    }
    // A missing file placed second is skipped and not reported as a problem.
    pictures.insert(1, path(u"absente.jpg"_s));
    TPictureOptions o;
    // At most two pictures; pictureSize reports each one as 800x600, which the 200 box scales to
    // 200x150.
    o.limit = 2;
    o.height = 200;
    o.pictureSize = [](const QString &) { return QSize(800, 600); };
    const QString page = path(u"export.html"_s);
    QString problem;
    const QString cell = PictureCell(pictures, o, page, &problem);
    // Pictures are copied into a folder named after the page, beside it, and referred to by
    // relative paths with spaces percent-encoded.
    QCOMPARE(cell, u"<div align=\"center\"><img src=\"./export/image%201.jpg\" width=200 height=150/> "
                    "<img src=\"./export/image%202.jpg\" width=200 height=150/></div>"_s);
    QVERIFY(QFile::exists(path(u"export/image 2.jpg"_s)));
    // The third picture is past the limit, so it is not copied.
    QVERIFY(!QFile::exists(path(u"export/image 3.jpg"_s)));
    QVERIFY(problem.isEmpty());
    // An empty list gives a non-breaking space, so the cell is never empty.
    QCOMPARE(PictureCell({}, o, page), u"&nbsp;"_s);

    // The folder cannot be made: a file holds its name.
    writeAll(path(u"bloque"_s), "x");
    const QString blocked = PictureCell(pictures, o, path(u"bloque.html"_s), &problem);
    // When the folder cannot be made, the cell holds no picture and problem names the folder.
    QCOMPARE(blocked, u"<div align=\"center\"></div>"_s);
    QVERIFY(problem.contains(u"bloque"_s));

    // Without copy the picture is used where it is, by its file URL; hyperlink wraps it in a link
    // to itself, and without pictureSize no width or height is written.
    o.copy = false;
    o.hyperlink = true;
    o.pictureSize = {};
    const QString linked = PictureCell(pictures.mid(0, 1), o, page);
    const QString address = QString::fromLatin1(QUrl::fromLocalFile(pictures[0]).toEncoded());
    QCOMPARE(linked, u"<div align=\"center\"><a href=\""_s + address + u"\"><img src=\""_s + address +
                         u"\" border=0/> </a></div>"_s);
}

void TestExport::writeFailureNamedNoFile()
{
    addBook(u"Titre"_s);
    // A file named "fichier" makes the target's folder impossible to create, so both writers fail.
    writeAll(path(u"fichier"_s), "x");
    const QString target = path(u"fichier/livres.xml"_s);
    QVERIFY(!ExportXml(books(), m_config->Database, u"B"_s, target, false, m_ui));
    QVERIFY(!WriteDelimited(books(), target, {u"Titre"_s}, true, u" "_s, u","_s, u";"_s, m_ui));
    QVERIFY(!QFileInfo(target).exists());
    // Each writer gives one error message naming the target in native form, and no file is left
    // behind.
    QCOMPARE(m_ui.messages.size(), 2);
    for (const QString &m : m_ui.messages)
        QVERIFY2(m.startsWith(u"E:"_s) && m.contains(QDir::toNativeSeparators(target)), qPrintable(m));
}

void TestExport::xmlWriting()
{
    m_config->Database.Description = s("Ma bibliothèque");
    m_config->Database.FlagLabels[1] = u"Lu"_s;
    TBook *empty = addBook(QString());
    Q_UNUSED(empty);
    TBook *b = addBook(s("Tom & Jerry <1> \u0001 cœur 12 € ’"), u"Hugo"_s, u"Victor"_s);
    b->SetComments(u"un\r\ndeux"_s);
    b->SetCost(u"12"_s);
    b->SetCurrency(s("€"));
    const QByteArray plain = xmlDocument(books(), m_config->Database, u"Livres"_s, false);
    // Documents declare ISO-8859-1 and start with a Tomary root that carries the version and the
    // name.
    QVERIFY(plain.startsWith("<?xml version='1.0' encoding='ISO-8859-1' ?>\r\n<Tomary Version=\"1.0\" Name=\"Livres\""));
    // An empty value is written as a self-closing element.
    QVERIFY(plain.contains("    <Title/>\n"));
    // Markup characters are escaped, characters past Latin-1 become numeric references, and the
    // control character is dropped.
    QVERIFY(plain.contains("<Title>Tom &amp; Jerry &lt;1&gt;  c&#339;ur 12 &#8364; &#8217;</Title>"));
    QVERIFY(plain.contains("<Cost Currency=\"&#8364;\">12</Cost>"));
    // Flags and some fields carry their description even without labels, while the title gets one
    // only in the labelled document.
    QVERIFY(plain.contains("<Flag2 Description=\"Lu\">false</Flag2>"));
    QVERIFY(plain.contains("<PublishedPlace Description=\"Lieu d'\xE9" "dition\"/>"));
    QVERIFY(!plain.contains("<Title Description"));
    const QByteArray labelled = xmlDocument(books(), m_config->Database, u"Livres"_s, true);
    QVERIFY(labelled.contains("<Title Description=\"Titre\"/>"));
    QVERIFY(labelled.contains("<LastName Description=\"Nom de l'auteur\">Hugo</LastName>"));
    // Nothing of 0x80 to 0x9F as bytes: a Windows-1252 reader would take them for letters.
    for (const char c : plain)
        QVERIFY(uchar(c) < 0x80 || uchar(c) >= 0xA0);
}

void TestExport::xmlRoundTripOfEveryKind()
{
    // Sixty generated books, plus one record of each other kind with multi-line texts and
    // characters past Latin-1.
    TSyntheticLibrary::generate(m_c->books(), 60, 3);
    TBook *b = addBook(s("Œuvre & <cœur> “citée”"), u"Zoë"_s, u"Ŝ"_s);
    b->SetSummary(u"ligne 1\r\nligne 2\r\nligne 3"_s);
    TAuthor *a = m_c->authors().add(std::make_unique<TAuthor>(m_config.get()));
    a->SetNames(u"Hugo"_s, u"Victor"_s, QString());
    a->SetComments(u"né\r\nà Besançon"_s);
    a->Pictures.append(u"hugo.jpg"_s);
    TBorrower *w = m_c->borrowers().add(std::make_unique<TBorrower>(m_config.get()));
    w->SetLastName(u"Martin"_s);
    w->SetComments(u"a\r\nb"_s);
    auto l = std::make_unique<TLoan>(m_config.get());
    l->SetBookTitle(b->Title());
    l->SetBookId(b->Id());
    l->SetBorrowerNames(u"Martin"_s, QString());
    l->SetComments(u"rendu\r\nabîmé"_s);
    l->Reminders.append(u"01/02/2026"_s);
    m_c->loans().add(std::move(l));

    struct Kind
    {
        TExportKind e;
        TImportKind i;
    };
    for (const Kind k : {Kind{TExportKind::Books, TImportKind::Books}, Kind{TExportKind::Authors, TImportKind::Authors},
                         Kind{TExportKind::Loans, TImportKind::Loans},
                         Kind{TExportKind::Borrowers, TImportKind::Borrowers}}) {
        const TExportList list = TExportList::fromCollections(k.e, *m_c, false);
        // Each kind is written labelled, then read into records of the matching import kind.
        const QByteArray doc = xmlDocument(list, m_config->Database, u"B"_s, true);
        TImportedRecords records;
        records.kind = k.i;
        const TXmlReadResult r = readXmlDocument(doc, *m_config, {}, 0, records);
        QVERIFY2(r.ok, qPrintable(r.message));
        QCOMPARE(records.count(), list.count());
        for (int i = 0; i < list.count(); ++i) {
            switch (k.i) {
            case TImportKind::Books:
                // Book values go through bookValues, so flags compare by state rather than by
                // stored text.
                QCOMPARE(bookValues(*records.books[i]), bookValues(*list.books[i]));
                QCOMPARE(records.books[i]->AuthorRoles.toStringList(), list.books[i]->AuthorRoles.toStringList());
                QCOMPARE(records.books[i]->AuthorFirstNames.toStringList(), list.books[i]->AuthorFirstNames.toStringList());
                QCOMPARE(records.books[i]->Pictures.toStringList(), list.books[i]->Pictures.toStringList());
                QCOMPARE(records.books[i]->Links.toStringList(), list.books[i]->Links.toStringList());
                QCOMPARE(records.books[i]->Id(), list.books[i]->Id());
                break;
            case TImportKind::Authors:
                QCOMPARE(valuesOf(*records.authors[i]), valuesOf(*list.authors[i]));
                QCOMPARE(records.authors[i]->Pictures.size(), list.authors[i]->Pictures.size());
                break;
            case TImportKind::Loans:
                QCOMPARE(valuesOf(*records.loans[i]), valuesOf(*list.loans[i]));
                QCOMPARE(records.loans[i]->BookId(), list.loans[i]->BookId());
                break;
            case TImportKind::Borrowers:
                QCOMPARE(valuesOf(*records.borrowers[i]), valuesOf(*list.borrowers[i]));
                break;
            }
        }
    }
}

void TestExport::xmlBadDocuments_data()
{
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<QString>("message");
    const QByteArray head = "<?xml version='1.0' encoding='ISO-8859-1' ?>\r\n";
    const QByteArray book = "<Book Id=\"1\"><Title>A</Title></Book>\n";
    // Each bad document gives a message kind (its first two characters) and a text that must
    // appear in the message; where a line is named, it is the line where reading failed.
    QTest::newRow("truncated") << head + "<Tomary Version=\"1.0\">\n" + book + "<Book Id=\"2\"><Ti"
                               << u"E:s'arrête avant sa fin (ligne 4)"_s;
    QTest::newRow("another root") << head + "<Export>" + book + "</Export>" << u"I:Le fichier XML semble invalide. Opération annulée."_s;
    // A document type declaration is refused outright.
    QTest::newRow("document type")
        << head + "<!DOCTYPE Tomary [<!ENTITY a \"aaaaaaaaaa\">]>\n<Tomary>" + book + "</Tomary>"
        << u"E:définition de type de document (ligne 2)"_s;
    QTest::newRow("not well formed") << head + "<Tomary>\n" + book + "<Book Id=\"3\"><Title>B</Titre></Book></Tomary>"
                                     << u"E:illisible à la ligne 4"_s;
    QTest::newRow("empty file") << QByteArray() << u"E:vide"_s;
}

void TestExport::xmlBadDocuments()
{
    QFETCH(QByteArray, document);
    QFETCH(QString, message);
    addBook(u"Existant"_s);
    const QString file = path(u"b.xml"_s);
    writeAll(file, document);
    // "Yes, empty first": still nothing changed.
    m_ui.expect(u"effacer"_s, TUserInteraction::Answer::Yes);
    TImportCommand command(*m_c);
    // The document is checked before the books are emptied, so the existing book survives even
    // after answering Yes.
    QVERIFY(!ImportXml(command, TImportKind::Books, file));
    QCOMPARE(m_c->books().count(), 1);
    QCOMPARE(m_c->books().at(0)->Title(), u"Existant"_s);
    QCOMPARE(m_ui.messages.size(), 1);
    const QString prefix = message.left(2);
    // The message must start with the expected kind and contain the rest of the expected text.
    QVERIFY2(m_ui.messages[0].startsWith(prefix) && m_ui.messages[0].contains(message.mid(2)),
             qPrintable(m_ui.messages[0]));
}

void TestExport::xmlBooksOnceAuthorsTwice()
{
    addBook(u"Un"_s, u"Hugo"_s, u"Victor"_s);
    addBook(u"Deux"_s);
    TAuthor *a = m_c->authors().add(std::make_unique<TAuthor>(m_config.get()));
    a->SetNames(u"Camus"_s, u"Albert"_s, QString());
    const QString booksFile = path(u"b.xml"_s);
    const QString authorsFile = path(u"a.xml"_s);
    QVERIFY(ExportXml(books(), m_config->Database, u"B"_s, booksFile, false, m_ui));
    QVERIFY(ExportXml(TExportList::fromCollections(TExportKind::Authors, *m_c, false), m_config->Database, u"B"_s,
                      authorsFile, false, m_ui));
    const int authors = m_c->authors().count();
    TImportCommand command(*m_c);
    // Two passes without emptying: books already present are not added again, while each authors
    // import adds its authors again.
    for (int pass = 0; pass < 2; ++pass) {
        m_ui.expect(u"effacer"_s, TUserInteraction::Answer::No);
        QVERIFY(ImportXml(command, TImportKind::Books, booksFile));
        QCOMPARE(m_c->books().count(), 2);
        m_ui.expect(u"effacer"_s, TUserInteraction::Answer::No);
        QVERIFY(ImportXml(command, TImportKind::Authors, authorsFile));
    }
    // Each authors import adds as many authors as there were at first, so two passes triple the
    // count.
    QCOMPARE(m_c->authors().count(), authors * 3);
    // Emptied first: the same books again.
    m_ui.expect(u"effacer"_s, TUserInteraction::Answer::Yes);
    QVERIFY(ImportXml(command, TImportKind::Books, booksFile));
    QCOMPARE(m_c->books().count(), 2);
}

void TestExport::xmlLabelsReplaceOptions()
{
    m_config->Database.Description = u"Source"_s;
    m_config->Database.CustomFieldLabel = u"Ville"_s;
    m_config->Database.FlagLabels[3] = u"Prêté"_s;
    addBook(u"Un"_s);
    const QString file = path(u"b.xml"_s);
    // Exported with labels, then read into a cleared database with default options.
    QVERIFY(ExportXml(books(), m_config->Database, u"B"_s, file, true, m_ui));
    m_c->ClearDatabase();
    m_config->Database = TDatabaseOptions();
    TImportCommand command(*m_c);
    QVERIFY(ImportXml(command, TImportKind::Books, file));
    // The description, the custom field label and the set flag label come back from the file,
    // while an unset flag keeps its default.
    QCOMPARE(m_config->Database.Description, u"Source"_s);
    QCOMPARE(m_config->Database.CustomFieldLabel, u"Ville"_s);
    QCOMPARE(m_config->Database.FlagLabels[3], u"Prêté"_s);
    QCOMPARE(m_config->Database.FlagLabels[0], s("à compléter"));
}

void TestExport::xmlOlderWindows1252Document()
{
    // Bytes of Windows-1252 under an ISO-8859-1 declaration; a loan without
    // title is left out; CR restored in every multi-line text.
    const QByteArray doc = "<?xml version='1.0' encoding='ISO-8859-1' ?>\r\n<Tomary Version=\"1.0\">\r\n"
                           "<Loan Id=\"7\"><BookTitle>C\x9Cur \x80</BookTitle><Comments>a\r\nb</Comments></Loan>\r\n"
                           "<Loan Id=\"8\"><AuthorName>X</AuthorName></Loan>\r\n</Tomary>\r\n";
    TImportedRecords records;
    records.kind = TImportKind::Loans;
    const TXmlReadResult r = readXmlDocument(doc, *m_config, {}, 0, records);
    QVERIFY(r.ok);
    // The loan with no title is dropped.
    QCOMPARE(records.loans.size(), size_t(1));
    QCOMPARE(records.loans[0]->BookTitle(), s("Cœur €"));
    QCOMPARE(records.loans[0]->Comments(), u"a\r\nb"_s);
    // The loan's Id attribute becomes its book identifier.
    QCOMPARE(records.loans[0]->BookId(), u"7"_s);
}

void TestExport::xmlLoanKeepsItsBook()
{
    addBook(u"Contes"_s, u"Saki"_s);
    // The two books match in title and author, so only the identifier tells the loan's book apart.
    TBook *second = addBook(u"Contes"_s, u"Saki"_s);
    auto l = std::make_unique<TLoan>(m_config.get());
    l->SetAuthorName(u"Saki"_s);
    l->SetBookTitle(u"Contes"_s);
    l->SetBookId(second->Id());
    l->SetBorrowerNames(u"Martin"_s, u"Anne"_s);
    m_c->loans().add(std::move(l));
    const QString file = path(u"p.xml"_s);
    QVERIFY(ExportXml(TExportList::fromCollections(TExportKind::Loans, *m_c, false), m_config->Database, u"B"_s,
                      file, false, m_ui));
    m_ui.expect(u"effacer"_s, TUserInteraction::Answer::Yes);
    TImportCommand command(*m_c);
    QVERIFY(ImportXml(command, TImportKind::Loans, file));
    QCOMPARE(m_c->loans().count(), 1);
    QCOMPARE(m_c->loans().at(0)->BookId(), second->Id());
    // The imported loan is linked to the second book, found by identifier, not to the first book
    // with the same title.
    QCOMPARE(m_c->loans().at(0)->Book, second);
}

void TestExport::choicesTypesAndEnabling()
{
    const QStringList fields = books().fieldNames();
    TExportChoices c(fields, m_ui);
    QCOMPARE(c.available(), fields);
    QVERIFY(c.customSeparatorEnabled());
    // A custom separator is stored quoted, as a literal field.
    QVERIFY(c.addCustomSeparator(u"-"_s));
    QCOMPARE(c.selected(), QStringList{u"\"-\""_s});
    c.select(u"Titre"_s);
    QVERIFY(!c.pictureOptionsEnabled());
    // The index puts Image at the top; picture options depend on Image being selected.
    c.select(u"Image"_s, 0);
    QVERIFY(c.pictureOptionsEnabled());
    QCOMPARE(c.selected().first(), u"Image"_s);
    // available lists the unselected fields, and a removed separator does not return to it, so two
    // fields are missing.
    c.deselect(1); // the separator goes, and is not offered
    QCOMPARE(c.available().size(), fields.size() - 2);
    c.options().clipboard = true;
    QVERIFY(c.clipboardExport());
    // XML has no clipboard export, no field lists and no separators: every field is selected, in
    // order.
    c.setType(TExportType::Xml);
    QVERIFY(!c.clipboardExport());
    QVERIFY(!c.fieldListsEnabled());
    QVERIFY(!c.customSeparatorEnabled());
    QCOMPARE(c.selected(), fields);
    QVERIFY(!c.addCustomSeparator(u"-"_s));
    QCOMPARE(c.defaultExtension(), u"XML"_s);
}

void TestExport::choicesPictureHint_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("size");
    // 0 means the real size; 1 to 5 give 1:2, 6 gives 1:3, 45 gives 1:10, and from 46 up the value
    // is a height in pixels.
    QTest::newRow("0") << 0 << s("Taille réelle");
    QTest::newRow("1") << 1 << u"1:2"_s;
    QTest::newRow("5") << 5 << u"1:2"_s;
    QTest::newRow("6") << 6 << u"1:3"_s;
    QTest::newRow("45") << 45 << u"1:10"_s;
    QTest::newRow("46") << 46 << u"46 pixels"_s;
}

void TestExport::choicesPictureHint()
{
    QFETCH(int, value);
    QFETCH(QString, size);
    QCOMPARE(TExportChoices::pictureHeightHint(value),
             s("Hauteur maximale des images dans les cellules du tableau HTML exporté = ") + size);
}

void TestExport::choicesMovesWrap()
{
    TExportChoices c(books().fieldNames(), m_ui);
    for (const QString &f : {u"Titre"_s, u"Auteur"_s, u"Collection"_s})
        c.select(f);
    // Moving the first field up wraps it to the end and returns its new index.
    QCOMPARE(c.moveUp(0), 2);
    QCOMPARE(c.selected(), QStringList({u"Auteur"_s, u"Collection"_s, u"Titre"_s}));
    // Moving the last field down wraps it to the top.
    QCOMPARE(c.moveDown(2), 0);
    QCOMPARE(c.selected(), QStringList({u"Titre"_s, u"Auteur"_s, u"Collection"_s}));
    QCOMPARE(c.moveDown(0), 1);
    QCOMPARE(c.selected(), QStringList({u"Auteur"_s, u"Titre"_s, u"Collection"_s}));
}

void TestExport::choicesTemplateRegeneration()
{
    TExportChoices c(books().fieldNames(), m_ui);
    c.select(u"Titre"_s);
    // The template stays empty while the type is not HTML.
    QVERIFY(c.settings().htmlTemplate.isEmpty()); // not HTML yet
    c.setType(TExportType::Html);
    // Switching to HTML generates the template, and selecting more fields regenerates it as long
    // as it has not been edited.
    QVERIFY(c.settings().htmlTemplate.contains(u"{Titre}"_s));
    c.select(u"Auteur"_s);
    QVERIFY(c.settings().htmlTemplate.contains(u"{Auteur}"_s));
    const QString generated = c.settings().htmlTemplate;
    // The editor's text counts as edited only when it differs from the generated one.
    c.setTemplateFromEditor(generated, generated);
    QVERIFY(!c.templateEdited());
    c.setTemplateFromEditor(u"<tr>\r\n<td class=\"record\">{Titre}</td>\r\n</tr>"_s, generated);
    QVERIFY(c.templateEdited());
    // An edited template is overwritten only after asking, and No keeps it as it is.
    m_ui.expect(u"Faut-il écraser le modèle HTML"_s, TUserInteraction::Answer::No);
    c.setPresentation(1);
    QVERIFY(c.settings().htmlTemplate.startsWith(u"<tr>"_s));
    m_ui.expect(u"Faut-il écraser le modèle HTML"_s, TUserInteraction::Answer::Yes);
    // Yes regenerates the template for the new option and clears the edited state.
    c.setFieldNames(false);
    QCOMPARE(c.settings().htmlTemplate, c.defaultTemplate());
    QVERIFY(!c.templateEdited());
    // Loading a profile regenerates nothing and asks nothing.
    TExportSettings p;
    p.type = TExportType::Html;
    p.fields = {u"Titre"_s, u"Collection"_s};
    p.htmlTemplate = u"<tr>\n<td class=\"record\">{Collection}</td>\n</tr>"_s;
    QVERIFY(SaveExportProfile(path(u"p.EXC"_s), p, &m_ui));
    // Loading a profile takes its template as it is, without asking, and marks it edited.
    QVERIFY(c.loadProfile(path(u"p.EXC"_s)));
    QCOMPARE(c.settings().htmlTemplate, p.htmlTemplate);
    QVERIFY(c.templateEdited());
}

void TestExport::choicesChecks_data()
{
    QTest::addColumn<bool>("field");
    QTest::addColumn<int>("separator");
    QTest::addColumn<QString>("other");
    QTest::addColumn<QString>("multiple");
    QTest::addColumn<QString>("message");
    QTest::newRow("no field") << false << int(TFieldSeparator::SemiColon) << QString() << u","_s
                              << s("W:Sélectionner les champs à exporter");
    QTest::newRow("empty own separator") << true << int(TFieldSeparator::Other) << QString() << u","_s
                                         << s("W:Le caractère séparateur ne peut être nul.");
    // The multiple-value separator may not equal the field separator, whether that is a custom one
    // or the semicolon.
    QTest::newRow("same as own") << true << int(TFieldSeparator::Other) << u"|"_s << u"|"_s
                                 << s("W:Les deux types de caractères séparateurs ne peuvent être identiques.");
    QTest::newRow("same as semicolon") << true << int(TFieldSeparator::SemiColon) << QString() << u";"_s
                                       << s("W:Les deux types de caractères séparateurs ne peuvent être identiques.");
    // Tab for both passes the check.
    QTest::newRow("tab and tab is fine") << true << int(TFieldSeparator::Tab) << QString() << u"\t"_s << QString();
}

void TestExport::choicesChecks()
{
    QFETCH(bool, field);
    QFETCH(int, separator);
    QFETCH(QString, other);
    QFETCH(QString, multiple);
    QFETCH(QString, message);
    TExportChoices c(books().fieldNames(), m_ui);
    if (field)
        c.select(u"Titre"_s);
    c.options().separator = TFieldSeparator(separator);
    c.options().otherSeparator = other;
    c.options().multipleSeparator = multiple;
    // check returns false with exactly one warning when it refuses, and true silently otherwise.
    QCOMPARE(c.check(), message.isEmpty());
    QCOMPARE(m_ui.messages, message.isEmpty() ? QStringList() : QStringList{message});
}

void TestExport::choicesProfileKeepsItsFolder()
{
    TExportChoices c(books().fieldNames(), m_ui);
    c.select(u"Titre"_s);
    const QString profile = path(u"p.EXC"_s);
    QVERIFY(c.saveProfile(profile));
    QDir(m_dir->path()).mkdir(u"sorties"_s);
    // exportDone stores the export file's folder into the profile saved earlier, so the next load
    // starts in that folder.
    c.exportDone(path(u"sorties/livres.txt"_s));
    TExportSettings back;
    QVERIFY(LoadExportProfile(profile, books().fieldNames(), back, &m_ui));
    QCOMPARE(back.defaultFolder, path(u"sorties"_s));
}

QTEST_GUILESS_MAIN(TestExport)
#include "tst_export.moc"
