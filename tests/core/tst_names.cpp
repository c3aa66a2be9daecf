/*
 * Checks the name helpers against fixed rows: letter-case codes, sentence case, full names built
 * from last name, first name and nickname, a name with its role, and the text put in place of an
 * empty field. QTest runs each _data slot first to build a table of rows, then calls the matching
 * slot once per row; that slot reads the columns with QFETCH and compares with QTEST or QCOMPARE.
 * Slots that need options build a fresh default TConfiguration and set only the fields their rows
 * vary, so no row inherits another's settings.
 */
#include "core/TConfiguration.h"
#include "core/TNames.h"

#include <QTest>

class TestNames : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void letterCase_data();
    void letterCase();
    void sentence_data();
    void sentence();
    void formatName_data();
    void formatName();
    void nameAndRole_data();
    void nameAndRole();
    void emptyFieldReplacement();
};

void TestNames::letterCase_data()
{
    QTest::addColumn<QString>("text");
    // Case codes as the rows use them: 0 keeps the text as typed, 1 lowers it, 2 uppers it, 3
    // capitalises each word and lowers the rest; a code outside these returns the text unchanged.
    QTest::addColumn<int>("caseCode");
    QTest::addColumn<QString>("expected");
    QTest::newRow("as typed") << QStringLiteral("jEan") << 0 << QStringLiteral("jEan");
    QTest::newRow("lower") << QStringLiteral("ÉMILE Zola") << 1 << QStringLiteral("émile zola");
    QTest::newRow("upper") << QStringLiteral("émile") << 2 << QStringLiteral("ÉMILE");
    QTest::newRow("mixed, every separator") << QStringLiteral("jean-paul de la fontaine") << 3
                                            << QStringLiteral("Jean-Paul De La Fontaine");
    // A letter after a space, '-', '+', '.' or '/' is capitalised, but not one after an
    // apostrophe, so "o'brien" becomes "O'brien"; the inner capitals of "mcDONALD" are lowered.
    QTest::newRow("mixed lowers the rest") << QStringLiteral("mcDONALD o'brien a+b c.d e/f") << 3
                                           << QStringLiteral("Mcdonald O'brien A+B C.D E/F");
    QTest::newRow("mixed, empty") << QString() << 3 << QString();
    QTest::newRow("unknown code") << QStringLiteral("aB") << 7 << QStringLiteral("aB");
}

void TestNames::letterCase()
{
    QFETCH(QString, text);
    QFETCH(int, caseCode);
    QTEST(applyLetterCase(text, caseCode), "expected");
}

void TestNames::sentence_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("plain") << QStringLiteral("LE ROUGE ET LE NOIR") << QStringLiteral("Le rouge et le noir");
    // Only the first letter stays capital; a lone "i" followed by a space or an apostrophe becomes
    // "I", while the final "i" with nothing after it stays lower case.
    QTest::newRow("english I") << QStringLiteral("WHAT i SAW AND i'M SURE i") << QStringLiteral("What I saw and I'm sure i");
    QTest::newRow("empty") << QString() << QString();
}

void TestNames::sentence()
{
    QFETCH(QString, text);
    QTEST(sentenceCase(text), "expected");
}

void TestNames::formatName_data()
{
    QTest::addColumn<bool>("lastFirst");
    QTest::addColumn<int>("lastCase");
    QTest::addColumn<int>("firstCase");
    QTest::addColumn<bool>("replace");
    QTest::addColumn<QString>("last");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("nick");
    QTest::addColumn<bool>("withName");
    QTest::addColumn<QString>("expected");

    const QString hugo = QStringLiteral("HUGO");
    const QString victor = QStringLiteral("victor");
    const QString vicomte = QStringLiteral("Le Vicomte");
    const QString m = TMultipleValues;
    // Columns in order: lastFirst, last-name case, first-name case, replacement, last, first,
    // nickname, withName, expected. Here the last name stays as typed (0) and the first name gets
    // mixed case (3).
    QTest::newRow("last first, mixed first name") << true << 0 << 3 << false << hugo << victor << QString() << false
                                                  << QStringLiteral("HUGO Victor");
    // With withName set, the nickname leads and the formatted name follows in parentheses.
    QTest::newRow("nickname with name") << true << 0 << 3 << false << hugo << victor << vicomte << true
                                        << QStringLiteral("Le Vicomte (HUGO Victor)");
    QTest::newRow("nickname alone") << true << 0 << 3 << false << hugo << victor << vicomte << false << vicomte;
    // Case codes follow the field, not its position: "HUGO" gets mixed case and "victor" stays as
    // typed, first name first.
    QTest::newRow("first name first") << false << 3 << 0 << false << hugo << victor << QString() << false
                                      << QStringLiteral("victor Hugo");
    QTest::newRow("no last name") << true << 0 << 0 << false << QString() << victor << QString() << false << victor;
    // A missing part leaves no stray space: code 2 uppers "hugo" and nothing follows it.
    QTest::newRow("no first name") << false << 2 << 0 << false << QStringLiteral("hugo") << QString() << QString()
                                   << false << hugo;
    QTest::newRow("no first name, nickname with name")
        << true << 0 << 0 << false << hugo << QString() << vicomte << true << QStringLiteral("Le Vicomte (HUGO)");
    QTest::newRow("blanks trimmed") << true << 0 << 0 << false << QStringLiteral(" HUGO") << QString() << QString()
                                    << false << hugo;
    // Both names equal to the marker give the marker once; a marker nickname likewise stands for
    // the whole name, even with withName set.
    QTest::newRow("both names are the marker") << true << 0 << 0 << false << m << m << QString() << false << m;
    QTest::newRow("nickname is the marker") << true << 0 << 0 << false << hugo << victor << m << true << m;
    QTest::newRow("one name is the marker") << true << 0 << 0 << false << m << victor << QString() << false
                                            << QStringLiteral("... victor");
    // With replacement on, a field equal to the replacement text ("--" by default, see
    // emptyFieldReplacement) counts as empty, so the last name and the nickname both drop out.
    QTest::newRow("replacement text counts as empty")
        << true << 0 << 0 << true << QStringLiteral("--") << victor << QStringLiteral("--") << true << victor;
    QTest::newRow("replacement text kept when the option is off")
        << true << 0 << 0 << false << QStringLiteral("--") << victor << QString() << false
        << QStringLiteral("-- victor");
}

void TestNames::formatName()
{
    QFETCH(bool, lastFirst);
    QFETCH(int, lastCase);
    QFETCH(int, firstCase);
    QFETCH(bool, replace);
    QFETCH(QString, last);
    QFETCH(QString, first);
    QFETCH(QString, nick);
    QFETCH(bool, withName);
    TConfiguration config;
    config.NomPrenom = lastFirst;
    config.CasseNom = lastCase;
    config.CassePrenom = firstCase;
    config.RemplacerChampsVides = replace;
    // The :: reaches the free function formatName, which the slot of the same name would otherwise
    // hide inside this member.
    QTEST(::formatName(config, last, first, nick, withName), "expected");
    // Appended after other text, which its trimming leaves alone.
    QFETCH(QString, expected);
    QString out = QStringLiteral(" Zola, ");
    appendFormattedName(out, config, last, first, nick, withName);
    QCOMPARE(out, QStringLiteral(" Zola, ") + expected);
}

void TestNames::nameAndRole_data()
{
    QTest::addColumn<QString>("role");
    QTest::addColumn<bool>("withRole");
    QTest::addColumn<int>("roleCase");
    QTest::addColumn<QString>("expected");
    // The role follows the name in parentheses, cased by its own code: 2 uppers it.
    QTest::newRow("role in upper case") << QStringLiteral("traducteur") << true << 2
                                        << QStringLiteral("HUGO Victor (TRADUCTEUR)");
    QTest::newRow("role not wanted") << QStringLiteral("traducteur") << false << 2 << QStringLiteral("HUGO Victor");
    // No role, even when wanted, adds no empty parentheses.
    QTest::newRow("empty role") << QString() << true << 0 << QStringLiteral("HUGO Victor");
}

void TestNames::nameAndRole()
{
    QFETCH(QString, role);
    QFETCH(bool, withRole);
    QFETCH(int, roleCase);
    TConfiguration config;
    config.CasseRole = roleCase;
    QTEST(formatNameAndRole(config, QStringLiteral("HUGO"), QStringLiteral("Victor"), QString(), role, withRole,
                            false),
          "expected");
}

void TestNames::emptyFieldReplacement()
{
    TConfiguration config;
    // A default configuration leaves an empty field empty.
    QCOMPARE(replaceEmptyField(config, QString()), QString());
    config.RemplacerChampsVides = true;
    // Switched on, an empty field takes the default "--", while a non-empty field is returned as
    // it is.
    QCOMPARE(replaceEmptyField(config, QString()), QStringLiteral("--"));
    QCOMPARE(replaceEmptyField(config, QStringLiteral("x")), QStringLiteral("x"));
    config.ChaineRemplacement = QStringLiteral("n/a");
    QCOMPARE(replaceEmptyField(config, QString()), QStringLiteral("n/a"));
}

QTEST_GUILESS_MAIN(TestNames)
#include "tst_names.moc"
