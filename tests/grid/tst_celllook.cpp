/*
 * Checks two helpers used when drawing grid cells. chooseCellLook picks a cell's top and bottom
 * colours, frame, font and boldness from a TCellLookInput. shortenCaption cuts a caption to fit a
 * given room, measuring text with a function the caller supplies. looks builds a record row from
 * the "row" tag of each looks_data case: it may link the record to an author row that has its own
 * style, or give it an alert style. It then compares the chosen look with the expected one.
 * captions uses fixed-width text, so each expected cut can be worked out by hand.
 */
#include "grid/TCellLook.h"
#include "grid/TGridRow.h"

#include <QTest>

class TestCellLook : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void looks_data();
    void looks();
    void captions_data();
    void captions();
};

namespace {
// Smallest concrete TGridRow, so a test can set Style, LinkedRow and AlertStyle without building a
// grid.
class Row : public TGridRow
{
public:
    // One value column is enough, since chooseCellLook is only given styles and flags here.
    Row()
        : TGridRow(1)
    {}
    QString GetHint() const override { return {}; }
};

// Every case gets these selection colours; a selected gradient case expects the first two entries
// as its top and bottom.
const TSelectionColours Selection{0xE8FFE8, 0xCDFFCD, 0xB1FFB1, 0xA6FFA6, 0xEDFFED, 0xDBFFDB};
// flat gives one colour to both ends, which is why the overdue cases expect the same top and
// bottom.
const TDisplayStyle Overdue = TDisplayStyle::flat(0x8080FF);
// Style of the linked author row; looks expects its third value as the font, with bold on, when a
// record is linked.
const TDisplayStyle Red{0x0000FF, 0x000080, 0xFFFFFF, true, false, true};
const TDisplayStyle Green{0x00FF00, 0x008000, 0x000000, false, true, false};
}

void TestCellLook::looks_data()
{
    QTest::addColumn<bool>("group");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<bool>("gradient");
    QTest::addColumn<bool>("transparent");
    QTest::addColumn<QString>("row");       // "plain", "green", "linked", "overdue", "linked+overdue"
    QTest::addColumn<uint>("top");
    QTest::addColumn<uint>("bottom");
    QTest::addColumn<bool>("frame");
    const uint window = TColors::Window;
    const uint group = TColors::InfoBackground;
    // An unselected group row runs from InfoBackground to GroupGradientEnd and has no frame.
    QTest::newRow("group row") << true << false << true << false << "" << group << uint(TColors::GroupGradientEnd) << false;
    QTest::newRow("group selected, gradient") << true << true << true << false << "" << 0xE8FFE8u << 0xCDFFCDu << true;
    // A transparent selection on a group keeps the group gradient but still draws the frame.
    QTest::newRow("group selected, transparent") << true << true << true << true << "" << group
                                                 << uint(TColors::GroupGradientEnd) << true;
    // Without gradient selection the cell is flat Highlight with no frame, on group rows and
    // record rows alike.
    QTest::newRow("group selected, no gradient") << true << true << false << false << "" << uint(TColors::Highlight)
                                                 << uint(TColors::Highlight) << false;
    QTest::newRow("plain row") << false << false << true << false << "plain" << window << window << false;
    QTest::newRow("own style") << false << false << true << false << "green" << 0x00FF00u << 0x008000u << false;
    // A selected record shows the selection gradient and a frame instead of its own style.
    QTest::newRow("selected row") << false << true << true << false << "green" << 0xE8FFE8u << 0xCDFFCDu << true;
    QTest::newRow("selected, no gradient") << false << true << false << false << "green" << uint(TColors::Highlight)
                                           << uint(TColors::Highlight) << false;
    // An alert style survives a transparent selection: the flat overdue colour, with the frame.
    QTest::newRow("transparent keeps the state colour")
        << false << true << true << true << "overdue" << 0x8080FFu << 0x8080FFu << true;
    // With no state colour, a transparent selection falls back to the selection gradient.
    QTest::newRow("transparent on a plain row: selection")
        << false << true << true << true << "plain" << 0xE8FFE8u << 0xCDFFCDu << true;
    QTest::newRow("linked style applies") << false << false << true << false << "linked" << 0x0000FFu << 0x000080u
                                          << false;
    // AlertStyle beats the style the record would take from its linked row.
    QTest::newRow("state colour wins over linked")
        << false << false << true << false << "linked+overdue" << 0x8080FFu << 0x8080FFu << false;
}

void TestCellLook::looks()
{
    QFETCH(bool, group);
    QFETCH(bool, selected);
    QFETCH(bool, gradient);
    QFETCH(bool, transparent);
    QFETCH(QString, row);
    QFETCH(uint, top);
    QFETCH(uint, bottom);
    QFETCH(bool, frame);
    // Never shown itself; it only lends its Red style to a record that links to it.
    Row author;
    author.Style = Red;
    Row record;
    if (row == QLatin1String("green"))
        record.Style = Green;
    // "linked+overdue" passes both startsWith and endsWith, so one record gets both the link and
    // the alert style.
    if (row.startsWith(QLatin1String("linked")))
        record.LinkedRow = &author;
    if (row.endsWith(QLatin1String("overdue")))
        record.AlertStyle = Overdue;
    TCellLookInput in;
    in.group = group;
    in.selected = selected;
    in.gradientSelection = gradient;
    in.transparentSelect = transparent;
    // Group rows carry no record, so their look must come from the group and selection flags
    // alone.
    in.record = group ? nullptr : &record;
    in.selection = Selection;
    const TCellLook look = chooseCellLook(in);
    QCOMPARE(uint(look.top), top);
    QCOMPARE(uint(look.bottom), bottom);
    QCOMPARE(look.frame, frame);
    // Only the plain linked case checks the font, because in "linked+overdue" the alert style
    // takes over.
    if (row == QLatin1String("linked"))
        QVERIFY(look.bold && look.font == 0xFFFFFF);
}

void TestCellLook::captions_data()
{
    // Every character 7 pixels wide.
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("room");
    QTest::addColumn<QString>("shown");
    // In the trailing comments a shortened caption with dots must fit room minus 10, and dots
    // alone must fit room minus 5. For example, room 30 gives a limit of 20 for "T..." (28, too
    // wide) and 25 for "..." (21, fits).
    QTest::newRow("fits") << "Titre" << 45 << "Titre";                 // 35 <= 35
    QTest::newRow("one pixel short") << "Titre" << 44 << "T...";        // "Tit..." is 42 > 34
    QTest::newRow("long") << "Maison d'édition" << 80 << "Maison ...";  // 10 characters = 70 <= 70
    QTest::newRow("only dots") << "Titre" << 30 << "...";               // "T..." 28 > 20; "..." 21 < 25
    QTest::newRow("dots cut") << "Titre" << 25 << "..";                 // 21 >= 20, ".." 14 < 20
    // With room 10 even one dot (7) is wider than 10 - 5, so nothing is shown.
    QTest::newRow("nothing") << "Titre" << 10 << "";
}

void TestCellLook::captions()
{
    QFETCH(QString, caption);
    QFETCH(int, room);
    QFETCH(QString, shown);
    // Each character counts 7 pixels, which matches the arithmetic in the data comments.
    QCOMPARE(shortenCaption(caption, room, [](QStringView t) { return int(t.size()) * 7; }), shown);
}

QTEST_GUILESS_MAIN(TestCellLook)
#include "tst_celllook.moc"
