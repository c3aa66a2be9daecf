#include "TGoogleBooksSource.h"

#include "core/TConfiguration.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QRegularExpression>
#include <QUrlQuery>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr int kPageSize = 10;

QString text(const QJsonValue &value)
{
    return value.isString() ? value.toString().trimmed() : QString();
}

// Google's http picture addresses, asked over https; plain http stays only
// to this machine, as for the service's own address.
QString secure(const QString &address)
{
    if (!address.startsWith(u"http://"_s))
        return address;
    const QString host = QUrl(address).host();
    if (host == u"127.0.0.1" || host == u"localhost" || host == u"::1")
        return address;
    return u"https://"_s + address.mid(7);
}

// "24.00 cm": the number, or empty.
QString centimetres(const QString &value)
{
    static const QRegularExpression cm(u"^\\s*(\\d+(?:\\.\\d+)?)\\s*cm\\s*$"_s);
    const QRegularExpressionMatch m = cm.match(value);
    return m.hasMatch() ? m.captured(1) : QString();
}

TAmazonBook bookOf(const QJsonObject &volume)
{
    TAmazonBook book;
    const QString id = text(volume.value(u"id"));
    if (!id.isEmpty())
        book.ASIN = u"googlebooks:"_s + id;
    const QJsonObject info = volume.value(u"volumeInfo").toObject();
    book.Title = text(info.value(u"title"));
    const QString subtitle = text(info.value(u"subtitle"));
    if (!subtitle.isEmpty())
        book.Title += u" : "_s + subtitle;
    int authors = 0;
    for (const QJsonValue &a : info.value(u"authors").toArray()) {
        const QString name = text(a);
        if (name.isEmpty())
            continue;
        book.Author = ++authors == 1 ? name : u"Several"_s;
        book.AddCreator(u"DefaultAuthor"_s, true).name = name;
    }
    book.Publisher = text(info.value(u"publisher"));
    book.PublishedYear = TWebBookText::yearOf(text(info.value(u"publishedDate")));
    for (const QJsonValue &v : info.value(u"industryIdentifiers").toArray()) {
        const QJsonObject i = v.toObject();
        const QString type = text(i.value(u"type"));
        const QString code = text(i.value(u"identifier"));
        if (type == u"ISBN_10")
            book.ISBN = code;
        else if (type == u"ISBN_13")
            book.EAN = code;
    }
    if (book.ISBN.isEmpty())
        book.ISBN = book.EAN;
    if (book.EAN.isEmpty())
        book.EAN = TWebBookText::isbn13(book.ISBN);
    const QJsonValue pages = info.value(u"pageCount");
    if (pages.isDouble() && pages.toDouble() > 0 && pages.toDouble() < 1e6)
        book.NumberOfPages = QString::number(qint64(pages.toDouble()));
    const QJsonObject dims = info.value(u"dimensions").toObject();
    const QString height = centimetres(text(dims.value(u"height")));
    const QString width = centimetres(text(dims.value(u"width")));
    const QString thickness = centimetres(text(dims.value(u"thickness")));
    if (!height.isEmpty() || !width.isEmpty()) {
        book.PackageDimensions.height = height;
        book.PackageDimensions.width = width;
        book.PackageDimensions.length = thickness;
        book.PackageDimensions.lengthUnit = u"centimeters"_s;
    }
    if (text(info.value(u"printType")) == u"MAGAZINE")
        book.Binding = u"Magazine"_s;
    book.URL = text(info.value(u"infoLink"));
    if (book.URL.isEmpty())
        book.URL = text(info.value(u"canonicalVolumeLink"));
    const QString description = text(info.value(u"description"));
    if (!description.isEmpty())
        book.Reviews.append({u"Google Books"_s, TAmazonText::cleanReview(description)});
    const QJsonObject links = info.value(u"imageLinks").toObject();
    const QString small = secure(text(links.value(u"smallThumbnail")));
    const QString thumbnail = secure(text(links.value(u"thumbnail")));
    QString large = secure(text(links.value(u"large")));
    if (large.isEmpty())
        large = secure(text(links.value(u"medium")));
    if (!small.isEmpty() || !thumbnail.isEmpty() || !large.isEmpty()) {
        TAmazonPicture &p = book.AddPicture(u"default"_s);
        p.small = small.isEmpty() ? thumbnail : small;
        p.medium = thumbnail.isEmpty() ? small : thumbnail;
        p.large = large.isEmpty() ? p.medium : large;
    }
    // The price as received; an amount that is no number gives none.
    const QJsonObject price = volume.value(u"saleInfo").toObject().value(u"listPrice").toObject();
    const QJsonValue amount = price.value(u"amount");
    const QString currency = text(price.value(u"currencyCode")).toUpper();
    if (amount.isDouble() && std::isfinite(amount.toDouble()) && amount.toDouble() >= 0 && !currency.isEmpty()) {
        book.Cost.currency = currency;
        const int digits = TAmazonCurrency::isTableCode(currency)
                               ? TAmazonCurrency::minorDigits(TAmazonCurrency::CurrencyOfCode(currency))
                               : 2;
        book.Cost.amount = QLocale().toString(amount.toDouble(), 'f', digits).remove(QLocale().groupSeparator());
    }
    return book;
}

} // namespace

TGoogleBooksSource::TGoogleBooksSource(QObject *parent)
    : TWebBookSource(parent)
{
}

void TGoogleBooksSource::applySettings(const TConfiguration &config)
{
    TWebBookSource::applySettings(config);
    m_address = config.GoogleBooksAddress;
    m_key = config.googleBooksKey;
}

TWebAnswer TGoogleBooksSource::readAnswer(const QByteArray &body)
{
    TWebAnswer answer;
    QJsonParseError parse;
    const QJsonDocument doc = QJsonDocument::fromJson(body, &parse);
    if (parse.error != QJsonParseError::NoError || !doc.isObject())
        return answer;
    const QJsonObject root = doc.object();
    if (root.value(u"error").isObject()) {
        const QJsonObject error = root.value(u"error").toObject();
        QString reason;
        for (const QJsonValue &e : error.value(u"errors").toArray())
            if (reason.isEmpty())
                reason = text(e.toObject().value(u"reason"));
        answer.kind = TWebAnswer::Kind::Error;
        const QString message = text(error.value(u"message"));
        if (reason.contains(u"Limit"_s) || reason.contains(u"quota"_s, Qt::CaseInsensitive)
            || text(error.value(u"status")) == u"RESOURCE_EXHAUSTED")
            answer.errorText = QCoreApplication::translate("TGoogleBooksSource",
                                                           "Le quota de recherches de Google Books est épuisé : %1")
                                   .arg(message);
        else
            answer.errorText =
                QCoreApplication::translate("TGoogleBooksSource", "Google Books a refusé la recherche : %1").arg(message);
        return answer;
    }
    const QString kind = text(root.value(u"kind"));
    if (kind == u"books#volume") {
        answer.kind = TWebAnswer::Kind::Items;
        TAmazonBook book = bookOf(root);
        if (!book.Title.isEmpty())
            answer.items.append(std::move(book));
        answer.total = int(answer.items.size());
        return answer;
    }
    if (kind != u"books#volumes" || !root.value(u"totalItems").isDouble())
        return answer;
    if (root.contains(u"items") && !root.value(u"items").isArray())
        return answer;
    answer.kind = TWebAnswer::Kind::Items;
    const double total = root.value(u"totalItems").toDouble();
    answer.total = total > 0 ? int(std::min(total, 1e6)) : 0;
    for (const QJsonValue &v : root.value(u"items").toArray()) {
        if (!v.isObject())
            continue;
        TAmazonBook book = bookOf(v.toObject());
        if (!book.Title.isEmpty() && !book.ASIN.isEmpty())
            answer.items.append(std::move(book));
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
    url.setPath(url.path() + path);
    QUrlQuery query;
    if (!q.isEmpty()) {
        query.addQueryItem(u"q"_s, QString::fromUtf8(QUrl::toPercentEncoding(q, ":")));
        query.addQueryItem(u"startIndex"_s, QString::number((page - 1) * kPageSize));
        query.addQueryItem(u"maxResults"_s, QString::number(kPageSize));
    }
    if (!m_key.isEmpty())
        query.addQueryItem(u"key"_s, QString::fromUtf8(QUrl::toPercentEncoding(m_key)));
    url.setQuery(query);
    return url;
}

QUrl TGoogleBooksSource::codeUrl(const QString &code, TIdType type, int page, QString &error) const
{
    if (type == TIdType::ASIN && code.startsWith(u"googlebooks:"_s))
        return detailsUrl(code, error);
    QString digits = code;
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
    const auto quoted = [](const QString &v) { return v.contains(u' ') ? u'"' + v + u'"' : v; };
    if (!title.isEmpty())
        parts.append(u"intitle:"_s + quoted(title));
    if (!author.isEmpty())
        parts.append(u"inauthor:"_s + quoted(author));
    return volumesUrl(u"/volumes"_s, parts.join(u' '), page, error);
}

QUrl TGoogleBooksSource::detailsUrl(const QString &id, QString &error) const
{
    const QString volume = id.startsWith(u"googlebooks:"_s) ? id.mid(12) : id;
    static const QRegularExpression valid(u"^[A-Za-z0-9_-]+$"_s);
    if (!valid.match(volume).hasMatch()) {
        error = tr("Identifiant Google Books inconnu : %1").arg(id);
        return {};
    }
    return volumesUrl(u"/volumes/"_s + volume, {}, 1, error);
}

TWebAnswer TGoogleBooksSource::read(const QByteArray &body, int) const
{
    return readAnswer(body);
}
