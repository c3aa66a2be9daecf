/*
 * Runs the command-line program as a separate process through runCli and checks its generate,
 * info, dump, convert and example commands from outside: exit codes, the messages on standard
 * error and the bytes left on disk. Each test works in its own QTemporaryDir, which is the working
 * folder, so bare file names land there. Input files are either generated by the program itself or
 * built line by line with bookFile and writeLines, which pass each line through TAnsiCodec and
 * TLineScrambler before writing it. Most tests chain commands, for example generate, then convert,
 * then dump of both files, and compare the outputs.
 */
#include "core/TAnsiCodec.h"
#include "core/TCodes.h"
#include "core/TLineScrambler.h"

#include "support/TCliRun.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Result of one run. The -1 is only a default, because cli fills all three fields from the run.
struct Run
{
    int code = -1;
    QString out;
    QString err;
};

// Passes 240000 to runCli as the time limit for every call in this file, including the 40000-book
// runs, and keeps only the exit code and the two decoded texts.
Run cli(const QStringList &arguments, const QString &folder)
{
    const TCliRun run = runCli(arguments, folder, 240000);
    return {run.code, run.outText(), run.errText()};
}

// Returns the whole file, or an empty array when the file cannot be opened, so a missing file
// compares equal to an empty one.
QByteArray readBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Each line becomes its TAnsiCodec encoding run through TLineScrambler::scrambleAppend, then an
// unscrambled CRLF. The result is true only when the file opened and every byte was written.
bool writeLines(const QString &path, const QStringList &lines)
{
    QByteArray out;
    for (const QString &l : lines) {
        TLineScrambler::scrambleAppend(TAnsiCodec::encode(l), out);
        out += "\r\n";
    }
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(out) == out.size();
}

// A book file of the current version with `held` books, announcing `announced`.
QStringList bookFile(int announced, int held, const QString &version = QStringLiteral("20.0"))
{
    // The header is the version line, ten empty lines, then "0", two empty lines and the announced
    // count: 15 lines in all.
    QStringList l{QStringLiteral("TOMARY for Windows - Format de fichier ") + version};
    for (int i = 0; i < 10; ++i)
        l << QString(); // description, flag labels and icons, custom label
    l << QStringLiteral("0") << QString() << QString() << QString::number(announced);
    // Each book takes 6 + 17 + 4 + 2 + 6 + 6 + 7 = 48 lines, and its last line is an id such as
    // ID2 for n = 2. So bookFile(3, 3) is 15 + 3 × 48 = 159 lines.
    for (int n = 0; n < held; ++n) {
        l << QStringLiteral("è1") << QStringLiteral("Hugo") << QStringLiteral("Victor") << QString()
          << QStringLiteral("Auteur") << QStringLiteral("Titre %1").arg(n);
        for (int i = 0; i < 17; ++i)
            l << QString(); // original title ... location
        l << QStringLiteral("N") << QStringLiteral("N") << QStringLiteral("N") << QStringLiteral("N");
        l << QStringLiteral("0") << QStringLiteral("0");
        l << QStringLiteral("255") << QStringLiteral("255") << QStringLiteral("0") << QStringLiteral("0")
          << QStringLiteral("0") << QStringLiteral("0");
        l << QString() << QString() << QString() << QStringLiteral("0") << QStringLiteral("0") << QString();
        l << QString() << QString() << QStringLiteral("0") << QString() << QString() << QString()
          << QStringLiteral("ID%1").arg(n);
    }
    return l;
}

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for the
// slot of the same name without that suffix.
class TestCli : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void generateInfoDumpAgree();
    void convertKeepsEveryValue();
    void convertOldVersion();
    void convertRefusesDamagedInput();
    void damagedInputIsReported_data();
    void damagedInputIsReported();
    void killedConvertLeavesWholeFile();
    void convertRefusesWhatIsNotAFile_data();
    void convertRefusesWhatIsNotAFile();
    void exampleLibrary();
    void aRunThatNeverEndsFailsTheTest();
};

// Generates 300 books with seed 7. Checks that info reports the same count announced and read, and
// that dump prints one well-formed line per book with distinct ids and valid codes.
void TestCli::generateInfoDumpAgree()
{
    QTemporaryDir dir;
    QCOMPARE(cli({QStringLiteral("generate"), QStringLiteral("--books"), QStringLiteral("300"), QStringLiteral("--seed"),
                  QStringLiteral("7"), QStringLiteral("a.LIV")},
                 dir.path())
                 .code,
             0);
    const Run info = cli({QStringLiteral("info"), QStringLiteral("a.LIV")}, dir.path());
    QCOMPARE(info.code, 0);
    QVERIFY(info.out.contains(QStringLiteral("Version du format : 20.0\n")));
    QVERIFY(info.out.contains(QStringLiteral("Livres (en-tête) : 300\n")));
    QVERIFY(info.out.contains(QStringLiteral("Livres (lus) : 300\n")));
    const Run dump = cli({QStringLiteral("dump"), QStringLiteral("a.LIV")}, dir.path());
    QCOMPARE(dump.code, 0);
    // SkipEmptyParts drops the empty piece after the final newline, so the list size is the number
    // of books.
    const QStringList lines = dump.out.split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 300);
    QSet<QString> ids;
    static const QRegularExpression style(QStringLiteral("^-?\\d+/-?\\d+/-?\\d+/[B-][I-][L-]$"));
    for (const QString &l : lines) {
        const QStringList f = l.split(u'\t');
        // The line has 53 fields: the id first, 45 values, 6 more, and the style last.
        QCOMPARE(f.size(), 1 + 45 + 6 + 1);
        // The style: three colours, then its bold, italic and links marks.
        QVERIFY2(style.match(f.last()).hasMatch(), qPrintable(f.last()));
        // Ids go into a set, so the size check after the loop proves all 300 are distinct.
        ids.insert(f[0]);
        // Index 11 is the code field. An empty code is allowed, and any other code must pass
        // isEanValid.
        QString code = f[1 + 10];
        if (!code.isEmpty())
            QVERIFY2(isEanValid(code), qPrintable(code));
    }
    QCOMPARE(ids.size(), 300);
    // Line breaks inside a value come out as the characters backslash-r backslash-n, which keeps
    // each record on one dump line.
    QVERIFY(dump.out.contains(QStringLiteral("\\r\\n"))); // multi-line comments, escaped

    // Same seed, same file; another seed, another file.
    cli({QStringLiteral("generate"), QStringLiteral("--books"), QStringLiteral("300"), QStringLiteral("--seed"),
         QStringLiteral("7"), QStringLiteral("b.LIV")},
        dir.path());
    cli({QStringLiteral("generate"), QStringLiteral("--books"), QStringLiteral("300"), QStringLiteral("--seed"),
         QStringLiteral("8"), QStringLiteral("c.LIV")},
        dir.path());
    // Seed 7 run twice must give byte-identical files, while seed 8 only has to differ somewhere.
    QCOMPARE(readBytes(dir.filePath(QStringLiteral("b.LIV"))), readBytes(dir.filePath(QStringLiteral("a.LIV"))));
    QVERIFY(readBytes(dir.filePath(QStringLiteral("c.LIV"))) != readBytes(dir.filePath(QStringLiteral("a.LIV"))));
}

void TestCli::convertKeepsEveryValue()
{
    // Enough books for the reader and the writer to use their threads.
    QTemporaryDir dir;
    cli({QStringLiteral("generate"), QStringLiteral("--books"), QStringLiteral("2500"), QStringLiteral("b.LIV")},
        dir.path());
    QCOMPARE(cli({QStringLiteral("convert"), QStringLiteral("b.LIV"), QStringLiteral("c.LIV")}, dir.path()).code, 0);
    const QString before = cli({QStringLiteral("dump"), QStringLiteral("b.LIV")}, dir.path()).out;
    QCOMPARE(cli({QStringLiteral("dump"), QStringLiteral("c.LIV")}, dir.path()).out, before);
    // Guards against both dumps being empty, which would also compare equal.
    QVERIFY(!before.isEmpty());
}

// Writes a version-10 file by hand and converts it. Then checks that dump reads the same values
// from both files and that the copy is in format 20.0.
void TestCli::convertOldVersion()
{
    // A version-10 file: one picture line, no currency (the default one), no
    // links nor summary, no keywords, no reservation.
    QTemporaryDir dir;
    // The header here is 11 lines ending with "1", against 15 lines in bookFile's current format.
    QStringList lines{QStringLiteral("TOMARY for Windows - Format de fichier 10.0"),
                      QStringLiteral("Lu"), QStringLiteral("Prêté"), QStringLiteral("Neuf"), QStringLiteral("Signé"),
                      QString(), QString(), QString(), QString(), QStringLiteral("Lieu"), QStringLiteral("1")};
    // The book takes 36 lines and has no currency line. Its last line, 1001, is the id that comes
    // first in the dump.
    QStringList record{QStringLiteral("è1"), QStringLiteral("Verne"), QStringLiteral("Jules"), QString(),
                       QStringLiteral("Auteur"), QStringLiteral("Michel Strogoff"), QString(), QString(),
                       QStringLiteral("Génial"), QStringLiteral("Aventure"), QStringLiteral("9782253012474"),
                       QStringLiteral("7"), QString(), QStringLiteral("1876"), QStringLiteral("Hetzel"), QString(),
                       QString(), QString(), QStringLiteral("400"), QStringLiteral("01/02/1999"), QStringLiteral("7,5"),
                       QStringLiteral("Salon"), QStringLiteral("O"), QStringLiteral("N"), QStringLiteral("N"),
                       QStringLiteral("N"), QStringLiteral("1"), QStringLiteral("Offert par Anne"),
                       QStringLiteral("Images/strogoff.jpg"), QStringLiteral("255"), QStringLiteral("255"),
                       QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"),
                       QStringLiteral("1001")};
    QVERIFY(writeLines(dir.filePath(QStringLiteral("old.LIV")), lines + record));
    QCOMPARE(cli({QStringLiteral("convert"), QStringLiteral("old.LIV"), QStringLiteral("new.LIV")}, dir.path()).code,
             0);
    const QString before = cli({QStringLiteral("dump"), QStringLiteral("old.LIV")}, dir.path()).out;
    QCOMPARE(cli({QStringLiteral("dump"), QStringLiteral("new.LIV")}, dir.path()).out, before);
    // The id comes first, then the author's name and first name joined by a space.
    QVERIFY(before.startsWith(QStringLiteral("1001\tVerne Jules\t")));
    QVERIFY(before.contains(QStringLiteral("\t7,5\t")));
    // The euro sign appears even though the version-10 record carries no currency.
    QVERIFY(before.contains(QStringLiteral("\t€\t")));
    QVERIFY(cli({QStringLiteral("info"), QStringLiteral("new.LIV")}, dir.path())
                .out.contains(QStringLiteral("Version du format : 20.0")));
}

// A current-format header announcing 3 books, followed by a single line that is not a record.
// Convert must exit with 1, name book 0 and create no output file.
void TestCli::convertRefusesDamagedInput()
{
    QTemporaryDir dir;
    QVERIFY(writeLines(dir.filePath(QStringLiteral("bad.LIV")),
                       {QStringLiteral("TOMARY for Windows - Format de fichier 20.0"), QString(), QString(), QString(),
                        QString(), QString(), QString(), QString(), QString(), QString(), QString(),
                        QStringLiteral("0"), QString(), QString(), QStringLiteral("3"), QStringLiteral("pas un livre")}));
    const Run r = cli({QStringLiteral("convert"), QStringLiteral("bad.LIV"), QStringLiteral("out.LIV")}, dir.path());
    QCOMPARE(r.code, 1);
    QVERIFY(r.err.contains(QStringLiteral("est corrompu (livre no 0)")));
    // The output must not exist at all, not even partly written.
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("out.LIV"))));
    // A file that does not exist also makes info exit with 1.
    QCOMPARE(cli({QStringLiteral("info"), QStringLiteral("missing.LIV")}, dir.path()).code, 1);
}

// Each row holds the lines to write, the bytes to cut from the end afterwards, the exit code
// expected from all three commands, and a text their error output must contain. An empty text
// means the error output must be empty.
void TestCli::damagedInputIsReported_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("bytesCut");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");
    QTest::newRow("whole") << bookFile(3, 3) << 0 << 0 << QString();
    // Dropping the last 8 of the 159 lines leaves the third book with 40 of its 48 lines.
    QTest::newRow("last record cut") << bookFile(3, 3).mid(0, bookFile(3, 3).size() - 8) << 0 << 1
                                     << QStringLiteral("s'arrête au milieu d'un enregistrement");
    // Cutting 3 bytes removes the final CRLF and one byte of the last line, the third book's id
    // line.
    QTest::newRow("last line cut") << bookFile(3, 3) << 3 << 1
                                   << QStringLiteral("s'arrête au milieu d'un enregistrement");
    // Announces 1 book but holds 3, so the reader meets 2 records beyond the header's count.
    QTest::newRow("more than announced") << bookFile(1, 3) << 0 << 1
                                         << QStringLiteral("2 enregistrement(s) de plus que l'en-tête n'en annonce");
    // A newer version number only warns: each command still exits with 0, and the message goes to
    // standard error.
    QTest::newRow("newer version") << bookFile(3, 3, QStringLiteral("21.0")) << 0 << 0
                                   << QStringLiteral("version plus récente");
}

void TestCli::damagedInputIsReported()
{
    QFETCH(QStringList, lines);
    QFETCH(int, bytesCut);
    QFETCH(int, code);
    QFETCH(QString, message);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("in.LIV"));
    QVERIFY(writeLines(file, lines));
    // The file is shortened in place after writeLines has closed it.
    if (bytesCut > 0) {
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.resize(f.size() - bytesCut));
    }
    // Convert runs last, so the existence check after the loop sees what it left.
    for (const QStringList &command :
         {QStringList{QStringLiteral("info"), QStringLiteral("in.LIV")},
          QStringList{QStringLiteral("dump"), QStringLiteral("in.LIV")},
          QStringList{QStringLiteral("convert"), QStringLiteral("in.LIV"), QStringLiteral("out.LIV")}}) {
        const Run r = cli(command, dir.path());
        // The failure text names the command, its code and its error output, so it shows which of
        // the three went wrong.
        QVERIFY2(r.code == code, qPrintable(command.first() + u' ' + QString::number(r.code) + u' ' + r.err));
        if (message.isEmpty())
            QVERIFY2(r.err.isEmpty(), qPrintable(r.err));
        else
            QVERIFY2(r.err.contains(message), qPrintable(command.first() + u' ' + r.err));
        // Even with exit code 1, dump prints a line for each of the 3 books, including damaged or
        // surplus ones.
        if (command.first() == u"dump")
            QCOMPARE(r.out.count(u'\n'), 3); // every book the file holds
    }
    // Nothing is written from a file that was not read whole.
    QCOMPARE(QFile::exists(dir.filePath(QStringLiteral("out.LIV"))), code == 0);
}

void TestCli::killedConvertLeavesWholeFile()
{
    // A large conversion over an existing file, killed while the new file is
    // being written: the target still holds its previous, whole content.
    QTemporaryDir dir;
    // The 40000-book source must pass the 4 MB pause point while being written. The 10-book target
    // is the content the kill must leave intact.
    QCOMPARE(cli({QStringLiteral("generate"), QStringLiteral("--books"), QStringLiteral("40000"),
                  QStringLiteral("big.LIV")},
                 dir.path())
                 .code,
             0);
    QCOMPARE(cli({QStringLiteral("generate"), QStringLiteral("--books"), QStringLiteral("10"), QStringLiteral("--seed"),
                  QStringLiteral("3"), QStringLiteral("target.LIV")},
                 dir.path())
                 .code,
             0);
    const QByteArray previous = readBytes(dir.filePath(QStringLiteral("target.LIV")));

    // The writer stops for good once 4 MB of the new content are written
    // (a pause point of the test builds) and says so: the kill comes then,
    // whatever the speed of the machine.
    QProcess p;
    p.setWorkingDirectory(dir.path());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // 4 * 1024 * 1024 = 4194304 bytes, given to the child through its own environment only.
    env.insert(QStringLiteral("TOMARY_TEST_WRITE_PAUSE"), QString::number(4 * 1024 * 1024));
    p.setProcessEnvironment(env);
    // Started directly rather than through runCli, so the test can read standard error while the
    // process runs and then kill it.
    p.start(QStringLiteral(TOMARY_CLI_PATH), {QStringLiteral("convert"), QStringLiteral("big.LIV"),
                                               QStringLiteral("target.LIV")});
    QVERIFY(p.waitForStarted());
    QByteArray said;
    // Reads standard error in waits of at most 1000 ms until PAUSE arrives or the process ends on
    // its own.
    while (!said.contains("PAUSE\n") && p.state() == QProcess::Running) {
        p.waitForReadyRead(1000);
        said += p.readAllStandardError();
    }
    // Read before the kill. A process that finished before printing PAUSE fails the check below,
    // with its output as the message.
    const bool interrupted = p.state() == QProcess::Running;
    p.kill();
    // Waits for the kill to take effect before the folder is inspected.
    p.waitForFinished();
    QVERIFY2(interrupted, said.constData());
    // Nothing but the previous file, whole: the unfinished new content has
    // gone with the process, and the ".old" copy is only made once the new
    // content is complete.
    const QStringList files = QDir(dir.path()).entryList({QStringLiteral("target.LIV*")}, QDir::Files);
    // The pattern target.LIV* also catches target.LIV.old or any other file named after the
    // target, so only the target itself may be there.
    QCOMPARE(files, (QStringList{QStringLiteral("target.LIV")}));
    QCOMPARE(readBytes(dir.filePath(QStringLiteral("target.LIV"))), previous);
    const Run info = cli({QStringLiteral("info"), QStringLiteral("target.LIV")}, dir.path());
    QCOMPARE(info.code, 0);
    QVERIFY(info.out.contains(QStringLiteral("Livres (lus) : 10\n")));

    // Run to the end, it replaces the file, and the previous one is kept as
    // the ".old" copy.
    QCOMPARE(cli({QStringLiteral("convert"), QStringLiteral("big.LIV"), QStringLiteral("target.LIV")}, dir.path()).code,
             0);
    // Reading 40000 books proves the target now holds the converted big file.
    QVERIFY(cli({QStringLiteral("info"), QStringLiteral("target.LIV")}, dir.path())
                .out.contains(QStringLiteral("Livres (lus) : 40000\n")));
    QCOMPARE(readBytes(dir.filePath(QStringLiteral("target.LIV.old"))), previous);
}

// Two targets that exist but are not regular files: a device given by absolute path, and a folder
// made inside the test folder.
void TestCli::convertRefusesWhatIsNotAFile_data()
{
    QTest::addColumn<QString>("target");
    QTest::newRow("device") << QStringLiteral("/dev/null");
    QTest::newRow("folder") << QStringLiteral("dossier.LIV");
}

void TestCli::convertRefusesWhatIsNotAFile()
{
    QFETCH(QString, target);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("dossier.LIV")));
    QCOMPARE(cli({QStringLiteral("generate"), QStringLiteral("--books"), QStringLiteral("3"), QStringLiteral("a.LIV")},
                 dir.path())
                 .code,
             0);
    // Absolute targets are kept as they are, and relative ones are resolved in the test folder
    // where the command runs.
    const QFileInfo before(target.startsWith(u'/') ? target : dir.filePath(target));
    const Run r = cli({QStringLiteral("convert"), QStringLiteral("a.LIV"), target}, dir.path());
    QCOMPARE(r.code, 1);
    QVERIFY2(r.err.contains(QStringLiteral("n'est pas un fichier ordinaire")), qPrintable(r.err));
    // A fresh QFileInfo, so the state is read after the run instead of coming from the one taken
    // before.
    const QFileInfo after(before.absoluteFilePath());
    QVERIFY(!after.isFile());
    QVERIFY(after.exists());
    // Nothing was left beside it either.
    QCOMPARE(QDir(dir.path()).entryList({QStringLiteral("*.LIV*")}, QDir::AllEntries | QDir::NoDotAndDotDot),
             (QStringList{QStringLiteral("a.LIV"), QStringLiteral("dossier.LIV")}));
}

void TestCli::exampleLibrary()
{
    // The bundled example is what its readable source gives.
    const QString source = QStringLiteral(TOMARY_SOURCE_DIR "/resources/example/");
    QTemporaryDir dir;
    // Builds e.LIV from the tab-separated source, which must equal the bundled Exemple.LIV byte
    // for byte.
    const Run r = cli({QStringLiteral("example"), source + QStringLiteral("exemple.tsv"), QStringLiteral("e.LIV")},
                      dir.path());
    QCOMPARE(r.code, 0);
    QCOMPARE(readBytes(dir.filePath(QStringLiteral("e.LIV"))), readBytes(source + QStringLiteral("Exemple.LIV")));
    // With its loans beside it and the shared author and borrower files in
    // the same folder.
    QCOMPARE(readBytes(dir.filePath(QStringLiteral("e.PRE"))), readBytes(source + QStringLiteral("Exemple.PRE")));
    QCOMPARE(readBytes(dir.filePath(QStringLiteral("Tomary.aut"))), readBytes(source + QStringLiteral("Tomary.aut")));
    QCOMPARE(readBytes(dir.filePath(QStringLiteral("Tomary.emp"))), readBytes(source + QStringLiteral("Tomary.emp")));
    // The shared files may go to a folder of their own.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("fixed")));
    // A fourth argument names the folder for the shared author and borrower files, while the loan
    // file still goes beside the book file.
    QCOMPARE(cli({QStringLiteral("example"), source + QStringLiteral("exemple.tsv"), QStringLiteral("f.LIV"),
                  QStringLiteral("fixed")},
                 dir.path())
                 .code,
             0);
    QCOMPARE(readBytes(dir.filePath(QStringLiteral("f.PRE"))), readBytes(source + QStringLiteral("Exemple.PRE")));
    QCOMPARE(readBytes(dir.filePath(QStringLiteral("fixed/Tomary.aut"))),
             readBytes(source + QStringLiteral("Tomary.aut")));
    QCOMPARE(readBytes(dir.filePath(QStringLiteral("fixed/Tomary.emp"))),
             readBytes(source + QStringLiteral("Tomary.emp")));
    // Paths relative to where the command is typed, the output elsewhere:
    // the tables beside the book table are still found.
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("tables")));
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("out")));
    // All four tables are copied, because the author, borrower and loan tables are looked for
    // beside the book table.
    for (const QString &table : {QStringLiteral("exemple.tsv"), QStringLiteral("exemple-auteurs.tsv"),
                                 QStringLiteral("exemple-emprunteurs.tsv"), QStringLiteral("exemple-prets.tsv")})
        QVERIFY(QFile::copy(source + table, dir.filePath(QStringLiteral("tables/") + table)));
    // Source and output are given relative to the run folder and lie in different folders. The
    // shared files then land beside out/g.LIV.
    QCOMPARE(cli({QStringLiteral("example"), QStringLiteral("tables/exemple.tsv"), QStringLiteral("out/g.LIV")},
                 dir.path())
                 .code,
             0);
    QCOMPARE(readBytes(dir.filePath(QStringLiteral("out/g.PRE"))), readBytes(source + QStringLiteral("Exemple.PRE")));
    QCOMPARE(readBytes(dir.filePath(QStringLiteral("out/Tomary.emp"))),
             readBytes(source + QStringLiteral("Tomary.emp")));

    // Every author of the books, every loan linked to its book and its
    // borrower; the overdue loans stay overdue, the current ones are due
    // long after any day the test runs.
    const Run info = cli({QStringLiteral("info"), source + QStringLiteral("Exemple.LIV")}, dir.path());
    QCOMPARE(info.code, 0);
    // Matches a line by its start and end only, because the middle holds a path that depends on
    // where the sources are.
    const auto infoLine = [&info](const char *start, const char *end) {
        for (const QString &l : info.out.split(u'\n')) {
            if (l.startsWith(QString::fromUtf8(start)) && l.endsWith(QString::fromUtf8(end)))
                return true;
        }
        return false;
    };
    QVERIFY2(infoLine("Auteurs (", "Tomary.aut) : 41"), qPrintable(info.out));
    QVERIFY2(infoLine("Emprunteurs (", "Tomary.emp) : 5"), qPrintable(info.out));
    // 8 loans: 5 current, 2 of them overdue, and 3 returned, so 5 + 3 = 8.
    QVERIFY2(infoLine("Prêts (", "Exemple.PRE) : 8 dont 5 en cours, 2 en retard, 3 rendus"), qPrintable(info.out));
    QVERIFY2(info.out.contains(QStringLiteral("Prêts liés à un livre : 8, à un emprunteur : 8\n")), qPrintable(info.out));
    // Five books on loan, matching the 5 current loans.
    QVERIFY2(info.out.contains(QStringLiteral("Livres prêtés : 5\n")), qPrintable(info.out));
    const Run authors = cli({QStringLiteral("dump"), QStringLiteral("--authors"), source + QStringLiteral("Tomary.aut")},
                            dir.path());
    QCOMPARE(authors.code, 0);
    const QStringList authorLines = authors.out.split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(authorLines.size(), 41);
    // Field 8 of each author line must not be empty. value() gives an empty string for a shorter
    // line, which fails as well.
    for (const QString &l : authorLines)
        QVERIFY2(!l.split(u'\t').value(8).isEmpty(), qPrintable(l)); // a nationality each
    const Run dump = cli({QStringLiteral("dump"), source + QStringLiteral("Exemple.LIV")}, dir.path());
    const QStringList lines = dump.out.split(u'\n', Qt::SkipEmptyParts);
    QVERIFY(lines.size() >= 60);
    int codes = 0;
    for (const QString &l : lines) {
        // The same field 11 as in the generated dump, checked as ISBN-13 here. At least one book
        // must carry a code.
        const QString code = l.split(u'\t').value(11);
        if (!code.isEmpty()) {
            QVERIFY2(isIsbn13Valid(code), qPrintable(code));
            ++codes;
        }
    }
    QVERIFY(codes > 0);
}

void TestCli::aRunThatNeverEndsFailsTheTest()
{
    // The writer of the test builds stops for good after its first byte: the
    // run never ends, and waiting for it must fail the test, not pass it.
    QTemporaryDir dir;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Pause after the first byte written, so this generate run never finishes.
    env.insert(QStringLiteral("TOMARY_TEST_WRITE_PAUSE"), QStringLiteral("1"));
    // Marks the next failed check, expected from runCli once the limit of 3000 passes, as an
    // expected failure. Abort ends the function there.
    QEXPECT_FAIL("", "a run past its time limit fails the test", Abort);
    runCli({QStringLiteral("generate"), QStringLiteral("--books"), QStringLiteral("10"), QStringLiteral("a.LIV")},
           dir.path(), 3000, env);
}

// Builds main with a non-GUI application object and runs every slot of TestCli.
QTEST_GUILESS_MAIN(TestCli)
#include "tst_cli.moc"
