/*
 * Checks the mail layer by reading its output back on its own terms: address-list parsing and its
 * error messages, header text folding and UTF-8 encoded words, quoted-printable bodies, and the
 * full bytes of a TMailMessage. The decoders in the anonymous namespace undo the encodings, so
 * each test can compare a round trip with its input. Per-line checks hold the output to CR LF line
 * ends and to the line-length limits. QTest feeds the rows of each `_data` slot to the slot of the
 * same name through QFETCH.
 */
#include "mail/TMailMessage.h"

#include <QRegularExpression>
#include <QTest>
#include <QTimeZone>

// Reads back what the encoders wrote, the way a mail reader would, so that
// the tests check the bytes against the standards rather than against the
// encoders' own code.
namespace {

// Accepts only a header made entirely of base64 UTF-8 encoded words, one per line. The first line
// that is anything else makes the whole result a visible marker string, so the QCOMPARE against
// the input fails and prints that line. The decoded bytes of all the words are joined before a
// single UTF-8 conversion.
QString decodeEncodedWords(const QByteArray &header)
{
    // Anchored at both ends, so a line with any text before or after its encoded word does not
    // match. The class is the base64 alphabet plus its padding.
    static const QRegularExpression word(QStringLiteral("^=\\?UTF-8\\?B\\?([A-Za-z0-9+/=]*)\\?=$"));
    QByteArray bytes;
    const QList<QByteArray> lines = header.split('\n');
    // The line is taken by value so it can be trimmed in place. Splitting on LF and trimming drops
    // the CR and the leading fold blank of each continuation line.
    for (QByteArray line : lines) {
        line = line.trimmed();
        const QRegularExpressionMatch match = word.match(QString::fromLatin1(line));
        if (!match.hasMatch())
            return QStringLiteral("<not an encoded word: %1>").arg(QString::fromLatin1(line));
        bytes += QByteArray::fromBase64(match.captured(1).toLatin1());
    }
    return QString::fromUtf8(bytes);
}

// A minimal decoder. An "=" followed by CR LF is a soft break and is removed. Any other "=" reads
// the next two characters as a hex byte, so "a=3Db" gives "a=b". Everything else, hard CR LF
// included, is copied as it stands.
QByteArray decodeQuotedPrintable(const QByteArray &encoded)
{
    QByteArray out;
    for (qsizetype i = 0; i < encoded.size(); ++i) {
        if (encoded[i] != '=') {
            out += encoded[i];
        } else if (encoded.mid(i + 1, 2) == "\r\n") {
            i += 2;
        } else {
            // The loop's own ++i then steps past the second hex digit. toInt with base 16 gives 0
            // on bad hex, which appends a NUL byte instead of stopping.
            out += char(encoded.mid(i + 1, 2).toInt(nullptr, 16));
            i += 2;
        }
    }
    return out;
}

} // namespace

class TestMailMessage : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void parseAddresses_data();
    void parseAddresses();
    void headerText_data();
    void headerText();
    void quotedPrintable_data();
    void quotedPrintable();
    void messageBytes();
};

void TestMailMessage::parseAddresses_data()
{
    QTest::addColumn<QString>("text");
    // "name|address" per mailbox, joined with " ; "; empty when refused.
    QTest::addColumn<QString>("expected");
    // Matched as a substring of the parser's message, so a row gives only its distinctive part. An
    // empty value means the row must parse.
    QTest::addColumn<QString>("error");
    QTest::newRow("plain") << QStringLiteral("jean@example.org") << QStringLiteral("|jean@example.org") << QString();
    QTest::newRow("blanks around") << QStringLiteral("  jean@example.org ") << QStringLiteral("|jean@example.org")
                                   << QString();
    QTest::newRow("name and address") << QStringLiteral("Jean Dupont <jean@example.org>")
                                      << QStringLiteral("Jean Dupont|jean@example.org") << QString();
    QTest::newRow("quoted name with a comma")
        << QStringLiteral("\"Dupont, Jean\" <jean@example.org>, marie@example.org")
        << QStringLiteral("Dupont, Jean|jean@example.org ; |marie@example.org") << QString();
    // Both ";" and "," separate mailboxes, and empty entries between them are skipped. A name may
    // hold non-ASCII letters even though a local part may not (see "accented local part").
    QTest::newRow("semicolons and an empty entry")
        << QStringLiteral("a@example.org;; Élodie <b@example.org>;")
        << QStringLiteral("|a@example.org ; Élodie|b@example.org") << QString();
    // The domain is converted to its ASCII-compatible form. The expected value is what that
    // conversion gives for this domain.
    QTest::newRow("international domain to ACE")
        << QStringLiteral("jean@exämple.fr") << QStringLiteral("|jean@xn--exmple-cua.fr") << QString();
    // Only the domain is lower-cased; the local part keeps its case.
    QTest::newRow("upper-case domain") << QStringLiteral("Jean@Example.ORG") << QStringLiteral("|Jean@example.org")
                                       << QString();
    // Any CR or LF is refused outright, so a value cannot start another header line.
    QTest::newRow("line break adds a header")
        << QStringLiteral("jean@example.org\r\nBcc: all@example.org") << QString() << QStringLiteral("saut de ligne");
    QTest::newRow("line feed in the name")
        << QStringLiteral("Jean\n <jean@example.org>") << QString() << QStringLiteral("saut de ligne");
    QTest::newRow("no at sign") << QStringLiteral("jean.example.org") << QString()
                                << QStringLiteral("\"jean.example.org\" n'est pas valide");
    QTest::newRow("blank inside") << QStringLiteral("jean dupont@example.org") << QString()
                                  << QStringLiteral("n'est pas valide");
    QTest::newRow("accented local part") << QStringLiteral("élodie@example.org") << QString()
                                         << QStringLiteral("n'est pas valide");
    QTest::newRow("empty brackets") << QStringLiteral("Jean <>") << QString() << QStringLiteral("n'est pas valide");
    QTest::newRow("bad domain label") << QStringLiteral("jean@-example.org") << QString()
                                      << QStringLiteral("n'est pas valide");
    // One bad mailbox rejects the whole list. No addresses come back even though the first one is
    // valid, and the message quotes the bad entry.
    QTest::newRow("a good address before a bad one")
        << QStringLiteral("jean@example.org; marie@") << QString() << QStringLiteral("\"marie@\" n'est pas valide");
    // Input holding only separators gets its own error instead of an empty list.
    QTest::newRow("only separators") << QStringLiteral(" ; , ") << QString()
                                     << QStringLiteral("Aucune adresse");
}

void TestMailMessage::parseAddresses()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QFETCH(QString, error);
    const TMailAddressList parsed = parseMailAddresses(text);
    // A failing row needs both the expected message and an empty address list, so partial results
    // returned next to an error fail the test.
    if (!error.isEmpty()) {
        QVERIFY2(parsed.error.contains(error), qPrintable(parsed.error));
        QVERIFY(parsed.addresses.isEmpty());
        return;
    }
    QVERIFY2(parsed.ok(), qPrintable(parsed.error));
    QStringList found;
    for (const TMailAddress &address : parsed.addresses)
        found.append(address.name + u'|' + QString::fromLatin1(address.address));
    QCOMPARE(found.join(QStringLiteral(" ; ")), expected);
}

void TestMailMessage::headerText_data()
{
    QTest::addColumn<QString>("text");
    // True when the text must come out as encoded words; false when it must stay plain ASCII that
    // is only folded.
    QTest::addColumn<bool>("encoded");
    QTest::newRow("ascii") << QStringLiteral("Restitution de livres") << false;
    QTest::newRow("accents") << QStringLiteral("Restitution d'un livre en prêt") << true;
    QTest::newRow("long with accents")
        << QStringLiteral("Relance : « Les Misérables », « Le Comte de Monte-Cristo », « Vingt mille lieues sous "
                          "les mers » et « L'Éducation sentimentale » à rendre")
        << true;
    // Sixteen four-byte characters plus the prefix come to 71 bytes, more than one 75-character
    // encoded word can carry. The encoder must therefore split the text, and only between whole
    // characters.
    QTest::newRow("characters outside the BMP") << QString(QStringLiteral("Livres 📚📚📚📚📚📚📚📚📚📚📚📚📚📚📚📚"))
                                                 << true;
    // The run from the quote through the 80 dots has no blank to fold at within 78 columns, so
    // even this ASCII text has to be encoded.
    QTest::newRow("ascii word too long for a line")
        << (QStringLiteral("Re{Date de\"retour") + QString(80, u'.') + QStringLiteral("}stitution d'un livre.org")) << true;
    // Long ASCII with blanks must be folded at its blanks, not encoded.
    QTest::newRow("long ascii folds at blanks")
        << QStringLiteral("Restitution of the following books borrowed from the library of the association, please")
        << false;
}

void TestMailMessage::headerText()
{
    QFETCH(QString, text);
    QFETCH(bool, encoded);
    const QByteArray header = encodeHeaderText(text, 9); // "Subject: "
    const QList<QByteArray> lines = header.split('\n');
    for (int i = 0; i < lines.size(); ++i) {
        const QByteArray line = lines[i];
        // After splitting on LF, every line but the last must end with CR. Line breaks are
        // therefore CR LF, and the header has no trailing line end.
        QVERIFY2(i == lines.size() - 1 ? !line.endsWith('\r') : line.endsWith('\r'), "lines end with CR LF");
        if (i > 0)
            QVERIFY2(line.startsWith(' '), "folded lines begin with a blank");
        // The first line is counted with the 9-column field name in front of it. Each continuation
        // line is counted with its one fold blank. Both are held to 78 columns.
        QVERIFY2((i == 0 ? 9 : 0) + line.trimmed().size() + (i == 0 ? 0 : 1) <= 78, line.constData());
        // 75 is the limit for one encoded word. It is checked on the trimmed line because the
        // decoder allows only one word per line.
        if (encoded)
            QVERIFY2(line.trimmed().size() <= 75, line.constData());
    }
    // The header must be 7-bit.
    for (char c : header)
        QVERIFY(uchar(c) < 0x80);
    if (encoded)
        QCOMPARE(decodeEncodedWords(header), text);
    else
        QCOMPARE(QString::fromLatin1(header).remove(QStringLiteral("\r\n")), text);
}

void TestMailMessage::quotedPrintable_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("expected"); // empty: only the round trip and the lengths
    QTest::newRow("accents") << QStringLiteral("échéance : 12/10") << QByteArray("=C3=A9ch=C3=A9ance : 12/10");
    // Lone LF, CR LF and lone CR all come out as CR LF.
    QTest::newRow("line ends become CR LF") << QStringLiteral("a\nb\r\nc\rd") << QByteArray("a\r\nb\r\nc\r\nd");
    // A blank or tab before a line break is encoded, so a transport that strips trailing
    // whitespace cannot lose it.
    QTest::newRow("trailing blank encoded") << QStringLiteral("fin \r\nsuite\t") << QByteArray("fin=20\r\nsuite=09");
    QTest::newRow("equals sign") << QStringLiteral("a=b") << QByteArray("a=3Db");
    // A dot at the start of a line is encoded, since a line holding a lone dot ends the SMTP DATA
    // phase.
    QTest::newRow("leading dot") << QStringLiteral(".\r\n.a") << QByteArray("=2E\r\n=2Ea");
    // No expected bytes here. These rows check that soft breaks keep lines within 76 characters
    // and do not split an escape. The dots row also checks that a continuation line starting with
    // a dot is still encoded.
    QTest::newRow("long line") << QString(200, u'x') << QByteArray();
    QTest::newRow("long accented line") << QString(100, QChar(u'é')) << QByteArray();
    QTest::newRow("long line of dots") << QString(160, u'.') << QByteArray();
}

void TestMailMessage::quotedPrintable()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, expected);
    const QByteArray encoded = encodeQuotedPrintable(text);
    if (!expected.isEmpty())
        QCOMPARE(encoded, expected);
    for (const QByteArray &line : encoded.split('\n')) {
        QVERIFY2(line.size() <= 77, line.constData()); // 76 and the CR
        QVERIFY2(!line.startsWith('.'), "a line never begins with a dot");
    }
    // Builds the expected text with the encoder's line-end rule. CR LF is collapsed first so it is
    // not doubled, then lone CR, then every LF becomes CR LF. Example: "a\nb\r\nc\rd" becomes
    // "a\r\nb\r\nc\r\nd".
    QString normalised = text;
    normalised.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    normalised.replace(u'\n', QStringLiteral("\r\n"));
    QCOMPARE(QString::fromUtf8(decodeQuotedPrintable(encoded)), normalised);
}

void TestMailMessage::messageBytes()
{
    TMailMessage message;
    message.from = {QStringLiteral("Bibliothèque"), "biblio@example.org"};
    message.to = {{QStringLiteral("Jean Dupont"), "jean@example.org"}, {QString(), "marie@example.org"}};
    // Cc holds the sender, whose non-ASCII name must come out as encoded words (checked below).
    message.cc = {message.from};
    message.subject = QStringLiteral("Restitution d'un livre en prêt");
    message.body = QStringLiteral("Bonjour,\r\nMerci.\r\n");
    // A fixed UTC time keeps the Date header the same on every run.
    message.date = QDateTime(QDate(2017, 10, 24), QTime(12, 0), Qt::UTC);
    const QByteArray bytes = message.toBytes();
    // Once every CR LF is removed, no lone LF (here) or lone CR (next line) may remain anywhere in
    // the message.
    QCOMPARE(QByteArray(bytes).replace("\r\n", "").count('\n'), 0);
    QCOMPARE(QByteArray(bytes).replace("\r\n", "").count('\r'), 0);
    // A mailbox without a name is written as the bare address, and the To list folds after the
    // comma.
    QVERIFY(bytes.contains("\r\nTo: Jean Dupont <jean@example.org>,\r\n marie@example.org\r\n"));
    QVERIFY(bytes.contains("\r\nCc: =?UTF-8?B?"));
    QVERIFY(bytes.contains("\r\nDate: Tue, 24 Oct 2017 12:00:00 +0000\r\n"));
    QVERIFY(bytes.contains("\r\nMIME-Version: 1.0\r\n"));
    QVERIFY(bytes.contains("\r\nContent-Type: text/plain; charset=UTF-8\r\n"));
    // The body is ASCII, so quoted-printable leaves it as it is. An empty line separates it from
    // the headers.
    QVERIFY(bytes.contains("\r\nContent-Transfer-Encoding: quoted-printable\r\n\r\nBonjour,\r\nMerci.\r\n"));
    // The id's shape: lower-case alphanumerics, a dot, 32 hex digits, then the domain of the
    // address given.
    static const QRegularExpression id(QStringLiteral("\r\nMessage-ID: <[0-9a-z]+\\.[0-9a-f]{32}@example\\.org>\r\n"));
    QVERIFY(id.match(QString::fromLatin1(bytes)).hasMatch());
    for (const QByteArray &line : bytes.split('\n'))
        QVERIFY2(line.size() <= 79, line.constData()); // 78 and the CR
    // A very long recipient, and then a long sender name with quotes and a comma, must still fold
    // within the limit.
    message.to.append({QStringLiteral("Association des lecteurs et lectrices de la médiathèque municipale"),
                       "association.des.lecteurs@mediatheque-municipale.example.org"});
    message.from = {QStringLiteral("Library \"Friends\", lending desk of the association of readers of the town hall"),
                    "biblio@example.org"};
    for (const QByteArray &line : message.toBytes().split('\n'))
        QVERIFY2(line.size() <= 79, line.constData());
    // To addresses come first, in order, then Cc. The sender's address appears because Cc was set
    // to the original sender, which has the same address.
    QCOMPARE(message.recipients(), (QList<QByteArray>{"jean@example.org", "marie@example.org",
                                                     "association.des.lecteurs@mediatheque-municipale.example.org",
                                                     "biblio@example.org"}));
    // Two ids made for the same address must differ.
    QVERIFY(TMailMessage::makeMessageId("a@example.org") != TMailMessage::makeMessageId("a@example.org"));
}

QTEST_GUILESS_MAIN(TestMailMessage)
#include "tst_mailmessage.moc"
