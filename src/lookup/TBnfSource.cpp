/*
 * Queries the BnF catalogue through SRU searchRetrieve. It builds CQL queries for a code, an
 * author and title, or a record id, asks for pages of ten records in the UNIMARC exchange schema,
 * and turns the XML reply into books. readAnswer walks the reply once, taking the record count,
 * the records and any diagnostics. readRecord gathers each record's datafields into Field lists,
 * and bookOf maps them to a book by tag. Diagnostics outrank records, and an XML error or a
 * missing count gives an empty answer.
 */
#include "TBnfSource.h"

#include "core/TConfiguration.h"

#include <QHash>
#include <QRegularExpression>
#include <QUrlQuery>
#include <QXmlStreamReader>

using namespace Qt::StringLiterals;

namespace {

// Shared by maximumRecords and by the startRecord arithmetic in queryUrl.
constexpr int kPageSize = 10;

// The subfields of one datafield, in order.
struct Field
{
    QString tag;
    QList<QPair<QChar, QString>> subfields;

    // Returns the value of the first subfield with this code, or an empty string when there is
    // none; later repeats are ignored.
    QString first(char16_t code) const
    {
        for (const auto &[c, v] : subfields)
            if (c == QChar(code))
                return v;
        return {};
    }
};

// One record's datafields into a book.
TAmazonBook bookOf(const QString &id, const QList<Field> &fields)
{
    TAmazonBook book;
    // The "bnf:" prefix lets codeUrl and detailsUrl recognise this id and query the record back.
    book.ASIN = u"bnf:"_s + id;
    if (id.startsWith(u"ark:"_s))
        book.URL = u"https://catalogue.bnf.fr/"_s + id;
    // Counts author-role creators so that a second one turns Author into "Several".
    int authors = 0;
    for (const Field &f : fields) {
        // 010 fields are read until one yields an ISBN. Hyphens and spaces are dropped, so
        // "2-07-036822-X" becomes "207036822X". Each 010 read may set the price.
        if (f.tag == u"010" && book.ISBN.isEmpty()) {
            QString isbn = f.first(u'a');
            isbn.remove(u'-').remove(u' ');
            if (!isbn.isEmpty()) {
                book.ISBN = isbn;
                book.EAN = TWebBookText::isbn13(isbn);
            }
            TCost cost;
            if (TBnfSource::readPrice(f.first(u'd'), cost))
                book.Cost = cost;
        } else if (f.tag == u"200" && book.Title.isEmpty()) {
            // The title is 200 $a, followed by " : " and $e when $e is present.
            book.Title = f.first(u'a');
            const QString rest = f.first(u'e');
            if (!rest.isEmpty())
                book.Title += u" : "_s + rest;
        } else if ((f.tag == u"210" || f.tag == u"214")) {
            // 210 and 214 are both read; the first non-empty publisher and year win, even from
            // different fields.
            if (book.Publisher.isEmpty())
                book.Publisher = f.first(u'c');
            if (book.PublishedYear.isEmpty())
                book.PublishedYear = TWebBookText::yearOf(f.first(u'd'));
        } else if (f.tag == u"215") {
            // "245 p." or "245 pages" gives "245".
            static const QRegularExpression pages(u"(\\d+)\\s*(?:p\\.|pages)"_s);
            const QRegularExpressionMatch m = pages.match(f.first(u'a'));
            if (m.hasMatch())
                book.NumberOfPages = m.captured(1);
            // "24 x 16 cm" gives height "24" and width "16"; "24 cm" gives height "24" and an
            // empty width.
            static const QRegularExpression size(u"(\\d+(?:[.,]\\d+)?)\\s*(?:x\\s*(\\d+(?:[.,]\\d+)?)\\s*)?cm"_s);
            const QRegularExpressionMatch s = size.match(f.first(u'd'));
            if (s.hasMatch()) {
                book.PackageDimensions.height = s.captured(1);
                book.PackageDimensions.width = s.captured(2);
                book.PackageDimensions.lengthUnit = u"centimeters"_s;
            }
        } else if (f.tag == u"225" && book.Cycle.isEmpty()) {
            book.Cycle = f.first(u'a');
            book.Volume = f.first(u'v');
        } else if (f.tag == u"700" || f.tag == u"701" || f.tag == u"702") {
            // The name is first name then surname, or the surname alone. A creator with no name at
            // all is skipped.
            const QString last = f.first(u'a');
            const QString first = f.first(u'b');
            const QString name = first.isEmpty() ? last : first + u' ' + last;
            if (name.trimmed().isEmpty())
                continue;
            const QString role = TBnfSource::roleOfRelator(f.first(u'4'));
            // Two 070 creators give Author "Several"; other roles never touch Author.
            if (role == u"Auteur")
                book.Author = ++authors == 1 ? name : u"Several"_s;
            // Every named creator is added, whatever the role.
            book.AddCreator(role, false).name = name;
        } else if (f.tag == u"330" && book.Reviews.isEmpty()) {
            const QString summary = f.first(u'a');
            if (!summary.isEmpty())
                book.Reviews.append({u"BnF"_s, summary});
        }
    }
    return book;
}

} // namespace

TBnfSource::TBnfSource(QObject *parent)
    : TWebBookSource(parent)
{
}

void TBnfSource::applySettings(const TConfiguration &config)
{
    // The base class reads its own settings first; only the address is specific to this source.
    TWebBookSource::applySettings(config);
    m_address = config.BnfAddress;
}

QString TBnfSource::roleOfRelator(const QString &code)
{
    static const QHash<QString, QString> roles = {
        {u"070"_s, u"Auteur"_s},        {u"440"_s, u"Illustrateur"_s},
        {u"730"_s, u"Traducteur"_s},    {u"080"_s, u"Préfacier"_s},
        {u"340"_s, u"Éditeur scientifique"_s}, {u"651"_s, u"Directeur de publication"_s},
        {u"020"_s, u"Annotateur"_s},    {u"100"_s, u"Auteur adapté"_s},
        {u"180"_s, u"Dessinateur"_s},   {u"600"_s, u"Photographe"_s},
        {u"710"_s, u"Rédacteur"_s},     {u"205"_s, u"Collaborateur"_s},
        {u"075"_s, u"Postfacier"_s},    {u"072"_s, u"Auteur de l'argument"_s},
        {u"270"_s, u"Coloriste"_s},     {u"210"_s, u"Commentateur"_s},
    };
    // A blank relator code counts as an author. An unknown code becomes "Collaborateur"; "730"
    // gives "Traducteur".
    const QString c = code.trimmed();
    if (c.isEmpty())
        return u"Auteur"_s;
    return roles.value(c, u"Collaborateur"_s);
}

bool TBnfSource::readPrice(const QString &text, TCost &cost)
{
    // Case-insensitive, so "12,50 eur" matches. Only the first amount with a known unit in the
    // text is read.
    static const QRegularExpression price(u"(\\d+(?:[.,]\\d{1,2})?)\\s*(EUR|€|F|FRF|USD|\\$|GBP|£|CHF|CAD|JPY)"_s,
                                          QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = price.match(text);
    if (!m.hasMatch())
        return false;
    const QString unit = m.captured(2).toUpper();
    // Symbols and the bare "F" become codes: "€" is EUR, "F" is FRF, "$" is USD, "£" is GBP. Other
    // units are kept upper-cased.
    cost.currency = unit == u"€" ? u"EUR"_s : unit == u"F" ? u"FRF"_s : unit == u"$" ? u"USD"_s
                  : unit == u"£" ? u"GBP"_s : unit;
    // The amount as the catalogue amounts are kept: the user's separator.
    QString amount = m.captured(1);
    // Parsing with the C locale after this swap accepts both "12,50" and "12.50".
    amount.replace(u',', u'.');
    bool ok = false;
    const double value = QLocale::c().toDouble(amount, &ok);
    if (!ok)
        return false;
    // The amount is written in the user's locale, with the currency's number of minor digits and
    // no group separator.
    cost.amount = QLocale().toString(value, 'f', TAmazonCurrency::minorDigits(TAmazonCurrency::CurrencyOfCode(cost.currency)))
                      .remove(QLocale().groupSeparator());
    return true;
}

QString TBnfSource::cqlQuoted(const QString &value)
{
    QString out = value;
    // Backslashes are doubled before quotes are escaped, so the backslash added for a quote is not
    // doubled again. a"b becomes "a\"b".
    out.replace(u'\\', u"\\\\"_s);
    out.replace(u'"', u"\\\""_s);
    return u'"' + out + u'"';
}

TWebAnswer TBnfSource::readAnswer(const QByteArray &body)
{
    TWebAnswer answer;
    QXmlStreamReader xml(body);
    // Anything not rooted at searchRetrieveResponse gives a default, empty answer.
    if (!xml.readNextStartElement() || xml.name() != u"searchRetrieveResponse")
        return answer;
    bool counted = false;
    QStringList diagnostics;
    QList<TAmazonBook> items;
    // The reader stands on the start of a record's data.
    const auto readRecord = [&xml](QString &id, QList<Field> &fields) {
        id = xml.attributes().value(QLatin1String("id")).toString().trimmed();
        // Level 1 stands for the record element itself; the loop ends when its end tag brings the
        // level back to 0.
        const int depth = 1;
        int level = depth;
        Field *current = nullptr;
        while (level > 0 && !xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement()) {
                ++level;
                if (xml.name() == u"datafield") {
                    fields.append({xml.attributes().value(QLatin1String("tag")).toString(), {}});
                    current = &fields.last();
                } else if (xml.name() == u"subfield" && current) {
                    const QString code = xml.attributes().value(QLatin1String("code")).toString();
                    // readElementText also consumes the subfield's end tag, so the level is
                    // lowered here by hand.
                    const QString value = xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
                    --level;
                    // Subfields whose code is not exactly one character are dropped.
                    if (code.size() == 1)
                        current->subfields.append({code.at(0), value});
                }
            } else if (xml.isEndElement()) {
                --level;
                // Clearing the current field keeps a subfield outside any datafield from being
                // added to the previous one.
                if (xml.name() == u"datafield")
                    current = nullptr;
            }
        }
    };
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"numberOfRecords") {
            bool ok = false;
            const qint64 n = xml.readElementText().trimmed().toLongLong(&ok);
            // A count that is not a number or is negative voids the whole answer.
            if (!ok || n < 0)
                return TWebAnswer();
            // The total is capped at 1,000,000 to fit an int.
            answer.total = int(std::min<qint64>(n, 1000000));
            counted = true;
        } else if (xml.name() == u"recordData") {
            // Its first element is the record.
            while (!xml.atEnd() && !xml.isStartElement() && !(xml.isEndElement() && xml.name() == u"recordData"))
                xml.readNext();
            // A recordData with no child element is skipped; a child other than record is skipped
            // whole.
            if (!xml.readNextStartElement())
                continue;
            if (xml.name() != u"record") {
                xml.skipCurrentElement();
                continue;
            }
            QString id;
            QList<Field> fields;
            readRecord(id, fields);
            TAmazonBook book = bookOf(id, fields);
            // Records without a title are dropped, so the page can hold fewer than ten books.
            if (!book.Title.isEmpty())
                items.append(std::move(book));
        } else if (xml.name() == u"diagnostic") {
            QString message, details;
            // Only message and details are kept; the diagnostic's other children are skipped.
            while (xml.readNextStartElement()) {
                if (xml.name() == u"message")
                    message = xml.readElementText().trimmed();
                else if (xml.name() == u"details")
                    details = xml.readElementText().trimmed();
                else
                    xml.skipCurrentElement();
            }
            if (!message.isEmpty() || !details.isEmpty())
                diagnostics.append(details.isEmpty() ? message : message + u" (" + details + u')');
        }
    }
    // A cut or malformed reply gives nothing, even if some records were read.
    if (xml.hasError())
        return TWebAnswer(); // cut or not XML: nothing from it
    // Any diagnostic makes the answer an error with a zero total, whatever records came with it.
    if (!diagnostics.isEmpty()) {
        answer.kind = TWebAnswer::Kind::Error;
        answer.errorText = QCoreApplication::translate("TBnfSource", "Le catalogue de la BnF a refusé la recherche : %1")
                               .arg(diagnostics.join(u"; "_s));
        answer.total = 0;
        return answer;
    }
    // A reply with no numberOfRecords is not taken as a result.
    if (!counted)
        return TWebAnswer();
    answer.kind = TWebAnswer::Kind::Items;
    answer.items = std::move(items);
    return answer;
}

QUrl TBnfSource::queryUrl(const QString &cql, int page, QString &error) const
{
    // An empty URL from serviceBase means the address was refused, and the error is set for the
    // caller.
    QUrl url = serviceBase(m_address);
    if (url.isEmpty()) {
        error = tr("L'adresse du catalogue de la BnF doit être de la forme https://hôte : %1").arg(m_address);
        return {};
    }
    QUrlQuery query;
    query.addQueryItem(u"version"_s, u"1.2"_s);
    query.addQueryItem(u"operation"_s, u"searchRetrieve"_s);
    // The CQL is percent-encoded before it is added to the query.
    query.addQueryItem(u"query"_s, QString::fromUtf8(QUrl::toPercentEncoding(cql)));
    query.addQueryItem(u"recordSchema"_s, u"unimarcXchange"_s);
    // Page 3 starts at record (3-1)*10+1 = 21.
    query.addQueryItem(u"startRecord"_s, QString::number((page - 1) * kPageSize + 1));
    query.addQueryItem(u"maximumRecords"_s, QString::number(kPageSize));
    url.setQuery(query);
    return url;
}

QUrl TBnfSource::codeUrl(const QString &code, TIdType type, int page, QString &error) const
{
    // An ASIN carrying the "bnf:" prefix is a record id from bookOf and goes to detailsUrl; any
    // other type or code is searched as an ISBN.
    if (type == TIdType::ASIN && code.startsWith(u"bnf:"_s))
        return detailsUrl(code, error);
    QString digits = code;
    digits.remove(u'-').remove(u' ');
    if (digits.isEmpty()) {
        error = tr("Saisissez un code ISBN ou EAN.");
        return {};
    }
    // A code left empty after removing hyphens and spaces is refused before any request.
    return queryUrl(u"bib.isbn all "_s + cqlQuoted(digits), page, error);
}

QUrl TBnfSource::searchUrl(const QString &author, const QString &title, int page, QString &error) const
{
    QStringList parts;
    // An empty author or title adds no clause; with both given, the two clauses are joined by
    // "and".
    if (!author.isEmpty())
        parts.append(u"bib.author all "_s + cqlQuoted(author));
    if (!title.isEmpty())
        parts.append(u"bib.title all "_s + cqlQuoted(title));
    return queryUrl(parts.join(u" and "_s), page, error);
}

QUrl TBnfSource::detailsUrl(const QString &id, QString &error) const
{
    // Accepts the id with or without the "bnf:" prefix; "bnf:" alone is refused.
    const QString ark = id.startsWith(u"bnf:"_s) ? id.mid(4) : id;
    if (ark.isEmpty()) {
        error = tr("Identifiant BnF inconnu : %1").arg(id);
        return {};
    }
    return queryUrl(u"bib.persistentid all "_s + cqlQuoted(ark), 1, error);
}

TWebAnswer TBnfSource::read(const QByteArray &body, int) const
{
    // The page is not needed here: the reply carries its own records and count.
    return readAnswer(body);
}
