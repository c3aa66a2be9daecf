/*
 * Builds the authors, borrowers and loans that go with a synthetic library, each from its own
 * QRandomGenerator stream: the seed is multiplied in 64 bits, offset by 3, 7 or 11, and cut to 32
 * bits, so the three kinds differ for one seed. The name tables are built once from UTF-8 literals
 * and shared by all three generators. generateLoans reads the borrowers, so generateBorrowers must
 * run before it on the same collections. Counts come from the book count, with integer division:
 * for example, 100 books give 33 authors, 2 borrowers and 20 loans.
 */
#include "TSyntheticRecords.h"

#include "core/TDates.h"
#include "data/TAuthorCollection.h"
#include "data/TBookCollection.h"
#include "data/TBorrowerCollection.h"
#include "data/TLoanCollection.h"

#include <QRandomGenerator>
#include <QSet>

namespace {
QStringList utf8List(std::initializer_list<const char *> items)
{
    QStringList list;
    for (const char *i : items)
        list << QString::fromUtf8(i);
    return list;
}

const QStringList &lastNames()
{
    static const QStringList list = utf8List(
        {"Durand",   "Lefèvre",  "Gauthier", "Perrin", "Morel", "Fournier", "Girard", "Bonnet",   "Dupont", "Lambert",
         "Fontaine", "Rousseau", "Vincent",  "Müller", "Núñez", "O'Connor", "Côté",   "Bélanger", "Nguyen", "Smith"});
    return list;
}

const QStringList &firstNames()
{
    static const QStringList list = utf8List({"Anne", "Émilie", "Hélène", "Jérôme", "Loïc", "Chloé", "Noémie", "Zoé",
                                              "Théo", "Inès", "Gaël", "Agnès", "Paul", "Sarah", "Ève", "Björn"});
    return list;
}

const QStringList &nationalities()
{
    static const QStringList list =
        utf8List({"Française", "Belge", "Suisse", "Canadienne", "Britannique", "Américaine", "Allemande", "Espagnole"});
    return list;
}
} // namespace

void TSyntheticRecords::generateAuthors(TAuthorCollection &authors, const TBookCollection &books, quint64 seed)
{
    const int wanted = books.count() / 3;
    // Example: 30 books ask for 10 authors, taken first from the books' own authors and then
    // topped up with made-up ones.
    QRandomGenerator random(quint32(seed * 2654435761u + 3));
    authors.reserve(authors.count() + wanted);
    QSet<QString> seen;
    int made = 0;
    // The books' own authors first, so that books and loans find them.
    for (int i = 0; i < books.count() && made < wanted; ++i) {
        const TBook *book = books.at(i);
        if (!book->AuthorListsConsistent())
            continue;
        for (int a = 0; a < book->AuthorCount() && made < wanted; ++a) {
            // The three names are joined with the 0x1f unit separator, so "Ab"+"c" and "A"+"bc"
            // give different keys; case folding merges names that differ only in case.
            const QString key = QString(book->AuthorLastNames.at(a) + u'\x1f' + book->AuthorFirstNames.at(a) + u'\x1f' +
                                        book->AuthorNickNames.at(a))
                                    .toCaseFolded();
            if (seen.contains(key))
                continue;
            seen.insert(key);
            TAuthor *author =
                authors.addNew(book->AuthorLastNames.at(a), book->AuthorFirstNames.at(a), book->AuthorNickNames.at(a));
            ++made;
            // One author in three keeps only the names.
            if (random.bounded(3) == 0)
                continue; // no details
            // bounded's upper end is exclusive: births fall in 1800–1989, months in 1–12, and days
            // stop at 28 so every month has the day.
            const int born = random.bounded(1800, 1990);
            author->SetBirthDate(formatDate(QDate(born, random.bounded(1, 13), random.bounded(1, 29))));
            author->SetBirthPlace(lastNames().at(random.bounded(int(lastNames().size()))) + QStringLiteral("-ville"));
            if (born < 1930)
                author->SetDeathDate(QString::number(born + random.bounded(30, 90)));
            author->SetNationality(nationalities().at(random.bounded(int(nationalities().size()))));
            if (random.bounded(4) == 0)
                author->SetComments(QStringLiteral("Prix littéraire en %1.\r\nTraduit en %2 langues.")
                                        .arg(born + 40)
                                        .arg(random.bounded(2, 40)));
            if (random.bounded(5) == 0)
                author->Links.append(QStringLiteral("https://fr.wikipedia.org/wiki/%1").arg(author->LastName()));
        }
    }
    // Not enough distinct book authors: made-up ones.
    for (int n = 0; made < wanted; ++n, ++made)
        authors.addNew(lastNames().at(n % lastNames().size()) + QString::number(n),
                       firstNames().at(random.bounded(int(firstNames().size()))), QString());
}

void TSyntheticRecords::generateBorrowers(TBorrowerCollection &borrowers, int bookCount, quint64 seed)
{
    const int wanted = bookCount / 50;
    QRandomGenerator random(quint32(seed * 2654435761u + 7));
    borrowers.reserve(borrowers.count() + wanted);
    for (int i = 0; i < wanted; ++i) {
        const QString last = lastNames().at(i % lastNames().size());
        // Names stay unique: the first name carries a number past one round.
        QString first = firstNames().at((i / int(lastNames().size())) % firstNames().size());
        if (i >= lastNames().size() * firstNames().size())
            first += QString::number(i);
        // The code is i + 1 padded to four digits with zeros: E0001, E0002, and so on.
        TBorrower *b = borrowers.addNew(last, first, QStringLiteral("E%1").arg(i + 1, 4, 10, QLatin1Char('0')));
        b->SetAddress(QStringLiteral("%1, rue des Écoles").arg(random.bounded(1, 200)));
        b->SetPostalCode(QString::number(random.bounded(10000, 96000)));
        b->SetCity(QStringLiteral("Lyon"));
        b->SetPhone(QStringLiteral("04 %1 %2 %3 %4")
                        .arg(random.bounded(10, 100))
                        .arg(random.bounded(10, 100))
                        .arg(random.bounded(10, 100))
                        .arg(random.bounded(10, 100)));
        if (random.bounded(2) == 0)
            b->SetEmail(QStringLiteral("lecteur%1@example.org").arg(i + 1));
        if (random.bounded(6) == 0)
            b->SetComments(QStringLiteral("Voisin du 3e\r\nPréfère les romans policiers"));
    }
}

void TSyntheticRecords::generateLoans(TLoanCollection &loans, const TBookCollection &books,
                                      const TBorrowerCollection &borrowers, QDate today, quint64 seed)
{
    const int wanted = books.count() / 5;
    // With no borrowers, borrowers.at(bounded(0)) would have no valid index, so nothing is made.
    if (wanted == 0 || borrowers.isEmpty())
        return;
    QRandomGenerator random(quint32(seed * 2654435761u + 11));
    loans.reserve(loans.count() + wanted);
    for (int i = 0; i < wanted; ++i) {
        // Every fifth book, so each book has at most one loan.
        const TBook *book = books.at(i * 5 + random.bounded(5));
        const TBorrower *borrower = borrowers.at(random.bounded(borrowers.count()));
        TLoan *loan = loans.addNew();
        loan->SetAuthorName(book->AuthorsText());
        loan->SetBookTitle(book->Title());
        loan->SetBookId(book->Id());
        loan->SetBorrowerLastName(borrower->LastName());
        loan->SetBorrowerFirstName(borrower->FirstName());
        loan->SetBorrowerCode(borrower->Code());
        const int kind = random.bounded(4); // 0, 1: returned; 2: current; 3: overdue
        // Overdue loans began 30–199 days ago; the others began 1–19 days ago.
        const QDate lent = today.addDays(kind == 3 ? -random.bounded(30, 200) : -random.bounded(1, 20));
        // Overdue loans are due at least nine days ago; current ones tomorrow or later.
        const QDate due = lent.addDays(21);
        loan->SetLoanDate(formatDate(lent));
        loan->SetDueDate(formatDate(due));
        if (kind < 2) {
            loan->SetReturnedDate(formatDate(lent.addDays(random.bounded(1, 20))));
            if (kind == 0 && random.bounded(3) == 0)
                loan->SetComments(QStringLiteral("Rendu en bon état"));
        } else if (kind == 3 && random.bounded(2) == 0) {
            // The first reminder at due + 3 is always in the past for an overdue loan; the second
            // is added only when due + 10 is too.
            loan->Reminders.append(formatDate(due.addDays(3)));
            if (random.bounded(2) == 0 && due.addDays(10) < today)
                loan->Reminders.append(formatDate(due.addDays(10)));
        }
    }
}
