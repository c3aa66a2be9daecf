/*
 * Computes the figures of the statistics dialog by walking the book, author, loan and borrower
 * collections, and formats them as texts. Both ofBooks overloads feed the anonymous Adder one book
 * at a time. Adder reads each amount with leadingNumber and sends an amount in any other currency
 * through the caller's converter, counting the amounts it cannot place. Borrower totals take one
 * pass over the loans to collect the linked rows in sets, then one pass over the borrowers. The
 * text helpers share no state, and their decimals follow the default QLocale.
 */
#include "TStatistics.h"

#include "core/TConfiguration.h"
#include "data/TAuthorCollection.h"
#include "data/TBookCollection.h"
#include "data/TBorrowerCollection.h"
#include "data/TLoanCollection.h"

#include <QCoreApplication>
#include <QLocale>
#include <QSet>

#include <cmath>

namespace TStatistics {

namespace {

// Looks texts up in the TStatistics translation context, since these free functions belong to no
// class.
QString tr(const char *text)
{
    return QCoreApplication::translate("TStatistics", text);
}

// Accumulates BookTotals over repeated add calls; totals is public so ofBooks can return it once
// its loop ends.
class Adder
{
public:
    // m_convert holds a reference to the caller's converter, so an Adder must not outlive it;
    // ofBooks keeps both alive for its whole loop.
    Adder(const QString &mainCurrency, const CurrencyConverter &convert)
        : m_main(mainCurrency)
        , m_convert(convert)
    {
    }

    void add(const TBook &book)
    {
        ++totals.count;
        // Price and quote each have their own currency column, so one book may add its price
        // directly and its quote only after a conversion.
        addAmount(totals.value, book.View(BookColumn::Cost), book.View(BookColumn::Currency));
        addAmount(totals.quote, book.View(BookColumn::Quote), book.View(BookColumn::QuoteCurrency));
        // Pages are read as a leading number, so "350 p." adds 350, and "12,7" reads as 12.7 and
        // is cut to 12 by the qint64 cast.
        totals.pages += qint64(leadingNumber(book.View(BookColumn::PagesNb)));
        // Weight is summed in grams as written; weightText divides by 1000 only for display.
        totals.grams += leadingNumber(book.View(BookColumn::Weight));
        // Flags are numbered 1 to 4 on the book but stored at indexes 0 to 3.
        for (int n = 1; n <= 4; ++n) {
            if (book.Flag(n))
                ++totals.flags[size_t(n - 1)];
        }
        if (book.Reserved())
            ++totals.reserved;
    }

    BookTotals totals;

private:
    void addAmount(double &sum, QStringView amountText, QStringView currency)
    {
        // A blank amount is skipped entirely: it adds nothing and is not counted as unconverted,
        // even when its currency is foreign.
        if (amountText.trimmed().isEmpty())
            return;
        const double amount = leadingNumber(amountText);
        const QStringView trimmed = currency.trimmed();
        // Comparison is exact after trimming, so a currency that differs from the main one only in
        // letter case still goes to the converter.
        if (trimmed.isEmpty() || trimmed == m_main) {
            sum += amount;
            return;
        }
        // With an empty converter no value comes back, so every foreign amount is then counted in
        // unconverted.
        const std::optional<double> converted = m_convert ? m_convert(amount, trimmed.toString()) : std::nullopt;
        if (converted)
            sum += *converted;
        else
            ++totals.unconverted;
    }

    QString m_main;
    const CurrencyConverter &m_convert;
};

} // namespace

BookTotals ofBooks(const TBookCollection &books, const QString &mainCurrency, const CurrencyConverter &convert)
{
    // mainCurrency is trimmed once here so it can be compared with the currencies that addAmount
    // trims.
    Adder adder(mainCurrency.trimmed(), convert);
    for (int i = 0; i < books.count(); ++i)
        adder.add(*books.at(i));
    return adder.totals;
}

BookTotals ofBooks(const QList<TBook *> &books, const QString &mainCurrency, const CurrencyConverter &convert)
{
    Adder adder(mainCurrency.trimmed(), convert);
    // Null entries in the list are skipped.
    for (const TBook *book : books) {
        if (book)
            adder.add(*book);
    }
    return adder.totals;
}

AuthorTotals ofAuthors(const TAuthorCollection &authors)
{
    AuthorTotals totals;
    totals.count = authors.count();
    // The book count comes from the collection the authors are linked to, and is 0 when there is
    // none.
    totals.books = authors.books() ? authors.books()->count() : 0;
    const QSet<QString> withBooks = authors.BookAuthorNames();
    for (int i = 0; i < authors.count(); ++i) {
        // Each full name is case-folded before the lookup, so the match ignores case only as far
        // as the names in the set are folded the same way.
        if (!withBooks.contains(authors.at(i)->View(AuthorColumn::FullName).toString().toCaseFolded()))
            ++totals.withoutBooks;
    }
    return totals;
}

LoanTotals ofLoans(const TLoanCollection &loans)
{
    LoanTotals totals;
    totals.count = loans.count();
    for (int i = 0; i < loans.count(); ++i) {
        const TLoan *loan = loans.at(i);
        // Open and overdue are counted separately, so one loan may add to both.
        if (loan->IsOpen())
            ++totals.open;
        if (loan->IsOverdue())
            ++totals.overdue;
    }
    return totals;
}

BorrowerTotals ofBorrowers(const TBorrowerCollection &borrowers, const TLoanCollection &loans)
{
    // One pass over the loans: the borrowers they are linked to.
    QSet<const TGridRow *> open;
    QSet<const TGridRow *> overdue;
    for (int i = 0; i < loans.count(); ++i) {
        const TLoan *loan = loans.at(i);
        // Loans with no linked row, or closed loans, are ignored, so a closed loan adds to neither
        // set even when IsOverdue holds for it.
        if (!loan->LinkedRow || !loan->IsOpen())
            continue;
        open.insert(loan->LinkedRow);
        if (loan->IsOverdue())
            overdue.insert(loan->LinkedRow);
    }
    BorrowerTotals totals;
    totals.count = borrowers.count();
    // The sets make each borrower count once, however many open loans point to them.
    for (int i = 0; i < borrowers.count(); ++i) {
        const TGridRow *row = borrowers.at(i);
        if (open.contains(row))
            ++totals.withOpenLoans;
        if (overdue.contains(row))
            ++totals.withOverdueLoans;
    }
    return totals;
}

double leadingNumber(QStringView text)
{
    text = text.trimmed();
    qsizetype end = 0;
    if (end < text.size() && (text[end] == u'-' || text[end] == u'+'))
        ++end;
    const qsizetype digitsStart = end;
    while (end < text.size() && text[end].isDigit())
        ++end;
    bool hasDigits = end > digitsStart;
    QString number = text.left(end).toString();
    // A separator with no digits after it is dropped, so "12." reads as 12, and only the first
    // fraction counts, so "1.2.3" reads as 1.2.
    if (end < text.size() && (text[end] == u',' || text[end] == u'.')) {
        qsizetype fraction = end + 1;
        while (fraction < text.size() && text[fraction].isDigit())
            ++fraction;
        if (fraction > end + 1) {
            number += u'.' + text.mid(end + 1, fraction - end - 1).toString();
            hasDigits = true;
        }
    }
    if (!hasDigits)
        return 0.0;
    bool ok = false;
    const double value = number.toDouble(&ok);
    return ok && std::isfinite(value) ? value : 0.0;
}

double useTimeDays(const TConfiguration &configuration, const QDateTime &now)
{
    // A start time later than now would give a negative span; it is clamped to 0 so the
    // accumulated time never shrinks.
    const qint64 runMs = std::max<qint64>(0, configuration.startTime().msecsTo(now));
    // A day is 86,400,000 ms; for example, a 6-hour run adds 21,600,000 / 86,400,000 = 0.25 day.
    return configuration.DureeUtilisation + double(runMs) / 86400000.0;
}

QString countText(qint64 count)
{
    return count == 0 ? tr("Aucun") : QString::number(count);
}

QString percentText(int count, int total)
{
    if (count == 0)
        return tr("Aucun");
    // A total of zero or less gives 0 % instead of dividing by zero; 3 of 12 gives 25 with two
    // decimals.
    const double percent = total > 0 ? 100.0 * count / total : 0.0;
    return tr("%1 (%2%)").arg(count).arg(QLocale().toString(percent, 'f', 2));
}

QString amountText(double amount, const QString &currency)
{
    const QString number = QLocale().toString(amount, 'f', 2);
    // An empty currency leaves just the number, with no trailing space.
    return currency.isEmpty() ? number : number + u' ' + currency;
}

QString pagesText(qint64 pages)
{
    return QString::number(pages) + tr(" pages");
}

QString weightText(double grams)
{
    return QLocale().toString(grams / 1000.0, 'f', 2) + tr(" Kg");
}

QString ratioText(int books, int authors)
{
    if (authors <= 0)
        return tr("Aucun");
    // For example, 250 books and 100 authors give 2.50.
    return QLocale().toString(double(books) / authors, 'f', 2);
}

QString useTimeText(double days)
{
    // Days that are zero or less, or not finite, show 00:00:00. The added 1e-6 s keeps floor from
    // losing a whole second to rounding. For example, 1.5 days is 129,600 s, which shows as
    // 36:00:00, because hours are never wrapped at 24.
    const qint64 seconds = days > 0 && std::isfinite(days) ? qint64(std::floor(days * 86400.0 + 1e-6)) : 0;
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / 3600, 2, 10, QLatin1Char('0'))
        .arg((seconds / 60) % 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

QString bookFileText(const QString &path)
{
    return path.isEmpty() ? tr("Nouvelle base") : path;
}

} // namespace TStatistics
