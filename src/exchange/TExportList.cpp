/*
 * Lists the fields an export offers for one kind of record, gathers the records to export, and
 * gives each field of each record as text. The constructor fills two parallel lists, m_names and
 * m_codes. A code is either a column index of the record type or one of the Special codes for a
 * field with no column. fromCollections() picks the records, shown or all, and the database's file
 * name. value() maps a field index through m_codes to the record's text, joining list fields with
 * the caller's separator. Titles, counts and captions are translated per kind.
 */
#include "TExportList.h"

#include "core/TConfiguration.h"
#include "data/TAuthorCollection.h"
#include "data/TBookCollection.h"
#include "data/TBorrowerCollection.h"
#include "data/TCollections.h"
#include "data/TLoanCollection.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("TExportList", text);
}

// Codes of the fields that are no plain column.
enum Special : int {
    ImageCode = 1000, // the picture cell in HTML, the paths elsewhere
    RemindersCode,    // every reminder date of a loan
};

QString yesNo(bool value)
{
    return value ? QCoreApplication::translate("TExportList", "Oui") : QCoreApplication::translate("TExportList", "Non");
}

// An empty list gives an empty text. For example, {"a", "b"} with "; " gives "a; b". An empty
// separator gives the first entry alone, not the entries run together.
template <typename List>
QString joined(const List &list, const QString &separator)
{
    if (list.size() == 0)
        return {};
    if (separator.isEmpty())
        return list.at(0);
    QString text = list.at(0);
    for (int i = 1; i < list.size(); ++i)
        text += separator + list.at(i);
    return text;
}

// A flag is offered only when it has a label and that label is not the placeholder "à compléter".
bool flagOffered(const QString &label)
{
    return !label.isEmpty() && label != u"à compléter";
}

} // namespace

TExportList::TExportList(TExportKind kind, const TConfiguration &config, const TDatabaseOptions &options)
    : m_kind(kind)
    , m_config(config)
    , m_description(options.Description)
{
    // Appending to both lists together keeps them the same length, so a field's index is the same
    // in each.
    auto add = [&](const QString &name, int code) {
        m_names.append(name);
        m_codes.append(code);
    };
    switch (kind) {
    case TExportKind::Books:
    case TExportKind::BookSelection: {
        using B = BookColumn;
        auto col = [&](B c) { add(TBook::heading(toIndex(c)), toIndex(c)); };
        for (B c : {B::AuthorsText, B::AuthorLastName, B::AuthorFirstName, B::AuthorNickName, B::AuthorRole, B::Title,
                    B::OriginalTitle, B::Format, B::Collection, B::Rating, B::Category, B::Code, B::Number, B::Size,
                    B::PublishedYear, B::Publisher})
            col(c);
        // The PublishedPlace column is offered under the database's custom field label, between
        // Publisher and Cycle.
        add(options.CustomFieldLabel, toIndex(B::PublishedPlace));
        for (B c : {B::Cycle, B::Volume, B::PagesNb, B::AcquisitionDate, B::Cost, B::Currency, B::CostWithCurrency,
                    B::Quote, B::QuoteCurrency, B::QuoteWithCurrency, B::Location})
            col(c);
        // The code Flag1 + n lets value() turn it back into flag number n + 1. Unlabelled flags
        // leave gaps that no field refers to.
        for (int n = 0; n < 4; ++n)
            if (flagOffered(options.FlagLabels[n]))
                add(options.FlagLabels[n], toIndex(B::Flag1) + n);
        col(B::Comments);
        // "Image" sits between Comments and Picture. Both read the same Pictures list in value().
        add(imageFieldName(), ImageCode);
        for (B c : {B::Picture, B::Link, B::Dimensions, B::Weight, B::Summary, B::Keywords, B::Reserved,
                    B::ReservationDate, B::ReservationName, B::ReservationLastName, B::ReservationFirstName})
            col(c);
        break;
    }
    case TExportKind::Authors: {
        using A = AuthorColumn;
        // Author headings come from an instance built on the configuration, unlike the static
        // headings of the other record types.
        const TAuthor heading(&config);
        for (A c : {A::FullName, A::LastName, A::FirstName, A::NickName, A::BirthDate, A::BirthPlace, A::DeathDate,
                    A::DeathPlace, A::Nationality, A::Period, A::Comments})
            add(heading.heading(toIndex(c)), toIndex(c));
        add(imageFieldName(), ImageCode);
        add(heading.heading(toIndex(A::Picture)), toIndex(A::Picture));
        add(heading.heading(toIndex(A::Link)), toIndex(A::Link));
        break;
    }
    case TExportKind::Loans: {
        using L = LoanColumn;
        for (L c : {L::AuthorName, L::BookTitle, L::BorrowerName, L::BorrowerLastName, L::BorrowerFirstName,
                    L::BorrowerCode, L::LoanDate, L::DueDate, L::ReturnedDate, L::Comments, L::LastReminder})
            add(TLoan::heading(toIndex(c)), toIndex(c));
        // The whole reminder list follows the single last-reminder column.
        add(tr("Dates de relance"), RemindersCode);
        break;
    }
    case TExportKind::Borrowers: {
        using W = BorrowerColumn;
        for (W c : {W::FullName, W::LastName, W::FirstName, W::Address, W::PostalCode, W::City, W::Phone, W::Email,
                    W::Code, W::Comments})
            add(TBorrower::heading(toIndex(c)), toIndex(c));
        break;
    }
    }
}

TExportList TExportList::fromCollections(TExportKind kind, TCollections &c, bool filteredOnly,
                                         const QList<TBook *> &selection)
{
    const TConfiguration &config = c.configuration();
    // The book collection's private options, when present, give the labels for every kind, not
    // only for books.
    const TDatabaseOptions &options =
        c.books().privateOptions() ? *c.books().privateOptions() : config.Database;
    TExportList list(kind, config, options);
    // The Visible flag is consulted only when filteredOnly is set.
    auto shown = [&](const auto *record) { return !filteredOnly || record->Visible; };
    switch (kind) {
    case TExportKind::Books:
        for (int i = 0; i < c.books().count(); ++i)
            if (shown(c.books().at(i)))
                list.books.append(c.books().at(i));
        list.databaseName = QFileInfo(config.bookFile()).fileName();
        break;
    // The selection keeps its own order, and is filtered like the others.
    case TExportKind::BookSelection:
        for (const TBook *b : selection)
            if (shown(b))
                list.books.append(b);
        list.databaseName = QFileInfo(config.bookFile()).fileName();
        break;
    case TExportKind::Authors:
        for (int i = 0; i < c.authors().count(); ++i)
            if (shown(c.authors().at(i)))
                list.authors.append(c.authors().at(i));
        list.databaseName = QFileInfo(config.authorFile()).fileName();
        break;
    case TExportKind::Loans:
        for (int i = 0; i < c.loans().count(); ++i)
            if (shown(c.loans().at(i)))
                list.loans.append(c.loans().at(i));
        list.databaseName = QFileInfo(config.loanFile()).fileName();
        break;
    case TExportKind::Borrowers:
        for (int i = 0; i < c.borrowers().count(); ++i)
            if (shown(c.borrowers().at(i)))
                list.borrowers.append(c.borrowers().at(i));
        list.databaseName = QFileInfo(config.borrowerFile()).fileName();
        break;
    }
    return list;
}

int TExportList::count() const
{
    switch (m_kind) {
    case TExportKind::Books:
    case TExportKind::BookSelection: return int(books.size());
    case TExportKind::Authors: return int(authors.size());
    case TExportKind::Loans: return int(loans.size());
    case TExportKind::Borrowers: return int(borrowers.size());
    }
    // Reached only for a value outside the enumeration.
    return 0;
}

QString TExportList::imageFieldName()
{
    return tr("Image");
}

bool TExportList::isMultiLine(const QString &name)
{
    // Matched by translated name, so it holds for any kind whose field bears one of these
    // headings.
    return name == tr("Commentaire") || name == tr("Résumé");
}

bool TExportList::isTitleField(const QString &name) const
{
    // A name that is not offered is never a title.
    const int i = fieldIndex(name);
    if (i < 0)
        return false;
    const int code = m_codes[i];
    switch (m_kind) {
    case TExportKind::Books:
    case TExportKind::BookSelection: return code == toIndex(BookColumn::Title);
    case TExportKind::Loans: return code == toIndex(LoanColumn::BookTitle);
    // For authors and borrowers, either the full name or the last name counts as the title.
    case TExportKind::Authors: return code == toIndex(AuthorColumn::FullName) || code == toIndex(AuthorColumn::LastName);
    case TExportKind::Borrowers:
        return code == toIndex(BorrowerColumn::FullName) || code == toIndex(BorrowerColumn::LastName);
    }
    return false;
}

QStringList TExportList::pictures(int record) const
{
    switch (m_kind) {
    case TExportKind::Books:
    // Authors' pictures are copied entry by entry into a QStringList. Loans and borrowers have
    // none.
    case TExportKind::BookSelection: return books[record]->Pictures.toStringList();
    case TExportKind::Authors: {
        QStringList list;
        for (int i = 0; i < authors[record]->Pictures.size(); ++i)
            list.append(authors[record]->Pictures.at(i));
        return list;
    }
    default: return {};
    }
}

QString TExportList::value(int record, int field, const QString &separator) const
{
    // field indexes the offered list and record indexes the kind's list of records.
    const int code = m_codes[field];
    switch (m_kind) {
    case TExportKind::Books:
    case TExportKind::BookSelection: {
        const TBook &b = *books[record];
        switch (BookColumn(code)) {
        case BookColumn::AuthorLastName: return joined(b.AuthorLastNames, separator);
        case BookColumn::AuthorFirstName: return joined(b.AuthorFirstNames, separator);
        case BookColumn::AuthorNickName: return joined(b.AuthorNickNames, separator);
        case BookColumn::AuthorRole: return joined(b.AuthorRoles, separator);
        case BookColumn::Picture: return joined(b.Pictures, separator);
        case BookColumn::Link: return joined(b.Links, separator);
        // The keywords are held as one space-separated text. For example, "roman  policier" with
        // ", " gives "roman, policier", since empty parts are dropped.
        case BookColumn::Keywords: return joined(b.Keywords().split(u' ', Qt::SkipEmptyParts), separator);
        case BookColumn::Flag1:
        case BookColumn::Flag2:
        case BookColumn::Flag3:
        // Flag3 gives code - Flag1 + 1 = 3, and the result is told as "Oui" or "Non".
        case BookColumn::Flag4: return yesNo(b.Flag(code - toIndex(BookColumn::Flag1) + 1));
        case BookColumn::Reserved: return yesNo(b.Reserved());
        default: break;
        }
        // The special code falls through the column switch and is caught before Text() sees it.
        if (code == ImageCode)
            return joined(b.Pictures, separator);
        return b.Text(BookColumn(code));
    }
    case TExportKind::Authors: {
        const TAuthor &a = *authors[record];
        // The image field and the Picture column give the same joined paths.
        if (code == ImageCode || code == toIndex(AuthorColumn::Picture))
            return joined(a.Pictures, separator);
        if (code == toIndex(AuthorColumn::Link))
            return joined(a.Links, separator);
        return a.Text(AuthorColumn(code));
    }
    case TExportKind::Loans: {
        const TLoan &l = *loans[record];
        // Every reminder date is joined with the separator. Other codes are plain loan columns.
        if (code == RemindersCode)
            return joined(l.Reminders, separator);
        return l.Text(LoanColumn(code));
    }
    case TExportKind::Borrowers: return borrowers[record]->Text(BorrowerColumn(code));
    }
    return {};
}

QString TExportList::title() const
{
    switch (m_kind) {
    case TExportKind::Books: return m_description;
    // Both book kinds take the database description. A selection adds " (sélection)".
    case TExportKind::BookSelection: return m_description + tr(" (sélection)");
    case TExportKind::Authors: return tr("Base des auteurs");
    case TExportKind::Loans: return tr("Base des prêts");
    case TExportKind::Borrowers: return tr("Base des emprunteurs");
    }
    return {};
}

QString TExportList::countText() const
{
    const QString n = QString::number(count());
    switch (m_kind) {
    case TExportKind::Books: return n + tr(" livre(s)");
    // For example, "12 livre(s) sélectionné(s)".
    case TExportKind::BookSelection: return n + tr(" livre(s)") + tr(" sélectionné(s)");
    case TExportKind::Authors: return n + tr(" auteur(s)");
    case TExportKind::Loans: return n + tr(" prêt(s)");
    case TExportKind::Borrowers: return n + tr(" emprunteur(s)");
    }
    return {};
}

// Depends only on the kind, so it can be shown before any list is built. Both book kinds share one
// caption.
QString TExportList::caption(TExportKind kind)
{
    switch (kind) {
    case TExportKind::Books:
    case TExportKind::BookSelection: return tr("Exportation de la base des livres");
    case TExportKind::Authors: return tr("Exportation de la base des auteurs");
    case TExportKind::Loans: return tr("Exportation de la base des prêts");
    case TExportKind::Borrowers: return tr("Exportation de la base des emprunteurs");
    }
    return {};
}
