#include "core/TTint.h"

#include <QTest>

class TestTint : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void tint_data();
    void tint();
};

void TestTint::tint_data()
{
    QTest::addColumn<quint32>("colour");
    QTest::addColumn<int>("lightness");
    QTest::addColumn<quint32>("expected");

    // The pale halves of the area gradients.
    QTest::newRow("green 480") << 0x008000u << 480 << 0xE1FFE1u;
    QTest::newRow("red 480") << 0x0000FFu << 480 << 0xE1E1FFu;
    QTest::newRow("blue 480") << 0xFF0000u << 480 << 0xFFE1E1u;
    QTest::newRow("fuchsia 480") << 0xFF00FFu << 480 << 0xFFE1FFu;
    QTest::newRow("yellow 480") << 0x00FFFFu << 480 << 0xE1FFFFu;
    QTest::newRow("teal 480") << 0x808000u << 480 << 0xFFFFE1u;
    // The green selection set: A = Tint(green, 432), then tints of A.
    QTest::newRow("green 432") << 0x008000u << 432 << 0xB1FFB1u;
    QTest::newRow("A 487") << 0xB1FFB1u << 487 << 0xE8FFE8u;
    QTest::newRow("A 460") << 0xB1FFB1u << 460 << 0xCDFFCDu;
    QTest::newRow("A 421") << 0xB1FFB1u << 421 << 0xA6FFA6u;
    QTest::newRow("A 492") << 0xB1FFB1u << 492 << 0xEDFFEDu;
    QTest::newRow("A 474") << 0xB1FFB1u << 474 << 0xDBFFDBu;
    // White and black have no hue: the grey of lightness L / 2.
    QTest::newRow("white") << 0xFFFFFFu << 480 << 0xF0F0F0u;
    QTest::newRow("black") << 0x000000u << 101 << 0x323232u;
    // Dark target from a light colour (s above 255, L below 256).
    QTest::newRow("light to dark") << 0xC0C0FFu << 200 << 0x0000C8u;
    QTest::newRow("lightness out of range") << 0x123456u << 511 << 0x123456u;
    QTest::newRow("negative lightness") << 0x123456u << -1 << 0x123456u;
}

void TestTint::tint()
{
    QFETCH(quint32, colour);
    QFETCH(int, lightness);
    QFETCH(quint32, expected);
    QCOMPARE(Tint(colour, lightness), TColor(expected));
}

QTEST_GUILESS_MAIN(TestTint)
#include "tst_tint.moc"
