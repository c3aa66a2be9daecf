/*
 * Turns Google Books volume requests into addresses, and the service's JSON answers into books.
 * Every address is built by volumesUrl, which joins the configured base, a path, and the q,
 * startIndex, maxResults and key parameters. codeUrl, searchUrl and detailsUrl only choose the
 * path and the query text. readAnswer parses a body once: an error object gives an Error answer,
 * and one volume or a volume list gives Items. For each volume, bookOf fills a book in place. The
 * address and key come from applySettings or from the two setters.
 */
#include "TGoogleBooksSource.h"

#include "core/TConfiguration.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QRegularExpression>
#include <QUrl>
#include <QUrlQuery>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Results asked for per page. startIndex is (page - 1) times this, so page 3 starts at index 20.
constexpr int kPageSize = 10;

// A value that is not a string reads as empty. This covers numbers, nulls and missing keys alike.
QString text(const QJsonValue &value)
{
    return value.isString() ? value.toString().trimmed() : QString();
}

// Google's http picture addresses, asked over https (plain http stays only
// for this machine, as the source's own address may).
QString secure(const QString &address)
{
    if (!address.startsWith(u"http://"_s))
        return address;
    // rest starts at the host, just after the seven characters of the prefix.
    const QStringView rest = QStringView(address).mid(7);
    for (QStringView loopback : {u"127.0.0.1", u"localhost", u"[::1]"}) {
        if (rest.startsWith(loopback) &&
            (rest.size() == loopback.size() || rest.at(loopback.size()) == u':' || rest.at(loopback.size()) == u'/'))
            return address;
    }
    return u"https://"_s + address.mid(7);
}

// Only the six ASCII blanks count. QChar::isSpace would also accept Unicode spaces such as the
// no-break space.
bool asciiBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f' || c == u'\v';
}

// Only ASCII digits count. QChar::isDigit would also accept digits of other scripts.
bool asciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// "24.00 cm": the number, or empty.
QString centimetres(const QString &value)
{
    QStringView v(value);
    while (!v.isEmpty() && asciiBlank(v.front()))
        v = v.mid(1);
    while (!v.isEmpty() && asciiBlank(v.back()))
        v.chop(1);
    // The unit is case-sensitive and must come last, so "24 CM" and "24 cm." both give empty.
    if (!v.endsWith(u"cm"))
        return {};
    v.chop(2);
    // Blanks between the number and the unit are allowed, so "24.00cm" and "24.00 cm" both give
    // "24.00".
    while (!v.isEmpty() && asciiBlank(v.back()))
        v.chop(1);
    // Digits, then at most one "." followed by digits.
    qsizetype i = 0;
    while (i < v.size() && asciiDigit(v.at(i)))
        ++i;
    // Without a leading digit, as in ".5 cm" or "cm" alone, the result is empty.
    if (i == 0)
        return {};
    if (i < v.size()) {
        // After the whole digits there must be a dot with at least one digit after it. So "24.",
        // "24,5" and "1.2.3" all give empty.
        if (v.at(i) != u'.' || i + 1 == v.size())
            return {};
        for (qsizetype j = i + 1; j < v.size(); ++j)
            if (!asciiDigit(v.at(j)))
                return {};
    }
    // The number keeps its received text, for example "24.00", and is not reformatted.
    return v.toString();
}

// Fills book, default-made, from one volume.
void bookOf(const QJsonObject &volume, TAmazonBook &book)
{
    // The googlebooks: prefix lets codeUrl, detailsUrl and the chain's details route the
    // identifier back to this source. A volume without an id leaves ASIN empty, and the list path
    // of readAnswer then drops it.
    const QString id = text(volume.value("id"_L1));
    if (!id.isEmpty())
        book.ASIN = u"googlebooks:"_s + id;
    const QJsonObject info = volume.value("volumeInfo"_L1).toObject();
    book.Title = text(info.value("title"_L1));
    const QString subtitle = text(info.value("subtitle"_L1));
    // The subtitle follows the title, for example "Title : Subtitle".
    if (!subtitle.isEmpty())
        book.Title += u" : "_s + subtitle;
    int authors = 0;
    for (const QJsonValue &a : info.value("authors"_L1).toArray()) {
        const QString name = text(a);
        if (name.isEmpty())
            continue;
        // Author holds the first non-empty name and becomes "Several" from the second one on.
        // Every name is also added as a DefaultAuthor creator.
        book.Author = ++authors == 1 ? name : u"Several"_s;
        book.AddCreator(u"DefaultAuthor"_s, true).name = name;
    }
    book.Publisher = text(info.value("publisher"_L1));
    book.PublishedYear = TWebBookText::yearOf(text(info.value("publishedDate"_L1)));
    for (const QJsonValue &v : info.value("industryIdentifiers"_L1).toArray()) {
        const QJsonObject i = v.toObject();
        const QString type = text(i.value("type"_L1));
        const QString code = text(i.value("identifier"_L1));
        // A later identifier of the same type overwrites an earlier one.
        if (type == u"ISBN_10")
            book.ISBN = code;
        else if (type == u"ISBN_13")
            book.EAN = code;
    }
    // With only an ISBN-13, ISBN takes that same code. With only an ISBN-10, EAN is derived from
    // it by isbn13.
    if (book.ISBN.isEmpty())
        book.ISBN = book.EAN;
    if (book.EAN.isEmpty())
        book.EAN = TWebBookText::isbn13(book.ISBN);
    const QJsonValue pages = info.value("pageCount"_L1);
    // Only a number above zero and below one million is kept, truncated to an integer. Strings,
    // zero and negative counts leave NumberOfPages empty.
    if (pages.isDouble() && pages.toDouble() > 0 && pages.toDouble() < 1e6)
        book.NumberOfPages = QString::number(qint64(pages.toDouble()));
    const QJsonObject dims = info.value("dimensions"_L1).toObject();
    const QString height = centimetres(text(dims.value("height"_L1)));
    const QString width = centimetres(text(dims.value("width"_L1)));
    const QString thickness = centimetres(text(dims.value("thickness"_L1)));
    // Dimensions are set only when the height or the width parsed; a thickness alone is dropped.
    // The thickness goes into length.
    if (!height.isEmpty() || !width.isEmpty()) {
        book.PackageDimensions.height = height;
        book.PackageDimensions.width = width;
        book.PackageDimensions.length = thickness;
        book.PackageDimensions.lengthUnit = u"centimeters"_s;
    }
    // Only magazines set a binding. Other print types leave Binding untouched.
    if (text(info.value("printType"_L1)) == u"MAGAZINE")
        book.Binding = u"Magazine"_s;
    book.URL = text(info.value("infoLink"_L1));
    if (book.URL.isEmpty())
        book.URL = text(info.value("canonicalVolumeLink"_L1));
    const QString description = text(info.value("description"_L1));
    if (!description.isEmpty())
        book.Reviews.append({u"Google Books"_s, TAmazonText::cleanReview(description)});
    const QJsonObject links = info.value("imageLinks"_L1).toObject();
    // Every picture address goes through secure, so http thumbnails are asked for over https.
    const QString small = secure(text(links.value("smallThumbnail"_L1)));
    const QString thumbnail = secure(text(links.value("thumbnail"_L1)));
    // For the large size, the large link is preferred, then medium.
    QString large = secure(text(links.value("large"_L1)));
    if (large.isEmpty())
        large = secure(text(links.value("medium"_L1)));
    if (!small.isEmpty() || !thumbnail.isEmpty() || !large.isEmpty()) {
        TAmazonPicture &p = book.AddPicture(u"default"_s);
        // Each size borrows the nearest size present. With only a thumbnail, all three sizes are
        // that thumbnail. With only a large link, small and medium stay empty.
        p.small = small.isEmpty() ? thumbnail : small;
        p.medium = thumbnail.isEmpty() ? small : thumbnail;
        p.large = large.isEmpty() ? p.medium : large;
    }
    // The price as received; an amount that is no number gives none.
    const QJsonObject price = volume.value("saleInfo"_L1).toObject().value("listPrice"_L1).toObject();
    const QJsonValue amount = price.value("amount"_L1);
    const QString currency = text(price.value("currencyCode"_L1)).toUpper();
    // A missing currency, or a negative, infinite or non-numeric amount, leaves Cost untouched.
    if (amount.isDouble() && std::isfinite(amount.toDouble()) && amount.toDouble() >= 0 && !currency.isEmpty()) {
        book.Cost.currency = currency;
        // A currency in the table uses its own minor digits. Any other code falls back to two
        // decimals.
        const int digits = TAmazonCurrency::isTableCode(currency)
                               ? TAmazonCurrency::minorDigits(TAmazonCurrency::CurrencyOfCode(currency))
                               : 2;
        const QLocale locale;
        // This uses the default QLocale, so the decimal separator follows the user's locale, and
        // group separators are then stripped. For example, 1234.5 with two digits in a French
        // locale gives "1234,50".
        book.Cost.amount = locale.toString(amount.toDouble(), 'f', digits).remove(locale.groupSeparator());
    }
}

} // namespace

TGoogleBooksSource::TGoogleBooksSource(QObject *parent)
    : TWebBookSource(parent)
{
}

void TGoogleBooksSource::applySettings(const TConfiguration &config)
{
    // The base settings apply first. The configured address and key then replace any value given
    // to setAddress or setApiKey.
    TWebBookSource::applySettings(config);
    m_address = config.GoogleBooksAddress;
    m_key = config.googleBooksKey;
}

TWebAnswer TGoogleBooksSource::readAnswer(const QByteArray &body)
{
    TWebAnswer answer;
    QJsonParseError parse;
    const QJsonDocument doc = QJsonDocument::fromJson(body, &parse);
    // A body that does not parse, or whose root is not an object, returns the answer as it was
    // constructed.
    if (parse.error != QJsonParseError::NoError || !doc.isObject())
        return answer;
    const QJsonObject root = doc.object();
    if (root.value("error"_L1).isObject()) {
        const QJsonObject error = root.value("error"_L1).toObject();
        QString reason;
        // Only the first non-empty reason among the listed errors is kept.
        for (const QJsonValue &e : error.value("errors"_L1).toArray())
            if (reason.isEmpty())
                reason = text(e.toObject().value("reason"_L1));
        answer.kind = TWebAnswer::Kind::Error;
        const QString message = text(error.value("message"_L1));
        // Quota exhaustion shows as a reason containing "Limit" (case-sensitive) or "quota" (any
        // case), or as the RESOURCE_EXHAUSTED status. Any other error gives the refusal text. Both
        // texts carry the service's message.
        if (reason.contains(u"Limit"_s) || reason.contains(u"quota"_s, Qt::CaseInsensitive)
            || text(error.value("status"_L1)) == u"RESOURCE_EXHAUSTED")
            answer.errorText = QCoreApplication::translate("TGoogleBooksSource",
                                                           "Le quota de recherches de Google Books est épuisé : %1")
                                   .arg(message);
        else
            answer.errorText =
                QCoreApplication::translate("TGoogleBooksSource", "Google Books a refusé la recherche : %1").arg(message);
        return answer;
    }
    const QString kind = text(root.value("kind"_L1));
    // A single volume, as answered for details, becomes one item. It is removed when it has no
    // title, so total is 0 or 1. Unlike the list path, an empty ASIN is not checked here.
    if (kind == u"books#volume") {
        answer.kind = TWebAnswer::Kind::Items;
        TAmazonBook &book = answer.items.emplaceBack();
        bookOf(root, book);
        if (book.Title.isEmpty())
            answer.items.removeLast();
        answer.total = int(answer.items.size());
        return answer;
    }
    // A list needs a numeric totalItems. items may be absent when nothing matched, but when
    // present it must be an array.
    if (kind != u"books#volumes" || !root.value("totalItems"_L1).isDouble())
        return answer;
    if (root.contains(u"items") && !root.value("items"_L1).isArray())
        return answer;
    answer.kind = TWebAnswer::Kind::Items;
    const double total = root.value("totalItems"_L1).toDouble();
    // totalItems is capped at one million before the int conversion, so a huge value cannot
    // overflow, and zero or less gives 0. This is the service's count, not the number of items
    // kept.
    answer.total = total > 0 ? int(std::min(total, 1e6)) : 0;
    const QJsonArray items = root.value("items"_L1).toArray();
    answer.items.reserve(items.size());
    for (const QJsonValue &v : items) {
        // Entries that are not objects are skipped. A book without a title or an id is removed
        // right after being filled.
        if (!v.isObject())
            continue;
        // Filled in place: a book is a large value.
        TAmazonBook &book = answer.items.emplaceBack();
        bookOf(v.toObject(), book);
        if (book.Title.isEmpty() || book.ASIN.isEmpty())
            answer.items.removeLast();
    }
    return answer;
}

QUrl TGoogleBooksSource::volumesUrl(const QString &path, const QString &q, int page, QString &error) const
{
    QUrl url = serviceBase(m_address);
    if (url.isEmpty()) {
        error = tr("L'adresse de Google Books doit être de la forme https://hôte : %1").arg(m_address);
        return {};
    }
    // The path is appended to the base's own path, for example /books/v1 followed by /volumes/ID.
    url.setPath(url.path() + path);
    QUrlQuery query;
    // An empty q, as for details, sends no paging parameters, only the key when there is one.
    if (!q.isEmpty()) {
        // q is percent-encoded here with colons left as they are, so the isbn:, intitle: and
        // inauthor: prefixes reach the service intact.
        query.addQueryItem(u"q"_s, QString::fromUtf8(QUrl::toPercentEncoding(q, ":")));
        // page counts from 1, so page 1 asks for startIndex 0.
        query.addQueryItem(u"startIndex"_s, QString::number((page - 1) * kPageSize));
        query.addQueryItem(u"maxResults"_s, QString::number(kPageSize));
    }
    // The key is optional. Without one, the request carries no key parameter.
    if (!m_key.isEmpty())
        query.addQueryItem(u"key"_s, QString::fromUtf8(QUrl::toPercentEncoding(m_key)));
    url.setQuery(query);
    return url;
}

QUrl TGoogleBooksSource::codeUrl(const QString &code, TIdType type, int page, QString &error) const
{
    // An identifier this source produced, such as googlebooks:abc123 given as an ASIN, is fetched
    // directly as a volume rather than searched for.
    if (type == TIdType::ASIN && code.startsWith(u"googlebooks:"_s))
        return detailsUrl(code, error);
    QString digits = code;
    // Hyphens and spaces are stripped, so "978-1 23" is sent as isbn:978123. Any other character
    // is kept.
    digits.remove(u'-').remove(u' ');
    if (digits.isEmpty()) {
        error = tr("Saisissez un code ISBN ou EAN.");
        return {};
    }
    return volumesUrl(u"/volumes"_s, u"isbn:"_s + digits, page, error);
}

QUrl TGoogleBooksSource::searchUrl(const QString &author, const QString &title, int page, QString &error) const
{
    QStringList parts;
    // A value containing a space is quoted so the whole phrase applies to one field. For example,
    // a title of Le Petit Prince becomes intitle:"Le Petit Prince".
    const auto quoted = [](const QString &v) { return v.contains(u' ') ? u'"' + v + u'"' : v; };
    if (!title.isEmpty())
        parts.append(u"intitle:"_s + quoted(title));
    if (!author.isEmpty())
        parts.append(u"inauthor:"_s + quoted(author));
    // When both are empty, q is empty, and volumesUrl then sends neither q nor paging.
    return volumesUrl(u"/volumes"_s, parts.join(u' '), page, error);
}

QUrl TGoogleBooksSource::detailsUrl(const QString &id, QString &error) const
{
    // The twelve characters of the prefix are dropped. An id without the prefix is used as it is.
    const QString volume = id.startsWith(u"googlebooks:"_s) ? id.mid(12) : id;
    // Only letters, digits, underscores and hyphens are accepted, so the id cannot add path
    // segments or query text. An empty id fails too.
    static const QRegularExpression valid(u"^[A-Za-z0-9_-]+$"_s);
    if (!valid.match(volume).hasMatch()) {
        error = tr("Identifiant Google Books inconnu : %1").arg(id);
        return {};
    }
    return volumesUrl(u"/volumes/"_s + volume, {}, 1, error);
}

// The HTTP status is ignored. The body alone decides, error objects included.
TWebAnswer TGoogleBooksSource::read(const QByteArray &body, int) const
{
    return readAnswer(body);
}
