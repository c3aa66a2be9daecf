#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

#include <array>
#include <functional>
#include <optional>

class TAuthorCollection;
class TBook;
class TBookCollection;
class TBorrowerCollection;
class TConfiguration;
class TLoanCollection;

// The figures of the statistics dialog ("Informations..."), computed from the
// collections, and their texts.
namespace TStatistics {

// An amount in some currency, in the main currency (Monaie); nothing when it
// cannot be converted.
using CurrencyConverter = std::function<std::optional<double>(double amount, const QString &currency)>;

struct BookTotals
{
    int count = 0;
    // Prices and values ("Cote") in the main currency.
    double value = 0.0;
    double quote = 0.0;
    // Amounts left out: in another currency that could not be converted.
    int unconverted = 0;
    qint64 pages = 0;
    double grams = 0.0;
    std::array<int, 4> flags{};
    int reserved = 0;
};

struct AuthorTotals
{
    int count = 0;
    int withoutBooks = 0;
    int books = 0; // books of the open database
};

struct LoanTotals
{
    int count = 0;
    int open = 0;
    int overdue = 0;
};

struct BorrowerTotals
{
    int count = 0;
    int withOpenLoans = 0;
    int withOverdueLoans = 0;
};

// An amount whose currency is empty or mainCurrency counts as it is; any other
// goes through convert (left out, and counted as unconverted, when there is
// no converter or it gives nothing). Unreadable numbers count as 0.
BookTotals ofBooks(const TBookCollection &books, const QString &mainCurrency, const CurrencyConverter &convert = {});
BookTotals ofBooks(const QList<TBook *> &books, const QString &mainCurrency, const CurrencyConverter &convert = {});
// The books are those the author collection is linked to.
AuthorTotals ofAuthors(const TAuthorCollection &authors);
LoanTotals ofLoans(const TLoanCollection &loans);
BorrowerTotals ofBorrowers(const TBorrowerCollection &borrowers, const TLoanCollection &loans);

// The leading number of a value ("12,50", "350 g"); 0 when there is none.
double leadingNumber(QStringView text);

// Accumulated use time (DureeUtilisation) plus this run up to now, in days.
double useTimeDays(const TConfiguration &configuration, const QDateTime &now);

// Texts. Decimals follow the default locale.
// "Aucun" for 0, else the number.
QString countText(qint64 count);
// "%d (%f%%)" of total; "Aucun" for 0.
QString percentText(int count, int total);
// Two decimals and the currency.
QString amountText(double amount, const QString &currency);
QString pagesText(qint64 pages);
// In kilograms, two decimals.
QString weightText(double grams);
// Books per author, two decimals; "Aucun" without authors.
QString ratioText(int books, int authors);
// Hours:minutes:seconds, two digits at least each; hours go past 24.
QString useTimeText(double days);
// The file, or "Nouvelle base" when the database has never been saved.
QString bookFileText(const QString &path);

} // namespace TStatistics
