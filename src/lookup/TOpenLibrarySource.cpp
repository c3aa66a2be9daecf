/*
 * Turns Open Library's JSON answers into TAmazonBook items and builds the addresses that ask for
 * them. codeUrl(), searchUrl() and detailsUrl() build requests on the service base of m_address;
 * code and details lookups go through booksUrl() to the Books API. read() then hands the body to
 * readSearch() or readBooks() according to its shape. Both readers fill books through the same
 * helpers for text, authors, codes and covers. Each result's ASIN carries a bibkey that
 * detailsUrl() later accepts.
 */
#include "TOpenLibrarySource.h"

#include "core/TConfiguration.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrlQuery>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// The number of results asked for per search page, sent as the limit parameter.
constexpr int kPageSize = 10;

// Reads any JSON value as text. Strings are trimmed, and numbers keep up to 15 significant digits,
// so 1998 gives "1998". Typed text objects give their value; anything else gives an empty string.
QString text(const QJsonValue &value)
{
    if (value.isString())
        return value.toString().trimmed();
    if (value.isDouble())
        return QString::number(value.toDouble(), 'g', 15);
    if (value.isObject()) // {"type": "/type/text", "value": "…"}
        return value.toObject().value(u"value").toString().trimmed();
    return {};
}

// The first element of an array as text; empty for a missing or empty array.
QString firstText(const QJsonValue &value)
{
    const QJsonArray list = value.toArray();
    return list.isEmpty() ? QString() : text(list.first());
}

QString coverAddress(const QString &covers, const QString &kind, const QString &key, char size)
{
    return covers + u"/b/"_s + kind + u'/' + QString::fromUtf8(QUrl::toPercentEncoding(key)) + u'-' + QLatin1Char(size)
           + u".jpg?default=false"_s;
}

void addCover(TAmazonBook &book, const QString &covers, const QString &kind, const QString &key)
{
    // An empty covers base, which serviceBase() gives for a refused covers address, adds no
    // picture.
    if (key.isEmpty() || covers.isEmpty())
        return;
    TAmazonPicture &p = book.AddPicture(u"default"_s);
    p.small = coverAddress(covers, kind, key, 'S');
    p.medium = coverAddress(covers, kind, key, 'M');
    p.large = coverAddress(covers, kind, key, 'L');
}

void setCodes(TAmazonBook &book, const QStringList &isbn10, const QStringList &isbn13)
{
    // Only the first code of each kind is kept. With isbn10 ["0306406152"] and no ISBN-13, EAN
    // becomes "9780306406157" and ISBN keeps the ten-digit form. With only an ISBN-13, ISBN takes
    // that form too.
    const QString ten = isbn10.isEmpty() ? QString() : isbn10.first();
    const QString thirteen = isbn13.isEmpty() ? TWebBookText::isbn13(ten) : isbn13.first();
    book.ISBN = ten.isEmpty() ? thirteen : ten;
    book.EAN = thirteen;
}

void addAuthor(TAmazonBook &book, const QString &name, int &count)
{
    if (name.isEmpty())
        return;
    // A name already among the creators is skipped and does not count.
    for (const TAmazonCreator &c : std::as_const(book.Creators))
        if (c.name == name)
            return;
    // The first author's name becomes Author; a second distinct name turns it into "Several".
    book.Author = ++count == 1 ? name : u"Several"_s;
    book.AddCreator(u"DefaultAuthor"_s, true).name = name;
}

QStringList texts(const QJsonValue &value)
{
    QStringList out;
    // Empty texts are dropped, so a list of blanks reads as empty.
    for (const QJsonValue &v : value.toArray()) {
        const QString t = text(v);
        if (!t.isEmpty())
            out.append(t);
    }
    return out;
}

// One edition of the Books API (jscmd=data).
TAmazonBook bookOf(const QString &bibkey, const QJsonObject &o, const QString &covers)
{
    TAmazonBook book;
    // The bibkey is the answer's key, such as "ISBN:0306406152", so the resulting ASIN is one that
    // detailsUrl() accepts.
    book.ASIN = u"openlibrary:"_s + bibkey;
    book.Title = text(o.value(u"title"));
    const QString subtitle = text(o.value(u"subtitle"));
    if (!subtitle.isEmpty())
        book.Title += u" : "_s + subtitle;
    int authors = 0;
    for (const QJsonValue &a : o.value(u"authors").toArray())
        addAuthor(book, text(a.toObject().value(u"name")), authors);
    const QJsonObject ids = o.value(u"identifiers").toObject();
    setCodes(book, texts(ids.value(u"isbn_10")), texts(ids.value(u"isbn_13")));
    const QJsonArray publishers = o.value(u"publishers").toArray();
    // Publishers come either as objects with a name or as plain strings.
    if (!publishers.isEmpty())
        book.Publisher = publishers.first().isObject() ? text(publishers.first().toObject().value(u"name"))
                                                       : text(publishers.first());
    book.PublishedYear = TWebBookText::yearOf(text(o.value(u"publish_date")));
    const QJsonValue pages = o.value(u"number_of_pages");
    // Read only when positive and below a million, so the cast to qint64 is defined.
    if (pages.isDouble() && pages.toDouble() > 0 && pages.toDouble() < 1e6)
        book.NumberOfPages = QString::number(qint64(pages.toDouble()));
    book.Binding = text(o.value(u"physical_format"));
    book.URL = text(o.value(u"url"));
    // The description is the first non-empty one of notes, description and the first excerpt's
    // text.
    QString description = text(o.value(u"notes"));
    if (description.isEmpty())
        description = text(o.value(u"description"));
    if (description.isEmpty()) {
        const QJsonArray excerpts = o.value(u"excerpts").toArray();
        if (!excerpts.isEmpty())
            description = text(excerpts.first().toObject().value(u"text"));
    }
    if (!description.isEmpty())
        book.Reviews.append({u"Open Library"_s, TAmazonText::cleanReview(description)});
    // The cover of the answer, through the covers host's rule (no blank picture).
    const QJsonObject cover = o.value(u"cover").toObject();
    if (!cover.isEmpty()) {
        // ".../b/id/12345-M.jpg": its id.
        const QString any = text(cover.value(u"large")) + text(cover.value(u"medium")) + text(cover.value(u"small"));
        const qsizetype at = any.indexOf(u"/b/id/"_s);
        QString id;
        // When "/b/id/" is absent, at is -1 and the loop starts at the end, so nothing is read.
        for (qsizetype i = at < 0 ? any.size() : at + 6; i < any.size() && any.at(i).isDigit(); ++i)
            id += any.at(i);
        if (!id.isEmpty())
            addCover(book, covers, u"id"_s, id);
    }
    // The ISBN cover is the fallback for an answer without a readable cover id.
    if (book.Pictures.isEmpty() && !book.ISBN.isEmpty())
        addCover(book, covers, u"isbn"_s, book.ISBN);
    return book;
}

bool parseObject(const QByteArray &body, QJsonObject &object)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(body, &error);
    // A parse error, or a top-level array, string or number, is a failure.
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return false;
    object = doc.object();
    return true;
}

} // namespace

TOpenLibrarySource::TOpenLibrarySource(QObject *parent)
    : TWebBookSource(parent)
{
}

void TOpenLibrarySource::applySettings(const TConfiguration &config)
{
    TWebBookSource::applySettings(config);
    m_address = config.OpenLibraryAddress;
    m_covers = config.OpenLibraryCoversAddress;
}

TWebAnswer TOpenLibrarySource::readBooks(const QByteArray &body, const QString &coversAddress)
{
    TWebAnswer answer;
    QJsonObject root;
    if (!parseObject(body, root))
        return answer;
    const QString covers = serviceBase(coversAddress).toString();
    answer.kind = TWebAnswer::Kind::Items;
    for (auto it = root.constBegin(); it != root.constEnd(); ++it) {
        // The Books API keys every edition by its bibkey, and one non-object value makes the whole
        // answer unreadable. An empty object "{}" stays Items with no items, which means nothing
        // found.
        if (!it.value().isObject()) {
            answer.kind = TWebAnswer::Kind::Invalid; // not the Books API's shape
            answer.items.clear();
            return answer;
        }
        // An edition without a title is no book to offer, as in the search.
        TAmazonBook book = bookOf(it.key(), it.value().toObject(), covers);
        if (!book.Title.isEmpty())
            answer.items.append(std::move(book));
    }
    // The total is the count of books kept, so an untitled edition does not count.
    answer.total = int(answer.items.size());
    return answer;
}

TWebAnswer TOpenLibrarySource::readSearch(const QByteArray &body, const QString &coversAddress)
{
    TWebAnswer answer;
    QJsonObject root;
    // A search answer needs a numeric numFound and a docs array; otherwise the default answer is
    // returned.
    if (!parseObject(body, root) || !root.value(u"numFound").isDouble() || !root.value(u"docs").isArray())
        return answer;
    const QString covers = serviceBase(coversAddress).toString();
    answer.kind = TWebAnswer::Kind::Items;
    const double found = root.value(u"numFound").toDouble();
    // The total is the service's count, capped at a million before the int conversion, rather than
    // the docs kept here. A doc skipped below still counts.
    answer.total = found > 0 ? int(std::min(found, 1e6)) : 0;
    for (const QJsonValue &v : root.value(u"docs").toArray()) {
        const QJsonObject d = v.toObject();
        TAmazonBook book;
        book.Title = text(d.value(u"title"));
        if (book.Title.isEmpty())
            continue;
        int authors = 0;
        for (const QString &name : texts(d.value(u"author_name")))
            addAuthor(book, name, authors);
        const QStringList isbns = texts(d.value(u"isbn"));
        QStringList tens, thirteens;
        for (const QString &i : isbns)
            (i.size() == 13 ? thirteens : tens).append(i);
        setCodes(book, tens, thirteens);
        const QString edition = firstText(d.value(u"edition_key"));
        // The ISBN is preferred for the ASIN and the edition key serves when there is none. A doc
        // with neither cannot be asked for details and is dropped.
        if (!book.ISBN.isEmpty())
            book.ASIN = u"openlibrary:ISBN:"_s + book.ISBN;
        else if (!edition.isEmpty())
            book.ASIN = u"openlibrary:OLID:"_s + edition;
        else
            continue; // nothing to ask the details with
        book.Publisher = firstText(d.value(u"publisher"));
        const QJsonValue year = d.value(u"first_publish_year");
        // Only numbers a whole number can hold are read (a cast of any other is undefined).
        if (year.isDouble() && std::abs(year.toDouble()) < 1e6)
            book.PublishedYear = TWebBookText::yearOf(QString::number(qint64(year.toDouble())));
        const QJsonValue pages = d.value(u"number_of_pages_median");
        if (pages.isDouble() && pages.toDouble() > 0 && pages.toDouble() < 1e6)
            book.NumberOfPages = QString::number(qint64(pages.toDouble()));
        const QString key = text(d.value(u"key"));
        // Keys are paths such as "/works/..."; only a key starting with a slash makes a link.
        if (key.startsWith(u'/'))
            book.URL = u"https://openlibrary.org"_s + key;
        const QJsonValue cover = d.value(u"cover_i");
        // Only positive ids below 1e15 are read, so the cast is defined and the id is printed as a
        // whole number.
        if (cover.isDouble() && cover.toDouble() > 0 && cover.toDouble() < 1e15)
            addCover(book, covers, u"id"_s, QString::number(qint64(cover.toDouble())));
        answer.items.append(std::move(book));
    }
    return answer;
}

QUrl TOpenLibrarySource::booksUrl(const QString &bibkey, QString &error) const
{
    // serviceBase() accepts only an https address or http on the loopback, and it strips trailing
    // slashes.
    QUrl url = serviceBase(m_address);
    if (url.isEmpty()) {
        error = tr("L'adresse d'Open Library doit être de la forme https://hôte : %1").arg(m_address);
        return {};
    }
    url.setPath(url.path() + u"/api/books"_s);
    QUrlQuery query;
    // The colon is kept so that "ISBN:0306406152" stays one bibkey.
    query.addQueryItem(u"bibkeys"_s, QString::fromUtf8(QUrl::toPercentEncoding(bibkey, ":")));
    query.addQueryItem(u"jscmd"_s, u"data"_s);
    query.addQueryItem(u"format"_s, u"json"_s);
    url.setQuery(query);
    return url;
}

QUrl TOpenLibrarySource::codeUrl(const QString &code, TIdType type, int, QString &error) const
{
    // An ASIN from this source's results is asked for as details. Any other code, whatever its
    // type, is asked for as an ISBN bibkey.
    if (type == TIdType::ASIN && code.startsWith(u"openlibrary:"_s))
        return detailsUrl(code, error);
    QString digits = code;
    // Only hyphens and spaces are removed, so "0-306-40615-2" becomes "0306406152".
    digits.remove(u'-').remove(u' ');
    if (digits.isEmpty()) {
        error = tr("Saisissez un code ISBN ou EAN.");
        return {};
    }
    return booksUrl(u"ISBN:"_s + digits, error);
}

QUrl TOpenLibrarySource::searchUrl(const QString &author, const QString &title, int page, QString &error) const
{
    QUrl url = serviceBase(m_address);
    if (url.isEmpty()) {
        error = tr("L'adresse d'Open Library doit être de la forme https://hôte : %1").arg(m_address);
        return {};
    }
    url.setPath(url.path() + u"/search.json"_s);
    QUrlQuery query;
    if (!title.isEmpty())
        query.addQueryItem(u"title"_s, QString::fromUtf8(QUrl::toPercentEncoding(title)));
    if (!author.isEmpty())
        query.addQueryItem(u"author"_s, QString::fromUtf8(QUrl::toPercentEncoding(author)));
    // The page is passed as given; SearchByAuthorTitle() has already clamped it to 1 to 10.
    query.addQueryItem(u"page"_s, QString::number(page));
    query.addQueryItem(u"limit"_s, QString::number(kPageSize));
    url.setQuery(query);
    return url;
}

QUrl TOpenLibrarySource::detailsUrl(const QString &id, QString &error) const
{
    QString key = id;
    // 12 is the length of the "openlibrary:" prefix. An id without the prefix is read as a bare
    // bibkey.
    if (key.startsWith(u"openlibrary:"_s))
        key = key.mid(12);
    if (!key.startsWith(u"ISBN:"_s) && !key.startsWith(u"OLID:"_s)) {
        error = tr("Identifiant Open Library inconnu : %1").arg(id);
        return {};
    }
    return booksUrl(key, error);
}

TWebAnswer TOpenLibrarySource::read(const QByteArray &body, int) const
{
    // The search's answer counts its results; the Books API's is keyed by the codes asked.
    QJsonObject root;
    // The status is not used here; the answer's shape picks the reader. A body that does not parse
    // goes to readBooks(), which fails on it too.
    if (parseObject(body, root) && root.contains(u"numFound"))
        return readSearch(body, m_covers);
    return readBooks(body, m_covers);
}
