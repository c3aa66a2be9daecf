/*
 * Tests the text import path with Qt Test. Raw lines are split as delimited, quoted or fixed-width
 * text. TImportWizard turns lines into a TImportTable under a TImportProfile, and profiles
 * round-trip through XML. buildImportRecords turns a table into book, author and loan records plus
 * a report. TImportCommand runs a whole import against the collections. init and cleanup call
 * openCollections and closeCollections around every test function and data row, so tests share
 * only what the fixture sets up each time. Tests that install a manual clock remove it again
 * before their checks.
 */
#include "core/TClock.h"
#include "data/TRecordId.h"
#include "exchange/TImportCommand.h"
#include "exchange/TImportProfile.h"
#include "exchange/TImportRecords.h"
#include "exchange/TImportText.h"
#include "exchange/TImportWizard.h"
#include "support/TCollectionsFixture.h"
#include "support/TTestText.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Joins the compile-time TOMARY_SHARED_TESTDATA directory, its "import" subfolder and the given
// file name; the macro must expand to a string literal for the literal concatenation to compile.
QString sharedFile(const char *name)
{
    return QStringLiteral(TOMARY_SHARED_TESTDATA "/import/") + QLatin1String(name);
}

QStringList fields(TImportKind kind)
{
    // Uses a freshly built TConfiguration rather than the fixture's m_config, so settings that a
    // test changes cannot alter the field list it maps against.
    return importFieldNames(kind, TConfiguration());
}

// The wizard of the book fields over a real export, with a ready profile.
TImportTable readyTable(const char *file, const QString &profile)
{
    TImportWizard wizard(fields(TImportKind::Books));
    // A failed open only warns, so the caller's row and record counts fail with the wizard's error
    // in the log instead of this helper aborting the test.
    if (!wizard.openFile(sharedFile(file)))
        qWarning() << wizard.error();
    // The ready profile is applied even after a failed open; the resulting table is then simply
    // empty or short.
    wizard.applyReadyProfile(profile);
    return wizard.resultTable();
}

TImportedRecords build(TImportKind kind, const TImportTable &table, const TConfiguration &config)
{
    TImportedRecords records;
    // Passes a default TKnownAuthors, unlike authorCells, which hands over the collections so
    // existing authors can be matched; the boolean result of buildImportRecords is dropped here.
    buildImportRecords(kind, table, config, TKnownAuthors(), records);
    return records;
}

// Encodes each author as last/first/role and joins them with '|', e.g.
// "Hugo/Victor/Auteur|Dumas/Alexandre/Auteur". It reads AuthorCount() entries from each of the
// three parallel name lists.
QString authorsOf(const TBook &b)
{
    QStringList names;
    for (int i = 0; i < b.AuthorCount(); ++i)
        names << b.AuthorLastNames.at(i) + u'/' + b.AuthorFirstNames.at(i) + u'/' + b.AuthorRoles.at(i);
    return names.join(u'|');
}

// Every value of a record but its identifier, and its lists, one a line.
QStringList contentOf(const TImportedRecords &r)
{
    // Flattens records into one string per value so that QCOMPARE of two lists points at the first
    // differing value. The report counters and the line numbers of the notes are included, so a
    // build that numbers lines differently also fails the comparison.
    QStringList out;
    for (const auto &b : r.books) {
        // Every book column goes through View() and toString(), so columns of any type compare as
        // text.
        for (int c = 0; c < BookColumnCount; ++c)
            out << b->View(BookColumn(c)).toString();
        // The nicknames share a line with the authors; pictures and links each get their own line
        // joined by '|'.
        out << authorsOf(*b) + u'/' + b->AuthorNickNames.toStringList().join(u'|') << b->Pictures.toStringList().join(u'|')
            << b->Links.toStringList().join(u'|');
    }
    for (const auto &a : r.authors)
        for (int c = 0; c < AuthorColumnCount; ++c)
            out << a->View(AuthorColumn(c)).toString();
    for (const auto &l : r.loans)
        for (int c = 0; c < LoanColumnCount; ++c)
            out << l->Text(LoanColumn(c));
    // The four counters share one line, so any drift in imported, cut, bad-date or lost-character
    // counts shows up as a single differing line.
    out << u"imported %1, cut %2, bad dates %3, lost %4"_s.arg(r.report.imported)
               .arg(r.report.valuesCut)
               .arg(r.report.badDates)
               .arg(r.report.lostCharacters);
    // Flagged codes and dropped rows keep their source line numbers, which depend on the table's
    // lines list and not on row positions.
    for (const TImportLineNote &n : r.report.flaggedCodes)
        out << u"flagged %1 %2"_s.arg(n.line).arg(n.text);
    for (const TImportLineNote &n : r.report.dropped)
        out << u"dropped %1 %2"_s.arg(n.line).arg(n.text);
    return out;
}

} // namespace

// Combines QObject, needed for the private test slots, with TCollectionsFixture, whose members
// m_dir, m_ui and m_config the tests use.
class TestImport : public QObject, public TCollectionsFixture
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls init before and cleanup after each test function and each data row.
    void init() { openCollections(); }
    void cleanup() { closeCollections(); }

    void splitDelimited_data();
    void splitDelimited();
    void splitQuoted_data();
    void splitQuoted();
    void quotedValuesRunOverLineEnds();
    void detectFixedColumns_data();
    void detectFixedColumns();
    void readFile_data();
    void readFile();
    void wizardStepsAndCaption();
    void wizardRefusesTheSameSeparator_data();
    void wizardRefusesTheSameSeparator();
    void wizardFirstLineSkipsLines();
    void wizardFixedColumnsSplitMerge();
    void wizardColumnEntries();
    void profileRoundTrip();
    void profileInvalid_data();
    void profileInvalid();
    void profileOmittedFieldsAndMissingValue();
    void profileReplaceQuestion();
    void valueRules_data();
    void valueRules();
    void seriesTitles_data();
    void seriesTitles();
    void authorCells_data();
    void authorCells();
    void booleansAndMultipleValues();
    void goodreadsExport();
    void babelioExport();
    void cancelChangesNothing_data();
    void cancelChangesNothing();
    void emptyFirstThenJoin();
    void loansLinkedDroppedAndDated();
    void successiveIdentifiersNeverRepeat();
    void importIdentifiersFollowOneMoment();
    void lazyRowsBuildTheSameRecords_data();
    void lazyRowsBuildTheSameRecords();
    void linksRepairedWithSummary_data();
    void linksRepairedWithSummary();
};

void TestImport::splitDelimited_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("indicator");
    QTest::addColumn<QString>("separators");
    QTest::addColumn<bool>("ignore");
    QTest::addColumn<QStringList>("values");
    // The quoted value stays whole, but the separator right after its closing quote still opens an
    // empty value; SplitQuoted ("no empty value after a closing quote") behaves differently.
    QTest::newRow("quoted separator") << u"a;\"b;c\";d"_s << u"\""_s << u";"_s << false << QStringList{u"a"_s, u"b;c"_s, u""_s, u"d"_s};
    // With consecutive separators ignored, the empty value after the closing quote disappears.
    QTest::newRow("quoted, consecutive ignored") << u"a;\"b;c\";d"_s << u"\""_s << u";"_s << true << QStringList{u"a"_s, u"b;c"_s, u"d"_s};
    // SplitDelimited keeps a doubled indicator as two characters; only SplitQuoted collapses it to
    // one.
    QTest::newRow("doubled indicator stays") << u"\"x\"\"y\";z"_s << u"\""_s << u";"_s << false << QStringList{u"x\"\"y"_s, u""_s, u"z"_s};
    // Ignoring consecutive separators makes the run of three spaces count as one.
    QTest::newRow("spaces as one") << u"a   b c"_s << u""_s << u" "_s << true << QStringList{u"a"_s, u"b"_s, u"c"_s};
    QTest::newRow("spaces kept") << u"a  b"_s << u""_s << u" "_s << false << QStringList{u"a"_s, u""_s, u"b"_s};
    // With no text indicator the quote marks are ordinary text, so the separator inside them
    // splits the value.
    QTest::newRow("no indicator: quotes are text") << u"\"a;b\""_s << u""_s << u";"_s << false << QStringList{u"\"a"_s, u"b\""_s};
    QTest::newRow("simple quote") << u"'a,b',c"_s << u"'"_s << u","_s << false << QStringList{u"a,b"_s, u""_s, u"c"_s};
    // Every character of the separators string is a separator on its own.
    QTest::newRow("several separators") << u"a;b\tc,d"_s << u""_s << u";\t,"_s << false << QStringList{u"a"_s, u"b"_s, u"c"_s, u"d"_s};
    // A trailing separator adds no empty last value here, whereas SplitQuoted adds one ("separator
    // closing the record").
    QTest::newRow("trailing separator") << u"a;"_s << u""_s << u";"_s << false << QStringList{u"a"_s};
    QTest::newRow("empty line") << u""_s << u"\""_s << u";"_s << false << QStringList{};
    // An unclosed quote takes the rest of the line, separators included, into one value.
    QTest::newRow("unclosed quote runs to the end") << u"\"a;b"_s << u"\""_s << u";"_s << false << QStringList{u"a;b"_s};
}

void TestImport::splitDelimited()
{
    QFETCH(QString, line);
    QFETCH(QString, indicator);
    QFETCH(QString, separators);
    QFETCH(bool, ignore);
    QFETCH(QStringList, values);
    // An empty indicator becomes a null QChar, which the rows use to mean no text indicator.
    QCOMPARE(SplitDelimited(line, indicator.isEmpty() ? QChar() : indicator.front(), separators, ignore), values);
}

void TestImport::splitQuoted_data()
{
    QTest::addColumn<QString>("record");
    QTest::addColumn<bool>("ignore");
    QTest::addColumn<QStringList>("values");
    // SplitQuoted treats a doubled quote inside a quoted value as one literal quote.
    QTest::newRow("doubled quote is one") << u"\"x\"\"y\",z"_s << false << QStringList{u"x\"y"_s, u"z"_s};
    QTest::newRow("no empty value after a closing quote") << u"a,\"b,c\",d"_s << false << QStringList{u"a"_s, u"b,c"_s, u"d"_s};
    // The spreadsheet-style wrapper keeps its leading '=' and inner quotes after unescaping;
    // stripping it is left to the EXCEL value rule tested in valueRules.
    QTest::newRow("excel wrapper") << u"\"=\"\"1781681600\"\"\",x"_s << false << QStringList{u"=\"1781681600\""_s, u"x"_s};
    QTest::newRow("empty excel wrapper") << u"\"=\"\"\"\"\""_s << false << QStringList{u"=\"\""_s};
    // A separator at the very end yields a trailing empty value: "a,b," gives three values.
    QTest::newRow("separator closing the record") << u"a,b,"_s << false << QStringList{u"a"_s, u"b"_s, u""_s};
    QTest::newRow("empty values") << u",,"_s << false << QStringList{u""_s, u""_s, u""_s};
    // Ignoring drops unquoted empty values only; the next row shows that a quoted empty value is
    // kept.
    QTest::newRow("empty values ignored") << u"a,,b"_s << true << QStringList{u"a"_s, u"b"_s};
    QTest::newRow("quoted empty kept when ignoring") << u"a,\"\",b"_s << true << QStringList{u"a"_s, u""_s, u"b"_s};
}

void TestImport::splitQuoted()
{
    QFETCH(QString, record);
    QFETCH(bool, ignore);
    QFETCH(QStringList, values);
    // The quote and separator are fixed to '"' and ",", so the rows vary only the record text and
    // the ignore flag.
    QCOMPARE(SplitQuoted(record, u'"', u",", ignore), values);
}

void TestImport::quotedValuesRunOverLineEnds()
{
    const QStringList lines{u"a,\"first"_s, u"second\",b"_s, u"c,\"x\"\"\",d"_s, u"e"_s};
    QList<int> numbers;
    // numbers receives the 1-based source line on which each joined record starts.
    const QStringList records = joinQuotedLines(lines, u'"', u",", &numbers);
    // Joined lines are glued with "\r\n", the line break that the value then carries.
    QCOMPARE(records, (QStringList{u"a,\"first\r\nsecond\",b"_s, u"c,\"x\"\"\",d"_s, u"e"_s}));
    QCOMPARE(numbers, (QList<int>{1, 3, 4}));
    // The embedded line break survives splitting as part of the quoted value.
    QCOMPARE(SplitQuoted(records[0], u'"', u",", false), (QStringList{u"a"_s, u"first\r\nsecond"_s, u"b"_s}));
}

void TestImport::detectFixedColumns_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("firstLine");
    QTest::addColumn<QList<int>>("widths");
    // Position 5 starts a word after a space on both lines, giving widths 5 and 8 - 5 = 3, where 8
    // is the length of the longest line.
    QTest::newRow("two columns") << QStringList{u"ABC  12"_s, u"DE   345"_s} << 1 << QList<int>{5, 3};
    // Position 3 starts a word only on the first line, so no boundary is common and the single
    // column spans the longest line.
    QTest::newRow("no common start") << QStringList{u"AB CD"_s, u"ABCDE"_s} << 1 << QList<int>{5};
    // With firstLine 2 the heading does not decide the boundaries, yet its 11 characters still set
    // the last width: 11 - 5 = 6.
    QTest::newRow("heading skipped") << QStringList{u"Title  Year"_s, u"ABC  12"_s, u"DE   345"_s} << 2
                                     << QList<int>{5, 6};
    // A column never starts on the last position of the longest line.
    QTest::newRow("last position") << QStringList{u"a b c"_s, u"d e f"_s} << 1 << QList<int>{2, 3};
    // "a b cc" has length 6, so the start at 4 is not the last position and is kept, giving 2, 2
    // and 2; in the previous row the length is 5 and 4 is dropped.
    QTest::newRow("three columns") << QStringList{u"a b cc"_s, u"d e ff"_s} << 1 << QList<int>{2, 2, 2};
    // No lines give no widths at all, not a single empty column.
    QTest::newRow("nothing") << QStringList{} << 1 << QList<int>{};
}

void TestImport::detectFixedColumns()
{
    QFETCH(QStringList, lines);
    QFETCH(int, firstLine);
    QFETCH(QList<int>, widths);
    QCOMPARE(DetectFixedColumns(lines, firstLine), widths);
}

void TestImport::readFile_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("encoding");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<bool>("ok");
    // The byte-order mark is dropped, and "\r\n" ends a line like "\n"; the encoding column is
    // compared only for rows that read successfully.
    QTest::newRow("utf-8 bom") << QByteArray("\xEF\xBB\xBFh\xC3\xA9\r\nx") << int(TImportEncoding::Utf8)
                               << QStringList{s("hé"), u"x"_s} << true;
    // A final line ending adds no empty last line.
    QTest::newRow("utf-8") << QByteArray("h\xC3\xA9\nx\n") << int(TImportEncoding::Utf8) << QStringList{s("hé"), u"x"_s}
                           << true;
    QTest::newRow("windows-1252") << QByteArray("h\xE9\r\n\x80") << int(TImportEncoding::Ansi)
                                  << QStringList{s("hé"), s("€")} << true;
    // An explicit length is needed because the bytes contain zeros that would end a C string
    // early; the binary row below does the same.
    QTest::newRow("utf-16le bom") << QByteArray("\xFF\xFEh\0\xE9\0\n\0", 8) << int(TImportEncoding::Utf16LE)
                                  << QStringList{s("hé")} << true;
    // A lone '\r' also ends a line, and a last line without an ending is still returned.
    QTest::newRow("last line without end") << QByteArray("a\rb") << int(TImportEncoding::Utf8)
                                           << QStringList{u"a"_s, u"b"_s} << true;
    // Failing rows put 0 in the encoding column because it is never compared for them.
    QTest::newRow("empty") << QByteArray() << 0 << QStringList{} << false;
    // The zero byte makes the file count as unreadable text.
    QTest::newRow("binary") << QByteArray("ab\0cd", 5) << 0 << QStringList{} << false;
}

void TestImport::readFile()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, encoding);
    QFETCH(QStringList, lines);
    QFETCH(bool, ok);
    // The bytes go to a real file in the fixture's directory, because readImportFile takes a path.
    const QString path = m_dir->filePath(QStringLiteral("in.txt"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    f.close();
    const TImportFile file = readImportFile(path);
    QCOMPARE(file.ok(), ok);
    QCOMPARE(file.lines, lines);
    // On success the detected encoding must match the row's.
    if (ok)
        QCOMPARE(int(file.encoding), encoding);
    else
        QVERIFY(file.error.contains(path));
}

void TestImport::wizardStepsAndCaption()
{
    TImportWizard wizard(fields(TImportKind::Borrowers));
    // Opening a directory fails, and the expected error mentions "dossier".
    QVERIFY(!wizard.openFile(m_dir->path()));
    QVERIFY(wizard.error().contains(s("dossier")));
    QVERIFY(!wizard.openFile(m_dir->filePath(QStringLiteral("absent.txt"))));
    QVERIFY(!wizard.error().isEmpty());
    // setLines bypasses file reading, so the format detection below works on exactly these two
    // lines.
    wizard.setLines({u"ABC  12"_s, u"DE   345"_s});
    // Two space-aligned lines lead chooseDefaultFormat to pick the fixed-width format.
    wizard.chooseDefaultFormat();
    QCOMPARE(wizard.profile().format, TImportFormat::Fixed);
    QCOMPARE(wizard.caption(), QStringLiteral("Importation - Etape 1 sur 3"));
    // Leaving step 1 computes the fixed widths, matching DetectFixedColumns on the same lines: 5
    // and 3.
    QVERIFY(wizard.next(m_ui));
    QCOMPARE(wizard.widths(), (QList<int>{5, 3}));
    QVERIFY(wizard.next(m_ui));
    QCOMPARE(wizard.caption(), QStringLiteral("Importation - Etape 3 sur 3"));
    // next on the last step returns false, and step stays 3 until back() is called.
    QVERIFY(!wizard.next(m_ui));
    wizard.back();
    QCOMPARE(wizard.step(), 2);
    // Columns are numbered from 1: field 0 gets column 2 ("345"), field 1 gets column 1 ("DE") and
    // the unmapped field 2 stays empty.
    wizard.mapField(0, 2);
    wizard.mapField(1, 1);
    const TImportTable table = wizard.resultTable();
    QCOMPARE(table.rows.size(), 2);
    QCOMPARE(table.rows[1].mid(0, 3), (QStringList{u"345"_s, u"DE"_s, u""_s}));
}

void TestImport::wizardRefusesTheSameSeparator_data()
{
    QTest::addColumn<QString>("separator");
    QTest::addColumn<bool>("refused");
    QTest::newRow("; with Point-virgule") << u";"_s << true;
    QTest::newRow("tab with Tabulation") << u"\t"_s << true;
    QTest::newRow("other character") << u"|"_s << true;
    QTest::newRow("comma, not ticked") << u","_s << false;
}

void TestImport::wizardRefusesTheSameSeparator()
{
    QFETCH(QString, separator);
    QFETCH(bool, refused);
    TImportWizard wizard(fields(TImportKind::Borrowers));
    wizard.setLines({u"a;b"_s});
    // The semicolon, tab and the other character '|' are all ticked as field separators, while the
    // comma is not.
    wizard.profile().semiColon = true;
    wizard.profile().tabulate = true;
    wizard.profile().other = true;
    wizard.profile().otherCharacter = QStringLiteral("|");
    wizard.profile().multipleFields = separator;
    // Leaving step 1 always succeeds; the separator check happens when leaving step 2.
    QVERIFY(wizard.next(m_ui));
    QCOMPARE(wizard.next(m_ui), !refused);
    // A refused step keeps the wizard on step 2 and records exactly one message for the user.
    QCOMPARE(wizard.step(), refused ? 2 : 3);
    QCOMPARE(m_ui.messages.size(), refused ? 1 : 0);
    if (refused)
        QCOMPARE(m_ui.messages.first(),
                 s("I:Vous ne pouvez pas choisir le même séparateur pour les champs et les valeurs multiples."));
}

void TestImport::wizardFirstLineSkipsLines()
{
    TImportWizard wizard(fields(TImportKind::Borrowers));
    wizard.setLines({u"heading"_s, u"other"_s, u"Hugo;Victor"_s, u"Zola;Emile"_s});
    wizard.profile().semiColon = true;
    // header is a 1-based first data line: 3 skips "heading" and "other".
    wizard.profile().header = 3;
    QCOMPARE(wizard.rawPreview(), (QStringList{u"Hugo;Victor"_s, u"Zola;Emile"_s}));
    // The preview keeps the file's own line numbers, 3 and 4, not positions within the preview.
    QCOMPARE(wizard.rawPreviewLines(), (QList<int>{3, 4}));
    QCOMPARE(wizard.splitRows().size(), 2);
    wizard.mapField(0, 1);
    wizard.mapField(1, 2);
    const TImportTable table = wizard.resultTable();
    // The table carries the same line numbers, which later become the line numbers of report
    // notes.
    QCOMPARE(table.lines, (QList<int>{3, 4}));
    QCOMPARE(table.rows[0].mid(0, 2), (QStringList{u"Hugo"_s, u"Victor"_s}));
}

void TestImport::wizardFixedColumnsSplitMerge()
{
    TImportWizard wizard(fields(TImportKind::Borrowers));
    wizard.setLines({u"ABCDEFGH"_s, u"AB"_s});
    wizard.profile().format = TImportFormat::Fixed;
    // resetColumns makes one column as wide as the longest line: 8 for "ABCDEFGH".
    wizard.resetColumns();
    QCOMPARE(wizard.widths(), QList<int>{8});
    // splitColumn(column, offset) uses 1-based columns: column 1, width 8, cut after 3 characters
    // gives 3 and 5.
    wizard.splitColumn(1, 3);
    QCOMPARE(wizard.widths(), (QList<int>{3, 5}));
    // Column 2, width 5, cut after 2 gives 2 and 3.
    wizard.splitColumn(2, 2);
    QCOMPARE(wizard.widths(), (QList<int>{3, 2, 3}));
    wizard.splitColumn(2, 2); // at the column's end: nothing
    QCOMPARE(wizard.widths(), (QList<int>{3, 2, 3}));
    wizard.mergeColumn(1); // the first has no previous one
    QCOMPARE(wizard.widths(), (QList<int>{3, 2, 3}));
    // mergeColumn(3) adds column 3 to column 2: 2 + 3 = 5.
    wizard.mergeColumn(3);
    QCOMPARE(wizard.widths(), (QList<int>{3, 5}));
    // The short line "AB" fills the first column and leaves the second empty instead of being
    // dropped.
    QCOMPARE(wizard.splitRows(), (QList<QStringList>{{u"ABC"_s, u"DEFGH"_s}, {u"AB"_s, u""_s}}));
}

void TestImport::wizardColumnEntries()
{
    TImportWizard wizard(fields(TImportKind::Borrowers));
    // Column 1 holds "a", "a", "b", " a ", "c", "d"; column 2 has an empty cell and "y" twice.
    wizard.setLines({u"a;x"_s, u"a;"_s, u"b;y"_s, u" a ;y"_s, u"c;z"_s, u"d;w"_s});
    wizard.profile().semiColon = true;
    // The first entry stands for an ignored field. Each column shows at most three sample values
    // followed by " ..."; column 2 skips the empty cell and the repeated "y".
    QCOMPARE(wizard.columnEntries(), (QStringList{s("<Champ ignoré>"), u"Colonne 1 (a, b, a,  ...)"_s,
                                                  u"Colonne 2 (x, y, z,  ...)"_s}));
}

void TestImport::profileRoundTrip()
{
    TImportProfile p = TImportProfile::forFields(fields(TImportKind::Borrowers));
    p.header = 4;
    p.tabulate = true;
    p.other = true;
    p.otherCharacter = QStringLiteral("|");
    p.textIndicator = TTextIndicator::SimpleQuote;
    p.ignoreConsecutive = true;
    p.multipleFields = QStringLiteral(" ");
    p.encoding = TImportEncoding::Utf8;
    p.rfc4180 = true;
    p.fields[1].column = 3;
    p.fields[2].heading = QStringLiteral("Adresse");
    p.fields[2].rule = QStringLiteral("HTML");
    const QString path = m_dir->filePath(QStringLiteral("p.IMC"));
    // m_ui is passed because saving can ask the user whether to replace an existing file.
    QVERIFY(SaveImportProfile(path, p, m_ui));
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QString xml = QString::fromUtf8(f.readAll());
    // xml:space="preserve" keeps the single-space separator from being lost as whitespace when the
    // file is read back.
    QVERIFY(xml.contains(QStringLiteral("<MultipleFields xml:space=\"preserve\"> </MultipleFields>")));
    // Booleans are written as -1 for true and 0 for false.
    QVERIFY(xml.contains(QStringLiteral("<Tabulate>-1</Tabulate>")));
    QVERIFY(xml.contains(QStringLiteral("<Comma>0</Comma>")));
    // OriginDataFormat must come before Header in the written XML.
    QVERIFY(xml.indexOf(QStringLiteral("<OriginDataFormat>")) < xml.indexOf(QStringLiteral("<Header>")));
    // A delimited profile writes no Columns element; the fixed-format check below covers that
    // element.
    QVERIFY(!xml.contains(QStringLiteral("<Columns>")));

    // Reading into a fresh profile proves that each value came from the file and not from the
    // object that was saved.
    TImportProfile back = TImportProfile::forFields(fields(TImportKind::Borrowers));
    QString error;
    QVERIFY(LoadImportProfile(path, back, &error));
    QCOMPARE(back.header, 4);
    QVERIFY(back.tabulate && back.other && !back.comma && back.ignoreConsecutive && back.rfc4180);
    QCOMPARE(back.otherCharacter, QStringLiteral("|"));
    QCOMPARE(back.textIndicator, TTextIndicator::SimpleQuote);
    QCOMPARE(back.multipleFields, QStringLiteral(" "));
    QCOMPARE(back.encoding, TImportEncoding::Utf8);
    QCOMPARE(back.fields[1].column, 3);
    QCOMPARE(back.fields[2].heading, QStringLiteral("Adresse"));
    QCOMPARE(back.fields[2].rule, QStringLiteral("HTML"));

    TImportProfile fixed = back;
    fixed.format = TImportFormat::Fixed;
    fixed.columns = {5, 3, 7};
    TImportProfile fixedBack = TImportProfile::forFields(fields(TImportKind::Borrowers));
    // importProfileBytes and loadImportProfileFrom round-trip in memory, without a file or the
    // replace question.
    QVERIFY(loadImportProfileFrom(importProfileBytes(fixed), fixedBack, &error));
    QCOMPARE(fixedBack.format, TImportFormat::Fixed);
    QCOMPARE(fixedBack.columns, (QList<int>{5, 3, 7}));
}

void TestImport::profileInvalid_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // Each row is unreadable as a profile, whether it is not XML, has a different root, is cut
    // short or is empty.
    QTest::newRow("not xml") << QByteArray("not xml at all");
    QTest::newRow("other root") << QByteArray("<Tomary Version=\"1.0\"><Header>3</Header></Tomary>");
    QTest::newRow("broken") << QByteArray("<ImportProfile><Header>3</Header><Fields>");
    QTest::newRow("empty") << QByteArray();
}

void TestImport::profileInvalid()
{
    QFETCH(QByteArray, bytes);
    TImportProfile p = TImportProfile::forFields(fields(TImportKind::Borrowers));
    // Values set beforehand must survive a failed load, so a rejected file leaves the profile as
    // it was.
    p.header = 7;
    p.fields[0].column = 2;
    QString error;
    QVERIFY(!loadImportProfileFrom(bytes, p, &error));
    QCOMPARE(error, s("Le fichier XML semble invalide. Opération annulée."));
    QCOMPARE(p.header, 7);
    QCOMPARE(p.fields[0].column, 2);
}

void TestImport::profileOmittedFieldsAndMissingValue()
{
    TImportProfile p = TImportProfile::forFields(fields(TImportKind::Borrowers));
    p.fields[0].column = 4;
    p.fields[1].column = 5;
    p.fields[2].column = 6;
    // The fields are matched by name. "Nom de l'emprunteur" is listed with Value 2, "Adresse" is
    // listed without a Value, the second field is absent and "Inconnu" matches no field.
    const QByteArray xml = "<ImportProfile Version=\"1.0\"><OriginDataFormat>DELIMITED</OriginDataFormat>"
                           "<Fields><Field Value=\"2\">Nom de l'emprunteur</Field>"
                           "<Field>Adresse</Field><Field Value=\"9\">Inconnu</Field></Fields></ImportProfile>";
    QString error;
    QVERIFY(loadImportProfileFrom(xml, p, &error));
    // The first field takes column 2 from its Value attribute.
    QCOMPARE(p.fields[0].column, 2);
    QCOMPARE(p.fields[1].column, 0); // omitted: ignored
    QCOMPARE(p.fields[2].column, 6); // no Value: as it was
}

void TestImport::profileReplaceQuestion()
{
    const TImportProfile p = TImportProfile::forFields(fields(TImportKind::Borrowers));
    const QString path = m_dir->filePath(QStringLiteral("p.IMC"));
    QVERIFY(SaveImportProfile(path, p, m_ui));
    // Saving over an existing file asks a question. Answering No makes SaveImportProfile return
    // false, and answering Yes lets it write.
    m_ui.expect(s("existe déjà, souhaitez-vous le remplacer ?"), TUserInteraction::Answer::No);
    QVERIFY(!SaveImportProfile(path, p, m_ui));
    m_ui.expect(s("existe déjà"), TUserInteraction::Answer::Yes);
    QVERIFY(SaveImportProfile(path, p, m_ui));
}

void TestImport::valueRules_data()
{
    QTest::addColumn<QString>("rule");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("result");
    QTest::addColumn<bool>("bad");
    // EXCEL strips the wrapper and keeps leading zeros; a plain value passes through unchanged.
    QTest::newRow("excel") << u"EXCEL"_s << u"=\"0061709719\""_s << u"0061709719"_s << false;
    QTest::newRow("excel empty") << u"EXCEL"_s << u"=\"\""_s << u""_s << false;
    QTest::newRow("excel plain") << u"EXCEL"_s << u"1591942336"_s << u"1591942336"_s << false;
    // YEAR finds the four-digit year with the year either first or last, and sets the bad flag
    // only when no year is found at all.
    QTest::newRow("year of yyyy/mm/dd") << u"YEAR"_s << u"2017/01/12"_s << u"2017"_s << false;
    QTest::newRow("year of dd/mm/yyyy") << u"YEAR"_s << u"08/01/2009"_s << u"2009"_s << false;
    QTest::newRow("year alone") << u"YEAR"_s << u"1990"_s << u"1990"_s << false;
    QTest::newRow("year of nothing") << u"YEAR"_s << u"soon"_s << u""_s << true;
    // DATE rewrites dates as dd/mm/yyyy and drops a time of day. An impossible day like 30
    // February gives an empty value and sets the bad flag, while an empty input is not bad.
    QTest::newRow("date") << u"DATE"_s << u"2017/01/12"_s << u"12/01/2017"_s << false;
    QTest::newRow("date and time") << u"DATE"_s << u"12/10/2015 14:05"_s << u"12/10/2015"_s << false;
    QTest::newRow("date that does not exist") << u"DATE"_s << u"2017/02/30"_s << u""_s << true;
    QTest::newRow("empty date") << u"DATE"_s << u""_s << u""_s << false;
    // A rating of 0 becomes empty, meaning no rating, rather than the text "0".
    QTest::newRow("rating 0") << u"RATING"_s << u"0"_s << u""_s << false;
    QTest::newRow("rating 4") << u"RATING"_s << u"4"_s << u"4"_s << false;
    // Both spellings of the line-break tag become "\r\n".
    QTest::newRow("html") << u"HTML"_s << u"a<br/>b<BR />c"_s << u"a\r\nb\r\nc"_s << false;
}

void TestImport::valueRules()
{
    QFETCH(QString, rule);
    QFETCH(QString, value);
    QFETCH(QString, result);
    QFETCH(bool, bad);
    // The flag starts false, so each row also checks that the rule leaves it unset for good
    // values.
    bool badDate = false;
    QCOMPARE(applyValueRule(rule, value, &badDate), result);
    QCOMPARE(badDate, bad);
}

void TestImport::seriesTitles_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("parts"); // cycle, volume, title; empty: none
    // The three patterns cover ", Tome N : title" in either case, "title (Series #N)" with an
    // optional comma before '#', and "Series #N : title".
    QTest::newRow("Tome") << u"Les Bidochon, Tome 5 : Ragots intimes"_s << QStringList{u"Les Bidochon"_s, u"5"_s, u"Ragots intimes"_s};
    QTest::newRow("tome") << s("Le Trône de fer, tome 15 : Une danse avec les dragons")
                          << QStringList{s("Le Trône de fer"), u"15"_s, u"Une danse avec les dragons"_s};
    QTest::newRow("parentheses") << u"The Karmadont Chess Set (The Way of the Shaman #5)"_s
                                 << QStringList{u"The Way of the Shaman"_s, u"5"_s, u"The Karmadont Chess Set"_s};
    QTest::newRow("parentheses with comma") << u"Title (Series, #2)"_s << QStringList{u"Series"_s, u"2"_s, u"Title"_s};
    QTest::newRow("hash") << u"Peter Pan #1 : Londres"_s << QStringList{u"Peter Pan"_s, u"1"_s, u"Londres"_s};
    // Text with no volume number, even with a colon, gives no split and returns false.
    QTest::newRow("none") << u"What Would Google Do?"_s << QStringList{};
    QTest::newRow("a colon alone") << u"Wikinomics: How Mass Collaboration"_s << QStringList{};
}

void TestImport::seriesTitles()
{
    QFETCH(QString, text);
    QFETCH(QStringList, parts);
    QString cycle, volume, title;
    // The return value must say whether a split happened, and the three parts are compared only
    // when it did.
    QCOMPARE(splitSeriesTitle(text, cycle, volume, title), !parts.isEmpty());
    if (!parts.isEmpty())
        QCOMPARE((QStringList{cycle, volume, title}), parts);
}

void TestImport::authorCells_data()
{
    QTest::addColumn<QString>("cell");
    QTest::addColumn<int>("order");
    QTest::addColumn<bool>("nomPrenom");
    QTest::addColumn<QString>("authors");
    // Setting follows the NomPrenom configuration: true reads the last name first and false the
    // first name first, with the same result.
    QTest::newRow("two, last name first") << u"Hugo Victor, Dumas Alexandre"_s << int(TAuthorOrder::Setting) << true
                                          << u"Hugo/Victor/Auteur|Dumas/Alexandre/Auteur"_s;
    QTest::newRow("two, first name first") << u"Victor Hugo, Alexandre Dumas"_s << int(TAuthorOrder::Setting) << false
                                           << u"Hugo/Victor/Auteur|Dumas/Alexandre/Auteur"_s;
    // A cell with more than two words, under Setting, becomes a last name with no first name.
    QTest::newRow("three words: last name") << u"Jean de La Fontaine, Zola Emile"_s << int(TAuthorOrder::Setting)
                                            << true << u"Jean de La Fontaine//Auteur|Zola/Emile/Auteur"_s;
    // An author already in the collection is matched whatever the order: "Gustave Flaubert" with
    // NomPrenom true still gives Flaubert/Gustave.
    QTest::newRow("known author") << u"Gustave Flaubert, Maupassant Guy"_s << int(TAuthorOrder::Setting) << true
                                  << u"Flaubert/Gustave/Auteur|Maupassant/Guy/Auteur"_s;
    // With FirstNameFirst, both ';' and ',' separate the authors here, giving three authors and
    // not two.
    QTest::newRow("goodreads order") << u"Don Tapscott;Anthony D. Williams, Jean Dupont"_s
                                     << int(TAuthorOrder::FirstNameFirst) << true
                                     << u"Tapscott/Don/Auteur|Williams/Anthony D./Auteur|Dupont/Jean/Auteur"_s;
    // With LastNameFirst, a double space separates the last name from the first names.
    QTest::newRow("babelio double space") << u"Martin  George R.R."_s << int(TAuthorOrder::LastNameFirst) << true
                                          << u"Martin/George R.R./Auteur"_s;
    // Without a double space, the first word is taken as the last name.
    QTest::newRow("babelio first word") << u"Thu Huong Duong"_s << int(TAuthorOrder::LastNameFirst) << true
                                        << u"Thu/Huong Duong/Auteur"_s;
    QTest::newRow("babelio known author") << u"Flaubert Gustave"_s << int(TAuthorOrder::LastNameFirst) << true
                                          << u"Flaubert/Gustave/Auteur"_s;
    // A known author with a multi-word last name is recognised before the first-word rule applies.
    QTest::newRow("babelio known, several words") << u"Le Guin Ursula"_s << int(TAuthorOrder::LastNameFirst) << true
                                                  << u"Le Guin/Ursula/Auteur"_s;
}

void TestImport::authorCells()
{
    QFETCH(QString, cell);
    QFETCH(int, order);
    QFETCH(bool, nomPrenom);
    QFETCH(QString, authors);
    m_config->NomPrenom = nomPrenom;
    // These two authors make up the collection that TKnownAuthors searches for the "known" rows.
    m_c->authors().addNew(QStringLiteral("Flaubert"), QStringLiteral("Gustave"), QString());
    m_c->authors().addNew(QStringLiteral("Le Guin"), QStringLiteral("Ursula"), QString());
    TImportTable table;
    table.fields = fields(TImportKind::Books);
    // The multiple-value separator is ';' only for the FirstNameFirst row; every other row splits
    // on ','.
    table.multipleSeparator = order == int(TAuthorOrder::FirstNameFirst) ? QStringLiteral(";") : QStringLiteral(",");
    table.authorOrder = TAuthorOrder(order);
    QStringList row(table.fields.size());
    // The cell goes into column 0, the author column, and column 4 gives the book a title.
    row[0] = cell;
    row[4] = QStringLiteral("T");
    table.rows = {row};
    TImportedRecords records;
    QVERIFY(buildImportRecords(TImportKind::Books, table, *m_config, TKnownAuthors(&m_c->authors(), &m_c->books()),
                               records));
    QCOMPARE(records.books.size(), size_t(1));
    QCOMPARE(authorsOf(*records.books[0]), authors);
}

void TestImport::booleansAndMultipleValues()
{
    TImportTable table;
    table.fields = fields(TImportKind::Books);
    table.multipleSeparator = QStringLiteral("|");
    const int flag1 = 25, flag2 = 26, flag3 = 27, flag4 = 28, pictures = 30, links = 31, reserved = 36;
    QStringList row(table.fields.size());
    row[0] = QStringLiteral("Hugo");
    row[1] = QStringLiteral("Victor");
    // The title gets 300 extra characters so that it is cut, which counts once in valuesCut.
    row[4] = QStringLiteral("Les Misérables") + QString(300, u'x');
    row[5] = s("→ œ → 東"); // the original title: two characters the book file lacks
    // Four spellings count as true ("oui", "Y", "1", "Yes") and "non" as false.
    row[flag1] = QStringLiteral("oui");
    row[flag2] = QStringLiteral("Y");
    row[flag3] = QStringLiteral("non");
    row[flag4] = QStringLiteral("1");
    row[reserved] = QStringLiteral("Yes");
    // The space after '|' is trimmed, so the second picture reads "b.jpg".
    row[pictures] = QStringLiteral("a.jpg| b.jpg");
    row[links] = QStringLiteral("http://x|http://y");
    table.rows = {row};
    const TImportedRecords records = build(TImportKind::Books, table, *m_config);
    const TBook &b = *records.books[0];
    QCOMPARE(authorsOf(b), QStringLiteral("Hugo/Victor/Auteur"));
    QVERIFY(b.Flag1() && b.Flag2() && !b.Flag3() && b.Flag4() && b.Reserved());
    QCOMPARE(b.Pictures.size(), 2);
    QCOMPARE(b.Pictures.at(1), QStringLiteral("b.jpg"));
    QCOMPARE(b.Links.size(), 2);
    QVERIFY(b.Title().size() < row[4].size());
    QCOMPARE(records.report.valuesCut, 1);
    // Each lost character is listed once in order of first appearance, so the repeated arrow
    // appears once and "œ" is kept.
    QCOMPARE(records.report.lostCharacters, s("→東"));
}

void TestImport::goodreadsExport()
{
    const TImportTable table = readyTable("goodreads_library_export.csv", QStringLiteral("Goodreads"));
    QCOMPARE(table.rows.size(), 6);
    QCOMPARE(table.lines, (QList<int>{2, 3, 4, 5, 6, 7}));
    const TImportedRecords r = build(TImportKind::Books, table, *m_config);
    QCOMPARE(r.books.size(), size_t(6));
    const TBook &first = *r.books[0];
    QCOMPARE(authorsOf(first), s("Lordon/Frédéric/Auteur"));
    QCOMPARE(first.Title(), QStringLiteral("Willing Slaves of Capital: Spinoza and Marx on Desire"));
    // The code and rating show the wrappers and rules the ready profile applies: the code comes
    // out bare and a zero rating is empty.
    QCOMPARE(first.Code(), QStringLiteral("9781781681602"));
    QCOMPARE(first.Rating(), QString());
    QCOMPARE(first.Publisher(), QStringLiteral("Verso"));
    QCOMPARE(first.Format(), QStringLiteral("Paperback"));
    QCOMPARE(first.PagesNb(), QStringLiteral("224"));
    QCOMPARE(first.PublishedYear(), QStringLiteral("2014"));
    QCOMPARE(first.AcquisitionDate(), QStringLiteral("12/01/2017"));
    QCOMPARE(first.Keywords(), QStringLiteral("wat"));
    QVERIFY(first.Comments().startsWith(QStringLiteral("Lorem ipsum")));
    const TBook &peterPan = *r.books[1];
    // The title is split into the series, the volume and the rest by the series rules tested in
    // seriesTitles.
    QCOMPARE(peterPan.Cycle(), QStringLiteral("Peter Pan"));
    QCOMPARE(peterPan.Volume(), QStringLiteral("1"));
    QCOMPARE(peterPan.Title(), QStringLiteral("Londres"));
    QCOMPARE(r.books[2]->Rating(), QStringLiteral("4"));
    QCOMPARE(authorsOf(*r.books[3]), QStringLiteral("Tapscott/Don/Auteur|Williams/Anthony D./Auteur"));
    const TBook &shaman = *r.books[5];
    QCOMPARE(shaman.Code(), QStringLiteral("1591942336")); // ISBN13 empty: the ISBN
    QCOMPARE(shaman.Cycle(), QStringLiteral("The Way of the Shaman"));
    QCOMPARE(shaman.Volume(), QStringLiteral("5"));
    // Two codes are flagged, and each flag carries its file line and the code text for the report.
    QCOMPARE(r.report.flaggedCodes.size(), 2);
    QCOMPARE(r.report.flaggedCodes[0].line, 3);
    QCOMPARE(r.report.flaggedCodes[0].text, QStringLiteral("9782869675774"));
    QCOMPARE(r.report.flaggedCodes[1].line, 7);
    QCOMPARE(r.report.flaggedCodes[1].text, QStringLiteral("1591942336"));
    QVERIFY(r.report.lostCharacters.isEmpty());

    // The older 24-column layout: the columns are found by their headings.
    QFile f(sharedFile("goodreads_library_export.csv"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    // The file text is split only on '\n'; each line is then cut, trimmed of seven columns and
    // joined again to rebuild the older layout.
    QStringList lines = QString::fromUtf8(f.readAll()).split(u'\n');
    const QStringList dropped{u"Recommended For"_s, u"Recommended By"_s, u"Original Purchase Date"_s,
                              u"Original Purchase Location"_s, u"Condition"_s, u"Condition Description"_s, u"BCID"_s};
    QList<int> gone;
    const QStringList heading = SplitQuoted(lines[0], u'"', u",", false);
    // A heading that is not found gives -1, which the bounds check below skips.
    for (const QString &d : dropped)
        gone.prepend(int(heading.indexOf(d)));
    // Removing columns from the highest index down keeps the remaining indexes valid while values
    // are removed.
    std::sort(gone.begin(), gone.end(), std::greater<int>());
    for (QString &line : lines) {
        QStringList values = SplitQuoted(line, u'"', u",", false);
        for (int g : gone)
            if (g >= 0 && g < values.size())
                values.removeAt(g);
        // Values holding a comma or a quote are quoted again with doubled quotes, so the rebuilt
        // lines split as before.
        for (QString &v : values)
            if (v.contains(u',') || v.contains(u'"'))
                v = u'"' + QString(v).replace(QLatin1String("\""), QLatin1String("\"\"")) + u'"';
        line = values.join(u',');
    }
    TImportWizard old(fields(TImportKind::Books));
    // setLines takes the rebuilt lines directly; the ready profile must then find its columns by
    // heading because the positions have shifted.
    old.setLines(lines, TImportEncoding::Utf8);
    old.applyReadyProfile(QStringLiteral("Goodreads"));
    const TImportedRecords r24 = build(TImportKind::Books, old.resultTable(), *m_config);
    QCOMPARE(r24.books.size(), size_t(6));
    QCOMPARE(r24.books[0]->Code(), QStringLiteral("9781781681602"));
    QCOMPARE(r24.books[0]->AcquisitionDate(), QStringLiteral("12/01/2017")); // Date Added
    QCOMPARE(r24.books[3]->PagesNb(), QStringLiteral("324"));
}

void TestImport::babelioExport()
{
    const TImportTable table = readyTable("babelio_Biblio_export21507.csv", QStringLiteral("Babelio"));
    // Every data line of the export becomes one row and one book.
    QCOMPARE(table.rows.size(), 650);
    const TImportedRecords r = build(TImportKind::Books, table, *m_config);
    QCOMPARE(r.books.size(), size_t(650));
    const TBook &first = *r.books[0];
    QCOMPARE(first.Code(), QStringLiteral("9782848050683"));
    QCOMPARE(first.Title(), s("Au zénith"));
    QCOMPARE(authorsOf(first), QStringLiteral("Thu/Huong Duong/Auteur"));
    QCOMPARE(first.Publisher(), QStringLiteral("S. Wespieser"));
    QCOMPARE(first.PublishedYear(), QStringLiteral("2009"));
    QCOMPARE(first.AcquisitionDate(), QStringLiteral("12/10/2015"));
    QCOMPARE(first.Keywords(), QStringLiteral("Lu"));
    QCOMPARE(first.Rating(), QString());
    const TBook &bidochon = *r.books[1];
    QCOMPARE(authorsOf(bidochon), QStringLiteral("Binet/Christian/Auteur"));
    QCOMPARE(bidochon.Cycle(), QStringLiteral("Les Bidochon"));
    QCOMPARE(bidochon.Volume(), QStringLiteral("5"));
    QCOMPARE(bidochon.Title(), QStringLiteral("Ragots intimes"));
    QCOMPARE(r.books[3]->Rating(), QStringLiteral("5"));
    QCOMPARE(r.report.flaggedCodes.size(), 13);
    QCOMPARE(r.report.flaggedCodes[0].text, QStringLiteral("978B0092G4TD5"));
    QCOMPARE(r.report.flaggedCodes[0].line, 32);
    QCOMPARE(r.report.badDates, 0);
    // A set of identifiers checks that no two of the 650 books built in one import share an
    // identifier.
    QSet<QString> ids;
    for (const auto &b : r.books)
        ids.insert(b->Id());
    QCOMPARE(ids.size(), 650);
    int martin = 0;
    // At least one book must use the double-space author form of LastNameFirst.
    for (const auto &b : r.books)
        martin += authorsOf(*b) == QStringLiteral("Martin/George R.R./Auteur");
    QVERIFY(martin > 0);
}

void TestImport::cancelChangesNothing_data()
{
    QTest::addColumn<bool>("atWizard");
    QTest::addColumn<bool>("emptyFirst");
    QTest::newRow("wizard cancelled") << true << true;
    QTest::newRow("progress cancelled, emptying asked") << false << true;
    QTest::newRow("progress cancelled, keeping") << false << false;
}

void TestImport::cancelChangesNothing()
{
    QFETCH(bool, atWizard);
    QFETCH(bool, emptyFirst);
    // Automatic author creation is on, so an import that went through would add authors; the
    // unchanged author count proves that nothing was kept.
    m_config->AuthorCreationAuto = true;
    TBook *kept = m_c->books().addNew();
    kept->SetTitle(QStringLiteral("Gardé"));
    // The modified flag is cleared so the later check shows that a cancelled import leaves it
    // false.
    m_c->books().setModified(false);
    m_c->authors().addNew(QStringLiteral("Zola"), QStringLiteral("Emile"), QString());
    m_ui.expect(s("Voulez-vous effacer la base de livre actuelle (ainsi que les prêts"),
                emptyFirst ? TUserInteraction::Answer::Yes : TUserInteraction::Answer::No);
    TImportCommand command(*m_c);
    int steps = 0;
    // cancelRequested returns true on its 300th call, which stops the import part way through the
    // rows.
    command.cancelRequested = [&] { return ++steps == 300; };
    const bool done = command.runText(TImportKind::Books, [&](const QStringList &) -> std::optional<TImportTable> {
        if (atWizard)
            return std::nullopt;
        return readyTable("babelio_Biblio_export21507.csv", QStringLiteral("Babelio"));
    });
    // Whether emptying was answered Yes or No, the cancelled import leaves the one kept book, the
    // one author and the unmodified state.
    QVERIFY(!done);
    QCOMPARE(m_c->books().count(), 1);
    QCOMPARE(m_c->books().at(0), kept);
    QVERIFY(!m_c->books().isModified());
    QCOMPARE(m_c->authors().count(), 1);
    QCOMPARE(steps, atWizard ? 0 : 300);
}

void TestImport::emptyFirstThenJoin()
{
    m_config->AuthorCreationAuto = true;
    m_config->ModePret = false;
    m_c->books().addNew()->SetTitle(QStringLiteral("Ancien"));
    // Answering Yes empties the book collection, so only the six imported books remain.
    m_ui.expect(s("Voulez-vous effacer la base de livre actuelle avant de continuer ?"), TUserInteraction::Answer::Yes);
    TImportCommand command(*m_c);
    int changed = 0;
    // changed must fire exactly once for the whole import, not once per book.
    command.changed = [&] { ++changed; };
    QVERIFY(command.runText(TImportKind::Books, [&](const QStringList &) -> std::optional<TImportTable> {
        return readyTable("goodreads_library_export.csv", QStringLiteral("Goodreads"));
    }));
    QCOMPARE(m_c->books().count(), 6);
    QCOMPARE(m_c->books().at(0)->Title(), QStringLiteral("Willing Slaves of Capital: Spinoza and Marx on Desire"));
    QVERIFY(m_c->books().isModified());
    QVERIFY(m_c->authors().FindByNames(QStringLiteral("Williams"), QStringLiteral("Anthony D."), QString()));
    // Seven authors result, with one author created once although two books name them.
    QCOMPARE(m_c->authors().count(), 7); // Godin once, though two books name him
    QCOMPARE(changed, 1);
    QCOMPARE(command.report().imported, 6);
    // The progress maximum equals the number of rows, and the progress display is hidden once the
    // import ends.
    QCOMPARE(m_ui.progressMaximum, 6);
    QVERIFY(!m_ui.progressVisible);
    // The report text names the flagged code together with its file line.
    QVERIFY(command.report().text(TImportKind::Books).contains(QStringLiteral("ligne 7 : 1591942336")));
}

void TestImport::loansLinkedDroppedAndDated()
{
    // Automatic borrower creation lets the import add borrowers named in the rows.
    m_config->BorrowerCreationAuto = true;
    TBook *book = m_c->books().addNew();
    book->AppendAuthor(QStringLiteral("Hugo"), QStringLiteral("Victor"), QString(), QStringLiteral("Auteur"));
    book->SetTitle(QStringLiteral("Les Misérables"));
    TImportWizard wizard(fields(TImportKind::Loans));
    wizard.setLines({s("Hugo Victor;les misérables;Martin;Paul;;01/02/2020;15/02/2020;;;"),
                     s("Hugo Victor;;Martin;Paul;;01/02/2020;;;;"),
                     s("Zola Emile;Nana;Durand;Anne;;2020-13-45;;;;01/03/2020,bad")});
    wizard.profile().semiColon = true;
    // Fields 0 to 9 map to columns 1 to 10 in order.
    for (int f = 0; f < 10; ++f)
        wizard.mapField(f, f + 1);
    TImportCommand command(*m_c);
    QVERIFY(command.runText(TImportKind::Loans, [&](const QStringList &) { return std::optional(wizard.resultTable()); }));
    QCOMPARE(m_c->loans().count(), 2);
    const TLoan *linked = m_c->loans().at(0);
    // The linked loan carries both the book's identifier and a pointer to it, and the book is
    // marked as lent.
    QCOMPARE(linked->BookId(), book->Id());
    QCOMPARE(linked->Book, book);
    QVERIFY(book->Lent);
    QVERIFY(linked->Borrower());
    const TLoan *other = m_c->loans().at(1);
    // The unmatched loan is still imported, with an empty book identifier.
    QVERIFY(other->BookId().isEmpty());
    // The impossible loan date is replaced by the configured replacement string.
    QCOMPARE(other->LoanDate(), m_config->ChaineRemplacement);
    QCOMPARE(other->Reminders.size(), 1);
    QCOMPARE(command.report().dropped.size(), 1);
    QCOMPARE(command.report().dropped[0].line, 2);
    QCOMPARE(command.report().badDates, 2);
    QCOMPARE(m_c->borrowers().count(), 2);
}

void TestImport::successiveIdentifiersNeverRepeat()
{
    // A clock that stands still: each identifier is the next value.
    TManualClock clock(QDateTime(QDate(2199, 1, 1), QTime(12, 0)));
    // setAppClock installs the manual clock, which makeSuccessive and now() read.
    setAppClock(&clock);
    const QString moment = TRecordId::fromMoment(clock.now());
    QStringList ids;
    // With the clock standing still, the first call gives the moment's own identifier and each
    // later call a counter suffix.
    for (int i = 0; i < 2000; ++i)
        ids.append(TRecordId::makeSuccessive());
    // Once the clock has moved past them, the identifier of the moment again.
    clock.advanceMs(1000);
    const QString later = TRecordId::makeSuccessive();
    // The clock is removed before any QCOMPARE, because a failing comparison returns at once and
    // would leave the manual clock installed for later tests.
    setAppClock(nullptr);
    QCOMPARE(ids.first(), moment);
    // The suffix fills the identifier up to 15 characters: if the moment took 12 characters, the
    // second identifier would end in "001".
    QCOMPARE(ids[1], moment + u"0000000001"_s.right(15 - moment.size()));
    // All 2000 identifiers are distinct and none is longer than 15 characters.
    QCOMPARE(QSet<QString>(ids.begin(), ids.end()).size(), ids.size());
    for (const QString &id : ids)
        QVERIFY(id.size() <= 15);
    // After the clock moves on by a second, the plain identifier of the new moment is used again.
    QCOMPARE(later, TRecordId::fromMoment(clock.now()));
}

void TestImport::importIdentifiersFollowOneMoment()
{
    // A clock that moves a day each time it is read: the books of one import
    // still take the successive identifiers of the moment it started.
    TImportTable table;
    table.fields = fields(TImportKind::Books);
    for (int i = 0; i < 3; ++i) {
        QStringList row(table.fields.size());
        row[4] = QStringLiteral("Titre %1").arg(i);
        table.rows.append(row);
    }
    // Later than the moments other tests give identifiers for.
    const QDateTime start(QDate(2250, 3, 1), QTime(9, 0));
    TManualClock clock(start);
    // Each read of the clock advances it by one day, so an identifier taken from a fresh reading
    // would change day.
    clock.setAutoAdvanceMs(86400000);
    setAppClock(&clock);
    const TImportedRecords records = build(TImportKind::Books, table, *m_config);
    setAppClock(nullptr);
    QCOMPARE(records.books.size(), size_t(3));
    const QString moment = TRecordId::fromMoment(start);
    QCOMPARE(records.books[0]->Id(), moment);
    // Every identifier shares its first six characters with the start moment and sorts strictly
    // after the one before it.
    for (size_t i = 1; i < records.books.size(); ++i) {
        const QString id = records.books[i]->Id();
        QCOMPARE(id.left(6), moment.left(6)); // the same day
        // QVERIFY2 prints both identifiers when the order check fails.
        QVERIFY2(records.books[i - 1]->Id() < id, qPrintable(records.books[i - 1]->Id() + u" " + id));
    }
}

void TestImport::lazyRowsBuildTheSameRecords_data()
{
    // kind, a shared file or the lines themselves, then how the wizard is set:
    // a ready profile, or a layout and "field:column[:rule]" mappings.
    QTest::addColumn<int>("kind");
    // Rows give either a shared file with a ready profile or their own lines with a layout and
    // mappings.
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("ready");
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QStringList>("mapping");
    const int books = int(TImportKind::Books);
    QTest::newRow("goodreads") << books << u"goodreads_library_export.csv"_s << QStringList() << u"Goodreads"_s
                               << QString() << QStringList();
    QTest::newRow("babelio") << books << u"babelio_Biblio_export21507.csv"_s << QStringList() << u"Babelio"_s
                             << QString() << QStringList();
    // The lines include a quoted separator, a row of empty values, a short row and values that the
    // rules reject.
    const QStringList ruled{u"Hugo;Victor;Les Misérables;=\"9782070360024\";2021-03-04;a<br/>b;0;oui|x.jpg"_s,
                            u"Verne  Jules;;Tome 2 : Titre, Tome 2 : Suite;=\"123\";pas une date;;4;non"_s,
                            u";;;;;;;"_s,
                            u"Zola|Dumas;Alexandre;\"quoted; value\";x;1999"_s};
    // Fields 19 and 13 both read column 5, one with DATE and one with YEAR, so a single cell feeds
    // two rules.
    QTest::newRow("delimited with rules") << books << QString() << ruled << QString() << u"semicolon quote"_s
                                          << QStringList{u"0:1"_s,  u"1:2"_s,        u"4:3:SERIES"_s,
                                                         u"10:4:EXCEL"_s, u"19:5:DATE"_s, u"13:5:YEAR"_s,
                                                         u"29:6:HTML"_s,  u"8:7:RATING"_s, u"25:8"_s,
                                                         u"30:9"_s};
    // These lines hold a doubled quote inside a value, a quote that runs over a line end and an
    // unclosed quote, all under RFC 4180 quoting.
    QTest::newRow("rfc 4180 quotes") << books << QString()
                                     << QStringList{u"a,\"b \"\"c\"\" d\"e,\"line"_s, u"end\",x"_s,
                                                    u"\"\",\"\"\"\"\",\"unclosed"_s, u"\"p\",\"q\","_s}
                                     << QString() << u"comma quote rfc"_s
                                     << QStringList{u"0:1"_s, u"4:2"_s, u"29:3"_s, u"7:4"_s};
    // The widths 8, 8 and 10 cut the first two lines, and the short third line leaves its later
    // columns empty.
    QTest::newRow("fixed columns") << books << QString()
                                   << QStringList{u"Hugo    Victor  Titre un  "_s, u"Zola    Emile   Titre deux"_s,
                                                  u"Court"_s}
                                   << QString() << u"fixed 8 8 10"_s << QStringList{u"0:1"_s, u"1:2"_s, u"4:3"_s};
    QTest::newRow("authors") << int(TImportKind::Authors) << QString()
                             << QStringList{u"Hugo;Victor;;26/02/1802;Besançon;22/05/1885"_s, u"Sand;\"George\";"_s}
                             << QString() << u"semicolon quote"_s
                             << QStringList{u"0:1"_s, u"1:2"_s, u"3:4"_s, u"4:5"_s, u"5:6"_s};
    QTest::newRow("loans") << int(TImportKind::Loans) << QString()
                           << QStringList{u"Hugo;Les Misérables;Martin;Paul;01/02/2020"_s, u"Hugo;;Martin"_s,
                                          u"Zola;Nana;Durand;;pas une date"_s}
                           << QString() << u"semicolon"_s
                           << QStringList{u"0:1"_s, u"1:2"_s, u"2:3"_s, u"3:4"_s, u"5:5"_s};
}

void TestImport::lazyRowsBuildTheSameRecords()
{
    // The rows cut while the records are built give the same records and the
    // same report as the rows cut all at once.
    QFETCH(int, kind);
    // An empty file means the row's own lines are used.
    QFETCH(QString, file);
    QFETCH(QStringList, lines);
    QFETCH(QString, ready);
    QFETCH(QString, layout);
    QFETCH(QStringList, mapping);
    const TImportKind k = TImportKind(kind);
    TImportWizard wizard(fields(k));
    if (!file.isEmpty())
        QVERIFY2(wizard.openFile(sharedFile(qPrintable(file))), qPrintable(wizard.error()));
    else
        wizard.setLines(lines, TImportEncoding::Utf8);
    if (!ready.isEmpty())
        QVERIFY(wizard.applyReadyProfile(ready));
    TImportProfile &p = wizard.profile();
    // The layout words set the profile flags; "fixed" is followed by its column widths.
    const QStringList words = layout.split(u' ', Qt::SkipEmptyParts);
    p.semiColon = words.contains(u"semicolon"_s);
    // comma and rfc are combined with the ready profile's values rather than replacing them.
    p.comma = p.comma || words.contains(u"comma"_s);
    if (words.contains(u"quote"_s))
        p.textIndicator = TTextIndicator::Quote;
    p.rfc4180 = p.rfc4180 || words.contains(u"rfc"_s);
    if (words.contains(u"fixed"_s)) {
        p.format = TImportFormat::Fixed;
        p.columns.clear();
        for (qsizetype i = 1; i < words.size(); ++i)
            p.columns.append(words[i].toInt());
    }
    // '|' is the multiple-value separator for every row, replacing any ready profile's value.
    p.multipleFields = u"|"_s;
    for (const QString &m : mapping) {
        const QStringList parts = m.split(u':');
        wizard.mapField(parts[0].toInt(), parts[1].toInt());
        // parts.value(2) gives an empty rule when a mapping has no third part.
        p.fields[parts[0].toInt()].rule = parts.value(2);
    }
    // Both tables come from the same wizard state, so only when the rows are cut can differ.
    const TImportTable eager = wizard.resultTable();
    const TImportTable lazy = wizard.lazyResultTable();
    // The lazy table holds no rows up front, yet reports the same row count and the same source
    // lines.
    QVERIFY(lazy.rows.isEmpty());
    QCOMPARE(lazy.rowCount(), eager.rowCount());
    QVERIFY(eager.rowCount() > 0);
    QCOMPARE(lazy.lines, eager.lines);
    const QStringList expected = contentOf(build(k, eager, *m_config));
    const QStringList got = contentOf(build(k, lazy, *m_config));
    // Records and report, line numbers included, must match value for value.
    QCOMPARE(got, expected);
}

void TestImport::linksRepairedWithSummary_data()
{
    QTest::addColumn<bool>("books");
    // noWarning mirrors the NoWarning setting, and answer is the reply given to the summary
    // question.
    QTest::addColumn<bool>("noWarning");
    QTest::addColumn<bool>("missingPicture");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("answer");
    // A remaining missing picture turns the summary into a question offering to show the bad
    // links; with every picture mended it is a plain message.
    const QString question = s("\r\n\r\nSouhaitez-vous visualiser dès à présent les liens invalides en question dans la "
                               "base ?");
    QTest::newRow("books, a picture missing, shown")
        << true << false << true
        << s("Q:Bilan concernant la base des livres :\r\n"
             " - 1 liens invalides vers des images ont été détectés\r\n"
             " - 1 liens invalides vers des images ont été corrigés\r\n"
             " - 1 liens externes invalides ont été détectés")
               + question
        << true;
    QTest::newRow("authors, a picture missing, not shown")
        << false << false << true
        << s("Q:Bilan concernant la base des auteurs :\r\n"
             " - 1 liens invalides vers des images ont été détectés\r\n"
             " - 1 liens invalides vers des images ont été corrigés\r\n"
             " - 1 liens externes invalides ont été détectés")
               + question
        << false;
    QTest::newRow("books, every picture mended")
        << true << false << false
        << s("I:Bilan concernant la base des livres :\r\n"
             " - 1 liens invalides vers des images ont été corrigés\r\n"
             " - 1 liens externes invalides ont été détectés")
        << false;
    // With warnings off no summary is shown at all, though the links are still repaired.
    QTest::newRow("authors, warnings off") << false << true << true << QString() << false;
}

void TestImport::linksRepairedWithSummary()
{
    QFETCH(bool, books);
    QFETCH(bool, noWarning);
    QFETCH(bool, missingPicture);
    QFETCH(QString, shown);
    QFETCH(bool, answer);
    // The pictures moved into the picture folder; their old folder is gone.
    const QString pictures = m_dir->filePath(u"Images"_s);
    // Only "trouve.jpg" exists, in the picture folder; nothing is ever created under "ailleurs/".
    QVERIFY(QDir().mkpath(pictures));
    QFile found(pictures + u"/trouve.jpg"_s);
    QVERIFY(found.open(QIODevice::WriteOnly));
    found.close();
    m_config->RepertImages = pictures;
    m_config->RepertImagesAuteur = pictures;
    // Checking external links is on, so the link to a missing file counts as detected.
    m_config->CheckExternalLinks = true;
    m_config->DriveSubstitution = false;
    m_config->NoWarning = noWarning;
    const QString gone = m_dir->filePath(u"ailleurs/"_s);

    const TImportKind kind = books ? TImportKind::Books : TImportKind::Authors;
    TImportTable table;
    table.fields = fields(kind);
    table.multipleSeparator = u"|"_s;
    // Columns are found by field name; the > 0 check also rejects -1 and column 0, which holds the
    // name.
    const qsizetype picture = table.fields.indexOf(u"Image (nom fichier)"_s);
    const qsizetype link = table.fields.indexOf(u"Liens"_s);
    QVERIFY(picture > 0 && link > 0);
    QStringList row(table.fields.size());
    row[0] = u"Hugo"_s;
    if (books)
        row[4] = u"Les Misérables"_s;
    // The picture paths point into the missing folder; only the found picture can be relocated by
    // name.
    row[picture] = gone + u"trouve.jpg"_s;
    if (missingPicture)
        row[picture] += u'|' + gone + u"perdu.jpg"_s;
    // The link list mixes a missing local file with a web address that is not counted.
    row[link] = gone + u"notes.pdf|https://exemple.org/"_s;
    table.rows = {row};

    // An answer is queued only for the question rows; message rows need no answer.
    if (!shown.isEmpty() && shown.startsWith(u"Q:"))
        m_ui.expect(u"Bilan concernant"_s, answer ? TUserInteraction::Answer::Yes : TUserInteraction::Answer::No);
    TImportCommand command(*m_c);
    QVERIFY(command.runText(kind, [&](const QStringList &) { return std::optional(table); }));

    // Repaired whatever the warnings: the found picture takes its new place,
    // the rest stays as it was.
    QStringList expectedPictures{QDir(pictures).absoluteFilePath(u"trouve.jpg"_s)};
    if (missingPicture)
        expectedPictures << gone + u"perdu.jpg"_s;
    const QStringList expectedLinks{gone + u"notes.pdf"_s, u"https://exemple.org/"_s};
    if (books) {
        QCOMPARE(m_c->books().at(0)->Pictures.toStringList(), expectedPictures);
        QCOMPARE(m_c->books().at(0)->Links.toStringList(), expectedLinks);
    } else {
        QCOMPARE(m_c->authors().at(0)->Pictures.toStringList(), expectedPictures);
        QCOMPARE(m_c->authors().at(0)->Links.toStringList(), expectedLinks);
    }
    // One picture corrected, one detected only when a picture is still missing, and one invalid
    // link detected.
    QCOMPARE(command.linkReport().picturesCorrected, 1);
    QCOMPARE(command.linkReport().picturesDetected, missingPicture ? 1 : 0);
    QCOMPARE(command.linkReport().linksDetected, 1);

    QStringList said;
    // Questions are recorded without a prefix, so "Q:" is added here to compare them with the
    // expected text.
    for (const QString &q : m_ui.questions)
        if (q.contains(u"Bilan"))
            said << u"Q:"_s + q;
    for (const QString &m : m_ui.messages)
        if (m.contains(u"Bilan"))
            said << m;
    QCOMPARE(said, shown.isEmpty() ? QStringList() : QStringList{shown});
    // A Yes answer sets showBadLinks and switches the collection to the bad-picture-links display;
    // otherwise it stays normal.
    QCOMPARE(command.linkReport().showBadLinks, answer);
    const int mode = books ? m_c->books().displayMode : m_c->authors().displayMode;
    QCOMPARE(mode, answer ? int(TBookCollection::BadPictureLinksDisplay) : int(TBookCollection::NormalDisplay));
}

// QTEST_GUILESS_MAIN runs the tests without a GUI application, and the moc include is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestImport)
#include "tst_import.moc"
