/*
 * Checks TSha256 against fixed hex digests and against QCryptographicHash on a generated file.
 * knownDigests hashes each row's input twice with one object, so result() must leave it ready for
 * a new hash. wholeFile compares TSha256::ofFile with Qt's hash of the same bytes, and expects an
 * empty result for a file that does not exist.
 */
#include "core/TSha256.h"

#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestSha256 : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void knownDigests_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QByteArray>("digest");
        QTest::newRow("empty") << QByteArray() << QByteArray("e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
        QTest::newRow("abc") << QByteArray("abc") << QByteArray("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    }
    void knownDigests()
    {
        QFETCH(QByteArray, input);
        QFETCH(QByteArray, digest);
        TSha256 hash;
        hash.addData(input);
        QCOMPARE(hash.result().toHex(), digest);
        // It starts again after a result.
        hash.addData(input);
        QCOMPARE(hash.result().toHex(), digest);
    }

    // A file of several read blocks, in pieces, as Qt's own hash gives it.
    void wholeFile()
    {
        QTemporaryDir dir;
        // 3 × 2^20 + 17 = 3145745 bytes, so a short piece of 17 bytes follows the whole mebibytes.
        QByteArray bytes(3 * (1 << 20) + 17, Qt::Uninitialized);
        for (qsizetype i = 0; i < bytes.size(); ++i)
            bytes[i] = char(i * 7 + (i >> 11));
        QFile file(dir.filePath(QStringLiteral("f")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), bytes.size());
        file.close();
        QCOMPARE(TSha256::ofFile(file.fileName()), QCryptographicHash::hash(bytes, QCryptographicHash::Sha256));
        QVERIFY(TSha256::ofFile(dir.filePath(QStringLiteral("missing"))).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestSha256)
#include "tst_sha256.moc"
