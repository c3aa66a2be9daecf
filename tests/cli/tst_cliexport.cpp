/*
 * Checks the export command by what other commands read back from its output. XML exports of a
 * generated library, imported into an empty folder, must dump the same as the source. An HTML
 * profile must give a page that an HTML checker accepts, and a delimited profile must leave out a
 * field loans lack. A cut XML document must leave the book file untouched. Every run goes through
 * runCli with a QTemporaryDir as working folder.
 */
#include "support/TCliRun.h"
#include "support/TTestText.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// tomary-cli export: what it writes reads back (XML into an empty folder,
// the whole data set), the example library as a page, bad documents change
// nothing.
class TestCliExport : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void xmlRoundTripOfAGeneratedLibrary();
    void exampleLibraryAsHtmlPage();
    void delimitedThroughAProfile();
    void badDocumentChangesNothing();

private:
    static void write(const QString &path, const QByteArray &bytes)
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    static QByteArray read(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // A dump without its last column (the display styles, which the
    // documents do not carry).
    static QStringList dumpWithoutStyles(const QStringList &kind, const QString &folder)
    {
        // Runs, for example, dump --authors Bibliotheque.LIV, or dump Bibliotheque.LIV for an
        // empty kind. A failed run is only warned about, and its output is still used.
        const TCliRun run = runCli(QStringList{u"dump"_s} + kind + QStringList{u"Bibliotheque.LIV"_s}, folder);
        if (run.code != 0)
            qWarning() << run.errText();
        QStringList lines = run.outText().split(u'\n', Qt::SkipEmptyParts);
        for (QString &l : lines)
            l.truncate(l.lastIndexOf(u'\t'));
        return lines;
    }
};

void TestCliExport::xmlRoundTripOfAGeneratedLibrary()
{
    QTemporaryDir from, to;
    // Writes 10000 books straight into the from folder through --folder.
    QCOMPARE(runCli({u"generate"_s, u"--books"_s, u"10000"_s, u"--folder"_s, from.path()}).code, 0);
    const QString book = from.filePath(u"Bibliotheque.LIV"_s);
    const QStringList kinds{QString(), u"--authors"_s, u"--loans"_s, u"--borrowers"_s};
    for (const QString &k : kinds) {
        QStringList args{u"export"_s};
        if (!k.isEmpty())
            args << k;
        // The output is named after the kind: liste.xml for books, liste--authors.xml for
        // --authors, and so on.
        args << u"--xml"_s << u"--labels"_s << book << from.filePath(u"liste%1.xml"_s.arg(k));
        const TCliRun run = runCli(args, from.path());
        QVERIFY2(run.code == 0, run.err.constData());
    }
    // Into an empty folder: authors, borrowers, books, then loans.
    for (const QString &k : {u"--authors"_s, u"--borrowers"_s, QString(), u"--loans"_s}) {
        QStringList args{u"import"_s};
        if (!k.isEmpty())
            args << k;
        // Uses the same names as the export loop, so each import reads the file its kind wrote.
        args << from.filePath(u"liste%1.xml"_s.arg(k)) << u"Bibliotheque.LIV"_s;
        const TCliRun run = runCli(args, to.path());
        QVERIFY2(run.code == 0, run.err.constData());
    }
    for (const QString &k : kinds) {
        const QStringList kind = k.isEmpty() ? QStringList() : QStringList{k};
        const QStringList before = dumpWithoutStyles(kind, from.path());
        QVERIFY(!before.isEmpty());
        QCOMPARE(dumpWithoutStyles(kind, to.path()), before);
    }
    const TCliRun info = runCli({u"info"_s, u"Bibliotheque.LIV"_s}, to.path());
    const TCliRun original = runCli({u"info"_s, u"Bibliotheque.LIV"_s}, from.path());
    QVERIFY(info.outText().contains(s("Bibliothèque d'essai")));
    // section(u'\n', 0, 1) keeps the first two lines of info, which must match between source and
    // copy.
    QCOMPARE(info.outText().section(u'\n', 0, 1), original.outText().section(u'\n', 0, 1));
}

void TestCliExport::exampleLibraryAsHtmlPage()
{
    QTemporaryDir dir;
    const QString example = QStringLiteral(TOMARY_SOURCE_DIR "/resources/example/");
    // Copies every file of the example folder, so the book file sits beside its companion files.
    for (const QString &f : QDir(example).entryList(QDir::Files))
        QVERIFY(QFile::copy(example + f, dir.filePath(f)));
    // The books name their covers under "Exemple/", from the program folder.
    QVERIFY(QDir(dir.path()).mkpath(u"Exemple/Couvertures"_s));
    for (const QString &f : QDir(example + u"Couvertures"_s).entryList(QDir::Files))
        QVERIFY(QFile::copy(example + u"Couvertures/"_s + f, dir.filePath(u"Exemple/Couvertures/"_s + f)));
    // A minimal HTML profile with an empty template and five fields, one of them the picture.
    write(dir.filePath(u"page.EXC"_s),
          "<?xml version=\"1.0\"?><ExportProfile Version=\"2.1\"><ExportType>HTML</ExportType>"
          "<HtmlTemplate></HtmlTemplate><Fields><Field>Auteur</Field><Field>Titre</Field><Field>Image</Field>"
          "<Field>Commentaire</Field><Field>R\xC3\xA9sum\xC3\xA9</Field></Fields></ExportProfile>");
    const TCliRun run = runCli({u"export"_s, u"page.EXC"_s, u"Exemple.LIV"_s, u"page.html"_s}, dir.path());
    QVERIFY2(run.code == 0, run.err.constData());
    const QString page = QString::fromUtf8(read(dir.filePath(u"page.html"_s)));
    QVERIFY(page.contains(u"<meta charset=\"utf-8\">"_s));
    // Pictures are referenced under ./page/, a folder named after page.html, which must hold at
    // least one copied file.
    QVERIFY(page.contains(u"<img src=\"./page/"_s));
    QVERIFY(!QDir(dir.filePath(u"page"_s)).entryList(QDir::Files).isEmpty());
    const QString tidy = QStandardPaths::findExecutable(u"tidy"_s);
    QVERIFY2(!tidy.isEmpty(), "tidy is missing: scripts/deps.sh installs it");
    QProcess p;
    p.start(tidy, {u"-q"_s, u"-e"_s, dir.filePath(u"page.html"_s)});
    // Gives the checker at most 60000 ms on the written page.
    QVERIFY(p.waitForFinished(60000));
    // 0: clean, 1: warnings only (the skeleton's HTML 4 attributes), 2: errors.
    QVERIFY2(p.exitCode() < 2, p.readAllStandardError().constData());
}

void TestCliExport::delimitedThroughAProfile()
{
    QTemporaryDir dir;
    QCOMPARE(runCli({u"generate"_s, u"--books"_s, u"200"_s, u"--folder"_s, dir.path()}).code, 0);
    // Three fields, the middle one the quoted literal #.
    write(dir.filePath(u"texte.EXC"_s),
          "<?xml version=\"1.0\"?><ExportProfile Version=\"2.1\"><Separator>TAB</Separator>"
          "<Header>0</Header><Fields><Field>Titre</Field><Field>\"#\"</Field><Field>Nom de l'auteur</Field>"
          "</Fields></ExportProfile>");
    const TCliRun run = runCli({u"export"_s, u"--loans"_s, u"texte.EXC"_s, u"Bibliotheque.LIV"_s, u"prets.txt"_s},
                               dir.path());
    QVERIFY2(run.code == 0, run.err.constData());
    // Loans have no "Nom de l'auteur": left out.
    const QByteArray text = read(dir.filePath(u"prets.txt"_s));
    QVERIFY(!text.isEmpty());
    // Lines end in CRLF, so splitting on \n keeps the \r. A loan line Title<TAB>#<CRLF> becomes
    // Title<TAB>#\r, with # last because the author field is dropped. The empty piece after the
    // final newline is allowed.
    for (const QByteArray &line : text.split('\n'))
        QVERIFY(line.isEmpty() || line.endsWith("\t#\r"));
}

void TestCliExport::badDocumentChangesNothing()
{
    QTemporaryDir dir;
    QCOMPARE(runCli({u"generate"_s, u"--books"_s, u"20"_s, u"--folder"_s, dir.path()}).code, 0);
    QCOMPARE(runCli({u"export"_s, u"--xml"_s, u"Bibliotheque.LIV"_s, u"livres.xml"_s}, dir.path()).code, 0);
    QByteArray doc = read(dir.filePath(u"livres.xml"_s));
    // Keeps only the first half of the bytes, so the XML stops partway.
    write(dir.filePath(u"coupe.xml"_s), doc.left(doc.size() / 2));
    const QByteArray before = read(dir.filePath(u"Bibliotheque.LIV"_s));
    // --empty would replace the library, so the byte comparison below shows that a failed import
    // changes nothing.
    const TCliRun run = runCli({u"import"_s, u"--empty"_s, u"coupe.xml"_s, u"Bibliotheque.LIV"_s}, dir.path());
    QCOMPARE(run.code, 1);
    QVERIFY2(run.errText().contains(s("s'arrête avant sa fin")), run.err.constData());
    QCOMPARE(read(dir.filePath(u"Bibliotheque.LIV"_s)), before);
}

QTEST_GUILESS_MAIN(TestCliExport)
#include "tst_cliexport.moc"
