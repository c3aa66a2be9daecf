/*
 * Checks that TIniFile reads and writes INI text the way the tests expect. The lookup rows feed
 * raw bytes to TIniFile::parse and query one section and key. The typed, layout and encoding tests
 * build a TIniFile with the write calls, serialise it with toBytes, then parse the bytes again.
 * Reads therefore always go through the written text rather than the in-memory object.
 */
#include "core/TIniFile.h"

#include <QTest>

#include <optional>

using namespace Qt::StringLiterals;

class TestIniFile : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void lookup_data();
    void lookup();
    void typedValues_data();
    void typedValues();
    void writeKeepsOrderAndForm();
    void encodings_data();
    void encodings();
};

void TestIniFile::lookup_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value"); // "<none>": missing

    const QByteArray basic = "[GENERAL]\r\nMonaie=€uro\r\n  Padded Key  = a b \r\nEq=x=y\r\n";
    QTest::newRow("plain") << basic << u"GENERAL"_s << u"Monaie"_s << u"€uro"_s;
    QTest::newRow("names ignore case") << basic << u"general"_s << u"MONAIE"_s << u"€uro"_s;
    QTest::newRow("key trimmed, value kept") << basic << u"GENERAL"_s << u"Padded Key"_s << u" a b "_s;
    QTest::newRow("first equals sign splits") << basic << u"GENERAL"_s << u"Eq"_s << u"x=y"_s;
    QTest::newRow("first key wins") << QByteArray("[S]\nk=1\nk=2\n") << u"S"_s << u"k"_s << u"1"_s;
    QTest::newRow("repeated section adds") << QByteArray("[S]\na=1\n[T]\n[S]\nb=2\n") << u"S"_s << u"b"_s << u"2"_s;
    // A lone CR ends the header line and a lone LF ends "a=1", so both line ends split lines.
    QTest::newRow("LF and CR line ends") << QByteArray("[S]\ra=1\nb=2\r\n") << u"S"_s << u"b"_s << u"2"_s;
    QTest::newRow("key before any section") << QByteArray("a=1\r\n[S]\r\n") << u"S"_s << u"a"_s << u"<none>"_s;
    QTest::newRow("comment") << QByteArray("[S]\r\n;a=1\r\n") << u"S"_s << u";a"_s << u"<none>"_s;
    QTest::newRow("header without bracket") << QByteArray("[S\r\na=1\r\n") << u"S"_s << u"a"_s << u"1"_s;
    QTest::newRow("empty key skipped") << QByteArray("[S]\r\n=1\r\n") << u"S"_s << QString() << u"<none>"_s;
    // The byte 0xE9 is é in Windows-1252, so the stored key "Clé" must match "CLÉ" once the bytes
    // are decoded and the case is folded.
    QTest::newRow("accented names ignore case") << QByteArray("[S]\r\nCl\xE9=1\r\n") << u"s"_s << u"CLÉ"_s << u"1"_s;
    // '@' and '[' sit just before 'A' and just after 'Z', so they must pass through case folding
    // unchanged.
    QTest::newRow("letters only change case") << QByteArray("[S]\r\na@z[=1\r\n") << u"S"_s << u"A@Z["_s << u"1"_s;
    // '`' and '{' differ from '@' and '[' only in the 0x20 bit, so folding that flips the bit for
    // non-letters would wrongly match "A@Z[".
    QTest::newRow("neighbours of letters stay") << QByteArray("[S]\r\na`z{=1\r\n") << u"S"_s << u"A@Z["_s << u"<none>"_s;
    QTest::newRow("long names ignore case")
        << QByteArray("[S]\r\n" + QByteArray(200, 'k') + "=1\r\n") << u"S"_s << QString(200, u'K') << u"1"_s;
    // The explicit size 12 keeps the embedded NULs: 5 for "[S]\r\n", 3 for "a=1", 2 NULs and 2 for
    // "\r\n". Without it the literal would stop at the first NUL.
    QTest::newRow("NUL bytes") << QByteArray("[S]\r\na=1\0\0\r\n", 12) << u"S"_s << u"a"_s << u"1\0\0"_s;
}

void TestIniFile::lookup()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, value);
    // The source literal holds € as UTF-8, so it is swapped for the single byte 0x80, which is €
    // in Windows-1252, before parsing.
    const auto found = TIniFile::parse(content.replace("€", "\x80")).value(section, key);
    QCOMPARE(found.value_or(u"<none>"_s), value);
}

void TestIniFile::typedValues_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("asInt");   // default 7
    QTest::addColumn<bool>("asBool"); // default true
    QTest::addColumn<quint32>("asColor"); // default 0x1FFFFFFF

    QTest::newRow("number") << u"12"_s << 12 << true << quint32(12);
    // Surrounding blanks are ignored. The color is the same 32 bits as the int, so -3 reads as
    // 0xFFFFFFFD.
    QTest::newRow("blanks around") << u" -3 "_s << -3 << true << quint32(0xFFFFFFFD);
    QTest::newRow("zero") << u"0"_s << 0 << false << quint32(0);
    // 2^32 − 16777211 = 4278190085 = 0xFF000005, so the negative int maps to a color with a high
    // byte of 0xFF.
    QTest::newRow("system colour") << u"-16777211"_s << -16777211 << true << quint32(0xFF000005);
    QTest::newRow("word") << u"oui"_s << 7 << true << quint32(0x1FFFFFFF);
    QTest::newRow("empty") << QString() << 7 << true << quint32(0x1FFFFFFF);
    // 4294967295 does not fit a signed int, so the int and the color both fall back to their
    // defaults.
    QTest::newRow("beyond 32 bits") << u"4294967295"_s << 7 << true << quint32(0x1FFFFFFF);
    QTest::newRow("huge") << u"99999999999999999999999"_s << 7 << true << quint32(0x1FFFFFFF);
    QTest::newRow("decimal point") << u"1.5"_s << 7 << true << quint32(0x1FFFFFFF);
}

void TestIniFile::typedValues()
{
    QFETCH(QString, text);
    QFETCH(int, asInt);
    QFETCH(bool, asBool);
    QFETCH(quint32, asColor);
    TIniFile ini;
    ini.writeString(u"S"_s, u"k"_s, text);
    // Round-tripping through toBytes means the typed reads parse the written text, not the stored
    // QString.
    const TIniFile read = TIniFile::parse(ini.toBytes());
    QCOMPARE(read.readInt(u"S"_s, u"k"_s, 7), asInt);
    QCOMPARE(read.readBool(u"S"_s, u"k"_s, true), asBool);
    QCOMPARE(read.readColor(u"S"_s, u"k"_s, 0x1FFFFFFF), TColor(asColor));
    QCOMPARE(read.readInt(u"S"_s, u"missing"_s, 7), 7);
}

void TestIniFile::writeKeepsOrderAndForm()
{
    TIniFile ini;
    ini.writeInt(u"B"_s, u"Second"_s, 2);
    ini.writeBool(u"A"_s, u"Flag"_s, true);
    ini.writeString(u"B"_s, u"First"_s, u"x"_s);
    // The section and key match "B" and "Second" regardless of case, so the value changes in place
    // and the first spelling stays in the output.
    ini.writeInt(u"b"_s, u"second"_s, 3); // replaced in place
    ini.writeString(u"A"_s, u"Text"_s, u"a\r\nb\nc"_s);
    ini.writeRect(u"A"_s, u"MainRect"_s, QRect(QPoint(1, 2), QPoint(3, 4)));
    ini.writeStyle(u"A"_s, u"Group"_s, TDisplayStyle::group());
    ini.ensureSection(u"Empty"_s);
    // Sections and keys keep their first-write order. Each CR and each LF in "a\r\nb\nc" becomes
    // one space, giving "a  b c". A rect becomes four prefixed keys in Top, Left, Right, Bottom
    // order, and the style becomes six prefixed keys.
    QCOMPARE(ini.toBytes(),
             QByteArray("[B]\r\nSecond=3\r\nFirst=x\r\n"
                        "[A]\r\nFlag=1\r\nText=a  b c\r\n"
                        "MainRectTop=2\r\nMainRectLeft=1\r\nMainRectRight=3\r\nMainRectBottom=4\r\n"
                        "GroupColor=-16777192\r\nGroupColorTo=15793151\r\nGroupFontColor=-16777208\r\n"
                        "GroupFontBold=0\r\nGroupFontItalic=0\r\nGroupApplyOnLinks=0\r\n"
                        "[Empty]\r\n"));
    const TIniFile read = TIniFile::parse(ini.toBytes());
    QCOMPARE(read.readRect(u"A"_s, u"MainRect"_s, QRect()), QRect(QPoint(1, 2), QPoint(3, 4)));
    QVERIFY(read.readStyle(u"A"_s, u"Group"_s, TDisplayStyle()) == TDisplayStyle::group());
}

void TestIniFile::encodings_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("utf8");
    QTest::newRow("ASCII") << u"abc"_s << false;
    QTest::newRow("Windows-1252") << u"é€œŸ…"_s << false;
    // Code points with no Windows-1252 character still take one byte each and still avoid the
    // UTF-8 form.
    QTest::newRow("undefined Windows-1252 byte") << u"\u0081\u009D"_s << false;
    QTest::newRow("Cyrillic") << u"Книги"_s << true;
    // The emoji is a surrogate pair, so text.size() is 4. The size check is skipped for UTF-8 rows
    // anyway.
    QTest::newRow("outside the BMP") << u"a😀b"_s << true;
}

void TestIniFile::encodings()
{
    QFETCH(QString, text);
    QFETCH(bool, utf8);
    TIniFile ini;
    ini.writeString(u"S"_s, u"k"_s, text);
    const QByteArray bytes = ini.toBytes();
    // The UTF-8 byte order mark appears only when some character has no single Windows-1252 byte.
    QCOMPARE(bytes.startsWith("\xEF\xBB\xBF"), utf8);
    if (!utf8)
        QCOMPARE(bytes.size(), qsizetype(7 + text.size() + 2)); // "[S]", "k=", one byte per character
    QCOMPARE(TIniFile::parse(bytes).readString(u"S"_s, u"k"_s, QString()), text);
}

QTEST_GUILESS_MAIN(TestIniFile)
#include "tst_inifile.moc"
