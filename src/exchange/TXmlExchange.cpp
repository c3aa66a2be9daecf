/*
 * Writes and reads the program's XML exchange format for books, authors, loans and borrowers. On
 * export, xmlDocument walks an export list through a Writer that wraps QXmlStreamWriter. It writes
 * one element per record, with optional Description attributes holding translated labels, then
 * adds an ISO-8859-1 declaration and writes every character outside plain Latin-1 as a numeric
 * reference. On import, readXmlDocument decodes the bytes (through TAnsiCodec when the declaration
 * names Latin-1 or Windows-1252), refuses a document type, checks the root, and hands each record
 * element of the expected kind to Reading, which builds the record and collects labels into the
 * result's options. ImportXml reads the file, runs the read inside an import command, and copies
 * the collected labels into the database options and configuration only after the command has
 * accepted the records.
 */
#include "TXmlExchange.h"

#include "core/TAnsiCodec.h"
#include "core/TConfiguration.h"
#include "core/TUserInteraction.h"
#include "data/TBookCollection.h"
#include "data/TCollections.h"
#include "data/TRecordId.h"
#include "exchange/TExportList.h"
#include "exchange/TExportWriters.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {

// The text without the characters XML cannot hold (controls other than tab,
// line feed and carriage return, U+FFFE, U+FFFF, lone surrogates).
QString xmlClean(const QString &text)
{
    auto bad = [&](qsizetype i) {
        const char16_t c = text[i].unicode();
        if (c < 0x20)
            return c != 0x9 && c != 0xA && c != 0xD;
        if (c == 0xFFFE || c == 0xFFFF)
            return true;
        if (QChar::isHighSurrogate(c))
            return i + 1 >= text.size() || !text[i + 1].isLowSurrogate();
        if (QChar::isLowSurrogate(c))
            return i == 0 || !text[i - 1].isHighSurrogate();
        return false;
    };
    // Scans to the first bad unit; when there is none, the input is returned as is without
    // building a copy.
    qsizetype i = 0;
    while (i < text.size() && !bad(i))
        ++i;
    if (i == text.size())
        return text;
    // The clean prefix is copied at once; only the rest is filtered unit by unit.
    QString out = text.left(i);
    for (; i < text.size(); ++i)
        if (!bad(i))
            out += text[i];
    return out;
}

// A carriage return before every line feed lacking one (the parser turns
// CR LF into LF).
QString restoreCr(QString text)
{
    if (!text.contains(u'\n'))
        return text;
    QString out;
    out.reserve(text.size() + 16);
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Example: "a\nb\r\nc" becomes "a\r\nb\r\nc". The first LF gains a CR and the second
        // already has one. An LF at index 0 always gains one.
        if (text[i] == u'\n' && (i == 0 || text[i - 1] != u'\r'))
            out += u'\r';
        out += text[i];
    }
    return out;
}

// The document as ISO-8859-1 bytes: characters beyond it, and those of
// 0x80 to 0x9F that Windows-1252 readers take for other letters, as references.
QByteArray latin1WithReferences(QStringView text)
{
    // Characters written as themselves: ASCII and 0xA0 to 0xFF. Example: é (0xE9) becomes the byte
    // 0xE9, U+0080 becomes "&#128;", and € (U+20AC) becomes "&#8364;".
    auto plain = [](char32_t c) { return c < 0x80 || (c >= 0xA0 && c <= 0xFF); };
    const qsizetype n = text.size();
    QByteArray out;
    out.reserve(n + 64);
    qsizetype i = 0;
    while (i < n) {
        // A run of plain characters at once, then one reference.
        qsizetype end = i;
        while (end < n && plain(text[end].unicode()))
            ++end;
        if (end > i) {
            // The run is copied by growing the array once and storing each unit's low byte;
            // plain() guarantees every such unit is at most 0xFF, so the cast loses nothing.
            const qsizetype at = out.size();
            out.resize(at + (end - i));
            char *dst = out.data() + at;
            for (qsizetype k = i; k < end; ++k)
                *dst++ = char(text[k].unicode());
            i = end;
        }
        // A run that reached the end leaves no character for a reference.
        if (i >= n)
            break;
        char32_t c = text[i].unicode();
        // A valid pair is joined into one code point so that a single reference names the
        // character. Example: U+1F600, stored as two units, is written as "&#128512;". In any
        // other case the value of the single unit is written.
        if (QChar::isHighSurrogate(c) && i + 1 < n && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i].unicode(), text[i + 1].unicode());
            ++i;
        }
        out += "&#" + QByteArray::number(uint(c)) + ';';
        ++i;
    }
    return out;
}

// Writes into the caller's QString. m_labels decides whether ordinary fields carry Description
// attributes. The record writers use the public stream w directly for elements that have no helper
// here.
class Writer
{
public:
    Writer(QString *out, bool labels)
        : m_labels(labels)
        , w(out)
    {
        // Auto-formatting makes the output begin with a line break, which xmlDocument strips
        // before encoding.
        w.setAutoFormatting(true);
        w.setAutoFormattingIndent(2);
        // The books' labels and element names, made once a document rather
        // than once an element (a label is a translation).
        for (int c = 0; c < BookColumnCount; ++c) {
            // Both lists are indexed by column number; bookHeading and bookName look them up
            // through toIndex.
            m_bookHeadings.append(TBook::heading(c));
            m_bookNames.append(QString::fromLatin1(BookColumns[c].name));
        }
        images = QCoreApplication::translate("TXmlExchange", "Images");
    }
    bool m_labels;
    QXmlStreamWriter w;
    QString images;
    const QString &bookHeading(BookColumn c) const { return m_bookHeadings[toIndex(c)]; }
    const QString &bookName(BookColumn c) const { return m_bookNames[toIndex(c)]; }

    // Opens an element without closing it; the caller must end it with w.writeEndElement(). The
    // label is written only when labels are on and it is not empty.
    void start(const QString &name, const QString &label = {})
    {
        w.writeStartElement(name);
        if (m_labels && !label.isEmpty())
            w.writeAttribute(QStringLiteral("Description"), xmlClean(label));
    }
    // attributes: name then value, written as they come.
    void text(const QString &name, const QString &value, const QString &label = {}, bool alwaysLabel = false,
              const QStringList &attributes = {})
    {
        // An empty cleaned value gives a self-closing element; otherwise the attributes go between
        // the start tag and the characters, as the stream writer requires. alwaysLabel writes
        // Description even with labels off and even when empty. Example: value "", label "",
        // alwaysLabel true gives <Flag1 Description=""/>.
        const QString v = xmlClean(value);
        if (v.isEmpty())
            w.writeEmptyElement(name);
        else
            w.writeStartElement(name);
        if ((m_labels || alwaysLabel) && (!label.isEmpty() || alwaysLabel))
            w.writeAttribute(QStringLiteral("Description"), xmlClean(label));
        // Attributes are read in name/value pairs; a trailing name without a value is ignored by
        // the i + 1 bound.
        for (qsizetype i = 0; i + 1 < attributes.size(); i += 2)
            w.writeAttribute(attributes[i], xmlClean(attributes[i + 1]));
        if (!v.isEmpty()) {
            w.writeCharacters(v);
            w.writeEndElement();
        }
    }
    template <typename List>
    void list(const QString &name, const QString &label, const QString &item, const List &values)
    {
        // An empty list becomes one empty element. Otherwise each value becomes one item element,
        // written through text().
        if (values.size() == 0) {
            w.writeEmptyElement(name);
            if (m_labels)
                w.writeAttribute(QStringLiteral("Description"), label);
            return;
        }
        start(name, label);
        for (int i = 0; i < values.size(); ++i)
            text(item, values.at(i));
        w.writeEndElement();
    }

private:
    QList<QString> m_bookHeadings;
    QList<QString> m_bookNames;
};

// The element order is fixed: the Id attribute, Authors, then groups of table columns with
// PublishedPlace, Cost, Quote, Reserved and the flags written by hand between them. The reader
// dispatches by element name, so it does not rely on this order.
void writeBook(Writer &x, const TBook &b, const TDatabaseOptions &options)
{
    using B = BookColumn;
    x.w.writeStartElement(QStringLiteral("Book"));
    x.w.writeAttribute(QStringLiteral("Id"), xmlClean(b.Id()));
    if (b.AuthorCount() == 0) {
        x.w.writeEmptyElement(QStringLiteral("Authors"));
        if (x.m_labels)
            x.w.writeAttribute(QStringLiteral("Description"), x.bookHeading(B::AuthorsText));
    } else {
        x.start(QStringLiteral("Authors"), x.bookHeading(B::AuthorsText));
        // One Author child per k; at(k) needs the four author lists to hold at least AuthorCount()
        // entries each.
        for (int k = 0; k < b.AuthorCount(); ++k) {
            x.w.writeStartElement(QStringLiteral("Author"));
            x.text(QStringLiteral("LastName"), b.AuthorLastNames.at(k), x.bookHeading(B::AuthorLastName));
            x.text(QStringLiteral("FirstName"), b.AuthorFirstNames.at(k), x.bookHeading(B::AuthorFirstName));
            x.text(QStringLiteral("NickName"), b.AuthorNickNames.at(k), x.bookHeading(B::AuthorNickName));
            x.text(QStringLiteral("Role"), b.AuthorRoles.at(k), x.bookHeading(B::AuthorRole));
            x.w.writeEndElement();
        }
        x.w.writeEndElement();
    }
    // Element name from the column table, text from the book, label from the translated heading.
    auto col = [&](B c) { x.text(x.bookName(c), b.Text(c), x.bookHeading(c)); };
    for (B c : {B::Title, B::OriginalTitle, B::Collection, B::Rating, B::Category, B::Code, B::Number, B::Size,
                B::PublishedYear, B::Publisher})
        col(c);
    // Always labelled with the custom-field label, so that an import can read it back into
    // customFieldLabel.
    x.text(QStringLiteral("PublishedPlace"), b.PublishedPlace(), options.CustomFieldLabel, true);
    for (B c : {B::Cycle, B::Volume, B::PagesNb, B::AcquisitionDate})
        col(c);
    // The currency goes into an attribute beside the amount; the reader sets the currency from it
    // before the amount.
    x.text(QStringLiteral("Cost"), b.Cost(), x.bookHeading(B::Cost), false,
           {QStringLiteral("Currency"), b.Currency()});
    x.text(QStringLiteral("Quote"), b.Quote(), x.bookHeading(B::Quote), false,
           {QStringLiteral("Currency"), b.QuoteCurrency()});
    // Written as "true" or "false"; the reader sets the reservation only on "true".
    x.text(QStringLiteral("Reserved"), b.Reserved() ? QStringLiteral("true") : QStringLiteral("false"),
           x.bookHeading(B::Reserved));
    for (B c : {B::ReservationDate, B::ReservationLastName, B::ReservationFirstName, B::Location, B::Comments,
                B::Format, B::Dimensions, B::Weight, B::Summary, B::Keywords})
        col(c);
    static const QString flags[] = {QStringLiteral("Flag1"), QStringLiteral("Flag2"), QStringLiteral("Flag3"),
                                    QStringLiteral("Flag4")};
    // n is 1-based for Flag(n) and 0-based for the element names and the labels. The user's flag
    // labels are always written.
    for (int n = 1; n <= 4; ++n)
        x.text(flags[n - 1], b.Flag(n) ? QStringLiteral("true") : QStringLiteral("false"), options.FlagLabels[n - 1],
               true);
    x.list(QStringLiteral("Pictures"), x.images, QStringLiteral("Picture"), b.Pictures);
    x.list(QStringLiteral("Links"), x.bookHeading(B::Link), QStringLiteral("Link"), b.Links);
    x.w.writeEndElement();
}

void writeAuthor(Writer &x, const TAuthor &a, const TConfiguration &config)
{
    using A = AuthorColumn;
    x.w.writeStartElement(QStringLiteral("Author"));
    for (A c : {A::LastName, A::FirstName, A::NickName, A::BirthDate, A::BirthPlace, A::DeathDate, A::DeathPlace,
                A::Nationality})
        x.text(QString::fromLatin1(AuthorColumns[toIndex(c)].name), a.Text(c), a.heading(toIndex(c)));
    // Always labelled with config.ChampPerso; the reader stores that label as authorCustomLabel.
    x.text(QStringLiteral("Period"), a.Period(), config.ChampPerso, true);
    x.text(QStringLiteral("Comments"), a.Comments(), a.heading(toIndex(A::Comments)));
    x.list(QStringLiteral("Pictures"), x.images, QStringLiteral("Picture"), a.Pictures);
    x.list(QStringLiteral("Links"), a.heading(toIndex(A::Link)), QStringLiteral("Link"), a.Links);
    x.w.writeEndElement();
}

void writeLoan(Writer &x, const TLoan &l)
{
    using L = LoanColumn;
    x.w.writeStartElement(QStringLiteral("Loan"));
    // The loan's Id attribute holds the id of its book.
    x.w.writeAttribute(QStringLiteral("Id"), xmlClean(l.BookId()));
    for (L c : {L::AuthorName, L::BookTitle, L::BorrowerLastName, L::BorrowerFirstName, L::BorrowerCode, L::LoanDate,
                L::DueDate, L::ReturnedDate, L::Comments})
        x.text(QString::fromLatin1(LoanColumns[toIndex(c)].name), l.Text(c), TLoan::heading(toIndex(c)));
    x.list(QStringLiteral("Reminders"), QCoreApplication::translate("TXmlExchange", "Dates de relance"), QStringLiteral("Reminder"), l.Reminders);
    x.w.writeEndElement();
}

void writeBorrower(Writer &x, const TBorrower &w)
{
    using W = BorrowerColumn;
    x.w.writeStartElement(QStringLiteral("Borrower"));
    for (W c : {W::LastName, W::FirstName, W::Address, W::PostalCode, W::City, W::Phone, W::Email, W::Code,
                W::Comments})
        x.text(QString::fromLatin1(BorrowerColumns[toIndex(c)].name), w.Text(c), TBorrower::heading(toIndex(c)));
    x.w.writeEndElement();
}

// Gives the record element that an import of this kind accepts under the root. The empty string
// for values outside the enum matches no element, so nothing is imported.
const char *elementName(TImportKind kind)
{
    switch (kind) {
    case TImportKind::Books: return "Book";
    case TImportKind::Authors: return "Author";
    case TImportKind::Loans: return "Loan";
    case TImportKind::Borrowers: return "Borrower";
    }
    return "";
}

// The readers of the records: each reads the children of its element.
struct Reading
{
    // Shared with readXmlDocument. Each record method is entered with the reader on the record's
    // start element. It returns once readNextStartElement has consumed the record's end element.
    QXmlStreamReader &r;
    const TConfiguration &config;
    TXmlReadResult &result;

    // IncludeChildElements keeps the text of nested markup instead of failing on it. restoreCr
    // puts back the CR that the parser removed, so multi-line fields keep CR LF.
    QString text() { return restoreCr(r.readElementText(QXmlStreamReader::IncludeChildElements)); }

    template <typename Append>
    void items(const Append &append)
    {
        // Every child element becomes one value, whatever its name.
        while (r.readNextStartElement())
            append(text());
    }

    std::unique_ptr<TBook> book()
    {
        auto b = std::make_unique<TBook>(&config, false);
        // The id is cut to TRecordId::MaxLength; a missing or empty one is replaced by a
        // successive id.
        const QString id = r.attributes().value(QLatin1String("Id")).toString().left(TRecordId::MaxLength);
        b->SetId(id.isEmpty() ? TRecordId::makeSuccessive() : id);
        // Built once. It maps the element names of settable columns, except Reserved and Flag1 to
        // Flag4, which need their own parsing below. Names handled by the earlier branches (Cost,
        // Quote, PublishedPlace) are tested before this table, so those branches win.
        static const QHash<QString, BookColumn> columns = [] {
            QHash<QString, BookColumn> h;
            for (int c = 0; c < BookColumnCount; ++c)
                if (BookColumns[c].settable && BookColumn(c) != BookColumn::Reserved &&
                    (c < toIndex(BookColumn::Flag1) || c > toIndex(BookColumn::Flag4)))
                    h.insert(QString::fromLatin1(BookColumns[c].name), BookColumn(c));
            return h;
        }();
        while (r.readNextStartElement()) {
            const QStringView name = r.name();
            if (name == u"Authors") {
                while (r.readNextStartElement()) {
                    // Only Author children count; each one appends an author even when all four
                    // fields are empty. Unknown fields inside it are read by text() and dropped.
                    if (r.name() != u"Author") {
                        r.skipCurrentElement();
                        continue;
                    }
                    QString last, first, nick, role;
                    while (r.readNextStartElement()) {
                        const QString n = r.name().toString();
                        const QString t = text();
                        if (n == u"LastName")
                            last = t;
                        else if (n == u"FirstName")
                            first = t;
                        else if (n == u"NickName")
                            nick = t;
                        else if (n == u"Role")
                            role = t;
                    }
                    b->AppendAuthor(last, first, nick, role);
                }
            } else if (name == u"Pictures") {
                items([&](const QString &t) { b->Pictures.append(t); });
            } else if (name == u"Links") {
                items([&](const QString &t) { b->Links.append(t); });
            } else if (name == u"Cost" || name == u"Quote") {
                const bool cost = name == u"Cost";
                const auto currency = r.attributes().value(QLatin1String("Currency"));
                // isNull tells an absent attribute from an empty one, so Currency="" sets an empty
                // currency. The attribute must be read before text(), which moves the reader past
                // the start element.
                if (!currency.isNull())
                    b->SetText(cost ? BookColumn::Currency : BookColumn::QuoteCurrency, currency.toString());
                b->SetText(cost ? BookColumn::Cost : BookColumn::Quote, text());
            } else if (name == u"Reserved") {
                // Any text other than "true" leaves the book's reservation as constructed.
                if (text().trimmed() == u"true")
                    b->SetReserved(true);
            } else if (name.startsWith(u"Flag") && name.size() == 5 && name[4] >= u'1' && name[4] <= u'4') {
                // Only the names "Flag1" to "Flag4" get here. Example: "Flag3" gives n = 3 and
                // stores its label in flagLabels[2]. A later book's label replaces an earlier one.
                const int n = name[4].unicode() - '0';
                const auto label = r.attributes().value(QLatin1String("Description"));
                if (!label.isNull())
                    result.options.flagLabels[n - 1] = label.toString();
                b->SetFlag(n, text().trimmed() == u"true");
            } else if (name == u"PublishedPlace") {
                const auto label = r.attributes().value(QLatin1String("Description"));
                if (!label.isNull())
                    result.options.customFieldLabel = label.toString();
                b->SetPublishedPlace(text());
            } else if (const auto it = columns.constFind(name.toString()); it != columns.constEnd()) {
                b->SetText(it.value(), text());
            } else {
                r.skipCurrentElement();
            }
        }
        return b;
    }

    std::unique_ptr<TAuthor> author()
    {
        auto a = std::make_unique<TAuthor>(&config);
        QString last, first, nick;
        while (r.readNextStartElement()) {
            const QStringView name = r.name();
            if (name == u"Pictures") {
                items([&](const QString &t) { a->Pictures.append(t); });
                // items() has already consumed the element, so the loop goes on without calling
                // text().
                continue;
            }
            if (name == u"Links") {
                items([&](const QString &t) { a->Links.append(t); });
                continue;
            }
            if (name == u"Period") {
                // The label is read before text(), because the attributes belong to the start
                // element and are gone once its text has been read.
                const auto label = r.attributes().value(QLatin1String("Description"));
                if (!label.isNull())
                    result.options.authorCustomLabel = label.toString();
            }
            const QString n = name.toString();
            const QString t = text();
            if (n == u"LastName")
                last = t;
            else if (n == u"FirstName")
                first = t;
            else if (n == u"NickName")
                nick = t;
            else
                for (int c = toIndex(AuthorColumn::BirthDate); c <= toIndex(AuthorColumn::Comments); ++c)
                    if (n == QLatin1String(AuthorColumns[c].name))
                        a->SetText(AuthorColumn(c), t);
        }
        // The three names are gathered during the loop and set together at the end, before the
        // dates are checked.
        a->SetNames(last, first, nick);
        a->CheckDates();
        return a;
    }

    std::unique_ptr<TLoan> loan()
    {
        auto l = std::make_unique<TLoan>(&config);
        // The loan's Id attribute becomes its book id, cut to MaxLength; unlike books, no id is
        // made up when it is missing.
        l->SetBookId(r.attributes().value(QLatin1String("Id")).toString().left(TRecordId::MaxLength));
        QString last, first;
        while (r.readNextStartElement()) {
            if (r.name() == u"Reminders") {
                items([&](const QString &t) { l->Reminders.append(t); });
                continue;
            }
            const QString n = r.name().toString();
            const QString t = text();
            if (n == u"BorrowerLastName")
                last = t;
            else if (n == u"BorrowerFirstName")
                first = t;
            else
                for (int c = 0; c < LoanColumnCount; ++c)
                    if (LoanColumns[c].settable && n == QLatin1String(LoanColumns[c].name))
                        l->SetText(LoanColumn(c), t);
        }
        // The borrower's names are gathered during the loop and set together.
        l->SetBorrowerNames(last, first);
        l->CheckDates(false);
        return l;
    }

    std::unique_ptr<TBorrower> borrower()
    {
        auto w = std::make_unique<TBorrower>(&config);
        while (r.readNextStartElement()) {
            const QString n = r.name().toString();
            const QString t = text();
            // Each child is matched against the settable borrower columns; unmatched elements are
            // read and dropped.
            for (int c = 0; c < BorrowerColumnCount; ++c)
                if (BorrowerColumns[c].settable && n == QLatin1String(BorrowerColumns[c].name))
                    w->SetText(BorrowerColumn(c), t);
        }
        return w;
    }
};

bool declaresLatin1(const QByteArray &bytes)
{
    // Only a declaration at the start (after whitespace) is looked at, within the first 256 bytes.
    // Decoding them as Latin-1 maps each byte to one character, so an ASCII declaration reads the
    // same whatever the real encoding is. Example: "encoding='ISO-8859-1'" captures "ISO-8859-1",
    // which lower-cases to "iso-8859-1" and gives true.
    static const QRegularExpression declaration(QStringLiteral("^\\s*<\\?xml[^>]*encoding\\s*=\\s*['\"]([^'\"]+)['\"]"));
    const QRegularExpressionMatch m = declaration.match(QString::fromLatin1(bytes.left(256)));
    if (!m.hasMatch())
        return false;
    const QString e = m.captured(1).toLower();
    return e == u"iso-8859-1" || e == u"iso8859-1" || e == u"latin1" || e == u"latin-1" || e == u"windows-1252" ||
           e == u"cp1252";
}

} // namespace

// The document is built as a QString and encoded afterwards. An empty result means the writer
// failed, which ExportXml reports. Name and Description go on the root only for book exports.
QByteArray xmlDocument(const TExportList &list, const TDatabaseOptions &options, const QString &name,
                       bool withLabels)
{
    QString body;
    Writer x(&body, withLabels);
    x.w.writeStartElement(QStringLiteral("Tomary"));
    x.w.writeAttribute(QStringLiteral("Version"), QStringLiteral("1.0"));
    switch (list.kind()) {
    case TExportKind::Books:
    case TExportKind::BookSelection:
        x.w.writeAttribute(QStringLiteral("Name"), xmlClean(name));
        x.w.writeAttribute(QStringLiteral("Description"), xmlClean(options.Description));
        for (const TBook *b : list.books)
            writeBook(x, *b, options);
        break;
    case TExportKind::Authors:
        for (const TAuthor *a : list.authors)
            writeAuthor(x, *a, a->Config());
        break;
    case TExportKind::Loans:
        for (const TLoan *l : list.loans)
            writeLoan(x, *l);
        break;
    case TExportKind::Borrowers:
        for (const TBorrower *w : list.borrowers)
            writeBorrower(x, *w);
        break;
    }
    x.w.writeEndElement();
    if (x.w.hasError())
        return {};
    // The declaration is written here because the body is encoded here. ISO-8859-1 matches the
    // bytes that latin1WithReferences produces.
    QByteArray bytes = "<?xml version='1.0' encoding='ISO-8859-1' ?>\r\n";
    // The writer begins with the line end of its formatting.
    QStringView text(body);
    // Leading line ends left by the writer's formatting are removed, so the root follows the
    // declaration's CR LF directly.
    while (!text.isEmpty() && (text.front() == u'\n' || text.front() == u'\r'))
        text = text.mid(1);
    bytes += latin1WithReferences(text);
    bytes += "\r\n";
    return bytes;
}

bool ExportXml(const TExportList &list, const TDatabaseOptions &options, const QString &name, const QString &path,
               bool withLabels, TUserInteraction &ui)
{
    // An empty array is the signal that the writer failed.
    const QByteArray bytes = xmlDocument(list, options, name, withLabels);
    if (bytes.isEmpty()) {
        ui.error(QCoreApplication::translate("TXmlExchange", "Le document XML n'a pas pu être écrit : %1").arg(QDir::toNativeSeparators(path)));
        return false;
    }
    return writeExportFile(path, bytes, ui);
}

// knownIds seeds the duplicate check for books. On any failure, fail() clears all four record
// lists and resets the result to just the message, so a partial read never leaves records behind.
TXmlReadResult readXmlDocument(const QByteArray &bytes, const TConfiguration &config, const QSet<QString> &knownIds,
                               int displayMode, TImportedRecords &records)
{
    TXmlReadResult result;
    QXmlStreamReader r;
    // A Latin-1 or Windows-1252 declaration makes TAnsiCodec decode the bytes before parsing;
    // otherwise the reader is given the raw bytes to decode.
    if (declaresLatin1(bytes))
        r.addData(TAnsiCodec::decode(bytes));
    else
        r.addData(bytes);
    auto fail = [&](const QString &message) {
        records.books.clear();
        records.authors.clear();
        records.loans.clear();
        records.borrowers.clear();
        result = TXmlReadResult();
        result.message = message;
        return result;
    };
    // Bytes that are only whitespace are reported as an empty file.
    if (bytes.trimmed().isEmpty())
        return fail(QCoreApplication::translate("TXmlExchange", "Le fichier XML est vide. Rien n'a été importé."));
    // The prolog: a document type is refused (ours have none).
    while (!r.atEnd()) {
        // The prolog is read up to the first start element; a DTD anywhere before it rejects the
        // file and gives its line.
        r.readNext();
        if (r.isDTD())
            return fail(QCoreApplication::translate("TXmlExchange", "Le fichier XML contient une définition de type de document (ligne %1) : il n'est pas "
                           "importé.")
                            .arg(r.lineNumber()));
        if (r.isStartElement())
            break;
    }
    // Without a root element, a parse error is reported with its position; otherwise the file
    // counts as empty.
    if (!r.isStartElement()) {
        if (r.hasError())
            return fail(QCoreApplication::translate("TXmlExchange", "Le fichier XML est illisible à la ligne %1, colonne %2. Rien n'a été importé.")
                            .arg(r.lineNumber())
                            .arg(r.columnNumber()));
        return fail(QCoreApplication::translate("TXmlExchange", "Le fichier XML est vide. Rien n'a été importé."));
    }
    // fail() clears everything; the information flag set after it makes ImportXml show the message
    // as information rather than as an error.
    if (r.name() != u"Tomary") {
        fail(QCoreApplication::translate("TXmlExchange", "Le fichier XML semble invalide. Opération annulée."));
        result.information = true;
        return result;
    }
    const auto description = r.attributes().value(QLatin1String("Description"));
    // The root's Description is kept only when importing books.
    if (records.kind == TImportKind::Books && !description.isNull())
        result.options.description = description.toString();
    const QString expected = QString::fromLatin1(elementName(records.kind));
    Reading reading{r, config, result};
    // Holds the existing ids plus the ids taken so far. A book whose id is already present is
    // dropped, so existing records and the first occurrence in the file win. Dates, reservation
    // and alert style are still computed before that check.
    QSet<QString> seen = knownIds;
    while (r.readNextStartElement()) {
        if (r.name() != expected) {
            r.skipCurrentElement();
            continue;
        }
        switch (records.kind) {
        case TImportKind::Books: {
            std::unique_ptr<TBook> b = reading.book();
            b->CheckAcquisitionDate();
            b->ExpireReservation();
            b->UpdateAlertStyle(displayMode);
            if (seen.contains(b->Id()))
                break;
            seen.insert(b->Id());
            records.books.push_back(std::move(b));
            break;
        }
        // Authors and borrowers are appended without any filter.
        case TImportKind::Authors: records.authors.push_back(reading.author()); break;
        case TImportKind::Loans: {
            std::unique_ptr<TLoan> l = reading.loan();
            // Loans without a book title are dropped.
            if (!l->BookTitle().isEmpty())
                records.loans.push_back(std::move(l));
            break;
        }
        case TImportKind::Borrowers: records.borrowers.push_back(reading.borrower()); break;
        }
    }
    // Whatever follows the root must be well formed too.
    while (!r.atEnd() && !r.hasError())
        r.readNext();
    if (r.hasError()) {
        // A truncated file gets its own message with the line number; other errors give line and
        // column.
        if (r.error() == QXmlStreamReader::PrematureEndOfDocumentError)
            return fail(QCoreApplication::translate("TXmlExchange", "Le fichier XML s'arrête avant sa fin (ligne %1). Rien n'a été importé.").arg(r.lineNumber()));
        return fail(QCoreApplication::translate("TXmlExchange", "Le fichier XML est illisible à la ligne %1, colonne %2. Rien n'a été importé.")
                        .arg(r.lineNumber())
                        .arg(r.columnNumber()));
    }
    result.ok = true;
    // The report counts the records left in the lists after duplicates and untitled loans were
    // dropped.
    records.report.imported = records.count();
    return result;
}

bool ImportXml(TImportCommand &command, TImportKind kind, const QString &path, TImportCommand::Existing existing)
{
    TCollections &c = command.collections();
    TConfiguration &config = c.configuration();
    TUserInteraction &ui = c.interaction();
    QFile file(path);
    // The whole file is read into memory; open and read errors are both shown with the native
    // path.
    if (!file.open(QIODevice::ReadOnly)) {
        ui.error(QCoreApplication::translate("TXmlExchange", "Le fichier %1 ne peut pas être lu :\r\n%2").arg(QDir::toNativeSeparators(path), file.errorString()));
        return false;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        ui.error(QCoreApplication::translate("TXmlExchange", "Le fichier %1 ne peut pas être lu :\r\n%2").arg(QDir::toNativeSeparators(path), file.errorString()));
        return false;
    }
    TXmlDatabaseOptions read;
    // The read runs inside command.run, which supplies the record lists. Labels are copied to read
    // only on success, and they are applied below only when run returns true.
    const bool joined = command.run(
        kind,
        [&](TImportedRecords &records) {
            QSet<QString> known;
            // Existing book ids are collected only for a book import when the command is not
            // emptying; otherwise no existing id blocks a book from the file.
            if (kind == TImportKind::Books && !command.emptying()) {
                known.reserve(c.books().count());
                for (int i = 0; i < c.books().count(); ++i)
                    known.insert(c.books().at(i)->Id());
            }
            ui.progressShow(TImportCommand::progressCaption(kind), 0, 0, true);
            const TXmlReadResult result = readXmlDocument(bytes, config, known, c.books().displayMode, records);
            ui.progressHide();
            // A failure is shown either as information (wrong root) or as an error prefixed with
            // the path, and it stops the import.
            if (!result.ok) {
                if (result.information)
                    ui.information(result.message);
                else
                    ui.error(QDir::toNativeSeparators(path) + QStringLiteral(" :\r\n") + result.message);
                return false;
            }
            read = result.options;
            return true;
        },
        existing);
    if (!joined)
        return false;
    // Labels go to the book collection's private options when it has them, and otherwise to the
    // configuration's database options.
    TDatabaseOptions &options = c.books().privateOptions() ? *c.books().privateOptions() : config.Database;
    // Each label is applied only if the file carried it; when an attribute is absent, the current
    // setting stays.
    if (read.description)
        options.Description = *read.description;
    if (read.customFieldLabel)
        options.CustomFieldLabel = *read.customFieldLabel;
    for (int n = 0; n < 4; ++n)
        if (read.flagLabels[n])
            options.FlagLabels[n] = *read.flagLabels[n];
    if (read.authorCustomLabel)
        config.ChampPerso = *read.authorCustomLabel;
    return true;
}
