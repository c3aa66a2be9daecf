// The record editors' year field, clicked and typed in as a person would.
#include "ui/editing/TRecordFields.h"

#include <QLineEdit>
#include <QTest>

using namespace Qt::StringLiterals;

class TestRecordFields : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void clickedYearTakesTyping_data();
    void clickedYearTakesTyping();
};

void TestRecordFields::clickedYearTakesTyping_data()
{
    QTest::addColumn<QString>("shown");
    QTest::addColumn<double>("at"); // where the click lands, as a share of the field's width
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");
    QTest::newRow("empty, clicked at the right end") << QString() << 0.95 << u"1862"_s << u"1862"_s;
    QTest::newRow("empty, clicked in the middle") << QString() << 0.5 << u"1862"_s << u"1862"_s;
    QTest::newRow("two digits, clicked at the right end") << u"18"_s << 0.95 << u"62"_s << u"1862"_s;
    QTest::newRow("full, clicked at the left end") << u"1862"_s << 0.0 << u"19"_s << u"1962"_s;
}

void TestRecordFields::clickedYearTakesTyping()
{
    QFETCH(QString, shown);
    QFETCH(double, at);
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    QLineEdit field;
    field.resize(200, 24);
    TRecordFields::setYear(&field, shown);
    QCOMPARE(field.inputMask(), u"9999"_s);
    field.show();
    QVERIFY(QTest::qWaitForWindowExposed(&field));
    QTest::mouseClick(&field, Qt::LeftButton, {}, QPoint(int(at * field.width()), field.height() / 2));
    QTest::keyClicks(&field, typed);
    QCOMPARE(field.text().trimmed(), expected);
    // Filled again (the next book), the field behaves the same.
    TRecordFields::setYear(&field, QString());
    QTest::mouseClick(&field, Qt::LeftButton, {}, QPoint(field.width() - 4, field.height() / 2));
    QTest::keyClicks(&field, u"2001"_s);
    QCOMPARE(field.text(), u"2001"_s);
}

QTEST_MAIN(TestRecordFields)
#include "tst_recordfields.moc"
