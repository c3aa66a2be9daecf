/*
 * Checks the native file format from its bytes up: the single-byte code page in TAnsiCodec, the
 * per-line scrambling in TLineScrambler, and the TNativeFileReader and TNativeFileWriter built on
 * them. Going out, text is encoded to code-page bytes, each line is scrambled with a key that
 * restarts at the line's start, and lines end with CR LF; the reader splits lines, unscrambles and
 * decodes. Byte-by-byte references in the anonymous namespaces are the yardstick for the faster
 * paths. Process-wide switches (threads, wide vectors, space limit, read-only folder) are set back
 * before a slot can leave, so a failed check cannot carry them into later slots.
 */
#include "core/TAnsiCodec.h"
#include "core/TBatchQueue.h"
#include "core/TLineScrambler.h"
#include "core/TNativeFileReader.h"
#include "core/TNativeFileWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

class TestNativeFile : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void codecRoundTripsEveryByte();
    void codecKnownCharacters_data();
    void codecKnownCharacters();
    void codecUnmappable();
    void codecFit_data();
    void codecFit();
    void oemRepair();
    void decodingInSteps();
    void scrambleRoundTrip();
    void scrambledLinesHaveNoControlBytes();
    void scrambleKnownBytes_data();
    void scrambleKnownBytes();
    void fastPathsMatchReference();
    void laneScramblingMatchesReference_data();
    void laneScramblingMatchesReference();
    void readerSplitsLines_data();
    void readerSplitsLines();
    void readerKeepsEscapedLineEnds();
    void readerMatchesReference();
    void readerAcrossBlocks();
    void readerLineLimit();
    void readerStoppedEarly_data();
    void readerStoppedEarly();
    void writerReplacesAtomically();
    void writerFailureKeepsFile();
    void writerRecordsMatchLines_data();
    void writerRecordsMatchLines();
    void writerNamesLostTexts_data();
    void writerNamesLostTexts();
    void writerFullDiskKeepsFile();
    void writerInReadOnlyFolder();
    void writerRefusesWhatIsNotAFile();
};

void TestNativeFile::codecRoundTripsEveryByte()
{
    QByteArray all;
    // All 256 byte values: decode must give one character per byte, encode must return the same
    // bytes, and no two bytes may share a character, so any byte sequence survives a round trip.
    for (int b = 0; b < 256; ++b)
        all += char(b);
    const QString text = TAnsiCodec::decode(all);
    QCOMPARE(text.size(), 256);
    QCOMPARE(TAnsiCodec::encode(text), all);
    QSet<QChar> distinct(text.begin(), text.end());
    QCOMPARE(distinct.size(), 256);
}

void TestNativeFile::codecKnownCharacters_data()
{
    QTest::addColumn<int>("byte");
    QTest::addColumn<int>("unicode");
    QTest::newRow("euro") << 0x80 << 0x20AC;
    // Bytes the code page leaves undefined map to the code point of equal value, which keeps the
    // table one-to-one for the round trip above.
    QTest::newRow("undefined 0x81") << 0x81 << 0x81;
    QTest::newRow("undefined 0x8D") << 0x8D << 0x8D;
    QTest::newRow("undefined 0x8F") << 0x8F << 0x8F;
    QTest::newRow("undefined 0x90") << 0x90 << 0x90;
    QTest::newRow("undefined 0x9D") << 0x9D << 0x9D;
    QTest::newRow("oe") << 0x9C << 0x0153;
    QTest::newRow("right quote") << 0x92 << 0x2019;
    QTest::newRow("ellipsis") << 0x85 << 0x2026;
    QTest::newRow("Y diaeresis") << 0x9F << 0x0178;
    QTest::newRow("nbsp") << 0xA0 << 0xA0;
    QTest::newRow("e grave") << 0xE8 << 0xE8;
}

void TestNativeFile::codecKnownCharacters()
{
    QFETCH(int, byte);
    QFETCH(int, unicode);
    QCOMPARE(int(TAnsiCodec::table()[byte]), unicode);
    // byteOf is the reverse lookup and must land on the byte the table maps from.
    QCOMPARE(TAnsiCodec::byteOf(char16_t(unicode)), byte);
}

void TestNativeFile::codecUnmappable()
{
    // One "?" per character, a surrogate pair included.
    QCOMPARE(TAnsiCodec::encode(QStringLiteral("aΩ😀b")), QByteArray("a??b"));
    QCOMPARE(TAnsiCodec::byteOf(u'Ω'), -1);
}

void TestNativeFile::codecFit_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("fits");
    QTest::addColumn<QString>("becomes");
    QTest::addColumn<QString>("lost");
    // fits is true only when each character has a byte; becomes is the text as it will read back,
    // one '?' per lost character; lost names each lost character once, in order of first
    // appearance, so "ŘřŘ" gives "Řř".
    QTest::newRow("code page") << QStringLiteral("Éléonore € œ") << true << QStringLiteral("Éléonore € œ") << QString();
    QTest::newRow("czech") << QStringLiteral("Dvořák") << false << QStringLiteral("Dvo?ák") << QStringLiteral("ř");
    QTest::newRow("japanese") << QStringLiteral("東京") << false << QStringLiteral("??") << QStringLiteral("東京");
    QTest::newRow("repeated") << QStringLiteral("ŘřŘ") << false << QStringLiteral("???") << QStringLiteral("Řř");
    // The emoji is two UTF-16 units but one character: one '?' in becomes, and the whole pair in
    // lost.
    QTest::newRow("surrogate pair") << QStringLiteral("a😀b") << false << QStringLiteral("a?b") << QStringLiteral("😀");
}

void TestNativeFile::codecFit()
{
    QFETCH(QString, text);
    QFETCH(bool, fits);
    QFETCH(QString, becomes);
    QFETCH(QString, lost);
    const TAnsiCodec::Fit fit = TAnsiCodec::fit(text);
    QCOMPARE(fit.fits, fits);
    QCOMPARE(fit.becomes, becomes);
    QCOMPARE(fit.lost, lost);
    // What it says is what the file holds.
    QCOMPARE(TAnsiCodec::decode(TAnsiCodec::encode(text)), becomes);
}

void TestNativeFile::oemRepair()
{
    QByteArray dos;
    // The 28 bytes 0x80 to 0x9B go through the repair table; the expected text is 27 characters
    // plus one appended QChar, one character per byte.
    for (int b = 0x80; b <= 0x9B; ++b)
        dos += char(b);
    QCOMPARE(TAnsiCodec::decodeOemRepaired(dos), QStringLiteral("CüéâäàaçêëèïîiAAE''ôöoûùYOU") + QChar(0x203A));
}

// The sixteen-byte steps against the byte-by-byte table, for every length
// around the step and a non-ASCII byte at every place; the padded form with
// high bytes in the padding, which must not count.
void TestNativeFile::decodingInSteps()
{
    // Both tables are tried, since decodeTo and decodePadded take the table as an argument.
    const char16_t *tables[2] = {TAnsiCodec::table(), TAnsiCodec::oemRepairTable()};
    for (const char16_t *map : tables) {
        for (qsizetype n = 0; n <= 40; ++n) {
            // high is the single index given a byte from 0x80 up; -1 gives an all-ASCII run, so
            // each position of a non-ASCII byte is tried for each length from 0 to 40.
            for (qsizetype high = -1; high < n; ++high) {
                // The Padding bytes past n are all 0xE9, a non-ASCII value, and must not change
                // the first n characters.
                std::vector<unsigned char> in(size_t(n + TAnsiCodec::Padding), 0xE9);
                for (qsizetype i = 0; i < n; ++i)
                    in[size_t(i)] = (i == high) ? 0x80 + (i % 0x7F) : 'a' + (i % 26);
                QString expected;
                for (qsizetype i = 0; i < n; ++i)
                    expected += QChar(map[in[size_t(i)]]);
                std::vector<char16_t> out(size_t(n + TAnsiCodec::Padding), u'#');
                TAnsiCodec::decodeTo(in.data(), n, out.data(), map);
                QCOMPARE(QStringView(out.data(), n), expected);
                // decodeTo must stop at n: the slot right after the run still holds '#'.
                QCOMPARE(out[size_t(n)], u'#');
                std::fill(out.begin(), out.end(), u'#');
                // decodePadded is checked only over the first n characters, so it may write into
                // the padding.
                TAnsiCodec::decodePadded(in.data(), n, out.data(), map);
                QCOMPARE(QStringView(out.data(), n), expected);
            }
        }
    }
}

void TestNativeFile::scrambleRoundTrip()
{
    // Seeded generator: the same 500 random lines of 0 to 299 bytes on each run, so a failure
    // repeats.
    QRandomGenerator random(7);
    for (int round = 0; round < 500; ++round) {
        QByteArray plain;
        const int size = random.bounded(0, 300);
        for (int i = 0; i < size; ++i)
            plain += char(random.bounded(256));
        QCOMPARE(TLineScrambler::unscramble(TLineScrambler::scramble(plain)), plain);
    }
}

void TestNativeFile::scrambledLinesHaveNoControlBytes()
{
    // Every byte at every key position: bytes up to 32 appear only right
    // after an escaping space.
    QByteArray plain;
    // Forty copies of all 256 values put each byte under many keys, since the key moves with every
    // byte.
    for (int rep = 0; rep < 40; ++rep) {
        for (int b = 0; b < 256; ++b)
            plain += char(b);
    }
    const QByteArray s = TLineScrambler::scramble(plain);
    // At least one byte must have been escaped, each escape adding one space.
    QVERIFY(s.size() > plain.size());
    for (qsizetype i = 0; i < s.size(); ++i) {
        // A byte of 32 or below may only be the escaping space; the byte after it is whatever was
        // escaped, so it is skipped unchecked.
        if (uchar(s[i]) <= 32) {
            QCOMPARE(s[i], ' ');
            ++i; // the escaped byte
        }
    }
}

void TestNativeFile::scrambleKnownBytes_data()
{
    // Scrambled forms worked out by hand from the format's rule, independently of the code.
    QTest::addColumn<QByteArray>("plain");
    QTest::addColumn<QByteArray>("scrambled");
    QTest::newRow("empty") << QByteArray() << QByteArray();
    // Traced through referenceScramble: the start key's high byte is 0x4E, and 0x41 ^ 0x4E = 0x0F,
    // which is 32 or below, so a space is written followed by the plain byte 0x41.
    QTest::newRow("one escaped byte") << QByteArray("A") << QByteArray("\x20\x41");
    QTest::newRow("text with an accent")
        << QByteArray("Les Mis\xe9rables")
        << QByteArray("\x20\x4c\xd3\xe0\x98\xae\x4a\x63\x8a\xa9\x4e\x4c\x40\xe4\xfc");
    QTest::newRow("control bytes and line ends")
        << QByteArray("a\tb\r\nc") << QByteArray("\x2f\x20\x09\x65\xce\x7b\xd1");
    // None of the three spaces masks to 32 or below, so three bytes come out with no escape.
    QTest::newRow("spaces") << QByteArray("   ") << QByteArray("\x6e\x57\xfe");
}

void TestNativeFile::scrambleKnownBytes()
{
    QFETCH(QByteArray, plain);
    QFETCH(QByteArray, scrambled);
    QCOMPARE(TLineScrambler::scramble(plain), scrambled);
    QCOMPARE(TLineScrambler::unscramble(scrambled), plain);

    // The key starts again on every line: the same line written twice gives
    // the same bytes twice in the file.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("f"));
    {
        // The scope destroys the writer after commit() and before the file is read back.
        TNativeFileWriter out(path);
        QVERIFY(out.open());
        out.writeRawLine(plain);
        out.writeRawLine(plain);
        QVERIFY(out.commit());
    }
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), scrambled + "\r\n" + scrambled + "\r\n");
}

namespace {

// The scrambling written the plain way, byte after byte, with the format's
// constants spelt out.
QByteArray referenceScramble(const QByteArray &plain)
{
    QByteArray out;
    quint32 key = 0x4E27;
    for (const char c : plain) {
        const uchar b = uchar(c);
        // Only the key's high byte masks the plain byte.
        const uchar s = b ^ uchar(key >> 8);
        uchar carried = s;
        // A masked result of 32 or below would read as a control byte, space or line end, so a
        // space is written and the plain byte goes out unmasked.
        if (s <= 32) {
            out += ' ';
            carried = b;
        }
        out += char(carried);
        // The key advances on the byte actually written after any escaping space and stays within
        // 16 bits; each call, and so each line, starts again from the start key.
        key = ((key + carried) * 0xA3C5u + 0x1F69u) & 0xFFFFu;
    }
    return out;
}

// Random lines of 0 to 2000 bytes, rich in spaces, line ends and the bytes
// that get escaped.
QList<QByteArray> randomLines(QRandomGenerator &random, int count)
{
    QList<QByteArray> lines;
    for (int n = 0; n < count; ++n) {
        // One line in eight is 0 to 3 bytes, for empty and tiny lines; the rest run up to 2000.
        const int size = random.bounded(8) == 0 ? random.bounded(0, 4) : random.bounded(0, 2001);
        QByteArray line(size, Qt::Uninitialized);
        for (char &c : line) {
            const int pick = random.bounded(8);
            // Half the bytes are a space, CR, LF or a value from 0 to 32: the values that get
            // escaped or could end a line.
            c = pick == 0 ? ' ' : pick == 1 ? '\r' : pick == 2 ? '\n' : pick == 3 ? char(random.bounded(33)) : char(random.bounded(256));
        }
        lines << line;
    }
    return lines;
}

} // namespace

void TestNativeFile::fastPathsMatchReference()
{
    QRandomGenerator random(11);
    const QList<QByteArray> lines = randomLines(random, 700);
    QByteArray expected;
    for (const QByteArray &line : lines) {
        // Each line is checked alone in both directions, and the expected file is these scrambled
        // lines, each followed by CR LF.
        const QByteArray scrambled = referenceScramble(line);
        QCOMPARE(TLineScrambler::scramble(line), scrambled);
        QCOMPARE(TLineScrambler::unscramble(scrambled), line);
        expected += scrambled + "\r\n";
    }
    // Through the writer (raw and encoded) and back through the reader.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("f"));
    {
        TNativeFileWriter out(path);
        QVERIFY(out.open());
        for (qsizetype i = 0; i < lines.size(); ++i) {
            // Odd lines go raw; even ones are decoded to text and re-encoded by writeLine, which
            // must give the same bytes because the codec round-trips every byte.
            if (i % 2)
                out.writeRawLine(lines[i]);
            else
                out.writeLine(TAnsiCodec::decode(lines[i]));
        }
        QVERIFY(out.commit());
    }
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), expected);
    TNativeFileReader in(path);
    QVERIFY(in.open());
    for (const QByteArray &line : lines)
        QCOMPARE(in.readLineBytes().toByteArray(), line);
    QVERIFY(in.atEnd());
}

void TestNativeFile::laneScramblingMatchesReference_data()
{
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("longest");
    QTest::addColumn<int>("huge"); // the size of one more line in the middle
    QTest::newRow("too few for the lanes") << 40 << 20 << 0;
    QTest::newRow("short lines") << 20000 << 12 << 0;
    QTest::newRow("empty lines") << 5000 << 0 << 0;
    QTest::newRow("long lines") << 300 << 5000 << 0;
    QTest::newRow("one huge line") << 3000 << 30 << 100000;
}

void TestNativeFile::laneScramblingMatchesReference()
{
    QFETCH(int, lines);
    QFETCH(int, longest);
    QFETCH(int, huge);
    QRandomGenerator random(uint(lines + longest));
    std::vector<quint16> items;
    QByteArray expected;
    for (int n = 0; n < lines; ++n) {
        // The middle line, at index lines / 2, takes the huge size when one is given; the others
        // are 0 to longest bytes.
        QByteArray line(n == lines / 2 && huge ? huge : random.bounded(0, longest + 1), Qt::Uninitialized);
        for (char &c : line)
            c = char(random.bounded(256));
        for (const char c : std::as_const(line))
            items.push_back(uchar(c));
        // items carries every byte as a 16-bit value, with LineEnd marking where each line stops,
        // so one flat array holds all lines.
        items.push_back(TLineScrambler::LineEnd);
        expected += referenceScramble(line) + "\r\n";
    }
    // With the widest vector instructions where the processor has them, and without.
    for (const bool wide : {true, false}) {
        TLineScrambler::setWideVectorsAllowed(wide);
        // Twice the item count is enough: a byte gives at most two output bytes, space and byte,
        // and each LineEnd gives CR LF.
        QByteArray out(2 * qsizetype(items.size()), Qt::Uninitialized);
        auto *start = reinterpret_cast<unsigned char *>(out.data());
        // scrambleItems returns one past its last written byte; the output is cut to that length.
        const unsigned char *end = TLineScrambler::scrambleItems(items.data(), qsizetype(items.size()), start);
        out.truncate(end - start);
        // Wide vectors are switched back on before the check, so a failing pass cannot leave them
        // off for later slots.
        TLineScrambler::setWideVectorsAllowed(true);
        QVERIFY2(out == expected, wide ? "wide" : "narrow");
    }
}

void TestNativeFile::readerSplitsLines_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");
    // Lines scrambled by the code under test, so the rows differ only in the line ends around
    // them.
    const QByteArray a = TLineScrambler::scramble("alpha");
    const QByteArray b = TLineScrambler::scramble("beta");
    QTest::newRow("CR LF") << (a + "\r\n" + b + "\r\n") << QStringList{QStringLiteral("alpha"), QStringLiteral("beta")};
    QTest::newRow("LF") << (a + "\n" + b + "\n") << QStringList{QStringLiteral("alpha"), QStringLiteral("beta")};
    // CR alone, LF alone and CR LF each end a line.
    QTest::newRow("CR") << (a + "\r" + b + "\r") << QStringList{QStringLiteral("alpha"), QStringLiteral("beta")};
    QTest::newRow("no final line end") << (a + "\r\n" + b) << QStringList{QStringLiteral("alpha"), QStringLiteral("beta")};
    // Two CR LF pairs give two empty lines, and nothing more after them.
    QTest::newRow("empty lines") << QByteArray("\r\n\r\n") << QStringList{QString(), QString()};
    // A space left before CR LF ends the line without adding a byte, as referenceLines also does.
    QTest::newRow("space at the end of a damaged line")
        << (a + " \r\n" + b + "\r\n") << QStringList{QStringLiteral("alpha"), QStringLiteral("beta")};
    // scramble escapes or masks the CR inside the value, so it stays part of one line.
    QTest::newRow("escaped CR inside a value")
        << (TLineScrambler::scramble("a\rb") + "\r\n") << QStringList{QStringLiteral("a\rb")};
}

void TestNativeFile::readerSplitsLines()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("f"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    f.close();
    TNativeFileReader in(path);
    QVERIFY(in.open());
    QStringList got;
    while (!in.atEnd())
        got << in.readLine();
    QCOMPARE(got, lines);
    // Past the end: empty lines, at once.
    QCOMPARE(in.readLine(), QString());
    QVERIFY(in.atEnd());
}

namespace {
// The lines of a native file, one byte after the other, as the format says:
// what the reader's faster runs must give too.
QList<QByteArray> referenceLines(const QByteArray &bytes, qsizetype max)
{
    QList<QByteArray> lines;
    QByteArray line;
    // open turns true once the current line takes any byte, so a last line without a line end is
    // still returned, while a file ending in a line end adds no empty line after it.
    bool open = false;
    // afterCr swallows an LF right after a CR, so CR LF counts as one line end.
    bool afterCr = false;
    quint16 key = TLineScrambler::StartKey;
    // Bytes past max are dropped, but the line still runs to its line end.
    auto push = [&](unsigned char c) {
        if (line.size() < max)
            line += char(c);
    };
    auto endLine = [&] {
        lines << line;
        line.clear();
        open = false;
        key = TLineScrambler::StartKey;
    };
    const qsizetype n = bytes.size();
    qsizetype i = 0;
    while (i < n) {
        const unsigned char b = uchar(bytes[i++]);
        if (afterCr) {
            afterCr = false;
            if (b == '\n')
                continue;
        }
        open = true;
        if (b == ' ') {
            if (i >= n)
                break; // a lone escaping space at the very end is dropped
            const unsigned char c = uchar(bytes[i++]);
            if (c == '\r' && i < n && bytes[i] == '\n') {
                ++i; // a space that ends a damaged line, then CR LF
                endLine();
                continue;
            }
            push(c);
            // The escaped byte goes in as it is, and the key moves on it, as the writer's key did.
            key = TLineScrambler::nextKey(key, c);
            continue;
        }
        if (b == '\r' || b == '\n') {
            afterCr = b == '\r';
            endLine();
            continue;
        }
        // An ordinary byte is unmasked with the key's high byte, and the key moves on the file
        // byte b, the same byte the writer fed its key.
        push(b ^ (key >> 8));
        key = TLineScrambler::nextKey(key, b);
    }
    if (open)
        lines << line;
    return lines;
}
} // namespace

// Random bytes heavy in spaces, line ends and control bytes, small files and
// files over several read blocks, with and without a line cap.
void TestNativeFile::readerMatchesReference()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("f"));
    QRandomGenerator random(20261213);
    // Spaces and CR appear twice, so escapes, damaged line ends and CR LF pairs come often.
    const unsigned char alphabet[] = {' ', ' ', '\r', '\r', '\n', 0x01, 0xE9, 'a', 'Z', '~', 0x80, 0xFF};
    // The smallest sizes reach end-of-file cases such as a lone trailing space; the largest spans
    // several read blocks.
    const qsizetype sizes[] = {0, 1, 2, 3, 17, 500, 4000, 40000, 2500000};
    for (const qsizetype size : sizes) {
        // Caps of 64 MiB, which no line here can reach, and of 5 bytes, which cuts most lines.
        for (const qsizetype max : {qsizetype(64) << 20, qsizetype(5)}) {
            QByteArray bytes(size, Qt::Uninitialized);
            for (qsizetype i = 0; i < size; ++i)
                bytes[i] = char(alphabet[random.bounded(int(sizeof alphabet))]);
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(bytes);
            f.close();
            const QList<QByteArray> expected = referenceLines(bytes, max);
            TNativeFileReader in(path, max);
            QVERIFY(in.open());
            QList<QByteArray> got;
            while (!in.atEnd())
                got << in.readLineBytes().toByteArray();
            // Counts first, then the first differing line is named with size and cap instead of
            // printing the bytes.
            QCOMPARE(got.size(), expected.size());
            for (qsizetype k = 0; k < got.size(); ++k) {
                if (got[k] != expected[k])
                    QFAIL(qPrintable(QStringLiteral("size %1, cap %2: line %3 differs").arg(size).arg(max).arg(k)));
            }
        }
    }
}

void TestNativeFile::readerKeepsEscapedLineEnds()
{
    // Line breaks inside a value are escaped or scrambled, never a line end.
    QByteArray plain;
    // A value in which two bytes of every three are CR or LF.
    for (int i = 0; i < 600; ++i)
        plain += (i % 3 == 0) ? '\r' : (i % 3 == 1 ? '\n' : char('a' + i % 26));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("f"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(TLineScrambler::scramble(plain) + "\r\n" + TLineScrambler::scramble("next") + "\r\n");
    f.close();
    TNativeFileReader in(path);
    QVERIFY(in.open());
    // readRawLine returns the unscrambled bytes undecoded, compared directly with plain.
    QCOMPARE(in.readRawLine(), plain);
    QCOMPARE(in.readLine(), QStringLiteral("next"));
    QVERIFY(in.atEnd());
}

void TestNativeFile::readerAcrossBlocks()
{
    // Lines of every length around the block size read back whole.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("big"));
    QStringList lines;
    QRandomGenerator random(3);
    qsizetype total = 0;
    // At least 3 MiB of text, in lines of up to 69999 characters.
    while (total < 3 * (1 << 20)) {
        const int size = random.bounded(0, 70000);
        QString line(size, Qt::Uninitialized);
        for (int i = 0; i < size; ++i)
            line[i] = QChar(TAnsiCodec::table()[random.bounded(32, 256)]);
        lines << line;
        total += size;
    }
    {
        TNativeFileWriter out(path);
        QVERIFY(out.open());
        for (const QString &l : std::as_const(lines))
            out.writeLine(l);
        QVERIFY(out.commit());
    }
    TNativeFileReader in(path);
    QVERIFY(in.open());
    for (const QString &l : std::as_const(lines))
        QCOMPARE(in.readLine(), l);
    QVERIFY(in.atEnd());
}

void TestNativeFile::readerLineLimit()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("f"));
    TNativeFileWriter out(path);
    QVERIFY(out.open());
    out.writeLine(QString(5000, u'x'));
    out.writeLine(QStringLiteral("after"));
    QVERIFY(out.commit());
    // With a cap of 100 the 5000-character line comes back as its first 100, and the next read
    // still starts at "after", so the rest of the long line is skipped.
    TNativeFileReader in(path, 100);
    QVERIFY(in.open());
    QCOMPARE(in.readLine(), QString(100, u'x'));
    QCOMPARE(in.readLine(), QStringLiteral("after"));
}

void TestNativeFile::readerStoppedEarly_data()
{
    QTest::addColumn<bool>("threads");
    QTest::newRow("with the reader's thread") << true;
    QTest::newRow("without") << false;
}

void TestNativeFile::readerStoppedEarly()
{
    QFETCH(bool, threads);
    // The guard turns threads back on however the slot exits.
    setNativeFileThreadsAllowed(threads);
    auto restore = qScopeGuard([] { setNativeFileThreadsAllowed(true); });
    // Lines are unscrambled ahead of the caller: stopping early, reopening
    // and reading again give the same lines, and nothing waits forever.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("big"));
    {
        TNativeFileWriter out(path);
        QVERIFY(out.open());
        for (int i = 0; i < 200000; ++i)
            out.writeLine(QStringLiteral("ligne numéro %1").arg(i));
        QVERIFY(out.commit());
    }
    // Round 0 skips nothing, round 1 skips 4999 lines and round 2 skips 9999 before open() is
    // called again on the same reader, which must restart at the first line with lineNumber back
    // at 1.
    for (int round = 0; round < 3; ++round) {
        TNativeFileReader in(path);
        QVERIFY(in.open());
        QCOMPARE(in.readLine(), QStringLiteral("ligne numéro 0"));
        // Far enough for the reader's own thread to be at work.
        for (int i = 1; i < 5000 * round; ++i)
            in.skipLine();
        QVERIFY(in.open());
        QCOMPARE(in.readLine(), QStringLiteral("ligne numéro 0"));
        QCOMPARE(in.lineNumber(), 1);
        // Only the last round reads every remaining line, and the reader must end without failed()
        // set.
        if (round == 2) {
            for (int i = 1; i < 200000; ++i)
                QCOMPARE(in.readLine(), QStringLiteral("ligne numéro %1").arg(i));
            QVERIFY(in.atEnd());
            QVERIFY(!in.failed());
        }
    }
}

void TestNativeFile::writerReplacesAtomically()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("base.LIV"));
    {
        TNativeFileWriter out(path);
        QVERIFY(out.open());
        out.writeLine(QStringLiteral("première"));
        QVERIFY(out.commit());
    }
    {
        // Abandoned half-way: the previous file stays.
        TNativeFileWriter out(path);
        QVERIFY(out.open());
        for (int i = 0; i < 100000; ++i)
            out.writeLine(QStringLiteral("seconde version, ligne %1").arg(i));
        // cancel() after 100000 lines abandons the write.
        out.cancel();
    }
    {
        TNativeFileWriter out(path);
        QVERIFY(out.open());
        out.writeLine(QStringLiteral("jamais"));
        // Destroyed without commit.
    }
    TNativeFileReader in(path);
    QVERIFY(in.open());
    QCOMPARE(in.readLine(), QStringLiteral("première"));
    QVERIFY(in.atEnd());
    // Only the target is left in the folder, so neither abandoned attempt left a file behind.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("base.LIV")});
}

void TestNativeFile::writerFailureKeepsFile()
{
    QTemporaryDir dir;
    TNativeFileWriter out(dir.filePath(QStringLiteral("missing-folder/base.LIV")));
    QVERIFY(!out.open());
    QVERIFY(!out.errorString().isEmpty());
    // After a failed open, commit() fails too.
    QVERIFY(!out.commit());
}

void TestNativeFile::writerNamesLostTexts_data()
{
    QTest::addColumn<bool>("threads");
    QTest::newRow("at once") << false;
    QTest::newRow("on the writer's threads") << true;
}

void TestNativeFile::writerNamesLostTexts()
{
    // Every text that loses characters is known with its record before the
    // file is put in place; cancelling then leaves the previous file.
    QFETCH(bool, threads);
    setNativeFileThreadsAllowed(threads);
    auto restore = qScopeGuard([] { setNativeFileThreadsAllowed(true); });
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("base.LIV"));
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("previous");
    }
    TNativeFileWriter out(path);
    QVERIFY(out.open());
    out.writeLine(QStringLiteral("en-tête 東京"));
    // writeRecords takes the record count, a function writing record i through a TLineSink, and a
    // progress callback, ignored here.
    out.writeRecords(
        3000,
        [](qsizetype i, TLineSink &sink) {
            sink.writeLine(i == 7 ? QStringLiteral("Dvořák") : QStringLiteral("Dvorak"));
            sink.writeLine(i == 2500 ? QStringLiteral("a😀") : QStringLiteral("b"));
        },
        [](qsizetype) {});
    // Three lost texts in file order: the header line, written before writeRecords and so tied to
    // record -1, then record 7, then record 2500, with or without threads.
    QCOMPARE(out.lostTexts().size(), 3);
    QCOMPARE(out.lostTexts().at(0).record, qsizetype(-1));
    QCOMPARE(out.lostTexts().at(1).record, qsizetype(7));
    QCOMPARE(out.lostTexts().at(1).text, QStringLiteral("Dvořák"));
    QCOMPARE(out.lostTexts().at(2).record, qsizetype(2500));
    // The losses are known before commit, so cancelling still leaves "previous".
    out.cancel();
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("previous"));
}

void TestNativeFile::writerFullDiskKeepsFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("base.LIV"));
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("previous");
    }
    // Room for 1000 bytes, while 500 lines of 18 characters plus CR LF need 10000.
    TNativeFileWriter::setSpaceLimitForTests(1000);
    auto restore = qScopeGuard([] { TNativeFileWriter::setSpaceLimitForTests(-1); });
    TNativeFileWriter out(path);
    QVERIFY(out.open());
    for (int i = 0; i < 500; ++i)
        out.writeLine(QStringLiteral("une ligne de texte"));
    QVERIFY(!out.commit());
    QVERIFY(out.diskFull());
    QVERIFY2(out.errorString().contains(QStringLiteral("Disque plein")), qPrintable(out.errorString()));
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("previous"));
    // The old file is intact and no partial file remains beside it.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("base.LIV")});
}

void TestNativeFile::writerInReadOnlyFolder()
{
    // A folder where no new file may be created, around a file that may be
    // written: the file is rewritten in place once its previous content is
    // safe in the safety folder. Without a safety folder, or for a file that
    // is not there yet, nothing is written.
    QTemporaryDir dir;
    QTemporaryDir safety;
    const QString path = dir.filePath(QStringLiteral("base.LIV"));
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("previous");
    }
    TNativeFileWriter::setFolderReadOnlyForTests(true);
    auto restore = qScopeGuard([] { TNativeFileWriter::setFolderReadOnlyForTests(false); });
    {
        TNativeFileWriter refused(path);
        QVERIFY(!refused.open());
        TNativeFileWriter missing(dir.filePath(QStringLiteral("nouvelle.LIV")), safety.path());
        QVERIFY(!missing.open());
    }
    TNativeFileWriter out(path, safety.path());
    QVERIFY(out.open());
    // inPlace reports that the target will be rewritten where it is.
    QVERIFY(out.inPlace());
    out.writeLine(QStringLiteral("nouveau"));
    QVERIFY2(out.commit(), qPrintable(out.errorString()));
    TNativeFileReader in(path);
    QVERIFY(in.open());
    QCOMPARE(in.readLine(), QStringLiteral("nouveau"));
    QFile kept(out.safetyCopyPath());
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("previous"));
    // The safety copy takes the target's name plus ".old" and is the only file in the safety
    // folder.
    QCOMPARE(QDir(safety.path()).entryList(QDir::Files), QStringList{QStringLiteral("base.LIV.old")});
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("base.LIV")});
}

void TestNativeFile::writerRefusesWhatIsNotAFile()
{
    QTemporaryDir dir;
    // A directory takes the target's name, and /dev/null is a device; both must be refused with
    // the same message.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("base.LIV")));
    for (const QString &target : {dir.filePath(QStringLiteral("base.LIV")), QStringLiteral("/dev/null")}) {
        TNativeFileWriter out(target, dir.path());
        QVERIFY(!out.open());
        QVERIFY2(out.errorString().contains(QStringLiteral("n'est pas un fichier ordinaire")),
                 qPrintable(out.errorString()));
    }
    // The refused directory is still there afterwards.
    QVERIFY(QFileInfo(dir.filePath(QStringLiteral("base.LIV"))).isDir());
}

void TestNativeFile::writerRecordsMatchLines_data()
{
    QTest::addColumn<int>("records");
    QTest::addColumn<bool>("threads");
    QTest::newRow("a few, written at once") << 7 << true;
    QTest::newRow("many, on the writer's threads") << 4000 << true;
    QTest::newRow("many, without threads") << 4000 << false;
}

void TestNativeFile::writerRecordsMatchLines()
{
    // Records written by writeRecords() land in the file in their order,
    // between the lines written before and after, exactly as if they had
    // been written one line after the other.
    QFETCH(int, records);
    QFETCH(bool, threads);
    setNativeFileThreadsAllowed(threads);
    auto restore = qScopeGuard([] { setNativeFileThreadsAllowed(true); });
    // Seeded by the record count, so each row gets its own repeatable records.
    QRandomGenerator random(records);
    QList<QStringList> lines(records);
    for (QStringList &record : lines) {
        // Each record has 1 to 29 lines; its first line runs up to 2999 characters and the others
        // up to 39.
        const int count = random.bounded(1, 30);
        for (int l = 0; l < count; ++l) {
            QString text;
            const int size = random.bounded(0, l == 0 ? 3000 : 40);
            for (int c = 0; c < size; ++c) {
                const int pick = random.bounded(10);
                // Plain, accented, outside the code page, and a surrogate pair.
                text += pick < 6 ? QChar(u'a' + random.bounded(26))
                        : pick < 8 ? QChar(char16_t(random.bounded(0x80, 0x100)))
                        : pick < 9 ? QChar(char16_t(random.bounded(0x100, 0xD000)))
                                   : QChar(u' ');
            }
            // About one line in fifty ends with a character that needs a surrogate pair.
            if (random.bounded(50) == 0)
                text += QString::fromUtf8("\xF0\x9F\x93\x9A");
            record << text;
        }
    }
    QTemporaryDir dir;
    const QString one = dir.filePath(QStringLiteral("one")), all = dir.filePath(QStringLiteral("all"));
    {
        TNativeFileWriter out(one);
        QVERIFY(out.open());
        out.writeLine(QStringLiteral("avant"));
        for (const QStringList &record : std::as_const(lines)) {
            // The record's line count goes first, through writeLine's integer overload.
            out.writeLine(qint64(record.size()));
            for (const QString &l : record)
                out.writeLine(l);
        }
        out.writeRawLine("apr\xE8s");
        QVERIFY(out.commit());
    }
    qsizetype last = 0;
    bool ordered = true;
    {
        TNativeFileWriter out(all);
        QVERIFY(out.open());
        out.writeLine(QStringLiteral("avant"));
        out.writeRecords(
            records,
            [&lines](qsizetype i, TLineSink &sink) {
                sink.writeLine(qint64(lines[i].size()));
                for (const QString &l : lines[i])
                    sink.writeLine(l);
            },
            [&](qsizetype done) {
                // Progress must never go backwards nor pass the record count.
                ordered = ordered && done >= last && done <= records;
                last = done;
            });
        out.writeRawLine("apr\xE8s");
        QVERIFY(out.commit());
    }
    QVERIFY(ordered);
    QCOMPARE(last, qsizetype(records));
    // An empty result would mean the line-by-line file could not be read; the isEmpty check below
    // rejects that before comparing.
    const QByteArray expected = [&] {
        QFile f(one);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    QFile f(all);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QVERIFY(!expected.isEmpty());
    // The file written through writeRecords must equal, byte for byte, the one written line by
    // line.
    QVERIFY(f.readAll() == expected);
}

QTEST_GUILESS_MAIN(TestNativeFile)
#include "tst_nativefile.moc"
