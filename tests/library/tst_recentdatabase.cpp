/*
 * Tests the recent-database list: how one remembered path becomes a row (display name, folder
 * text, header description, book count, modification time), how the configuration's fixed slots
 * become a list of only the filled ones, and how the list's editing operations move the selection
 * and write back. Before every test, init makes a fresh temporary folder with a program/sub tree
 * and a configuration rooted at program, so relative paths resolve there. The reading tests use
 * real book files written by makeFile. The editing tests use synthetic rows built from letter
 * patterns, where the case of each letter says whether its file exists.
 */
#include "support/TScriptedInteraction.h"
#include "core/TConfiguration.h"
#include "library/TRecentDatabaseList.h"
#include "data/TBookCollection.h"
#include "data/TRecordId.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestRecentDatabase : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void existingFileShowsItsHeaderAndTime();
    void missingFileShowsOnlyItsPath();
    void namesAndFolders_data();
    void namesAndFolders();
    void rowsFollowTheFilledSlots();
    void editing_data();
    void editing();
    void enabling();
    void writeBackFillsEmptySlots();

private:
    QString makeFile(const QString &name, int count, const QString &description);
    // Rows "A".."D" from a text such as "AbCd": lower case is a missing file.
    static TRecentDatabaseList rows(const QString &pattern);
    static QString names(const TRecentDatabaseList &list);

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<TConfiguration> m_config;
};

// Runs before each test function, so every test gets its own empty temporary folder. The
// configuration's program folder is program under that folder, and program/sub already exists, so
// the ./sub paths used below can resolve.
void TestRecentDatabase::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QDir(m_dir->path()).mkpath(QStringLiteral("program/sub"));
    m_config = std::make_unique<TConfiguration>(m_dir->path() + QStringLiteral("/program"));
}

// Writes a real book file with count books and the given header description under the temporary
// root. It uses a throwaway configuration at the root, so the test's own configuration is left
// untouched. A failed save aborts the whole run through qFatal rather than failing one check,
// since every later comparison would read a file that is not there.
QString TestRecentDatabase::makeFile(const QString &name, int count, const QString &description)
{
    TConfiguration config(m_dir->path());
    config.Database.Description = description;
    TScriptedInteraction ui;
    TBookCollection books(config, ui);
    for (int i = 0; i < count; ++i)
        books.addNew()->SetId(TRecordId::make());
    const QString file = m_dir->path() + QLatin1Char('/') + name;
    if (books.SaveFile(file, false, false) != TBookFile::SaveResult::Saved)
        qFatal("could not write the fixture");
    return file;
}

void TestRecentDatabase::existingFileShowsItsHeaderAndTime()
{
    const QString file = makeFile(QStringLiteral("Romans.LIV"), 3, QStringLiteral("Mes romans"));
    // The modification time is set by hand so modifiedText has a known value. The expected text
    // shows day/month/two-digit year and hours:minutes, with the seconds dropped.
    const QDateTime when(QDate(2021, 3, 5), QTime(14, 7, 30));
    QFile f(file);
    QVERIFY(f.open(QIODevice::ReadWrite));
    QVERIFY(f.setFileTime(when, QFileDevice::FileModificationTime));
    f.close();

    const TRecentDatabase row = TRecentDatabase::read(file, m_config->programFolder());
    QVERIFY(row.exists);
    QCOMPARE(row.path, file);
    // The display name is the file name without its .LIV extension. Because the fixture path is
    // absolute, folderText is simply the folder holding the file.
    QCOMPARE(row.displayName, QStringLiteral("Romans"));
    QCOMPARE(row.folderText, m_dir->path());
    QCOMPARE(row.description, QStringLiteral("Mes romans"));
    QCOMPARE(row.count, 3);
    QCOMPARE(row.countText(), QStringLiteral("3 livres"));
    QCOMPARE(row.modifiedText(), QStringLiteral("05/03/21 14:07"));
}

// A path with no file behind it still gives a row. Only the name taken from the path is filled;
// the description, count text and time text stay empty, so the list can show the path alone.
void TestRecentDatabase::missingFileShowsOnlyItsPath()
{
    const TRecentDatabase row = TRecentDatabase::read(m_dir->path() + QStringLiteral("/Parti.LIV"),
                                                      m_config->programFolder());
    QVERIFY(!row.exists);
    QCOMPARE(row.displayName, QStringLiteral("Parti"));
    QVERIFY(row.description.isEmpty());
    QVERIFY(row.countText().isEmpty());
    QVERIFY(row.modifiedText().isEmpty());
}

void TestRecentDatabase::namesAndFolders_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("folder"); // "@" stands for the program folder, "#" for its parent

    QTest::newRow("absolute") << "/data/livres/Romans.LIV" << "Romans" << "/data/livres";
    QTest::newRow("root") << "/Romans.LIV" << "Romans" << "/";
    // A path with no folder part, or one starting with ./ or ../, counts as relative. Its folder
    // text is resolved against the program folder and tagged as relative access. For ../autres the
    // parent of program is the temporary root, hence '#'.
    QTest::newRow("bare name") << "Romans.LIV" << "Romans" << "@ (accès relatif)";
    QTest::newRow("dot folder") << "./Romans.LIV" << "Romans" << "@ (accès relatif)";
    QTest::newRow("sub folder") << "./sub/Romans.LIV" << "Romans" << "@/sub (accès relatif)";
    QTest::newRow("parent") << "../autres/Romans.LIV" << "Romans" << "#/autres (accès relatif)";
    // Only the last dot starts the extension, so Tome.2.LIV keeps Tome.2 as its name.
    QTest::newRow("two dots in name") << "/data/Tome.2.LIV" << "Tome.2" << "/data";
    // The row expects backslashes to separate folders as well, so the folder text of a
    // drive-letter path is C:\Livres.
    QTest::newRow("windows path") << "C:\\Livres\\Romans.LIV" << "Romans" << "C:\\Livres";
}

void TestRecentDatabase::namesAndFolders()
{
    QFETCH(QString, path);
    QFETCH(QString, name);
    QFETCH(QString, folder);
    // The program folder is cleaned before substitution so the expected text has the same normal
    // form as the one read returns. '@' is replaced first, then '#' with the temporary root, which
    // is the parent of program.
    const QString program = QDir::cleanPath(m_config->programFolder());
    folder.replace(QLatin1Char('@'), program).replace(QLatin1Char('#'), m_dir->path());
    const TRecentDatabase row = TRecentDatabase::read(path, m_config->programFolder());
    QCOMPARE(row.displayName, name);
    QCOMPARE(row.folderText, folder);
}

// Five slots, three of them empty. Only the two filled ones become rows, in slot order, whether or
// not their file exists.
void TestRecentDatabase::rowsFollowTheFilledSlots()
{
    // The returned path is only marked unused. The row finds this file through the relative path
    // stored in the first slot.
    const QString present = makeFile(QStringLiteral("program/sub/Essais.LIV"), 2, QString());
    m_config->Recent = {m_config->makeDatabase(QStringLiteral("./sub/Essais.LIV")),
                        m_config->makeDatabase(TDatabase::emptySlotText()),
                        m_config->makeDatabase(m_dir->path() + QStringLiteral("/Parti.LIV")),
                        m_config->makeDatabase(TDatabase::emptySlotText()),
                        m_config->makeDatabase(TDatabase::emptySlotText())};
    const TRecentDatabaseList list = TRecentDatabaseList::fromConfiguration(*m_config);
    QCOMPARE(list.count(), 2);
    // A relative path is found against the program folder and stays as stored.
    QCOMPARE(list.at(0).path, QStringLiteral("./sub/Essais.LIV"));
    QVERIFY(list.at(0).exists);
    QCOMPARE(list.at(0).count, 2);
    QVERIFY(!list.at(1).exists);
    Q_UNUSED(present)
}

TRecentDatabaseList TestRecentDatabase::rows(const QString &pattern)
{
    QList<TRecentDatabase> result;
    for (const QChar c : pattern) {
        TRecentDatabase row;
        // Display names are always upper case whatever the pattern. Paths are /b/<letter>.LIV,
        // which writeBackFillsEmptySlots checks for.
        row.displayName = QString(c.toUpper());
        row.path = QStringLiteral("/b/") + row.displayName + QStringLiteral(".LIV");
        // Only the case of the letter decides existence; no file on disk is touched.
        row.exists = c.isUpper();
        result << row;
    }
    return TRecentDatabaseList(result);
}

// Does the reverse of rows: each row's letter is written back, lower case when its file is
// missing, so results compare as pattern strings.
QString TestRecentDatabase::names(const TRecentDatabaseList &list)
{
    QString text;
    for (const TRecentDatabase &row : list.rows())
        text += row.exists ? row.displayName : row.displayName.toLower();
    return text;
}

void TestRecentDatabase::editing_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("operation");
    // current is the selected index passed to the operation; newCurrent is the index the operation
    // is expected to return.
    QTest::addColumn<int>("current");
    QTest::addColumn<QString>("result");
    QTest::addColumn<int>("newCurrent");

    // Moving index 2 up swaps it with index 1 (ABCD becomes ACBD), and the selection follows the
    // moved row to 1.
    QTest::newRow("up") << "ABCD" << "up" << 2 << "ACBD" << 1;
    QTest::newRow("up at the top stays") << "ABCD" << "up" << 0 << "ABCD" << 0;
    QTest::newRow("down") << "ABCD" << "down" << 1 << "ACBD" << 2;
    QTest::newRow("down at the bottom stays") << "ABCD" << "down" << 3 << "ABCD" << 3;
    // Removing keeps the same index, now pointing at the next row. Removing the last row steps
    // back one, and removing the only row leaves -1, meaning no selection.
    QTest::newRow("remove middle") << "ABCD" << "remove" << 1 << "ACD" << 1;
    QTest::newRow("remove last") << "ABCD" << "remove" << 3 << "ABC" << 2;
    QTest::newRow("remove only") << "A" << "remove" << 0 << "" << -1;
    // clean drops every missing row. The selection follows its own row when that row stays: C at 2
    // ends at 1. When the selected row goes, the next kept row takes it (b at 1 gives C at 1), or
    // else the last kept one (d at 3 gives B at 1).
    QTest::newRow("clean keeps current") << "AbCd" << "clean" << 2 << "AC" << 1;
    QTest::newRow("clean current missing") << "AbCd" << "clean" << 1 << "AC" << 1;
    QTest::newRow("clean last missing") << "ABcd" << "clean" << 3 << "AB" << 1;
    QTest::newRow("clean everything") << "ab" << "clean" << 0 << "" << -1;
}

void TestRecentDatabase::editing()
{
    QFETCH(QString, start);
    QFETCH(QString, operation);
    QFETCH(int, current);
    QFETCH(QString, result);
    QFETCH(int, newCurrent);
    TRecentDatabaseList list = rows(start);
    // Starts at -2, a value outside what the operations return (-1 or a row index).
    int after = -2;
    if (operation == QLatin1String("up"))
        after = list.moveUp(current);
    else if (operation == QLatin1String("down"))
        after = list.moveDown(current);
    else if (operation == QLatin1String("remove"))
        after = list.remove(current);
    else
        after = list.clean(current);
    QCOMPARE(names(list), result);
    QCOMPARE(after, newCurrent);
}

// canOpen needs an existing file, while canRemove also accepts a missing one. An index of -1 (no
// selection) disables both. Moving is bounded by the ends of the list, and canClean is true only
// when some row is missing.
void TestRecentDatabase::enabling()
{
    const TRecentDatabaseList list = rows(QStringLiteral("AbC"));
    QVERIFY(list.canOpen(0));
    QVERIFY(!list.canOpen(1)); // missing file
    QVERIFY(!list.canOpen(-1));
    QVERIFY(list.canRemove(1));
    QVERIFY(!list.canRemove(-1));
    QVERIFY(!list.canMoveUp(0));
    QVERIFY(list.canMoveUp(2));
    QVERIFY(list.canMoveDown(1));
    QVERIFY(!list.canMoveDown(2));
    QVERIFY(list.canClean());
    QVERIFY(!rows(QStringLiteral("AB")).canClean());
}

// ABC moved down at 0 gives BAC, and removing index 2 drops C. So B and A fill the first two
// slots, and writeTo pads the rest, up to RecentCount, with empty slots.
void TestRecentDatabase::writeBackFillsEmptySlots()
{
    TRecentDatabaseList list = rows(QStringLiteral("ABC"));
    list.moveDown(0);
    list.remove(2);
    list.writeTo(*m_config);
    QCOMPARE(m_config->Recent.size(), TConfiguration::RecentCount);
    QCOMPARE(m_config->Recent.at(0).path(), QStringLiteral("/b/B.LIV"));
    QCOMPARE(m_config->Recent.at(1).path(), QStringLiteral("/b/A.LIV"));
    for (int i = 2; i < TConfiguration::RecentCount; ++i)
        QVERIFY(m_config->Recent.at(i).isEmptySlot());
}

QTEST_GUILESS_MAIN(TestRecentDatabase)
#include "tst_recentdatabase.moc"
