/*
 * Checks the iCalendar export of current loans: `loanCalendar` turns the loan collection into
 * CRLF-delimited text with one VEVENT per open loan that has a due date, and `writeLoanCalendar`
 * saves those same bytes to a path. `init` installs a fixed manual clock as the app clock and
 * opens the fixture collections, and `cleanup` undoes both. Each test adds loans through
 * `addLoan`, then reads the output as unfolded content lines.
 */
#include "core/TClock.h"
#include "core/TConfiguration.h"
#include "data/TCollections.h"
#include "loans/TLoanCalendar.h"
#include "support/TCollectionsFixture.h"
#include "support/TScriptedInteraction.h"
#include "support/TTestText.h"

#include <QTemporaryDir>
#include <QTimeZone>
#include <QTest>

namespace {
// The content lines of an iCalendar text, unfolded.
QStringList unfolded(const QByteArray &ics)
{
    // Folding puts CRLF plus one space inside a long line, so removing that triple rebuilds each
    // logical line before splitting.
    QByteArray joined = ics;
    joined.replace("\r\n ", "");
    QStringList lines = QString::fromUtf8(joined).split(QStringLiteral("\r\n"));
    // The text ends with CRLF, so the split leaves an empty last element; dropping it lets
    // `last()` be `END:VCALENDAR`.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}
} // namespace

// The due dates of the current loans as an iCalendar file.
class TestLoanCalendar : public QObject, protected TCollectionsFixture
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void oneEventPerCurrentLoan();
    void linesAreFoldedAndEscaped();
    void uidsAreStableAndDistinct();
    void writesAFile();

private:
    TLoan *addLoan(const char *bookId, const char *title, const char *last, const char *due, const char *returned = "");

    // Fixed at 24/10/2017 12:00 UTC, which is why the expected DTSTAMP is `20171024T120000Z`.
    TManualClock m_clock{QDateTime(QDate(2017, 10, 24), QTime(12, 0), Qt::UTC)};
};

void TestLoanCalendar::init()
{
    setAppClock(&m_clock);
    openCollections();
}

void TestLoanCalendar::cleanup()
{
    closeCollections();
    setAppClock(nullptr);
}

TLoan *TestLoanCalendar::addLoan(const char *bookId, const char *title, const char *last, const char *due,
                                 const char *returned)
{
    // Author, borrower first name and loan date are the same for every loan, so the tests vary
    // only the book, last name and dates. An empty returned date means the loan is still out.
    TLoan *l = m_c->loans().addNew();
    l->SetBookId(s(bookId));
    l->SetAuthorName(s("Hugo Victor"));
    l->SetBookTitle(s(title));
    l->SetBorrowerNames(s(last), s("Anne"));
    l->SetLoanDate(s("10/10/2017"));
    l->SetDueDate(s(due));
    l->SetReturnedDate(s(returned));
    return l;
}

void TestLoanCalendar::oneEventPerCurrentLoan()
{
    addLoan("1", "Un", "Durand", "07/11/2017");
    addLoan("2", "Deux", "Durand", "01/10/2017", "05/10/2017"); // returned
    addLoan("3", "Trois", "Durand", "");                        // no due date
    addLoan("4", "Quatre", "Martin", "31/12/2017");
    // Of the four loans, the returned one and the one with no due date give no event, which leaves
    // two VEVENTs.
    const QStringList lines = unfolded(loanCalendar(m_c->loans()));
    QCOMPARE(lines.first(), s("BEGIN:VCALENDAR"));
    QCOMPARE(lines.last(), s("END:VCALENDAR"));
    QVERIFY(lines.contains(s("VERSION:2.0")));
    QVERIFY(std::any_of(lines.begin(), lines.end(), [](const QString &l) { return l.startsWith(u"PRODID:"); }));
    QCOMPARE(lines.count(s("BEGIN:VEVENT")), 2);
    QCOMPARE(lines.count(s("END:VEVENT")), 2);
    QVERIFY(lines.contains(s("DTSTART;VALUE=DATE:20171107")));
    // DTEND is the day after the due date, for example 07/11/2017 gives 20171108, and 31/12/2017
    // rolls over to 20180101.
    QVERIFY(lines.contains(s("DTEND;VALUE=DATE:20171108")));
    QVERIFY(lines.contains(s("DTSTART;VALUE=DATE:20171231")));
    QVERIFY(lines.contains(s("DTEND;VALUE=DATE:20180101")));
    QVERIFY(lines.contains(s("DTSTAMP:20171024T120000Z")));
    QVERIFY(lines.contains(s("SUMMARY:Retour de « Un » (Durand Anne)")));
    // The `\\n` in the source is the two-character iCalendar escape for a newline in the text.
    QVERIFY(lines.contains(s("DESCRIPTION:Hugo Victor - Un\\nPrêté à Durand Anne le 10/10/2017")));
}

void TestLoanCalendar::linesAreFoldedAndEscaped()
{
    // The title has `;`, `,`, `\` and a CRLF, which all need escaping, plus accented letters that
    // take two UTF-8 octets. It is also long enough to force several folds.
    const QString title = s("Les Misérables; tome 1, Fantine \\ édition complète et annotée, avec les "
                            "illustrations d'époque, les notes et l'appareil critique\r\nsecond volume");
    TLoan *l = addLoan("1", "x", "Durand", "07/11/2017");
    l->SetBookTitle(title);
    const QByteArray ics = loanCalendar(m_c->loans());
    // CR LF only, and no line longer than 75 octets.
    QCOMPARE(ics.count('\n'), ics.count("\r\n"));
    // Splitting on LF leaves a trailing CR on each line, and that CR is not counted toward the
    // 75-octet limit.
    for (const QByteArray &line : ics.split('\n'))
        QVERIFY2(line.size() - (line.endsWith('\r') ? 1 : 0) <= 75, line.constData());
    // A fold never cuts a character in two.
    QVERIFY(QString::fromUtf8(ics).toUtf8() == ics);
    // Each physical line must decode on its own without replacement characters, so no fold lands
    // inside a multi-byte sequence.
    for (const QByteArray &line : ics.split('\n')) {
        const QByteArray body = line.endsWith('\r') ? line.chopped(1) : line;
        QVERIFY(!QString::fromUtf8(body).contains(QChar::ReplacementCharacter));
    }
    const QStringList lines = unfolded(ics);
    // Expected escapes: `;` becomes `\;`, `,` becomes `\,`, `\` becomes `\\`, and CRLF becomes
    // `\n`.
    QVERIFY2(lines.contains(s("SUMMARY:Retour de « Les Misérables\\; tome 1\\, Fantine \\\\ édition complète et "
                              "annotée\\, avec les illustrations d'époque\\, les notes et l'appareil "
                              "critique\\nsecond volume » (Durand Anne)")),
             qPrintable(lines.join(u'\n')));
}

void TestLoanCalendar::uidsAreStableAndDistinct()
{
    TLoan *a = addLoan("1", "Un", "Durand", "07/11/2017");
    addLoan("2", "Deux", "Durand", "07/11/2017");
    // This third loan has the same fields as the first, yet the two must still get different UIDs.
    addLoan("1", "Un", "Durand", "07/11/2017"); // the same loan twice
    auto uids = [this] {
        QStringList found;
        for (const QString &line : unfolded(loanCalendar(m_c->loans()))) {
            if (line.startsWith(u"UID:"))
                found << line;
        }
        return found;
    };
    const QStringList first = uids();
    QCOMPARE(first.size(), 3);
    QCOMPARE(QSet<QString>(first.begin(), first.end()).size(), 3);
    // Another day, a changed due date or comment: the same UIDs.
    m_clock.setNow(QDateTime(QDate(2017, 11, 2), QTime(8, 0), Qt::UTC));
    a->SetDueDate(s("14/11/2017"));
    a->SetComments(s("prolongé"));
    QCOMPARE(uids(), first);
    QCOMPARE(first.first(), QStringLiteral("UID:") + loanEventUid(*a));
}

void TestLoanCalendar::writesAFile()
{
    addLoan("1", "Un", "Durand", "07/11/2017");
    const QString path = m_dir->filePath(QStringLiteral("prets.ics"));
    QString error;
    // The file content must equal `loanCalendar` byte for byte. A path under a missing `absent`
    // directory must fail, with that path named in the error.
    QVERIFY(writeLoanCalendar(m_c->loans(), path, &error));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), loanCalendar(m_c->loans()));
    QVERIFY(!writeLoanCalendar(m_c->loans(), m_dir->filePath(QStringLiteral("absent/prets.ics")), &error));
    QVERIFY(error.contains(QStringLiteral("absent/prets.ics")));
}

// Runs the test slots without creating a GUI application.
QTEST_GUILESS_MAIN(TestLoanCalendar)
#include "tst_loancalendar.moc"
