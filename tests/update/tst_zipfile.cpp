#include "update/TZipFile.h"

#include "support/TTestText.h"
#include "support/TTestZip.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

class TestZipFile : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    QString write(const QByteArray &bytes, const QString &name = u"archive.zip"_s)
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
            qFatal("cannot write the archive");
        return path;
    }

private Q_SLOTS:
    void extractsStoredAndDeflatedEntries()
    {
        const QByteArray big = QByteArray("tomary ").repeated(5000);
        TZipFile zip;
        QVERIFY2(zip.open(write(TTestZip::archive({
                     {u"tomary"_s, big, true, 0100755, {}},
                     {u"LISEZMOI.txt"_s, "plain", false, 0100644, {}},
                     {s("Français.qm"), QByteArray(), true, 0, {}},
                 }))),
                 qPrintable(zip.error()));
        QCOMPARE(zip.count(), 3);
        QCOMPARE(zip.entry(0).name, u"tomary"_s);
        QCOMPARE(zip.entry(0).unixMode, 0755u);
        QCOMPARE(zip.entry(2).name, s("Français.qm"));
        QCOMPARE(zip.entry(2).unixMode, 0u); // no permissions given
        QByteArray bytes;
        // Out of order: the archive walks back to the first entry.
        QVERIFY(zip.extract(1, bytes));
        QCOMPARE(bytes, QByteArray("plain"));
        QVERIFY(zip.extract(0, bytes));
        QCOMPARE(bytes, big);
        QVERIFY(zip.extract(2, bytes));
        QVERIFY(bytes.isEmpty());
    }

    void indexOutOfRange()
    {
        TZipFile zip;
        QVERIFY(zip.open(write(TTestZip::archive({{u"a"_s, "x", true, 0100644, {}}}))));
        QByteArray bytes = "left";
        QVERIFY(!zip.extract(1, bytes));
        QCOMPARE(zip.error(), u"Index out of range."_s);
        QVERIFY(bytes.isEmpty());
        QVERIFY(!zip.extract(-1, bytes));
        QCOMPARE(zip.error(), u"Index out of range."_s);
        TZipFile closed;
        QVERIFY(!closed.extract(0, bytes));
        QCOMPARE(closed.error(), u"Index out of range."_s);
    }

    void wrongCrcIsAnError_data()
    {
        QTest::addColumn<bool>("deflate");
        QTest::newRow("deflated") << true;
        QTest::newRow("stored") << false;
    }
    void wrongCrcIsAnError()
    {
        QFETCH(bool, deflate);
        TZipFile zip;
        const QByteArray data = QByteArray("program bytes ").repeated(100);
        QVERIFY(zip.open(write(TTestZip::archive({
            {u"good"_s, "fine", deflate, 0100644, {}},
            {u"tomary"_s, data, deflate, 0100755, TTestZip::crc32(data) ^ 1},
        }))));
        QByteArray bytes;
        QVERIFY(zip.extract(0, bytes));
        QVERIFY(!zip.extract(1, bytes));
        QCOMPARE(zip.error(), u"CRC Error in \"tomary\"."_s);
        QVERIFY(bytes.isEmpty());
    }

    // Data changed after the archive was made: the CRC no longer matches.
    void damagedDataIsAnError()
    {
        QByteArray archive = TTestZip::archive({{u"file.txt"_s, "0123456789abcdef", false, 0100644, {}}});
        const qsizetype at = archive.indexOf("0123456789abcdef");
        QVERIFY(at > 0);
        archive[at + 3] = 'X';
        TZipFile zip;
        QVERIFY(zip.open(write(archive)));
        QByteArray bytes;
        QVERIFY(!zip.extract(0, bytes));
        QCOMPARE(zip.error(), u"CRC Error in \"file.txt\"."_s);
    }

    void refusesHostileEntries_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<quint32>("mode");
        QTest::newRow("parent") << u"../evil"_s << 0100644u;
        QTest::newRow("parent alone") << u".."_s << 0100644u;
        QTest::newRow("dot") << u"."_s << 0100644u;
        QTest::newRow("absolute") << u"/etc/evil"_s << 0100644u;
        QTest::newRow("folder part") << u"lib/evil.so"_s << 0100644u;
        QTest::newRow("backslash") << u"lib\\evil.so"_s << 0100644u;
        QTest::newRow("drive") << u"C:evil"_s << 0100644u;
        QTest::newRow("folder entry") << u"lib/"_s << 0040755u;
        QTest::newRow("folder mode") << u"lib"_s << 0040755u;
        QTest::newRow("link") << u"tomary"_s << 0120777u;
        QTest::newRow("line break") << u"a\nb"_s << 0100644u;
    }
    void refusesHostileEntries()
    {
        QFETCH(QString, name);
        QFETCH(quint32, mode);
        TZipFile zip;
        const QString path = write(TTestZip::archive({
            {u"harmless"_s, "fine", true, 0100644, {}},
            {name, "/etc/passwd", true, mode, {}},
        }));
        QVERIFY(!zip.open(path));
        QVERIFY(!zip.error().isEmpty());
        QCOMPARE(zip.count(), 0); // nothing of it can be extracted
        QByteArray bytes;
        QVERIFY(!zip.extract(0, bytes));
    }

    void refusesTwiceTheSameName()
    {
        TZipFile zip;
        QVERIFY(!zip.open(write(TTestZip::archive({
            {u"tomary"_s, "one", true, 0100755, {}},
            {u"Tomary"_s, "two", true, 0100755, {}},
        }))));
        QVERIFY(zip.error().contains(u"Tomary"_s));
    }

    void refusesWhatIsNoArchive_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray whole = TTestZip::archive({{u"a"_s, "text", true, 0100644, {}}});
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("text") << QByteArray("<html>not found</html>");
        QTest::newRow("cut") << whole.left(whole.size() / 2);
    }
    void refusesWhatIsNoArchive()
    {
        QFETCH(QByteArray, bytes);
        TZipFile zip;
        QVERIFY(!zip.open(write(bytes)));
        QVERIFY(!zip.error().isEmpty());
        QCOMPARE(zip.count(), 0);
    }

    void refusesPastTheLimits()
    {
        TZipFile zip;
        zip.setLimits({2, 1000, 1500});
        const QString three = write(TTestZip::archive({{u"a"_s, "1", true, 0100644, {}},
                                                       {u"b"_s, "2", true, 0100644, {}},
                                                       {u"c"_s, "3", true, 0100644, {}}}),
                                    u"three.zip"_s);
        QVERIFY(!zip.open(three));
        const QString large = write(TTestZip::archive({{u"a"_s, QByteArray(1001, 'x'), true, 0100644, {}}}),
                                    u"large.zip"_s);
        QVERIFY(!zip.open(large));
        const QString total = write(TTestZip::archive({{u"a"_s, QByteArray(800, 'x'), true, 0100644, {}},
                                                       {u"b"_s, QByteArray(800, 'y'), true, 0100644, {}}}),
                                    u"total.zip"_s);
        QVERIFY(!zip.open(total));
    }
};

QTEST_GUILESS_MAIN(TestZipFile)
#include "tst_zipfile.moc"
