/*
 * Turns the rows of an import table into new books, authors, loans or borrowers, and gathers a
 * report on what the import lost or kept as is. buildImportRecords walks the rows in order, cuts
 * each row from the wizard's source when the table has one, and hands it to the builder for the
 * kind. Every builder shares one ValueWatch, which counts values cut to their field's length and
 * the characters the native files cannot hold. Author cells holding several names go through
 * splitAuthorCell, which first looks each name up in TKnownAuthors (built from the existing
 * authors and books) before splitting it by the chosen TAuthorOrder.
 */
#include "TImportRecords.h"

#include "core/TAnsiCodec.h"
#include "core/TClock.h"
#include "core/TCodes.h"
#include "core/TConfiguration.h"
#include "core/TDates.h"
#include "data/TAuthorCollection.h"
#include "data/TBookCollection.h"
#include "data/TRecordId.h"

#include <QCoreApplication>
#include <QSet>

#include <cstring>

namespace {

// Gives the key for the author lookups. Trimming means a name with an empty first name, folded
// from " Last", matches a bare "Last".
QString fold(const QString &text)
{
    return text.trimmed().toCaseFolded();
}

// What the building notices about the values it sets.
struct ValueWatch
{
    // The report of the import being built, which every builder updates through this watch.
    TImportReport &report;
    // The characters already reported, so each one enters lostCharacters only once however many
    // values hold it.
    QSet<QChar> lost;

    // The value was cut when the record holds less of it.
    void set(const QString &value, const QString &stored)
    {
        // Compares the lengths of the value given and the value the record kept. For example, a
        // 300-character value stored as 255 characters counts one cut.
        if (stored.size() < value.size())
            ++report.valuesCut;
        set(stored);
    }
    // A value as stored: the characters the native files lack.
    void set(QStringView stored)
    {
        // Plain ASCII, which every file holds, is passed over four
        // characters at a time.
        const char16_t *p = stored.utf16();
        // Reads four 16-bit code units as one 64-bit word; the mask keeps the bits of each unit
        // above the ASCII range. A word with any of them set stops the fast pass, and the loop
        // below checks the rest character by character.
        const char16_t *end = p + stored.size();
        while (end - p >= 4) {
            quint64 four;
            std::memcpy(&four, p, sizeof four);
            if (four & 0xFF80FF80FF80FF80ull)
                break;
            p += 4;
        }
        // Each character is indexed by its code point; a negative entry marks a character with no
        // byte in the table.
        const qint16 *bytes = TAnsiCodec::byteTable();
        for (const QChar c : QStringView(p, end)) {
            // A character with an entry, or one reported already, is skipped.
            if (bytes[c.unicode()] >= 0 || lost.contains(c))
                continue;
            lost.insert(c);
            report.lostCharacters += c;
        }
    }
};

// Splits a cell on the separator, trims each part and drops the empty ones. For example, "a, ,b"
// with "," gives "a" and "b". An empty separator takes the whole cell as a single value, and a
// blank cell gives no value.
QStringList splitValues(const QString &cell, const QString &separator)
{
    QStringList values;
    const QStringList parts = separator.isEmpty() ? QStringList{cell} : cell.split(separator);
    for (const QString &p : parts) {
        const QString t = p.trimmed();
        if (!t.isEmpty())
            values.append(t);
    }
    return values;
}

// The book column of each offered field, position by position: this order matches the book names
// of importFieldNames, and buildBook reads a row's cell n as the value of entry n.
constexpr BookColumn BookFieldColumns[] = {
    BookColumn::AuthorLastName, BookColumn::AuthorFirstName, BookColumn::AuthorNickName, BookColumn::AuthorRole,
    BookColumn::Title, BookColumn::OriginalTitle, BookColumn::Format, BookColumn::Collection, BookColumn::Rating,
    BookColumn::Category, BookColumn::Code, BookColumn::Number, BookColumn::Size, BookColumn::PublishedYear,
    BookColumn::Publisher, BookColumn::PublishedPlace, BookColumn::Cycle, BookColumn::Volume, BookColumn::PagesNb,
    BookColumn::AcquisitionDate, BookColumn::Cost, BookColumn::Currency, BookColumn::Quote,
    BookColumn::QuoteCurrency, BookColumn::Location, BookColumn::Flag1, BookColumn::Flag2, BookColumn::Flag3,
    BookColumn::Flag4, BookColumn::Comments, BookColumn::Picture, BookColumn::Link, BookColumn::Dimensions,
    BookColumn::Weight, BookColumn::Summary, BookColumn::Keywords, BookColumn::Reserved,
    BookColumn::ReservationDate, BookColumn::ReservationLastName, BookColumn::ReservationFirstName,
};
// 40 book fields; the row loop of buildBook stops here even when a row holds more cells.
constexpr int BookFieldCount = int(std::size(BookFieldColumns));

// The trimmed, non-empty values of a cell holding several, as views into it.
void splitValueViews(QStringView cell, QStringView separator, std::vector<QStringView> &out)
{
    // Cleared first because the same vector is reused for every book.
    out.clear();
    if (cell.isEmpty())
        return;
    if (separator.isEmpty()) {
        const QStringView t = cell.trimmed();
        if (!t.isEmpty())
            out.push_back(t);
        return;
    }
    // Walks from one separator to the next. With "x; ;y" and ";" the views are "x" and "y"; the
    // part after the last separator is taken when indexOf finds no more.
    qsizetype from = 0;
    while (true) {
        const qsizetype at = cell.indexOf(separator, from);
        const QStringView t = cell.mid(from, (at < 0 ? cell.size() : at) - from).trimmed();
        if (!t.isEmpty())
            out.push_back(t);
        if (at < 0)
            break;
        from = at + separator.size();
    }
}

// Storage kept from one book to the next.
struct BookScratch
{
    // Kept across books so their capacity is reused. The entries also point into authors, so it
    // must stay alive until the book has taken its content.
    std::vector<QStringView> entries, pictures, links;
    QList<TAuthorName> authors;
};

bool buildBook(const std::vector<QStringView> &row, int line, const TImportTable &table, const TConfiguration &config,
               const TKnownAuthors &known, double moment, ValueWatch &watch, BookScratch &scratch,
               TImportedRecords &out)
{
    // Static so the views the book content keeps into them stay valid after the function returns.
    static const QString yes = QStringLiteral("1");
    static const QString no = QStringLiteral("0");
    static const QString authorRole = QStringLiteral("Auteur");
    auto book = std::make_unique<TBook>(&config, false);
    const QString &sep = table.multipleSeparator;
    // A cell past the end of a short row reads as an empty view.
    auto cell = [&](int field) { return size_t(field) < row.size() ? row[size_t(field)] : QStringView(); };

    // The authors, then the pictures and links: the six lists one after the other.
    std::vector<QStringView> &entries = scratch.entries;
    entries.clear();
    int n = 0;
    const QStringView authorCell = cell(0).trimmed();
    // Several authors are split out when an explicit order is chosen or the author cell holds the
    // multiple-value separator. Otherwise cells 0 to 3 give a single author.
    const bool several = table.authorOrder != TAuthorOrder::Setting || (!sep.isEmpty() && authorCell.contains(sep));
    if (several) {
        // On this path the first-name, nickname and role cells are not read: the names come from
        // the split, and each author's role is "Auteur".
        scratch.authors = splitAuthorCell(authorCell.toString(), sep, table.authorOrder, config.NomPrenom, known);
        n = int(scratch.authors.size());
        for (const TAuthorName &a : scratch.authors)
            entries.push_back(a.last);
        for (const TAuthorName &a : scratch.authors)
            entries.push_back(a.first);
        for (const TAuthorName &a : scratch.authors)
            entries.push_back(a.nick);
        for (int i = 0; i < n; ++i)
            entries.push_back(authorRole);
    } else if (!authorCell.isEmpty() || !cell(1).trimmed().isEmpty() || !cell(2).trimmed().isEmpty()) {
        n = 1;
        entries.push_back(authorCell);
        entries.push_back(cell(1));
        entries.push_back(cell(2));
        // A blank role cell defaults to "Auteur".
        entries.push_back(cell(3).trimmed().isEmpty() ? QStringView(authorRole) : cell(3));
    }
    splitValueViews(cell(30), sep, scratch.pictures);
    splitValueViews(cell(31), sep, scratch.links);
    entries.insert(entries.end(), scratch.pictures.begin(), scratch.pictures.end());
    entries.insert(entries.end(), scratch.links.begin(), scratch.links.end());
    for (const QStringView e : entries)
        watch.set(e);

    TBook::Content content;
    const QString id = TRecordId::makeSuccessiveFromSerial(moment);
    content.id = id;
    content.listEntries = entries.data();
    // The six list lengths in the order the entries were pushed: last names, first names,
    // nicknames, roles (n each), then pictures and links.
    content.listCounts = {n, n, n, n, int(scratch.pictures.size()), int(scratch.links.size())};
    // Starts at field 4 because the author fields went in through the lists above.
    for (int field = 4; field < BookFieldCount && size_t(field) < row.size(); ++field) {
        const BookColumn column = BookFieldColumns[field];
        const QStringView value = row[size_t(field)];
        QStringView &target = content.values[size_t(column)];
        switch (column) {
        case BookColumn::Flag1:
        case BookColumn::Flag2:
        case BookColumn::Flag3:
        case BookColumn::Flag4:
        case BookColumn::Reserved:
            // Flags and the reserved field are stored as "1" or "0" whatever yes/no text the cell
            // holds.
            target = parseYesNo(value.trimmed()) ? yes : no;
            break;
        case BookColumn::Picture:
        case BookColumn::Link:
            // Already passed as lists, so their cells are not stored again as single values.
            break;
        default: {
            target = value;
            const int limit = TBook::maxLength(int(column));
            // The full value is handed to the book, and the cut is counted here when it is longer
            // than the column's limit. Only the part that fits is checked for lost characters.
            if (limit > 0 && value.size() > limit) {
                ++watch.report.valuesCut;
                watch.set(value.left(limit));
            } else {
                watch.set(value);
            }
            break;
        }
        }
    }
    book->AssignContent(content);
    const QStringView code = book->View(BookColumn::Code).trimmed();
    // A code that is neither a valid ISBN nor a valid EAN is kept but noted with its line for the
    // report.
    if (!code.isEmpty() && !isIsbnValid(code) && !isEanValid(code))
        out.report.flaggedCodes.append({line, code.toString()});
    book->ExpireReservation();
    book->UpdateAlertStyle(0);
    out.books.push_back(std::move(book));
    // Always true: a book row is never dropped.
    return true;
}

bool buildAuthor(const QStringList &row, const TImportTable &table, const TConfiguration &config, ValueWatch &watch,
                 TImportedRecords &out)
{
    static constexpr AuthorColumn columns[] = {
        AuthorColumn::LastName, AuthorColumn::FirstName, AuthorColumn::NickName, AuthorColumn::BirthDate,
        AuthorColumn::BirthPlace, AuthorColumn::DeathDate, AuthorColumn::DeathPlace, AuthorColumn::Nationality,
        AuthorColumn::Period, AuthorColumn::Comments, AuthorColumn::Picture, AuthorColumn::Link,
    };
    auto author = std::make_unique<TAuthor>(&config);
    for (int field = 0; field < int(std::size(columns)) && field < row.size(); ++field) {
        const QString &value = row[field];
        if (columns[field] == AuthorColumn::Picture || columns[field] == AuthorColumn::Link) {
            // Pictures and links take every value split from the cell, not just one text.
            auto &list = columns[field] == AuthorColumn::Picture ? author->Pictures : author->Links;
            for (const QString &v : splitValues(value, table.multipleSeparator))
                list.append(v);
        } else if (!value.isEmpty()) {
            author->SetText(columns[field], value);
            watch.set(value, author->Text(columns[field]));
        }
    }
    // Runs after all texts are set, since it looks at both dates together.
    author->CheckDates();
    out.authors.push_back(std::move(author));
    return true;
}

bool buildLoan(const QStringList &row, int line, const TImportTable &table, const TConfiguration &config,
               ValueWatch &watch, TImportedRecords &out)
{
    static constexpr LoanColumn columns[] = {
        LoanColumn::AuthorName, LoanColumn::BookTitle, LoanColumn::BorrowerLastName, LoanColumn::BorrowerFirstName,
        LoanColumn::BorrowerCode, LoanColumn::LoanDate, LoanColumn::DueDate, LoanColumn::ReturnedDate,
        LoanColumn::Comments, LoanColumn::LastReminder,
    };
    auto cell = [&](int field) { return field < row.size() ? row[field] : QString(); };
    // A loan with a blank title is dropped and noted with its line. It is the only row of any kind
    // that is refused.
    if (cell(1).trimmed().isEmpty()) {
        out.report.dropped.append({line, QCoreApplication::translate("TImportRecords", "titre vide")});
        return false;
    }
    auto loan = std::make_unique<TLoan>(&config);
    for (int field = 0; field < int(std::size(columns)); ++field) {
        QString value = cell(field);
        const LoanColumn column = columns[field];
        if (column == LoanColumn::LastReminder) {
            // Each reminder date is checked on its own: valid ones are kept and each unreadable
            // one adds to badDates.
            for (const QString &v : splitValues(value, table.multipleSeparator)) {
                if (isDateText(v, true)) {
                    loan->Reminders.append(v);
                } else {
                    ++out.report.badDates;
                }
            }
            continue;
        }
        const bool date =
            column == LoanColumn::LoanDate || column == LoanColumn::DueDate || column == LoanColumn::ReturnedDate;
        if (date) {
            value = value.trimmed();
            // An unreadable loan, due or return date counts once and is replaced by the configured
            // replacement string. If that string is empty, the field is left unset.
            if (!isDateText(value, true)) {
                ++out.report.badDates;
                value = config.ChaineRemplacement;
            }
        }
        if (!value.isEmpty()) {
            loan->SetText(column, value);
            watch.set(value, loan->Text(column));
        }
    }
    out.loans.push_back(std::move(loan));
    return true;
}

bool buildBorrower(const QStringList &row, const TConfiguration &config, ValueWatch &watch, TImportedRecords &out)
{
    static constexpr BorrowerColumn columns[] = {
        BorrowerColumn::LastName, BorrowerColumn::FirstName, BorrowerColumn::Address,
        BorrowerColumn::PostalCode, BorrowerColumn::City, BorrowerColumn::Phone,
        BorrowerColumn::Email, BorrowerColumn::Code, BorrowerColumn::Comments,
    };
    // Same rule as the author texts: empty cells skipped, and cuts counted by comparing what the
    // record kept.
    auto borrower = std::make_unique<TBorrower>(&config);
    for (int field = 0; field < int(std::size(columns)) && field < row.size(); ++field) {
        const QString &value = row[field];
        if (!value.isEmpty()) {
            borrower->SetText(columns[field], value);
            watch.set(value, borrower->Text(columns[field]));
        }
    }
    out.borrowers.push_back(std::move(borrower));
    return true;
}

} // namespace

QStringList importFieldNames(TImportKind kind, const TConfiguration &config)
{
    // The names are the fields' keys (profiles store them, the ready profiles
    // and the record builder look fields up by them): French in every
    // language. importFieldLabel() gives the name to show.
    auto t = [](const char *text) { return QString::fromUtf8(text); };
    // The names are marked with QT_TRANSLATE_NOOP, so they stay French here while the translation
    // tools still collect them.
    switch (kind) {
    case TImportKind::Books: {
        QStringList names = {t(QT_TRANSLATE_NOOP("TImportRecords", "Nom de l'auteur")),
                             t(QT_TRANSLATE_NOOP("TImportRecords", "Prénom de l'auteur")),
                             t(QT_TRANSLATE_NOOP("TImportRecords", "Pseudo de l'auteur")),
                             t(QT_TRANSLATE_NOOP("TImportRecords", "Rôle")),
                             t(QT_TRANSLATE_NOOP("TImportRecords", "Titre")),
                             t(QT_TRANSLATE_NOOP("TImportRecords", "Titre original")),
                             t(QT_TRANSLATE_NOOP("TImportRecords", "Format")),
                             t(QT_TRANSLATE_NOOP("TImportRecords", "Collection")),
                             t(QT_TRANSLATE_NOOP("TImportRecords", "Note")),
                             t(QT_TRANSLATE_NOOP("TImportRecords", "Genre")),
                             t(QT_TRANSLATE_NOOP("TImportRecords", "Code")),
                             t(QT_TRANSLATE_NOOP("TImportRecords", "Numéro")),
                             t(QT_TRANSLATE_NOOP("TImportRecords", "Taille")),
                             t(QT_TRANSLATE_NOOP("TImportRecords", "Année")),
                             t(QT_TRANSLATE_NOOP("TImportRecords", "Maison d'édition")),
                             config.Database.CustomFieldLabel,
                             t(QT_TRANSLATE_NOOP("TImportRecords", "Cycle")),
                             t(QT_TRANSLATE_NOOP("TImportRecords", "Tome")),
                             t(QT_TRANSLATE_NOOP("TImportRecords", "Pages")),
                             t(QT_TRANSLATE_NOOP("TImportRecords", "Date d'achat")),
                             t(QT_TRANSLATE_NOOP("TImportRecords", "Prix")),
                             t(QT_TRANSLATE_NOOP("TImportRecords", "Monnaie du prix")),
                             t(QT_TRANSLATE_NOOP("TImportRecords", "Cote")),
                             t(QT_TRANSLATE_NOOP("TImportRecords", "Monnaie de la cote")),
                             t(QT_TRANSLATE_NOOP("TImportRecords", "Localisation"))};
        // The four flag names take the database's own label in parentheses when it has one, e.g.
        // "Indicateur no 2 (Lu)".
        for (int n = 1; n <= 4; ++n) {
            QString name = t(QT_TRANSLATE_NOOP("TImportRecords", "Indicateur no %1")).arg(n);
            const QString &label = config.Database.FlagLabels[n - 1];
            if (!label.isEmpty())
                name += QStringLiteral(" (") + label + u')';
            names.append(name);
        }
        // The 29 names above plus these 11 make the 40 book fields of BookFieldColumns.
        names << t(QT_TRANSLATE_NOOP("TImportRecords", "Commentaire"))
              << t(QT_TRANSLATE_NOOP("TImportRecords", "Image (nom fichier)"))
              << t(QT_TRANSLATE_NOOP("TImportRecords", "Liens")) << t(QT_TRANSLATE_NOOP("TImportRecords", "Dimensions"))
              << t(QT_TRANSLATE_NOOP("TImportRecords", "Poids")) << t(QT_TRANSLATE_NOOP("TImportRecords", "Résumé"))
              << t(QT_TRANSLATE_NOOP("TImportRecords", "Mots clés"))
              << t(QT_TRANSLATE_NOOP("TImportRecords", "Réservé"))
              << t(QT_TRANSLATE_NOOP("TImportRecords", "Date de réservation"))
              << t(QT_TRANSLATE_NOOP("TImportRecords", "Nom du futur emprunteur"))
              << t(QT_TRANSLATE_NOOP("TImportRecords", "Prénom du futur emprunteur"));
        return names;
    }
    case TImportKind::Authors:
        return {t(QT_TRANSLATE_NOOP("TImportRecords", "Nom de l'auteur")),
                t(QT_TRANSLATE_NOOP("TImportRecords", "Prénom de l'auteur")),
                t(QT_TRANSLATE_NOOP("TImportRecords", "Pseudo de l'auteur")),
                t(QT_TRANSLATE_NOOP("TImportRecords", "Date de naissance")),
                t(QT_TRANSLATE_NOOP("TImportRecords", "Lieu de naissance")),
                t(QT_TRANSLATE_NOOP("TImportRecords", "Date du décès")),
                t(QT_TRANSLATE_NOOP("TImportRecords", "Lieu du décès")),
                t(QT_TRANSLATE_NOOP("TImportRecords", "Nationalité")),
                config.ChampPerso,
                t(QT_TRANSLATE_NOOP("TImportRecords", "Commentaire")),
                t(QT_TRANSLATE_NOOP("TImportRecords", "Image (nom fichier)")),
                t(QT_TRANSLATE_NOOP("TImportRecords", "Liens"))};
    case TImportKind::Loans:
        return {t(QT_TRANSLATE_NOOP("TImportRecords", "Auteur")),
                t(QT_TRANSLATE_NOOP("TImportRecords", "Titre")),
                t(QT_TRANSLATE_NOOP("TImportRecords", "Nom de l'emprunteur")),
                t(QT_TRANSLATE_NOOP("TImportRecords", "Prénom de l'emprunteur")),
                t(QT_TRANSLATE_NOOP("TImportRecords", "Code de l'emprunteur")),
                t(QT_TRANSLATE_NOOP("TImportRecords", "Date de prêt")),
                t(QT_TRANSLATE_NOOP("TImportRecords", "Date due")),
                t(QT_TRANSLATE_NOOP("TImportRecords", "Date de retour")),
                t(QT_TRANSLATE_NOOP("TImportRecords", "Commentaire")),
                t(QT_TRANSLATE_NOOP("TImportRecords", "Dates de relance"))};
    case TImportKind::Borrowers:
        return {t(QT_TRANSLATE_NOOP("TImportRecords", "Nom de l'emprunteur")),
                t(QT_TRANSLATE_NOOP("TImportRecords", "Prénom de l'emprunteur")),
                t(QT_TRANSLATE_NOOP("TImportRecords", "Adresse")),
                t(QT_TRANSLATE_NOOP("TImportRecords", "Code postal")),
                t(QT_TRANSLATE_NOOP("TImportRecords", "Ville")),
                t(QT_TRANSLATE_NOOP("TImportRecords", "Téléphone")),
                t(QT_TRANSLATE_NOOP("TImportRecords", "Email")),
                t(QT_TRANSLATE_NOOP("TImportRecords", "Code")),
                t(QT_TRANSLATE_NOOP("TImportRecords", "Commentaire"))};
    }
    return {};
}

QString importFieldLabel(const QString &name)
{
    static const QLatin1String flag("Indicateur no ");
    // Reads the digits after the prefix so only "Indicateur no %1" is translated; the number and
    // the database label after it are kept as they are.
    if (name.startsWith(flag)) {
        // "Indicateur no 2 (Lu)": the number, then the database's own label.
        qsizetype end = flag.size();
        while (end < name.size() && name.at(end).isDigit())
            ++end;
        if (end > flag.size())
            return QCoreApplication::translate("TImportRecords", "Indicateur no %1").arg(name.mid(flag.size(), end - flag.size()))
                + name.mid(end);
    }
    // Any other name is the source text of its translation. A name with no translation, such as a
    // custom field label, comes back unchanged from QCoreApplication::translate.
    return QCoreApplication::translate("TImportRecords", name.toUtf8().constData());
}

int TImportedRecords::count() const
{
    return int(books.size() + authors.size() + loans.size() + borrowers.size());
}

QString TImportReport::text(TImportKind kind) const
{
    Q_UNUSED(kind);
    // The later lines are added only for the counts that are non-zero and the lists that are
    // non-empty.
    QString t = QCoreApplication::translate("TImportRecords", "Enregistrements importés : %1").arg(imported);
    if (!dropped.isEmpty()) {
        t += u'\n' + QCoreApplication::translate("TImportRecords", "Lignes écartées : %1").arg(dropped.size());
        for (const TImportLineNote &n : dropped)
            t += u'\n' + QCoreApplication::translate("TImportRecords", "  ligne %1 : %2").arg(n.line).arg(n.text);
    }
    if (valuesCut > 0)
        t += u'\n' + QCoreApplication::translate("TImportRecords", "Valeurs coupées à la longueur de leur champ : %1").arg(valuesCut);
    if (badDates > 0)
        t += u'\n' + QCoreApplication::translate("TImportRecords", "Dates illisibles : %1").arg(badDates);
    if (!lostCharacters.isEmpty())
        t += u'\n' + QCoreApplication::translate("TImportRecords", "Caractères que le fichier ne peut pas garder : %1").arg(lostCharacters);
    if (!flaggedCodes.isEmpty()) {
        t += u'\n' + QCoreApplication::translate("TImportRecords", "Codes qui ne sont ni un ISBN ni un EAN valides, gardés tels quels : %1").arg(flaggedCodes.size());
        for (const TImportLineNote &n : flaggedCodes)
            t += u'\n' + QCoreApplication::translate("TImportRecords", "  ligne %1 : %2").arg(n.line).arg(n.text);
    }
    return t;
}

TKnownAuthors::TKnownAuthors(const TAuthorCollection *authors, const TBookCollection *books)
{
    // Either collection may be null and is then skipped.
    if (authors)
        for (int i = 0; i < authors->count(); ++i) {
            const TAuthor *a = authors->at(i);
            add(a->LastName(), a->FirstName(), a->NickName());
        }
    if (books)
        for (int i = 0; i < books->count(); ++i) {
            const TBook *b = books->at(i);
            // Reads only the positions for which all three name lists have an entry.
            for (int k = 0; k < b->AuthorCount() && k < b->AuthorFirstNames.size() && k < b->AuthorNickNames.size(); ++k)
                add(b->AuthorLastNames.at(k), b->AuthorFirstNames.at(k), b->AuthorNickNames.at(k));
        }
}

void TKnownAuthors::add(const QString &last, const QString &first, const QString &nick)
{
    const Names names{last, first, nick};
    // The first registration of a key wins, so a later author with the same folded name does not
    // replace an earlier one.
    const QString full = fold(first + u' ' + last);
    if (!m_full.contains(full))
        m_full.insert(full, names);
    // A non-blank nickname is also a key of the full-name map, unless that key is taken already.
    if (!nick.trimmed().isEmpty() && !m_full.contains(fold(nick)))
        m_full.insert(fold(nick), names);
    // The "last first" form is kept in its own map for cells in last-name-first order.
    const QString reversed = fold(last + u' ' + first);
    if (!m_reversed.contains(reversed))
        m_reversed.insert(reversed, names);
}

const TKnownAuthors::Names *TKnownAuthors::byFullName(const QString &text) const
{
    const auto it = m_full.constFind(fold(text));
    return it == m_full.constEnd() ? nullptr : &it.value();
}

const TKnownAuthors::Names *TKnownAuthors::byReversedName(const QString &text) const
{
    const auto it = m_reversed.constFind(fold(text));
    return it == m_reversed.constEnd() ? nullptr : &it.value();
}

QList<TAuthorName> splitAuthorCell(const QString &cell, const QString &separator, TAuthorOrder order,
                                   bool lastNameFirst, const TKnownAuthors &known)
{
    // The cell is first split on the multiple-value separator; empty parts are dropped.
    QStringList names = splitValues(cell, separator);
    if (order == TAuthorOrder::FirstNameFirst) {
        // A list of further authors in the first-name-first order is joined by commas.
        QStringList all;
        for (const QString &n : names)
            all += splitValues(n, QStringLiteral(","));
        names = all;
    }
    QList<TAuthorName> result;
    for (const QString &name : names) {
        const TKnownAuthors::Names *k =
            order == TAuthorOrder::LastNameFirst ? known.byReversedName(QString(name).replace(QLatin1String("  "), QLatin1String(" ")))
                                                 : known.byFullName(name);
        if (!k && order == TAuthorOrder::LastNameFirst)
            k = known.byFullName(name);
        // A known author gives the stored last, first and nickname as they are, whatever the order
        // would split.
        if (k) {
            result.append({k->last, k->first, k->nick});
            continue;
        }
        TAuthorName n;
        switch (order) {
        case TAuthorOrder::Setting: {
            const QStringList words = name.split(u' ', Qt::SkipEmptyParts);
            // Only a two-word name is split. With "A B" and lastNameFirst false, the last name is
            // "B" and the first name "A"; one word or three or more all go to the last name.
            if (words.size() == 2) {
                n.last = lastNameFirst ? words[0] : words[1];
                n.first = lastNameFirst ? words[1] : words[0];
            } else {
                n.last = name;
            }
            break;
        }
        case TAuthorOrder::FirstNameFirst: {
            // The last space decides: "A B C" gives last name "C" and first name "A B".
            const qsizetype space = name.lastIndexOf(u' ');
            if (space < 0) {
                n.last = name;
            } else {
                n.last = name.mid(space + 1).trimmed();
                n.first = name.left(space).trimmed();
            }
            break;
        }
        case TAuthorOrder::LastNameFirst: {
            // A double space wins over a single one. "Last  First Middle" gives last name "Last"
            // and first name "First Middle"; without a double space, the first single space splits
            // the name.
            qsizetype space = name.indexOf(QLatin1String("  "));
            const int gap = space >= 0 ? 2 : 1;
            if (space < 0)
                space = name.indexOf(u' ');
            if (space < 0) {
                n.last = name;
            } else {
                n.last = name.left(space).trimmed();
                n.first = name.mid(space + gap).trimmed();
            }
            break;
        }
        }
        result.append(n);
    }
    return result;
}

bool buildImportRecords(TImportKind kind, const TImportTable &table, const TConfiguration &config,
                        const TKnownAuthors &known, TImportedRecords &out, const TImportProgress &progress)
{
    // The output is reset, so records from an earlier call never mix into this one.
    out = TImportedRecords();
    out.kind = kind;
    // Starts from the dates the table already found unreadable, and the cutting and building below
    // add to it.
    out.report.badDates = table.badDates;
    ValueWatch watch{out.report, {}};
    // The clock is read once: the books of one import take the successive
    // identifiers that follow its start.
    const double moment = kind == TImportKind::Books ? dateTimeSerial(appClock().now()) : 0.0;
    // Space for one record per row is reserved up front for the kind built.
    const int rows = table.rowCount();
    switch (kind) {
    case TImportKind::Books: out.books.reserve(size_t(rows)); break;
    case TImportKind::Authors: out.authors.reserve(size_t(rows)); break;
    case TImportKind::Loans: out.loans.reserve(size_t(rows)); break;
    case TImportKind::Borrowers: out.borrowers.reserve(size_t(rows)); break;
    }
    // A table not cut yet is cut here, one record after the other, into
    // views the book takes its values from.
    TImportWizard::Cutting how;
    if (table.source)
        how = table.source->cutting();
    TImportCells cut, cells;
    std::vector<QStringView> views;
    BookScratch scratch;
    for (int r = 0; r < rows; ++r) {
        // The line reported for drops and flagged codes comes from the table's own line list.
        // Without one, it is the row's position counted from 1.
        const int line = r < table.lines.size() ? table.lines[r] : r + 1;
        // Cuts the row into cells again, reusing cut and cells from row to row; dates found
        // unreadable while cutting add to the report.
        if (table.source)
            table.source->cutResultRow(table.records[r], how, cut, cells, &out.report.badDates);
        if (kind == TImportKind::Books) {
            if (!table.source)
                views.assign(table.rows[r].cbegin(), table.rows[r].cend());
            buildBook(table.source ? cells.values : views, line, table, config, known, moment, watch, scratch, out);
        } else {
            const QStringList row = table.source ? cells.toStringList() : table.rows[r];
            switch (kind) {
            case TImportKind::Books: break;
            case TImportKind::Authors: buildAuthor(row, table, config, watch, out); break;
            case TImportKind::Loans: buildLoan(row, line, table, config, watch, out); break;
            case TImportKind::Borrowers: buildBorrower(row, config, watch, out); break;
            }
        }
        // The callback gets the number of rows done. Returning false empties every record and the
        // report, keeps only the kind, and makes the import return false.
        if (progress && !progress(r + 1)) {
            const TImportKind k = out.kind;
            out = TImportedRecords();
            out.kind = k;
            return false;
        }
    }
    // Counted from the records actually built, so a dropped loan row is not counted as imported.
    out.report.imported = out.count();
    return true;
}
