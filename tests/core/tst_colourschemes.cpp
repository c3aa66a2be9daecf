/*
 * Tests the colour computations of core/TColourSchemes.h against fixed numbers: the six colours of
 * a selection for a scheme and base, the mapping of a stored selection choice to a look, the bands
 * that draw a gradient in a cell or a window, and the two colours of each gradient preset. Colours
 * are compared as plain integers, with red in the lowest byte as the cellBands numbers show.
 */
#include "core/TColourSchemes.h"

#include <QTest>

class TestColourSchemes : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void selectionSets_data();
    void selectionSets();
    void selectionChoice_data();
    void selectionChoice();
    void cellBands();
    void flatCells_data();
    void flatCells();
    void windowBands();
    void presets_data();
    void presets();
};

void TestColourSchemes::selectionSets_data()
{
    QTest::addColumn<int>("scheme");
    QTest::addColumn<uint>("base");
    QTest::addColumn<QList<uint>>("expected");
    // Each list holds top, bottom, frame, corner, inner top and inner bottom, the order
    // selectionSets gathers them in; green takes its base from schemeBaseColour, windows is given
    // 0.
    QTest::newRow("green") << int(TScheme::sGreen) << uint(schemeBaseColour(TScheme::sGreen, 0, 0))
                           << QList<uint>{0xE8FFE8, 0xCDFFCD, 0xB1FFB1, 0xA6FFA6, 0xEDFFED, 0xDBFFDB};
    QTest::newRow("windows") << int(TScheme::sWindows) << 0u
                             << QList<uint>{0xFEF4EB, 0xFEE4CF, 0xDDAC84, 0xEBD0BB, 0xFEF7F1, 0xFEEDDE};
    // White and black tint to greys.
    QTest::newRow("custom white") << int(TScheme::sCustom) << 0xFFFFFFu
                                  << QList<uint>{0xF4F4F4, 0xE6E6E6, 0xD8D8D8, 0xD3D3D3, 0xF6F6F6, 0xEDEDED};
}

void TestColourSchemes::selectionSets()
{
    QFETCH(int, scheme);
    QFETCH(uint, base);
    QFETCH(QList<uint>, expected);
    // The scheme number is cast back to TScheme for the call.
    const TSelectionColours s = selectionColours(TScheme(scheme), base);
    const QList<uint> got{s.top, s.bottom, s.frame, s.corner, s.innerTop, s.innerBottom};
    QCOMPARE(got, expected);
}

void TestColourSchemes::selectionChoice_data()
{
    QTest::addColumn<int>("choice");
    QTest::addColumn<bool>("gradient");
    QTest::addColumn<int>("scheme");
    QTest::addColumn<uint>("custom");
    // Books: historical green, pair 0xE1FFE1 / 0x008000, custom selection 0x123456.
    QTest::newRow("0 plain") << 0 << false << int(TScheme::sDefault) << 0u;
    QTest::newRow("1 default") << 1 << true << int(TScheme::sDefault) << 0u;
    QTest::newRow("2 windows") << 2 << true << int(TScheme::sWindows) << 0u;
    // Choices 3 to 6 take, in turn, the historical colour, the pair's left and right colours and
    // the custom colour; only choice 0 has no gradient.
    QTest::newRow("3 historical") << 3 << true << int(TScheme::sCustom) << 0x008000u;
    QTest::newRow("4 left") << 4 << true << int(TScheme::sCustom) << 0xE1FFE1u;
    QTest::newRow("5 right") << 5 << true << int(TScheme::sCustom) << 0x008000u;
    QTest::newRow("6 custom") << 6 << true << int(TScheme::sCustom) << 0x123456u;
}

void TestColourSchemes::selectionChoice()
{
    QFETCH(int, choice);
    QFETCH(bool, gradient);
    QFETCH(int, scheme);
    QFETCH(uint, custom);
    // Arguments after the choice: historical colour, pair left, pair right, custom selection
    // colour.
    const TSelectionLook look = selectionLook(choice, 0x008000, 0xE1FFE1, 0x008000, 0x123456);
    QCOMPARE(look.gradient, gradient);
    QCOMPARE(int(look.scheme), scheme);
    // The custom colour is checked only for the custom scheme.
    if (look.scheme == TScheme::sCustom)
        QCOMPARE(uint(look.custom), custom);
}

void TestColourSchemes::cellBands()
{
    // 32 bands over 17 pixels from black to 0x200040 (red 0x40, blue 0x20).
    const QList<TGradientBand> bands = gradientBands(10, 17, 0x000000, 0x200040, 32);
    QCOMPARE(bands.size(), 32);
    // The first band starts at the given top, 10, with the start colour.
    QCOMPARE(bands.first(), (TGradientBand{10, 2, 0x000000}));
    // Band 1: top 10 + nearest(0.53) = 11; red nearest(64/32) = 2, blue nearest(32/32) = 1.
    QCOMPARE(bands.at(1), (TGradientBand{11, 2, 0x010002}));
    // Band 16: top 10 + nearest(8.5) = 18 (ties to even); red 32, blue 16.
    QCOMPARE(bands.at(16), (TGradientBand{18, 2, 0x100020}));
    // Band 31 of 32: red 64*31/32 = 62 (0x3E), blue 32*31/32 = 31 (0x1F), one step short of the
    // end colour.
    QCOMPARE(bands.last().colour, TColor(0x1F003E));
    // The bands together must reach the bottom, 10 + 17 = 27.
    QVERIFY(bands.last().top + bands.last().height >= 10 + 17);
}

void TestColourSchemes::flatCells_data()
{
    QTest::addColumn<uint>("to");
    // A second colour equal to the first, or None, gives one band over the whole height.
    QTest::newRow("same colour") << 0x00FF00u;
    QTest::newRow("no second colour") << uint(TColors::None);
}

void TestColourSchemes::flatCells()
{
    QFETCH(uint, to);
    const QList<TGradientBand> bands = gradientBands(0, 18, 0x00FF00, to, 32);
    QCOMPARE(bands.size(), 1);
    QCOMPARE(bands.first(), (TGradientBand{0, 18, 0x00FF00}));
}

void TestColourSchemes::windowBands()
{
    const QList<TGradientBand> bands = windowGradientBands(512, 0x000000, 0xFFFFFF, 256);
    QCOMPARE(bands.size(), 256);
    // 512 pixels in 256 bands gives bands of 2 pixels.
    QCOMPARE(bands.first(), (TGradientBand{0, 2, 0x000000}));
    // Unlike the cell bands, the last window band has the end colour itself.
    QCOMPARE(bands.last(), (TGradientBand{510, 2, 0xFFFFFF}));
    // Narrower than the band count: bands of no width are left out (the
    // last one among them), so the far end is one step short of the end colour.
    const QList<TGradientBand> narrow = windowGradientBands(100, 0x000000, 0x0000FF, 256);
    QVERIFY(narrow.size() <= 100);
    QCOMPARE(narrow.last().top + narrow.last().height, 100);
    QCOMPARE(narrow.last().colour, TColor(0x0000FE));
}

void TestColourSchemes::presets_data()
{
    QTest::addColumn<int>("preset");
    QTest::addColumn<uint>("left");
    QTest::addColumn<uint>("right");
    // Historical runs from 0 to the base; each plain preset uses one colour on both sides.
    QTest::newRow("historique") << int(TGradientPreset::Historical) << 0u << 0x008000u;
    QTest::newRow("historique uni") << int(TGradientPreset::HistoricalPlain) << 0x008000u << 0x008000u;
    QTest::newRow("pastel") << int(TGradientPreset::Pastel) << 0xE1FFE1u << 0x008000u;
    QTest::newRow("pastel uni") << int(TGradientPreset::PastelPlain) << 0xB1FFB1u << 0xB1FFB1u;
    QTest::newRow("uniforme") << int(TGradientPreset::Uniform) << 0xF0F0F0u << 0xC0C0C0u;
}

void TestColourSchemes::presets()
{
    QFETCH(int, preset);
    QFETCH(uint, left);
    QFETCH(uint, right);
    // Every preset is computed from the same base, 0x008000.
    const TColourPair pair = gradientPreset(TGradientPreset(preset), 0x008000);
    QCOMPARE(uint(pair.left), left);
    QCOMPARE(uint(pair.right), right);
}

QTEST_GUILESS_MAIN(TestColourSchemes)
#include "tst_colourschemes.moc"
