/*
 * Table-driven tests of the code checks in core/TCodes.h: ISBN-10, EAN-8 and EAN-13 including the
 * padding of 11- and 12-digit codes, ISBN-13, and the conversion of an ISBN-10 to its EAN. A last
 * test runs every ISBN and EAN row of a shared TSV file, and is skipped when that file is absent.
 */
#include "core/TCodes.h"

#include <QFile>
#include <QTest>

class TestCodes : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void isbn_data();
    void isbn();
    void ean_data();
    void ean();
    void isbn13_data();
    void isbn13();
    void isbnToEan_data();
    void isbnToEan();
    void sharedIsbnList();
};

void TestCodes::isbn_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("valid");
    // 2070360024 weighs 132 with the weights 10 down to 1, a multiple of 11; the same code ending
    // in 5 weighs 133.
    QTest::newRow("plain ten digits") << QStringLiteral("2070360024") << true;
    QTest::newRow("grouped") << QStringLiteral("2-07-036002-4") << true;
    QTest::newRow("grouped with blanks") << QStringLiteral("0 306 40615 2") << true;
    QTest::newRow("wrong check digit") << QStringLiteral("2-07-036002-5") << false;
    // X counts as the check value in either case, and only in the last place.
    QTest::newRow("X check") << QStringLiteral("080442957X") << true;
    QTest::newRow("x check") << QStringLiteral("080442957x") << true;
    QTest::newRow("X elsewhere") << QStringLiteral("X804429570") << false;
    // A 978 or 999 prefix is removed before the ten-digit check; codes starting with 977 or +98
    // are refused.
    QTest::newRow("978 prefix dropped") << QStringLiteral("9782070360024") << true;
    QTest::newRow("977 prefix kept") << QStringLiteral("9772070360024") << false;
    QTest::newRow("999 prefix dropped") << QStringLiteral("9992070360024") << true;
    QTest::newRow("signed prefix kept") << QStringLiteral("+982070360024") << false;
    QTest::newRow("X after a 978 prefix") << QStringLiteral("978080442957X") << true;
    // Eleven and twelve characters are refused, as are groupings of the wrong shape or a trailing
    // separator.
    QTest::newRow("eleven digits") << QStringLiteral("20703600241") << false;
    QTest::newRow("first group too long") << QStringLiteral("030640-6-15-2") << false;
    QTest::newRow("separator at the end") << QStringLiteral("0-306-406152-") << false;
    QTest::newRow("twelve characters") << QStringLiteral("207036002412") << false;
    QTest::newRow("letter") << QStringLiteral("2-07-03600A-4") << false;
    QTest::newRow("empty") << QString() << false;
}

void TestCodes::isbn()
{
    QFETCH(QString, code);
    QFETCH(bool, valid);
    QCOMPARE(isIsbnValid(code), valid);
}

void TestCodes::ean_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("valid");
    // The code as it must be after the check that may rewrite its argument.
    QTest::addColumn<QString>("stored");
    // Weights 1 and 3 alternate from the left: the first twelve digits sum to 112, and 10 minus 2
    // gives the check digit 8.
    QTest::newRow("EAN-13") << QStringLiteral("9782070409228") << true << QStringLiteral("9782070409228");
    QTest::newRow("with dashes, left as typed")
        << QStringLiteral("978-2-07-040922-8") << true << QStringLiteral("978-2-07-040922-8");
    QTest::newRow("wrong check") << QStringLiteral("9782070409229") << false << QStringLiteral("9782070409229");
    // EAN-8 starts with weight 3: 27+6+9+8+15+0+21 = 86, so the check digit is 4.
    QTest::newRow("EAN-8") << QStringLiteral("96385074") << true << QStringLiteral("96385074");
    QTest::newRow("EAN-8 wrong") << QStringLiteral("96385075") << false << QStringLiteral("96385075");
    // A valid 12- or 11-digit code is padded in place with leading zeros to 13; invalid, dashed or
    // lettered codes stay as typed.
    QTest::newRow("12 digits padded") << QStringLiteral("036000291452") << true << QStringLiteral("0036000291452");
    QTest::newRow("11 digits padded") << QStringLiteral("36000291452") << true << QStringLiteral("0036000291452");
    QTest::newRow("11 digits invalid") << QStringLiteral("36000291453") << false << QStringLiteral("36000291453");
    QTest::newRow("letter") << QStringLiteral("97820704092X8") << false << QStringLiteral("97820704092X8");
    QTest::newRow("short") << QStringLiteral("12345") << false << QStringLiteral("12345");
}

void TestCodes::ean()
{
    QFETCH(QString, code);
    QFETCH(bool, valid);
    QFETCH(QString, stored);
    // The check that leaves the code alone answers the same.
    QCOMPARE(isEanValid(QStringView(code)), valid);
    // Called second, on the same string, because it may rewrite it.
    QCOMPARE(isEanValid(code), valid);
    QCOMPARE(code, stored);
}

void TestCodes::isbn13_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("valid");
    QTest::newRow("978") << QStringLiteral("978-2-07-040922-8") << true;
    QTest::newRow("979") << QStringLiteral("9791032305690") << true;
    // A valid EAN-13 outside the 978 and 979 book prefixes is refused.
    QTest::newRow("not a book") << QStringLiteral("4006381333931") << false;
    QTest::newRow("wrong check") << QStringLiteral("9782070409229") << false;
}

void TestCodes::isbn13()
{
    QFETCH(QString, code);
    QFETCH(bool, valid);
    QCOMPARE(isIsbn13Valid(code), valid);
}

void TestCodes::isbnToEan_data()
{
    QTest::addColumn<QString>("isbn");
    QTest::addColumn<QString>("ean");
    QTest::newRow("grouped") << QStringLiteral("2-07-036002-4") << QStringLiteral("9782070360024");
    // The X check is dropped and a new one computed: 978080442957 sums to 117 with weights 1 and
    // 3, so the EAN ends in 3.
    QTest::newRow("X check") << QStringLiteral("080442957X") << QStringLiteral("9780804429573");
    // Input too short for an ISBN gives an empty string.
    QTest::newRow("too short") << QStringLiteral("12") << QString();
}

void TestCodes::isbnToEan()
{
    QFETCH(QString, isbn);
    QFETCH(QString, ean);
    QCOMPARE(::isbnToEan(isbn), ean);
    if (!ean.isEmpty()) {
        // A copy, because the check may rewrite its argument.
        QString copy = ean;
        QVERIFY(isEanValid(copy));
    }
}

void TestCodes::sharedIsbnList()
{
    // Real ISBN and EAN values collected from other projects, each with its
    // validity. The ISBN-10 check reads the compact ten-character form and the
    // grouped thirteen-character form only: other groupings are refused.
    QFile file(QStringLiteral(TOMARY_SHARED_TESTDATA "/isbn/isbns.tsv"));
    if (!file.open(QIODevice::ReadOnly))
        QSKIP("the shared test data folder (../shared/testdata/isbn) is absent");
    const QList<QByteArray> rows = file.readAll().split('\n');
    int checked = 0;
    // Starts at 1 to skip the header row.
    for (int i = 1; i < rows.size(); ++i) {
        const QStringList f = QString::fromUtf8(rows[i]).split(u'\t');
        // Rows with fewer than three fields, such as the empty piece after the final newline, are
        // passed over.
        if (f.size() < 3)
            continue;
        const QString value = f[0];
        const QString kind = f[1];
        const bool valid = f[2] == QLatin1String("yes");
        QString digits = value;
        digits.remove(u'-').remove(u' ');
        if (kind == QLatin1String("ISBN-10")) {
            // An ISBN-10 is expected valid only if the file says so and it is written as ten plain
            // characters or as thirteen grouped ones.
            const bool readable = (value.size() == 10 && digits == value) || value.size() == 13;
            QVERIFY2(isIsbnValid(value) == (valid && readable), qPrintable(value));
        } else if (kind == QLatin1String("ISBN-13")) {
            QVERIFY2(isIsbn13Valid(value) == valid, qPrintable(value));
        } else if (kind.startsWith(QLatin1String("EAN")) && (digits.size() == 8 || digits.size() == 13)) {
            QString copy = value;
            QVERIFY2(isEanValid(copy) == valid, qPrintable(value));
        } else {
            continue;
        }
        ++checked;
    }
    // Fails when the file held too few usable rows.
    QVERIFY(checked > 30);
}

QTEST_GUILESS_MAIN(TestCodes)
#include "tst_codes.moc"
