// "Filtrer les rôles": the two lists from the roles the books use, the moves,
// the refusal of an empty display list, and the author column following the
// chosen roles.
#include "core/TConfiguration.h"
#include "data/TBook.h"
#include "data/TBookCollection.h"
#include "search/TRoleFilter.h"
#include "support/TScriptedInteraction.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

class TestRoleFilter : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void lists_data();
    void lists();
    void moves();
    void emptyDisplayIsRefused();
    void authorColumnFollows();
};

// Each row gives the roles the books use, the saved display list, and the expected Shown and
// Hidden lists.
void TestRoleFilter::lists_data()
{
    QTest::addColumn<QStringList>("used");
    QTest::addColumn<QStringList>("displayed");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("hidden");
    QTest::newRow("default") << QStringList{u"Auteur"_s, u"Traducteur"_s} << QStringList{u"Auteur"_s}
                             << QStringList{u"Auteur"_s} << QStringList{u"Traducteur"_s};
    // A displayed role that no book uses is expected to drop out of both lists.
    QTest::newRow("displayed but unused: dropped")
        << QStringList{u"Auteur"_s} << QStringList{u"Scénariste"_s, u"Auteur"_s} << QStringList{u"Auteur"_s}
        << QStringList{};
    // Matching ignores case, and the shown entry keeps the display list's spelling "AUTEUR".
    QTest::newRow("case ignored, displayed spelling kept")
        << QStringList{u"auteur"_s, u"Illustrateur"_s} << QStringList{u"AUTEUR"_s} << QStringList{u"AUTEUR"_s}
        << QStringList{u"Illustrateur"_s};
    // French collation puts "Éditeur" between "Coloriste" and "Traducteur", where plain code-point
    // order would place it last.
    QTest::newRow("hidden sorted in French")
        << QStringList{u"Traducteur"_s, u"Éditeur"_s, u"Coloriste"_s} << QStringList{}
        << QStringList{} << QStringList{u"Coloriste"_s, u"Éditeur"_s, u"Traducteur"_s};
}

void TestRoleFilter::lists()
{
    QFETCH(QStringList, used);
    QFETCH(QStringList, displayed);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, hidden);
    const TRoleFilter roles(used, displayed);
    QCOMPARE(roles.Shown(), shown);
    QCOMPARE(roles.Hidden(), hidden);
}

void TestRoleFilter::moves()
{
    TRoleFilter roles({u"Auteur"_s, u"Coloriste"_s, u"Traducteur"_s}, {u"Auteur"_s});
    // "Inconnu" is not a used role, so Show is expected to ignore it, and the shown list keeps
    // "Auteur" first.
    roles.Show({u"Traducteur"_s, u"Inconnu"_s});
    QCOMPARE(roles.Shown(), (QStringList{u"Auteur"_s, u"Traducteur"_s}));
    QCOMPARE(roles.Hidden(), QStringList{u"Coloriste"_s});
    roles.Hide({u"Auteur"_s});
    QCOMPARE(roles.Shown(), QStringList{u"Traducteur"_s});
    // ShowAll and HideAll move all three used roles to one side, leaving the other empty.
    roles.ShowAll();
    QCOMPARE(roles.Hidden(), QStringList{});
    QCOMPARE(roles.Shown().size(), 3);
    roles.HideAll();
    QCOMPARE(roles.Shown(), QStringList{});
    QCOMPARE(roles.Hidden().size(), 3);
}

void TestRoleFilter::emptyDisplayIsRefused()
{
    TScriptedInteraction ui;
    TRoleFilter roles({u"Auteur"_s}, {u"Auteur"_s});
    QVERIFY(roles.Accept(ui));
    QVERIFY(ui.messages.isEmpty());
    // With nothing left to display, Accept is expected to return false and record exactly one
    // warning.
    roles.HideAll();
    QVERIFY(!roles.Accept(ui));
    QCOMPARE(ui.messages, QStringList{u"W:Sélectionner au moins un rôle à afficher"_s});
}

void TestRoleFilter::authorColumnFollows()
{
    QTemporaryDir dir;
    TConfiguration config(dir.path());
    TScriptedInteraction ui;
    TBookCollection books(config, ui);
    TBook *book = books.addNew();
    book->AppendAuthor(u"Hugo"_s, u"Victor"_s, QString(), u"Auteur"_s);
    book->AppendAuthor(u"Dupont"_s, u"Jean"_s, QString(), u"traducteur"_s);
    TBook *other = books.addNew();
    other->AppendAuthor(u"Zola"_s, u"Émile"_s, QString(), u"Auteur"_s);
    // Clears the flag set by adding books, so the later isModified check shows that Apply itself
    // marked the collection.
    books.setModified(false);
    // Each used role is expected once, in the books' own spelling, here the lower-case
    // "traducteur".
    QCOMPARE(TRoleFilter::UsedRoles(books), (QStringList{u"Auteur"_s, u"traducteur"_s}));
    const QString before = book->AuthorsText();
    QVERIFY(!before.contains(u"Dupont"));

    // "Traducteur" is expected to match the book's "traducteur", and the configuration stores the
    // list as given.
    TRoleFilter::Apply({u"Auteur"_s, u"Traducteur"_s}, config, books);
    QCOMPARE(config.Database.DisplayedRoles, (QStringList{u"Auteur"_s, u"Traducteur"_s}));
    QVERIFY(book->AuthorsText().contains(u"Dupont"));
    QVERIFY(books.isModified());
    TRoleFilter::Apply({u"Traducteur"_s}, config, books);
    QVERIFY(!book->AuthorsText().contains(u"Hugo"));
    // The second book has only an "Auteur" role, so showing translators alone leaves its author
    // text empty.
    QVERIFY(other->AuthorsText().isEmpty());
}

QTEST_GUILESS_MAIN(TestRoleFilter)
#include "tst_rolefilter.moc"
