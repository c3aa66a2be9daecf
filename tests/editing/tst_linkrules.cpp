/*
 * Checks, without any window, the rules behind link and picture editing: how link text is
 * classified and validated, how a chosen path is stored and reopened, and how the several-values
 * marker and moves behave in a media list. It also covers how picture downloads are checked, named
 * and placed, how a picture fits a frame, how keywords are ticked and gathered, and how zoom
 * factors step. initTestCase builds a program folder in a temporary directory, and the path rows
 * resolve relative links against it. Most checks are data-driven: each *_data slot fills rows, and
 * the slot of the same name fetches and compares them.
 */
#include "core/TConfiguration.h"
#include "core/TUserInteraction.h"
#include "data/TBook.h"
#include "data/TBookCollection.h"
#include "editing/TKeywordText.h"
#include "editing/TLinkRules.h"
#include "editing/TMediaList.h"
#include "editing/TPictureZoom.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Registers TLinkType with the meta-type system so that addColumn can use it as a column type and
// QFETCH can read it back.
Q_DECLARE_METATYPE(TLinkType)

// The rules of links, pictures and keywords that need no window.
class TestLinkRules : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Absolute path of the program folder inside m_dir. Relative links such as ./docs are resolved
    // against it, and the letter P in path rows is replaced by it.
    QString m_program;

    // Returns true only when the file opened and every byte was written. WriteOnly truncates, so a
    // later call replaces the earlier content, which renameFile relies on when it rewrites a.jpg.
    static bool writeFile(const QString &path, const QByteArray &content)
    {
        QFile f(path);
        return f.open(QIODevice::WriteOnly) && f.write(content) == content.size();
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The temporary directory must exist before any path is built in it; it is removed
        // together with the test object.
        QVERIFY(m_dir.isValid());
        m_program = m_dir.filePath(QStringLiteral("program"));
        QVERIFY(QDir().mkpath(m_program + QStringLiteral("/pictures")));
        QVERIFY(QDir().mkpath(m_program + QStringLiteral("/docs")));
        // notice.pdf is the only real file. Rows naming ./nowhere or ./docs/x.pdf rely on those
        // paths being absent.
        QVERIFY(writeFile(m_program + QStringLiteral("/docs/notice.pdf"), "pdf"));
    }

    void linkType_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<TLinkType>("type");
        QTest::newRow("http") << "http://example.org" << TLinkType::ltURL;
        // Leading spaces and an upper-case scheme still give a web link, so the text is expected
        // to be trimmed and its scheme compared without case.
        QTest::newRow("https upper, spaces") << "  HTTPS://Example.org/a" << TLinkType::ltURL;
        QTest::newRow("www without scheme") << "www.example.org" << TLinkType::ltURL;
        QTest::newRow("ftp is not web") << "ftp://example.org" << TLinkType::ltFile;
        QTest::newRow("relative folder") << "./docs" << TLinkType::ltFolder;
        QTest::newRow("relative file") << "./docs/notice.pdf" << TLinkType::ltFile;
        // A path that does not exist, and an empty text, both default to ltFile rather than being
        // refused.
        QTest::newRow("missing path") << "./nowhere" << TLinkType::ltFile;
        QTest::newRow("empty") << "" << TLinkType::ltFile;
    }
    void linkType()
    {
        QFETCH(QString, text);
        QFETCH(TLinkType, type);
        // The program folder is passed so that relative paths are looked up on disk against it.
        QCOMPARE(linkTypeOf(text, m_program), type);
    }

    void checkLink_data()
    {
        QTest::addColumn<TLinkType>("type");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        // An empty message means the link is accepted.
        QTest::newRow("url ok") << TLinkType::ltURL << "www.tomary.org" << "";
        QTest::newRow("url bad") << TLinkType::ltURL << "tomary.org" << "Le lien Internet est invalide";
        QTest::newRow("file ok") << TLinkType::ltFile << "./docs/notice.pdf" << "";
        QTest::newRow("file missing") << TLinkType::ltFile << "./docs/x.pdf"
                                      << "Le fichier './docs/x.pdf' est introuvable.";
        // A folder given as a file gets the file message, so the file check needs a file and not
        // just any existing entry.
        QTest::newRow("folder is not a file") << TLinkType::ltFile << "./docs"
                                              << "Le fichier './docs' est introuvable.";
        QTest::newRow("folder ok") << TLinkType::ltFolder << "./docs" << "";
        QTest::newRow("folder missing") << TLinkType::ltFolder << "./nowhere" << "Le répertoire est introuvable";
        // An empty folder text gets the same message as a missing folder.
        QTest::newRow("folder empty") << TLinkType::ltFolder << "" << "Le répertoire est introuvable";
    }
    void checkLink()
    {
        QFETCH(TLinkType, type);
        QFETCH(QString, text);
        QFETCH(QString, message);
        // The global function is qualified with :: because this slot has the same name.
        QCOMPARE(::checkLink(type, text, m_program), message);
    }

    void storedPath_data()
    {
        QTest::addColumn<int>("storage");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("stored"); // "-" refused; "P" stands for the program folder
        // LinksStorage 0 keeps the chosen absolute path as it is; 1 stores it relative to the
        // program folder.
        QTest::newRow("absolute kept") << 0 << "P/docs/notice.pdf" << "P/docs/notice.pdf";
        QTest::newRow("relative made") << 1 << "P/docs/notice.pdf" << "./docs/notice.pdf";
        // A file outside the program folder is stored with ../ steps. The expected value is left
        // empty because the number of steps depends on where the temporary folder lies.
        QTest::newRow("relative above") << 1 << "/tmp/x.pdf" << "";
        // Another drive letter or a network share has no relative form, so in relative mode
        // storedLinkPath returns no value.
        QTest::newRow("other drive refused") << 1 << "D:\\books\\x.pdf" << "-";
        QTest::newRow("network share refused") << 1 << "\\\\server\\share\\x.pdf" << "-";
        // The program folder itself becomes ./ rather than an empty string.
        QTest::newRow("program folder itself") << 1 << "P" << "./";
    }
    void storedPath()
    {
        QFETCH(int, storage);
        QFETCH(QString, chosen);
        QFETCH(QString, stored);
        TConfiguration config(m_program);
        config.LinksStorage = storage;
        // Every capital P is replaced. No row holds another capital P, so only the placeholder
        // changes.
        chosen.replace(QLatin1String("P"), m_program);
        const auto result = storedLinkPath(config, chosen);
        if (stored == QLatin1String("-")) {
            QVERIFY(!result.has_value());
            return;
        }
        QVERIFY(result.has_value());
        if (stored.isEmpty()) // above the program folder: "../" steps
            QVERIFY2(result->startsWith(QLatin1String("../")), qPrintable(*result));
        else
            QCOMPARE(*result, QString(stored).replace(QLatin1String("P"), m_program));
        // Round trip: whatever was stored must open as the chosen file again once cleanPath evens
        // out ./ and ../. This also holds for the ../ case, whose text was not compared exactly.
        QCOMPARE(QDir::cleanPath(openableLink(*result, m_program)), QDir::cleanPath(chosen));
    }

    void multipleState_data()
    {
        QTest::addColumn<QStringList>("list");
        QTest::addColumn<bool>("multiple");
        // A lone ... marks books holding different values. Surrounding spaces are ignored, and so
        // is a trailing empty entry.
        QTest::newRow("marker") << QStringList{QStringLiteral("...")} << true;
        QTest::newRow("marker with spaces") << QStringList{QStringLiteral(" ... ")} << true;
        QTest::newRow("marker then empty") << QStringList{QStringLiteral("..."), QString()} << true;
        QTest::newRow("empty list") << QStringList() << false;
        // The marker counts only when it is the whole list. Among other links, or inside a path,
        // it is an ordinary entry.
        QTest::newRow("marker among links") << QStringList{QStringLiteral("a"), QStringLiteral("...")} << false;
        QTest::newRow("dots in a path") << QStringList{QStringLiteral(".../a.jpg")} << false;
    }
    void multipleState()
    {
        QFETCH(QStringList, list);
        QFETCH(bool, multiple);
        TMediaList media;
        media.fill(list);
        QCOMPARE(media.isMultiple(), multiple);
        // In the several-values state the visible list is empty; otherwise it is empty only when
        // nothing was given.
        QCOMPARE(media.list().isEmpty(), multiple || list.isEmpty());
        // Filling loads rather than edits, so it never marks the list touched.
        QVERIFY(!media.isTouched());
    }

    // Two books with different links: untouched keeps each one's own, an
    // added link leaves the several-values state with that one link.
    void multipleThenAdd()
    {
        TMediaList media;
        media.fill({QStringLiteral("...")});
        QVERIFY(media.isMultiple());
        // No link is shown while several values are pending.
        QCOMPARE(media.current(), QString());
        media.append(QStringLiteral("www.a.org"));
        QVERIFY(!media.isMultiple());
        QVERIFY(media.isTouched());
        // The marker is dropped rather than kept beside the new link, and the new link becomes
        // current at index 0.
        QCOMPARE(media.list(), QStringList{QStringLiteral("www.a.org")});
        QCOMPARE(media.index(), 0);
    }

    void listMoves()
    {
        TMediaList media;
        // After fill the first entry is current, at index 0.
        media.fill({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
        QCOMPARE(media.current(), QStringLiteral("a"));
        QVERIFY(!media.hasPrevious());
        media.previous(); // no wrapping
        QCOMPARE(media.index(), 0);
        media.next();
        media.next();
        QVERIFY(!media.hasNext());
        // next at the end does not wrap either, so c at index 2 stays current.
        media.next();
        QCOMPARE(media.current(), QStringLiteral("c"));
        // Removing the last while it is shown shows the new last.
        media.removeCurrent();
        QCOMPARE(media.current(), QStringLiteral("b"));
        // Removing in the middle keeps the index.
        media.fill({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
        media.next();
        // From index 1 (b), removing keeps index 1, which now holds c.
        media.removeCurrent();
        QCOMPARE(media.current(), QStringLiteral("c"));
        // Reversing a,c gives c,a, and index 0 still shows c, the entry shown before.
        media.reverse();
        QCOMPARE(media.list(), (QStringList{QStringLiteral("c"), QStringLiteral("a")}));
        QCOMPARE(media.index(), 0);
        media.removeCurrent();
        media.removeCurrent();
        // Removing c and then a empties the list. Index -1 means nothing is shown, and current()
        // is then an empty string.
        QCOMPARE(media.index(), -1);
        QCOMPARE(media.current(), QString());
        media.removeCurrent(); // nothing left: nothing happens
        QCOMPARE(media.count(), 0);
    }

    void downloadChecks_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<bool>("rename");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("onName");
        // The messages are compared as exact French texts, so any change of wording must be made
        // in these rows too.
        const QString noAddress = QStringLiteral("Merci de sélectionner une adresse web pour l'image");
        const QString unsupported = QStringLiteral("Ce type d'image n'est pas supporté.\nMerci de ne sélectionner "
                                                   "que des images de type BMP, JPG ou GIF.");
        const QString forbidden =
            QStringLiteral("Ce nom d'image est incorrect, il contient un caractère interdit par le système.");
        QTest::newRow("jpg") << "http://h/a/cover.jpg" << false << "" << "" << false;
        // The extension test ignores case, so COVER.JPEG passes.
        QTest::newRow("JPEG upper") << "http://h/a/COVER.JPEG" << false << "" << "" << false;
        QTest::newRow("gif bmp png webp") << "http://h/a.webp" << false << "" << "" << false;
        // A link ending in a slash names no file and gets the same message as an empty link.
        QTest::newRow("ends in slash") << "http://h/a/" << false << "" << noAddress << false;
        // The empty link fails on the address before the name is looked at, so onName stays false.
        QTest::newRow("empty") << "" << true << "x.jpg" << noAddress << false;
        QTest::newRow("tiff") << "http://h/a.tif" << false << "" << unsupported << false;
        QTest::newRow("no extension") << "http://h/cover" << false << "" << unsupported << false;
        // With rename ticked, a supported extension on the new name outweighs the unsupported
        // link, and the name is what was checked.
        QTest::newRow("tiff renamed jpg") << "http://h/a.tif" << true << "a.jpg" << "" << true;
        // A ticked rename with an empty name falls back to the link, whose .tif is refused.
        QTest::newRow("rename without name") << "http://h/a.tif" << true << "" << unsupported << false;
        // An unticked rename leaves the typed name unused.
        QTest::newRow("rename not ticked") << "http://h/a.tif" << false << "a.jpg" << unsupported << false;
        // A query after the extension is not stripped, so the link is refused as unsupported.
        QTest::newRow("query string") << "http://h/a.jpg?s=1" << false << "" << unsupported << false;
        // Characters the system forbids are looked for in the new name, and also in the link's own
        // file name.
        QTest::newRow("forbidden in name") << "http://h/a.jpg" << true << "a:b.jpg" << forbidden << true;
        QTest::newRow("star in link") << "http://h/a*.jpg" << false << "" << forbidden << false;
    }
    void downloadChecks()
    {
        QFETCH(QString, link);
        QFETCH(bool, rename);
        QFETCH(QString, name);
        QFETCH(QString, message);
        QFETCH(bool, onName);
        // The flag starts opposite to the expected value, so the final comparison proves that
        // checkPictureDownload wrote it.
        bool checksName = !onName;
        QCOMPARE(checkPictureDownload(link, rename, name, &checksName), message);
        QCOMPARE(checksName, onName);
    }

    void extensionFollowUp_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("result");
        // The name keeps its base and takes the link's extension.
        QTest::newRow("gif to jpg") << "http://h/a.jpg" << "Hugo.gif" << "Hugo.jpg";
        // When the extensions differ only in case, the name keeps its own spelling.
        QTest::newRow("same ignoring case") << "http://h/a.JPG" << "Hugo.jpg" << "Hugo.jpg";
        QTest::newRow("link without extension") << "http://h/a" << "Hugo.jpg" << "Hugo.jpg";
        // A link ending in a slash has no extension; the dot in the host is not taken as one.
        QTest::newRow("dot in host only") << "http://h.org/" << "Hugo.jpg" << "Hugo.jpg";
        // A name without an extension is left as it is, and so is an empty name.
        QTest::newRow("name without extension") << "http://h/a.png" << "Hugo" << "Hugo";
        QTest::newRow("empty name") << "http://h/a.png" << "" << "";
        // Only the text after the last dot of the name is replaced.
        QTest::newRow("dotted name") << "http://h/a.png" << "V. Hugo.jpg" << "V. Hugo.png";
    }
    void extensionFollowUp()
    {
        QFETCH(QString, link);
        QFETCH(QString, name);
        QFETCH(QString, result);
        QCOMPARE(followLinkExtension(link, name), result);
    }

    void downloadTarget_data()
    {
        QTest::addColumn<int>("storage");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("rename");
        QTest::addColumn<QString>("target");
        // Storage 0 with an empty folder targets the program folder, and the file name comes from
        // the link's last segment, cover.jpg.
        QTest::newRow("program folder") << 0 << "" << false << "P/cover.jpg";
        // A trailing slash on the folder is not doubled, and a ticked rename uses the given name
        // instead of cover.jpg.
        QTest::newRow("picture folder renamed") << 0 << "P/pictures/" << true << "P/pictures/Hugo.jpg";
        // In relative mode an absolute folder under the program folder becomes ./pictures.
        QTest::newRow("relative") << 1 << "P/pictures" << false << "./pictures/cover.jpg";
        // A folder that is already relative is kept as given.
        QTest::newRow("relative folder kept") << 1 << "./pictures" << true << "./pictures/Hugo.jpg";
    }
    void downloadTarget()
    {
        QFETCH(int, storage);
        QFETCH(QString, folder);
        QFETCH(bool, rename);
        QFETCH(QString, target);
        TConfiguration config(m_program);
        config.LinksStorage = storage;
        folder.replace(QLatin1String("P"), m_program);
        // Qualified with :: because the slot shares its name. The link is fixed, so the file name
        // is either cover.jpg or the rename name.
        QCOMPARE(::downloadTarget(config, folder, QStringLiteral("http://h/x/cover.jpg"), rename,
                                  QStringLiteral("Hugo.jpg")),
                 target.replace(QLatin1String("P"), m_program));
    }

    void renameFile()
    {
        const QString folder = m_dir.filePath(QStringLiteral("rename"));
        QVERIFY(QDir().mkpath(folder));
        const QString a = folder + QStringLiteral("/a.jpg");
        const QString b = folder + QStringLiteral("/b.jpg");
        QVERIFY(writeFile(a, "A"));
        // The dialog filter is built from the file's extension: a.jpg gives *.jpg.
        QCOMPARE(renameFilter(a), QStringLiteral("*.jpg"));
        // Onto itself: nothing is lost.
        QVERIFY(renamePictureFile(a, a));
        QVERIFY(QFile::exists(a));
        // Onto an existing file: replaced.
        QVERIFY(writeFile(b, "B"));
        QVERIFY(renamePictureFile(a, b));
        QVERIFY(!QFile::exists(a));
        QFile f(b);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // b now holds the moved content A, not its earlier B.
        QCOMPARE(f.readAll(), QByteArray("A"));
        f.close();
        // A move that cannot be made keeps the file that was there.
        QVERIFY(writeFile(a, "A2"));
        // A target folder that does not exist makes the move fail, and the source stays.
        QVERIFY(!renamePictureFile(a, folder + QStringLiteral("/missing/c.jpg")));
        QVERIFY(QFile::exists(a));
        // A missing source makes the move fail, and the existing target is left untouched.
        QVERIFY(!renamePictureFile(folder + QStringLiteral("/none.jpg"), b));
        QVERIFY(QFile::exists(b));
        // Exactly a.jpg and b.jpg remain: the failed moves left no temporary or partial file,
        // hidden ones included.
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden).size(), 2);
    }

    void frameSize_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QSize>("area");
        QTest::addColumn<QSize>("shown");
        // A picture smaller than the area is shown at its own size.
        QTest::newRow("smaller kept") << QSize(50, 80) << QSize(100, 120) << QSize(50, 80);
        // 8/9 of 120 = 107, width 54; 54 <= 98 and <= 118.
        QTest::newRow("tall") << QSize(100, 200) << QSize(100, 120) << QSize(54, 107);
        // 8/9 of 200 = 178, height 89; 178 > 118 so both shrink until 118.
        QTest::newRow("wide in a low area") << QSize(400, 200) << QSize(200, 120) << QSize(118, 29);
        // 8/9 of 180 is 160, for both sides.
        QTest::newRow("square") << QSize(300, 300) << QSize(180, 180) << QSize(160, 160);
    }
    void frameSize()
    {
        QFETCH(QSize, picture);
        QFETCH(QSize, area);
        QFETCH(QSize, shown);
        QCOMPARE(framePictureSize(picture, area), shown);
    }

    void keywordTicking_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("word");
        QTest::addColumn<bool>("tick");
        QTest::addColumn<QString>("result");
        // The word is appended after one space. cartes contains art, but it is not the word, so
        // the word is still added.
        QTest::newRow("tick art beside cartes") << "cartes" << "art" << true << "cartes art";
        QTest::newRow("untick art keeps cartes") << "cartes art" << "art" << false << "cartes";
        // Every whole-word occurrence is removed, runs of spaces collapse to one, and the ends are
        // trimmed.
        QTest::newRow("untick in the middle") << "a art  b art" << "art" << false << "a b";
        QTest::newRow("tick present") << "roman art" << "art" << true << "roman art";
        QTest::newRow("tick into empty") << "" << "art" << true << "art";
        // Unticking tidies the spaces even when the word is absent.
        QTest::newRow("untick absent tidies") << " a  b " << "c" << false << "a b";
        QTest::newRow("untick partial word") << "artiste" << "art" << false << "artiste";
        // The match ignores case, and the spelling already present is kept.
        QTest::newRow("tick present in another case") << "roman Art" << "art" << true << "roman Art";
        // Every spelling of the word is removed, whatever its case.
        QTest::newRow("untick in another case") << "Art roman ART" << "art" << false << "roman";
        QTest::newRow("untick in another case keeps cartes") << "Cartes Art" << "art" << false << "Cartes";
    }
    void keywordTicking()
    {
        QFETCH(QString, text);
        QFETCH(QString, word);
        QFETCH(bool, tick);
        QFETCH(QString, result);
        // The tick column picks which of the two functions is applied to the text.
        QCOMPARE(tick ? tickKeyword(text, word) : untickKeyword(text, word), result);
    }

    void keywordsInUse()
    {
        TConfiguration config(m_program);
        // The collection needs a configuration and an interaction object. Books are added in
        // memory, and no file is read.
        TSilentInteraction ui;
        TBookCollection books(config, ui);
        // The double space and the mixed case exercise splitting and case-insensitive merging.
        books.addNew()->SetKeywords(QStringLiteral("roman  Histoire"));
        books.addNew()->SetKeywords(QStringLiteral("histoire art"));
        books.addNew()->SetKeywords(QString());
        // Histoire and histoire count as one keyword, kept in the first book's spelling. The list
        // is sorted ignoring case, and an empty keyword text adds nothing.
        QCOMPARE(::keywordsInUse(books),
                 (QStringList{QStringLiteral("art"), QStringLiteral("Histoire"), QStringLiteral("roman")}));
        // keywordChoices adds words from the current text that the list lacks. ART matches art, so
        // only zen is added, in sorted place.
        QCOMPARE(keywordChoices(::keywordsInUse(books), QStringLiteral("zen ART")),
                 (QStringList{QStringLiteral("art"), QStringLiteral("Histoire"), QStringLiteral("roman"),
                              QStringLiteral("zen")}));
    }

    void zoomSteps_data()
    {
        // Going by the text column, factor n means n:1 and -n means 1:n.
        QTest::addColumn<int>("factor");
        QTest::addColumn<int>("in");
        QTest::addColumn<int>("out");
        QTest::addColumn<QString>("text");
        // From 1:1, zooming in gives 2:1 and zooming out gives -2 (1:2), so -1 and 0 are never
        // produced.
        QTest::newRow("1:1") << 1 << 2 << -2 << "1:1";
        QTest::newRow("2:1") << 2 << 3 << 1 << "2:1";
        // Zooming in from 1:2 returns to 1, not -1.
        QTest::newRow("1:2") << -2 << 1 << -3 << "1:2";
        QTest::newRow("1:5") << -5 << -4 << -6 << "1:5";
    }
    void zoomSteps()
    {
        QFETCH(int, factor);
        QFETCH(int, in);
        QFETCH(int, out);
        QFETCH(QString, text);
        QCOMPARE(TPictureZoom::zoomIn(factor), in);
        QCOMPARE(TPictureZoom::zoomOut(factor), out);
        QCOMPARE(TPictureZoom::text(factor), text);
        // The caption is the text wrapped in a fixed French prefix and a closing parenthesis.
        QCOMPARE(TPictureZoom::caption(factor), QStringLiteral("Aperçu de l'image (") + text + QLatin1Char(')'));
    }

    void zoomFits()
    {
        using namespace TPictureZoom;
        // 1:3 divides both sides by 3 with integer truncation, so 200/3 gives 66.
        QCOMPARE(scaled(QSize(300, 200), -3), QSize(100, 66));
        QCOMPARE(scaled(QSize(300, 200), 2), QSize(600, 400));
        // A 300x200 picture fits the 800x600 area at 1:1.
        QCOMPARE(fitting(QSize(300, 200), QSize(20, 40), QSize(800, 600)), 1);
        // At 1:3 the picture would be 1000 wide, over 800, while 1:4 gives 750x250.
        QCOMPARE(fitting(QSize(3000, 1000), QSize(20, 40), QSize(800, 600)), -4);
        // The expected factor has no small floor: with a 10x10 area it falls below -1000.
        QCOMPARE(fitting(QSize(100000, 100000), QSize(20, 40), QSize(10, 10)) < -1000, true);
    }

    void zoomInStopsAtTheLargestSide_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("last"); // where zooming in stops
        // At 2:1 the 6000-wide photo is 12000 wide, and the test expects 3:1 to be refused.
        QTest::newRow("photo from 1:4") << QSize(6000, 4000) << -4 << 2;
        // From 1:1 to 3:1, a side of 5000 becomes 15000.
        QTest::newRow("tall photo from 1:1") << QSize(3000, 5000) << 1 << 3;
        // At 409:1 the 40-wide icon is 16360 wide. The loop's 1000 steps are more than the 408
        // needed from 1:1.
        QTest::newRow("small icon") << QSize(40, 30) << 1 << 409;
        // At 1:1 this panorama already passes the limit, so the bound falls back to the picture's
        // own largest side and zooming stops at 1:1.
        QTest::newRow("panorama past the side at 1:1") << QSize(20000, 500) << -3 << 1;
    }
    void zoomInStopsAtTheLargestSide()
    {
        QFETCH(QSize, picture);
        QFETCH(int, from);
        QFETCH(int, last);
        int factor = from;
        // Extra steps are harmless: once the factor may grow no further, zoomIn with a size
        // returns it unchanged.
        for (int step = 0; step < 1000; ++step)
            factor = TPictureZoom::zoomIn(factor, picture);
        QCOMPARE(factor, last);
        const QSize size = TPictureZoom::scaled(picture, factor);
        // The scaled size never passes MaxScaledSide, or the picture's own largest side when that
        // is larger.
        QVERIFY(qMax(size.width(), size.height()) <= qMax(TPictureZoom::MaxScaledSide, qMax(picture.width(), picture.height())));
        // Below 1:1 every step is taken.
        QCOMPARE(TPictureZoom::zoomIn(-3, picture), -2);
        // -2 steps to 1, skipping -1 and 0, just as zoomIn without a size does.
        QCOMPARE(TPictureZoom::zoomIn(-2, picture), 1);
    }
    // Addresses of any scheme open as they are written, never as a file of
    // the program folder; only paths are expanded.
    void addressesOpenAsTheyAre_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("openable");
        QTest::newRow("web") << "https://example.org/x" << "https://example.org/x";
        QTest::newRow("mail") << "mailto:anne@example.org" << "mailto:anne@example.org";
        QTest::newRow("ftp") << "ftp://example.org/pub/a.pdf" << "ftp://example.org/pub/a.pdf";
        QTest::newRow("relative file") << "./docs/notice.pdf" << "P/docs/notice.pdf";
    }
    void addressesOpenAsTheyAre()
    {
        QFETCH(QString, link);
        QFETCH(QString, openable);
        // Only the relative path is expanded to the program folder; the other rows expect the
        // address back unchanged.
        QCOMPARE(openableLink(link, m_program), QString(openable).replace(QLatin1String("P"), m_program));
    }
};

// Runs every slot under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestLinkRules)
#include "tst_linkrules.moc"
