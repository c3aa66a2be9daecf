/*
 * Runs the import command on exported files kept in the shared test data, on a profile written by
 * the test and on a set of bad inputs. It then checks counts through dump and what is left on
 * disk. Each test uses its own QTemporaryDir, where a successful import creates base.LIV.
 */
#include "support/TCliRun.h"
#include "support/TTestText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// tomary-cli import: the real exports through the ready profiles, a saved
// profile, borrowers and loans; a failure writes nothing.
class TestCliImport : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void readyProfilesImportRealExports_data();
    void readyProfilesImportRealExports();
    void savedProfileAndOtherKinds();
    void failureWritesNothing_data();
    void failureWritesNothing();

private:
    // Path of a file in the import folder of the shared test data.
    static QString shared(const QString &name) { return QStringLiteral(TOMARY_SHARED_TESTDATA "/import/") + name; }
    static void write(const QString &path, const QByteArray &bytes)
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
};

// Each row holds a ready profile name, the export file, the number of books it must give, and a
// text the import output must contain that names a line and its code.
void TestCliImport::readyProfilesImportRealExports_data()
{
    QTest::addColumn<QString>("profile");
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("books");
    QTest::addColumn<QString>("flagged");
    QTest::newRow("goodreads") << u"Goodreads"_s << u"goodreads_library_export.csv"_s << 6 << u"ligne 3 : 9782869675774"_s;
    QTest::newRow("babelio") << u"babelio"_s << u"babelio_Biblio_export21507.csv"_s << 650 << u"ligne 32 : 978B0092G4TD5"_s;
}

void TestCliImport::readyProfilesImportRealExports()
{
    QFETCH(QString, profile);
    QFETCH(QString, file);
    QFETCH(int, books);
    QFETCH(QString, flagged);
    QTemporaryDir dir;
    const TCliRun run = runCli({u"import"_s, profile, shared(file), u"base.LIV"_s}, dir.path());
    QVERIFY2(run.code == 0, run.err.constData());
    // The import reports its count on standard output, and the dump must then print exactly that
    // many lines.
    QVERIFY2(run.outText().contains(u"Enregistrements importés : %1"_s.arg(books)), qPrintable(run.outText()));
    QVERIFY(run.outText().contains(flagged));
    const TCliRun dump = runCli({u"dump"_s, u"base.LIV"_s}, dir.path());
    QCOMPARE(dump.code, 0);
    QCOMPARE(dump.outText().split(u'\n', Qt::SkipEmptyParts).size(), books);
    // A second import appends; --empty replaces.
    QCOMPARE(runCli({u"import"_s, profile, shared(file), u"base.LIV"_s}, dir.path()).code, 0);
    // With 650 books, the second run leaves 1300 and the --empty run brings it back to 650.
    QCOMPARE(runCli({u"dump"_s, u"base.LIV"_s}, dir.path()).outText().split(u'\n', Qt::SkipEmptyParts).size(),
             2 * books);
    QCOMPARE(runCli({u"import"_s, u"--empty"_s, profile, shared(file), u"base.LIV"_s}, dir.path()).code, 0);
    QCOMPARE(runCli({u"dump"_s, u"base.LIV"_s}, dir.path()).outText().split(u'\n', Qt::SkipEmptyParts).size(),
             books);
}

void TestCliImport::savedProfileAndOtherKinds()
{
    QTemporaryDir dir;
    // Column 2 maps to the borrower's name, column 1 to the first name and column 3 to the city.
    write(dir.filePath(u"emp.IMC"_s),
          "<ImportProfile Version=\"1.0\"><OriginDataFormat>DELIMITED</OriginDataFormat><Header>1</Header>"
          "<Tabulate>-1</Tabulate><TextIndicator>NONE</TextIndicator><MultipleFields>,</MultipleFields>"
          "<Fields><Field Value=\"2\">Nom de l'emprunteur</Field><Field Value=\"1\">Prénom de l'emprunteur</Field>"
          "<Field Value=\"3\">Ville</Field></Fields></ImportProfile>");
    // Two tab-separated rows, each read as one borrower.
    write(dir.filePath(u"emp.txt"_s), "Paul\tMartin\tLyon\r\nAnne\tDurand\tParis\r\n");
    const TCliRun run =
        runCli({u"import"_s, u"--borrowers"_s, u"emp.IMC"_s, u"emp.txt"_s, u"base.LIV"_s}, dir.path());
    QVERIFY2(run.code == 0, run.err.constData());
    const QStringList borrowers =
        runCli({u"dump"_s, u"--borrowers"_s, u"base.LIV"_s}, dir.path()).outText().split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(borrowers.size(), 2);
    // The second input column comes out first as the name, ahead of the first column.
    QVERIFY(borrowers[0].contains(u"Martin\tPaul\t"_s));
    QVERIFY(borrowers[1].contains(u"Paris"_s));
}

// Each row holds the profile, the input given to import, and a text the error output must contain.
void TestCliImport::failureWritesNothing_data()
{
    QTest::addColumn<QString>("profile");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("message");
    QTest::newRow("missing input") << u"Babelio"_s << u"absent.csv"_s << u"introuvable"_s;
    QTest::newRow("input is a folder") << u"Babelio"_s << u"sub"_s << u"dossier"_s;
    QTest::newRow("empty input") << u"Babelio"_s << u"empty.csv"_s << u"vide"_s;
    QTest::newRow("binary input") << u"Babelio"_s << u"binary.csv"_s << u"pas un fichier texte"_s;
    QTest::newRow("profile not xml") << u"bad.IMC"_s << u"good.csv"_s << u"semble invalide"_s;
    QTest::newRow("profile of another root") << u"other.IMC"_s << u"good.csv"_s << u"semble invalide"_s;
}

void TestCliImport::failureWritesNothing()
{
    QFETCH(QString, profile);
    QFETCH(QString, input);
    QFETCH(QString, message);
    QTemporaryDir dir;
    // Every fixture is made for each row, and each row uses only the ones it names.
    QDir(dir.path()).mkdir(u"sub"_s);
    write(dir.filePath(u"empty.csv"_s), QByteArray());
    // A short byte sequence with zero bytes, written with its explicit length of 5 so the zeros
    // are kept.
    write(dir.filePath(u"binary.csv"_s), QByteArray("\x01\x00\x02\x00\xff", 5));
    write(dir.filePath(u"good.csv"_s), "a;b\r\n");
    write(dir.filePath(u"bad.IMC"_s), "not xml");
    // Well-formed XML whose root is not ImportProfile.
    write(dir.filePath(u"other.IMC"_s), "<Tomary Version=\"1.0\"/>");
    const TCliRun run = runCli({u"import"_s, profile, input, u"base.LIV"_s}, dir.path());
    QCOMPARE(run.code, 1);
    QVERIFY2(run.errText().contains(message), qPrintable(run.errText()));
    // Neither the book file nor the shared author file may have been created.
    QVERIFY(!QFileInfo::exists(dir.filePath(u"base.LIV"_s)));
    QVERIFY(!QFileInfo::exists(dir.filePath(u"Tomary.aut"_s)));
}

QTEST_GUILESS_MAIN(TestCliImport)
#include "tst_cliimport.moc"
