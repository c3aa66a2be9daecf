// The "Images" sub-menus of the book and author menus, from the main window:
// the check mark of "Voir les liens invalides" and the colours, the repair
// with a chosen folder, the deletes.
#include "core/TConfiguration.h"
#include "data/TAuthor.h"
#include "data/TBook.h"
#include "data/TCollections.h"
#include "support/TTestHome.h"
#include "support/ui/TTestWindow.h"
#include "ui/core/TMainCommands.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using Answer = TUserInteraction::Answer;

// Fixture for the picture-link commands: init gives each test slot a new temporary folder and a
// test window opened on it, and cleanup drops both, so no test sees the books or files of another.
class TestPictureLinkCommands : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void showBrokenLinksChecksAndColours();
    void repairWithAChosenFolderThenDeleteTheRest();

private:
    QString touch(const QString &relative);
    TTestHome m_home;
    // Held by pointer so that init can make a new folder for each test; destroying the
    // QTemporaryDir removes the folder and everything written in it.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<TTestWindow> m_window;
};

void TestPictureLinkCommands::init()
{
    QVERIFY(m_home.isValid());
    m_dir = std::make_unique<QTemporaryDir>();
    // The Livre and Auteur subfolders are made before the window is created, because the window is
    // opened on this folder.
    QVERIFY(QDir().mkpath(m_dir->filePath(u"Livre"_s)) && QDir().mkpath(m_dir->filePath(u"Auteur"_s)));
    m_window = std::make_unique<TTestWindow>(m_dir->path());
}

void TestPictureLinkCommands::cleanup()
{
    // The window is destroyed before the folder it was opened on, so it never outlives the files
    // it refers to.
    m_window.reset();
    m_dir.reset();
}

// Creates an empty file at a path relative to the test folder, making any missing parent folders
// first, and returns the absolute path; for example "Livre/la.jpg" gives "<folder>/Livre/la.jpg"
// with size 0. A failed open calls qFatal, which ends the whole run rather than only this slot.
QString TestPictureLinkCommands::touch(const QString &relative)
{
    const QString path = m_dir->filePath(relative);
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

void TestPictureLinkCommands::showBrokenLinksChecksAndColours()
{
    TBook *fine = m_window->c().books().addNew();
    fine->Pictures.assign({touch(u"Livre/la.jpg"_s)});
    TBook *broken = m_window->c().books().addNew();
    // This path is only built and never created on disk, so the link is broken while the first
    // book's link resolves.
    broken->Pictures.assign({m_dir->filePath(u"Livre/partie.jpg"_s)});
    TAuthor *author = m_window->c().authors().addNew(u"HUGO"_s, u"Victor"_s, QString());
    author->Pictures.assign({m_dir->filePath(u"Auteur/parti.jpg"_s)});
    // The lists are refreshed so that the new books are shown before the actions are read.
    m_window->main->refreshLists();
    QAction *books = m_window->action("actBookPictureShowBadLinks");
    QAction *authors = m_window->action("actAuthorPictureShowBadLinks");
    QVERIFY(books->isEnabled() && books->isCheckable() && !books->isChecked());

    // Only the book mode is switched on, so the author keeps TColors::None until its own action is
    // triggered.
    m_window->trigger("actBookPictureShowBadLinks");
    QVERIFY(books->isChecked());
    QVERIFY(!authors->isChecked());
    QCOMPARE(fine->AlertStyle.Color, TColors::rgb(0xCC, 0xFF, 0xCC));
    QCOMPARE(broken->AlertStyle.Color, TColors::rgb(0xFF, 0x99, 0xCC));
    QCOMPARE(author->AlertStyle.Color, TColors::None);
    m_window->trigger("actAuthorPictureShowBadLinks");
    QCOMPARE(author->AlertStyle.Color, TColors::rgb(0xFF, 0x99, 0xCC));

    // Triggering the checked action again switches the mode off and clears the colour it set.
    m_window->trigger("actBookPictureShowBadLinks");
    QVERIFY(!books->isChecked());
    QCOMPARE(broken->AlertStyle.Color, TColors::None);
    // A mode switched on elsewhere (a load asking for it) shows in the mark.
    m_window->c().books().displayMode = TBookCollection::BadPictureLinksDisplay;
    // refreshState reads the collection's display mode back into the check mark, which is why
    // setting the field directly is enough.
    m_window->main->commands().refreshState();
    QVERIFY(books->isChecked());
}

void TestPictureLinkCommands::repairWithAChosenFolderThenDeleteTheRest()
{
    // This is the only picture file on disk, and it sits one folder below the folder chosen later,
    // so the repair has to look inside subfolders to find it.
    const QString found = touch(u"rangees/2024/a.jpg"_s);
    TBook *book = m_window->c().books().addNew();
    book->SetTitle(u"Les Misérables"_s);
    // Neither link exists: "a.jpg" can be matched by its file name, while "b.jpg" has no file
    // anywhere.
    book->Pictures.assign({m_dir->filePath(u"Livre/a.jpg"_s), m_dir->filePath(u"Livre/b.jpg"_s)});
    m_window->main->refreshLists();
    // The modified flag is cleared so that the later isModified check shows that the repair itself
    // marked the collection.
    m_window->c().books().setModified(false);

    // The scripted answers are used in order: No to the question about the default folder, then
    // the "rangees" folder for the folder choice; done() later checks that both were used.
    m_window->answers.expect(u"répertoire par défaut de recherche des images"_s, Answer::No)
        .expectChoice(m_dir->filePath(u"rangees"_s));
    m_window->trigger("actBookPictureRepairBadLinks");
    QVERIFY(m_window->answers.done());
    // Only the first link is rewritten, to the file found; the second keeps its broken path,
    // giving the counts of 1 and 1 in the message.
    QCOMPARE(book->Pictures.toStringList(), (QStringList{found, m_dir->filePath(u"Livre/b.jpg"_s)}));
    QCOMPARE(m_window->answers.messages.last(),
             u"I:Nombre de liens correctement convertis = 1\r\nNombre de liens ne pouvant être convertis = 1"_s);
    QCOMPARE(m_window->library.configuration().RepertImages, m_dir->filePath(u"rangees"_s));
    QVERIFY(m_window->c().books().isModified());

    // At this point only the "b.jpg" link is broken, so a single link is deleted and the repaired
    // one stays.
    m_window->answers.expect(u"liens invalides de la base"_s, Answer::Yes);
    m_window->trigger("actBookPictureDeleteBadLinks");
    QCOMPARE(book->Pictures.toStringList(), QStringList{found});
    QCOMPARE(m_window->answers.messages.last(), u"I:Un lien a été détruit"_s);
    m_window->answers.expect(u"l'ensemble des liens de la base"_s, Answer::Yes);
    m_window->trigger("actBookPictureDeleteAllLinks");
    QVERIFY(book->Pictures.isEmpty());
    QVERIFY(m_window->answers.done());
}

// QTEST_MAIN provides main(); the .moc include is needed because a Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(TestPictureLinkCommands)
#include "tst_picturelinkcommands.moc"
