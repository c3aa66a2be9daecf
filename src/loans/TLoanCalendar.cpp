/*
 * Builds an iCalendar text of the due dates of open loans and writes it to a file. loanCalendar
 * walks the loan collection and keeps only open loans with a parsable due date. It emits each as
 * an all-day event through appendLine, which folds and ends every content line, using escaped for
 * free text and basicDate for date values. loanEventUid hashes what identifies a loan, so a later
 * export gives the same event the same identity; a suffix is added only for duplicates within one
 * export. writeLoanCalendar writes that text to a file.
 */
#include "TLoanCalendar.h"

#include "core/TClock.h"
#include "core/TDates.h"
#include "data/TLoanCollection.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QHash>
#include <QSaveFile>

namespace {
// TEXT values: backslash, semicolon, comma and line breaks escaped.
QString escaped(const QString &text)
{
    QString out;
    out.reserve(text.size() + 8);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'\\' || c == u';' || c == u',') {
            out += u'\\';
            out += c;
        } else if (c == u'\r') {
            if (i + 1 < text.size() && text.at(i + 1) == u'\n')
                ++i;
            out += QStringLiteral("\\n");
        } else if (c == u'\n') {
            out += QStringLiteral("\\n");
        } else if (c.unicode() < 0x20 || c.unicode() == 0x7F) {
            out += u' '; // other control characters are not allowed
        } else {
            out += c;
        }
    }
    return out;
}

// One content line, folded after 75 octets (never inside a UTF-8 sequence),
// ended by CR LF.
void appendLine(QByteArray &out, const QString &line)
{
    const QByteArray bytes = line.toUtf8();
    qsizetype start = 0;
    qsizetype limit = 75;
    while (bytes.size() - start > limit) {
        qsizetype cut = start + limit;
        // Steps back over UTF-8 continuation bytes (10xxxxxx) so the fold lands on the first byte
        // of a character.
        while (cut > start && (uchar(bytes.at(cut)) & 0xC0) == 0x80)
            --cut;
        out += bytes.mid(start, cut - start);
        out += "\r\n ";
        start = cut;
        // Continuation lines begin with a blank that counts toward their 75 octets, so a 160-octet
        // line splits into 75, 74 and 11.
        limit = 74; // the leading blank counts
    }
    out += bytes.mid(start);
    out += "\r\n";
}

QString basicDate(QDate date)
{
    return date.toString(QStringLiteral("yyyyMMdd"));
}
} // namespace

QString loanEventUid(const TLoan &loan)
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    // Without a book id the author and title stand in, joined by a separator so that author "ab"
    // with title "c" differs from "a" with "bc".
    const QString book = loan.BookId().isEmpty() ? loan.AuthorName() + u'\x1f' + loan.BookTitle() : loan.BookId();
    for (const QString &part : {book, loan.BorrowerLastName(), loan.BorrowerFirstName(), loan.LoanDate()}) {
        hash.addData(part.toUtf8());
        // A separator after each part keeps different splits of the same characters from hashing
        // alike.
        hash.addData(QByteArrayView("\x1e", 1));
    }
    return QString::fromLatin1(hash.result().toHex()) + QStringLiteral("@loans.tomary");
}

QByteArray loanCalendar(const TLoanCollection &loans)
{
    QByteArray out;
    appendLine(out, QStringLiteral("BEGIN:VCALENDAR"));
    appendLine(out, QStringLiteral("VERSION:2.0"));
    appendLine(out, QStringLiteral("PRODID:-//Tomary//Loans//FR"));
    appendLine(out, QStringLiteral("CALSCALE:GREGORIAN"));
    appendLine(out, QStringLiteral("METHOD:PUBLISH"));
    // One stamp serves the whole export, in UTC as the trailing Z requires.
    const QString stamp = appClock().now().toUTC().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
    QHash<QString, int> seen;
    for (int i = 0; i < loans.count(); ++i) {
        const TLoan &loan = *loans.at(i);
        if (!loan.IsCurrentLoan())
            continue;
        const QDate due = parseDate(loan.DueDate());
        if (!due.isValid())
            continue;
        QString uid = loanEventUid(loan);
        // Identical loans (same book, borrower and day) keep apart by order.
        if (const int n = seen[uid]++; n > 0)
            uid.insert(uid.indexOf(u'@'), QStringLiteral("-%1").arg(n + 1));
        const QString book = loan.AuthorName().isEmpty() ? loan.BookTitle()
                                                         : loan.AuthorName() + QStringLiteral(" - ") + loan.BookTitle();
        appendLine(out, QStringLiteral("BEGIN:VEVENT"));
        appendLine(out, QStringLiteral("UID:") + uid);
        appendLine(out, QStringLiteral("DTSTAMP:") + stamp);
        appendLine(out, QStringLiteral("DTSTART;VALUE=DATE:") + basicDate(due));
        // DTEND is exclusive, so an all-day event ends on the following day.
        appendLine(out, QStringLiteral("DTEND;VALUE=DATE:") + basicDate(due.addDays(1)));
        appendLine(out, QStringLiteral("SUMMARY:") +
                            escaped(QCoreApplication::translate("TLoanCalendar", "Retour de « %1 » (%2)").arg(loan.BookTitle(), loan.BorrowerName())));
        appendLine(out, QStringLiteral("DESCRIPTION:") +
                            escaped(QCoreApplication::translate("TLoanCalendar", "%1\nPrêté à %2 le %3").arg(book, loan.BorrowerName(), loan.LoanDate())));
        // Transparent events do not mark the day as busy.
        appendLine(out, QStringLiteral("TRANSP:TRANSPARENT"));
        appendLine(out, QStringLiteral("END:VEVENT"));
    }
    appendLine(out, QStringLiteral("END:VCALENDAR"));
    return out;
}

bool writeLoanCalendar(const TLoanCollection &loans, const QString &path, QString *error)
{
    QSaveFile file(path);
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves any existing file as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(loanCalendar(loans)) < 0 || !file.commit()) {
        if (error)
            *error = QCoreApplication::translate("TLoanCalendar", "Impossible d'écrire le fichier %1 (%2).").arg(path, file.errorString());
        return false;
    }
    return true;
}
