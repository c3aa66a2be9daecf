/*
 * Tests the picture links of books and authors: deleting broken or all links, repairing broken
 * links by searching a folder, colouring records by link state, and moving pictures to another
 * folder. Each test writes real files under the fixture's folder and adds records whose Pictures
 * name them. It scripts the prompts it expects on m_ui with expect or expectChoice, runs one
 * TPictureLinks operation, then checks the pictures, the last message and the books' modified
 * flag. Reported messages are read back with an "I:" prefix.
 */
#include "data/TAuthor.h"
#include "data/TAuthorCollection.h"
#include "data/TBook.h"
#include "data/TBookCollection.h"
#include "library/TPictureLinks.h"
#include "support/TCollectionsFixture.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace Qt::StringLiterals;
using Kind = TPictureLinks::Kind;
// Registering Kind as a metatype is what lets it be a QTest data column and be read back with
// QFETCH.
Q_DECLARE_METATYPE(TPictureLinks::Kind)

class TestPictureLinks : public QObject, public TCollectionsFixture
{
    Q_OBJECT

private Q_SLOTS:
    // QtTest runs init before and cleanup after every test function and every data row, so each
    // row starts from freshly opened, empty collections.
    void init() { openCollections(); }
    void cleanup() { closeCollections(); }
    void deleteCommands_data();
    void deleteCommands();
    void emptyCollectionAsksNothingButTheRepair();
    void repairSearchesTheFolderThenItsSubFolders_data();
    void repairSearchesTheFolderThenItsSubFolders();
    void repairCommandTakesAChosenFolder();
    void brokenLinksShownInColour_data();
    void brokenLinksShownInColour();
    void moveCarriesEveryEntryAndCountsWhatStayed();
    void foldersDifferingInCaseAreTwoFolders();

private:
    // A file of its own content under the test's folder; its absolute path.
    QString file(const QString &relative, const QByteArray &content = "x");
    // Only builds the absolute path and creates nothing, so it also names files meant to be
    // missing.
    QString path(const QString &relative) const { return m_dir->path() + u'/' + relative; }
    // The pictures of a new record of the kind.
    void addRecord(Kind kind, const QStringList &pictures);
    QStringList picturesOf(Kind kind, int index);
    // Each call builds a new TPictureLinks over the same collections, settings and interaction
    // object. A setting that must last across calls, such as showing broken links, has to be kept
    // in that shared state.
    TPictureLinks links() { return TPictureLinks(*m_c, *m_config, m_ui); }
};

QString TestPictureLinks::file(const QString &relative, const QByteArray &content)
{
    // Parent folders are created first so nested paths like "images/la.jpg" can be written; a
    // failed write aborts the whole run through qFatal.
    const QString absolute = path(relative);
    QDir().mkpath(QFileInfo(absolute).path());
    QFile f(absolute);
    if (!f.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(absolute));
    f.write(content);
    return absolute;
}

void TestPictureLinks::addRecord(Kind kind, const QStringList &pictures)
{
    // Authors get names built from the current count (NOM0, NOM1, and so on), so several authors
    // in one test never share a name.
    if (kind == Kind::Books)
        m_c->books().addNew()->Pictures.assign(pictures);
    else
        m_c->authors()
            .addNew(QStringLiteral("NOM%1").arg(m_c->authors().count()), QStringLiteral("Prénom"), QString())
            ->Pictures.assign(pictures);
}

QStringList TestPictureLinks::picturesOf(Kind kind, int index)
{
    return kind == Kind::Books ? m_c->books().at(index)->Pictures.toStringList()
                               : m_c->authors().at(index)->Pictures.toStringList();
}

void TestPictureLinks::deleteCommands_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<bool>("all");
    // "+" names an existing file, "-" a missing one, "" stays empty.
    QTest::addColumn<QStringList>("pictures");
    QTest::addColumn<QStringList>("left");
    QTest::addColumn<QString>("message");
    // In the first row two of three entries are missing, so one entry is left and the message
    // counts 2.
    QTest::newRow("books: missing, existing, missing") << Kind::Books << false << QStringList{u"-"_s, u"+"_s, u"-"_s}
                                                       << QStringList{u"+"_s} << u"2 liens ont été détruit"_s;
    QTest::newRow("authors: missing, existing, missing")
        << Kind::Authors << false << QStringList{u"-"_s, u"+"_s, u"-"_s} << QStringList{u"+"_s}
        << u"2 liens ont été détruit"_s;
    // Relative entries lie under the program folder.
    QTest::newRow("books: relative missing, relative existing, absolute missing")
        << Kind::Books << false << QStringList{u"r-"_s, u"r+"_s, u"-"_s} << QStringList{u"r+"_s}
        << u"2 liens ont été détruit"_s;
    // The relative existing entry is kept beside the absolute one, so relative entries resolve to
    // the file the test writes.
    QTest::newRow("authors: existing both ways around a relative missing one")
        << Kind::Authors << false << QStringList{u"+"_s, u"r-"_s, u"r+"_s} << QStringList{u"+"_s, u"r+"_s}
        << u"Un lien a été détruit"_s;
    // An empty entry is not broken for deleteBroken, but deleteAll removes and counts it, as the
    // "all" rows show.
    QTest::newRow("an empty entry stays")
        << Kind::Books << false << QStringList{u""_s} << QStringList{u""_s} << u"Aucun lien n'a été détruit"_s;
    QTest::newRow("one broken") << Kind::Authors << false << QStringList{u"+"_s, u"-"_s} << QStringList{u"+"_s}
                                << u"Un lien a été détruit"_s;
    QTest::newRow("all: an empty entry counts")
        << Kind::Books << true << QStringList{u""_s} << QStringList{} << u"Un lien a été détruit"_s;
    QTest::newRow("all: every entry") << Kind::Authors << true << QStringList{u"+"_s, u"-"_s, u""_s} << QStringList{}
                                      << u"3 liens ont été détruit"_s;
}

void TestPictureLinks::deleteCommands()
{
    QFETCH(Kind, kind);
    QFETCH(bool, all);
    QFETCH(QStringList, pictures);
    QFETCH(QStringList, left);
    QFETCH(QString, message);
    const QString existing = file(QStringLiteral("images/la.jpg"));
    // The list is taken by value and returned mapped; any entry that is not a placeholder, such as
    // "", passes through unchanged.
    auto resolve = [&](QStringList list) {
        for (QString &entry : list)
            entry = entry == u"+"    ? existing
                    : entry == u"-"  ? path(QStringLiteral("images/parti.jpg"))
                    : entry == u"r+" ? QStringLiteral("images/la.jpg")
                    : entry == u"r-" ? QStringLiteral("images/parti.jpg")
                                     : entry;
        return list;
    };
    addRecord(kind, resolve(pictures));
    // The flag is cleared after the record is added so the check below sees only the deletion. It
    // is expected only for books, and only when something was removed.
    m_c->books().setModified(false);
    // The prompt is named by a piece of its text; with Yes the operation goes ahead.
    m_ui.expect(all ? QStringLiteral("supprimer l'ensemble des liens de la base")
                    : QStringLiteral("supprimer l'ensemble des liens invalides"),
                TUserInteraction::Answer::Yes);
    if (all)
        links().deleteAll(kind);
    else
        links().deleteBroken(kind);
    QCOMPARE(picturesOf(kind, 0), resolve(left));
    QCOMPARE(m_ui.messages.last(), u"I:"_s + message);
    QCOMPARE(m_c->books().isModified(), kind == Kind::Books && left != pictures);

    // No keeps everything.
    addRecord(kind, resolve(pictures));
    m_ui.expect(QStringLiteral("Etes-vous certain"), TUserInteraction::Answer::No);
    // Declining the confirmation returns -1 and leaves the entries as they were.
    QCOMPARE(all ? links().deleteAll(kind) : links().deleteBroken(kind), -1);
    QCOMPARE(picturesOf(kind, 1), resolve(pictures));
}

void TestPictureLinks::emptyCollectionAsksNothingButTheRepair()
{
    for (const Kind kind : {Kind::Books, Kind::Authors}) {
        // With no records, both deletes return -1 without asking anything and without a message.
        // Only repairCommand still asks for a folder, and Cancel makes it return false.
        QCOMPARE(links().deleteBroken(kind), -1);
        QCOMPARE(links().deleteAll(kind), -1);
        m_ui.expect(QStringLiteral("répertoire par défaut de recherche des images"), TUserInteraction::Answer::Cancel);
        QVERIFY(!links().repairCommand(kind));
    }
    QVERIFY(m_ui.messages.isEmpty());
}

void TestPictureLinks::repairSearchesTheFolderThenItsSubFolders_data()
{
    QTest::addColumn<Kind>("kind");
    // The picture's name, and where files of that name lie under the search folder.
    QTest::addColumn<QStringList>("lying");
    QTest::addColumn<QString>("repairedTo"); // empty: left as it was
    QTest::addColumn<QString>("message");
    // A file directly in the search folder is taken before any in its sub-folders. A single match
    // in a sub-folder is also taken, but two matches there leave the link unchanged and count it
    // as not convertible.
    QTest::newRow("in the folder") << Kind::Books << QStringList{u"a.jpg"_s} << u"recherche/a.jpg"_s
                                   << u"Nombre de liens correctement convertis = 1"_s;
    QTest::newRow("in the folder and below: the folder wins")
        << Kind::Authors << QStringList{u"a.jpg"_s, u"x/a.jpg"_s} << u"recherche/a.jpg"_s
        << u"Nombre de liens correctement convertis = 1"_s;
    QTest::newRow("in a sub-folder") << Kind::Books << QStringList{u"x/y/a.jpg"_s} << u"recherche/x/y/a.jpg"_s
                                     << u"Nombre de liens correctement convertis = 1"_s;
    QTest::newRow("in two sub-folders: not guessed")
        << Kind::Authors << QStringList{u"x/a.jpg"_s, u"z/a.jpg"_s} << u""_s
        << u"Nombre de liens correctement convertis = 0\r\nNombre de liens ne pouvant être convertis = 1"_s;
    QTest::newRow("nowhere")
        << Kind::Books << QStringList{u"x/b.jpg"_s} << u""_s
        << u"Nombre de liens correctement convertis = 0\r\nNombre de liens ne pouvant être convertis = 1"_s;
}

void TestPictureLinks::repairSearchesTheFolderThenItsSubFolders()
{
    QFETCH(Kind, kind);
    QFETCH(QStringList, lying);
    QFETCH(QString, repairedTo);
    QFETCH(QString, message);
    for (const QString &where : lying)
        file(QStringLiteral("recherche/") + where);
    const QString fine = file(QStringLiteral("ailleurs/bon.jpg"));
    const QString broken = path(QStringLiteral("disparu/a.jpg"));
    // Besides the broken entry, each record has an empty entry and a valid one. The valid entry
    // produces the "déjà conforme = 1" line checked below, and the empty entry appears in no
    // count.
    addRecord(kind, {broken, QString(), fine});
    // repair is given the search folder directly, so no prompt is scripted; countersMessage joins
    // the non-empty counts with "\r\n".
    const TPictureLinks::Counters n = links().repair(kind, path(QStringLiteral("recherche")));
    QCOMPARE(picturesOf(kind, 0), (QStringList{repairedTo.isEmpty() ? broken : path(repairedTo), QString(), fine}));
    QCOMPARE(TPictureLinks::countersMessage(n), message + QStringLiteral("\r\nNombre de liens déjà conforme = 1"));
}

void TestPictureLinks::repairCommandTakesAChosenFolder()
{
    const QString found = file(QStringLiteral("neuf/a.jpg"));
    addRecord(Kind::Authors, {path(QStringLiteral("vieux/a.jpg"))});
    // The author picture folder setting is the default that the prompt shows in brackets.
    m_config->RepertImagesAuteur = path(QStringLiteral("vieux"));
    // No, then the chooser cancelled: nothing changes.
    m_ui.expect(QStringLiteral("(%1)").arg(path(QStringLiteral("vieux"))), TUserInteraction::Answer::No);
    // No opens the folder chooser, and an empty choice cancels: repairCommand returns false and
    // the setting keeps its value.
    m_ui.expectChoice(QString());
    QVERIFY(!links().repairCommand(Kind::Authors));
    QCOMPARE(m_config->RepertImagesAuteur, path(QStringLiteral("vieux")));
    // No, then a folder: it becomes the setting and is searched.
    m_ui.expect(QStringLiteral("Cliquez sur 'Non'"), TUserInteraction::Answer::No);
    // A chosen folder is stored in the setting and searched. Since nothing was already valid, the
    // message has only the converted line.
    m_ui.expectChoice(path(QStringLiteral("neuf")));
    QVERIFY(links().repairCommand(Kind::Authors));
    QCOMPARE(m_config->RepertImagesAuteur, path(QStringLiteral("neuf")));
    QCOMPARE(picturesOf(Kind::Authors, 0), QStringList{found});
    QCOMPARE(m_ui.messages.last(), QStringLiteral("I:Nombre de liens correctement convertis = 1"));
    // Nothing broken: the conforming line alone follows the first.
    m_ui.expect(QStringLiteral("Cliquez sur 'Oui'"), TUserInteraction::Answer::Yes);
    QVERIFY(links().repairCommand(Kind::Authors));
    QCOMPARE(m_ui.messages.last(),
             QStringLiteral("I:Nombre de liens correctement convertis = 0\r\nNombre de liens déjà conforme = 1"));
}

void TestPictureLinks::brokenLinksShownInColour_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::newRow("books") << Kind::Books;
    QTest::newRow("authors") << Kind::Authors;
}

void TestPictureLinks::brokenLinksShownInColour()
{
    QFETCH(Kind, kind);
    const QString existing = file(QStringLiteral("la.jpg"));
    // The three records are: no pictures, a valid picture plus an empty entry, and a valid picture
    // plus a missing one. The first keeps the window colour, the second takes the valid colour,
    // and the third takes the broken colour, so an empty entry does not count as broken.
    addRecord(kind, {});
    addRecord(kind, {existing, QString()});
    addRecord(kind, {existing, path(QStringLiteral("parti.jpg"))});
    auto colours = [&] {
        QList<TColor> seen;
        for (int i = 0; i < 3; ++i)
            seen << (kind == Kind::Books ? m_c->books().at(i)->AlertStyle.Color
                                         : m_c->authors().at(i)->AlertStyle.Color);
        return seen;
    };
    const QList<TColor> before = colours();
    links().setShowBroken(kind, true);
    QVERIFY(links().showsBroken(kind));
    QCOMPARE(colours(),
             (QList<TColor>{TColors::Window, TColors::rgb(0xCC, 0xFF, 0xCC), TColors::rgb(0xFF, 0x99, 0xCC)}));
    // A repair or a delete made while they are shown recolours the records.
    m_ui.expect(QStringLiteral("liens invalides"), TUserInteraction::Answer::Yes);
    // Removing the missing entry turns the third record into a valid one, and it is recoloured
    // straight away because broken links are shown.
    links().deleteBroken(kind);
    QCOMPARE(colours().at(2), TColors::rgb(0xCC, 0xFF, 0xCC));
    links().setShowBroken(kind, false);
    QVERIFY(!links().showsBroken(kind));
    // Turning the display off restores exactly the colours seen before.
    QCOMPARE(colours(), before);
}

void TestPictureLinks::moveCarriesEveryEntryAndCountsWhatStayed()
{
    // Two books and an author's picture elsewhere name one file; a second
    // file's name is taken in the new folder.
    const QString shared = file(QStringLiteral("ailleurs/commune.jpg"));
    // prise.jpg exists in both folders with different contents, so moving it would overwrite a
    // file; it must stay where it is.
    const QString taken = file(QStringLiteral("ailleurs/prise.jpg"), "old");
    file(QStringLiteral("neuf/prise.jpg"), "new");
    addRecord(Kind::Books, {shared, taken});
    addRecord(Kind::Books, {QString(), shared});
    m_c->books().setModified(false);
    // Three entries name only two distinct files, and the prompt counts files, so it asks about 2
    // images.
    m_ui.expect(QStringLiteral("Souhaitez vous déplacer les 2 images"), TUserInteraction::Answer::Yes);
    bool moved = false;
    QVERIFY(
        links().move(Kind::Books, path(QStringLiteral("ailleurs")), path(QStringLiteral("neuf")), QString(), moved));
    QVERIFY(moved);
    const QString went = path(QStringLiteral("neuf/commune.jpg"));
    // Both entries naming the shared file are rewritten to its new place, while the entry for the
    // file that stayed still points at the old folder.
    QCOMPARE(picturesOf(Kind::Books, 0), (QStringList{went, taken}));
    QCOMPARE(picturesOf(Kind::Books, 1), (QStringList{QString(), went}));
    QVERIFY(QFile::exists(went) && !QFile::exists(shared) && QFile::exists(taken));
    QVERIFY(m_c->books().isModified());
    QCOMPARE(m_ui.messages.last(),
             QStringLiteral("I:Opération terminée. 1 images ont été déplacées dans le nouvel emplacement (%1)\r\n1 "
                            "images sont restées à leur place : le nouvel emplacement contient déjà un fichier du "
                            "même nom, ou elles n'ont pu être déplacées.")
                 .arg(path(QStringLiteral("neuf"))));
}

void TestPictureLinks::foldersDifferingInCaseAreTwoFolders()
{
    // "images" and "Images" must be handled as different folders, otherwise the move would be
    // treated as a move into the same folder.
    const QString lower = file(QStringLiteral("images/a.jpg"));
    addRecord(Kind::Authors, {lower});
    QVERIFY(QDir().mkpath(path(QStringLiteral("Images"))));
    m_ui.expect(QStringLiteral("images associées aux auteurs"), TUserInteraction::Answer::Yes);
    bool moved = false;
    QVERIFY(
        links().move(Kind::Authors, path(QStringLiteral("images")), path(QStringLiteral("Images")), QString(), moved));
    QVERIFY(moved);
    // The entry is rewritten to the capitalised folder, showing that the move took place.
    QCOMPARE(picturesOf(Kind::Authors, 0), QStringList{path(QStringLiteral("Images/a.jpg"))});
}

// Builds main with a QCoreApplication, so the tests run without a GUI.
QTEST_GUILESS_MAIN(TestPictureLinks)
#include "tst_picturelinks.moc"
