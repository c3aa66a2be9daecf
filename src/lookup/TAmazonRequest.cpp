/*
 * Builds the query URLs of catalogue requests and signs them. requestUrl assembles the parameters
 * from a TAmazonRequest and percent-encodes each value with encodeValue. Unsigned requests stop
 * there; signed ones get a timestamp and go through signUrl. signUrl sorts the parameters into a
 * canonical query, computes an HMAC-SHA256 over the method, host, path and that query, and appends
 * it base64-encoded. maskedUrl hides the values of the key, tag and signature parameters.
 */
#include "TAmazonRequest.h"

#include <QCryptographicHash>
#include <QMessageAuthenticationCode>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The path appears both in the URL and in the signed text, and signUrl finds the host by searching
// for it, so all three uses must agree.
const QString kPath = u"/onca/xml"_s;

// Folds Latin-1 accented letters to their base ASCII letter and turns an apostrophe into a space;
// anything else, such as 'ß', 'Æ' or 'Ø', passes unchanged.
QChar folded(QChar c)
{
    switch (c.unicode()) {
    case 0xC0: case 0xC1: case 0xC2: case 0xC3: case 0xC4: case 0xC5: return u'A';
    case 0xC7: return u'C';
    case 0xC8: case 0xC9: case 0xCA: case 0xCB: return u'E';
    case 0xCC: case 0xCD: case 0xCE: case 0xCF: return u'I';
    case 0xD1: return u'N';
    case 0xD2: case 0xD3: case 0xD4: case 0xD5: case 0xD6: return u'O';
    case 0xD9: case 0xDA: case 0xDB: case 0xDC: return u'U';
    case 0xDD: return u'Y';
    case 0xE0: case 0xE1: case 0xE2: case 0xE3: case 0xE4: case 0xE5: return u'a';
    case 0xE7: return u'c';
    case 0xE8: case 0xE9: case 0xEA: case 0xEB: return u'e';
    case 0xEC: case 0xED: case 0xEE: case 0xEF: return u'i';
    case 0xF1: return u'n';
    case 0xF2: case 0xF3: case 0xF4: case 0xF5: case 0xF6: return u'o';
    case 0xF9: case 0xFA: case 0xFB: case 0xFC: return u'u';
    case 0xFD: return u'y';
    case '\'': return u' ';
    default: return c;
    }
}

QString idTypeName(TIdType type)
{
    switch (type) {
    case TIdType::ISBN: return u"ISBN"_s;
    case TIdType::SKU: return u"SKU"_s;
    case TIdType::UPC: return u"UPC"_s;
    case TIdType::EAN: return u"EAN"_s;
    case TIdType::ASIN: break;
    }
    return u"ASIN"_s;
}

QString groupName(TResponseGroup group)
{
    switch (group) {
    case TResponseGroup::Small: return u"Small"_s;
    case TResponseGroup::Large: return u"Large"_s;
    case TResponseGroup::Medium: break;
    }
    return u"Medium"_s;
}

} // namespace

QDate TAmazonSigning::lastUnsignedDay()
{
    return QDate(2009, 8, 14);
}

QString TAmazonSigning::encodeValue(const QString &value)
{
    QString f = value;
    for (QChar &c : f)
        c = folded(c);
    // After folding, the UTF-8 bytes are percent-encoded with uppercase hex, except letters,
    // digits and "-._~". "l'été" becomes "l%20ete", and "œ", which is not folded, becomes
    // "%C5%93".
    const QByteArray utf8 = f.toUtf8();
    QString out;
    out.reserve(utf8.size() * 3);
    static const char hex[] = "0123456789ABCDEF";
    for (char ch : utf8) {
        const uchar b = uchar(ch);
        if ((b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || (b >= '0' && b <= '9') || b == '-' || b == '.'
            || b == '_' || b == '~') {
            out += QLatin1Char(char(b));
        } else {
            out += QLatin1Char('%');
            out += QLatin1Char(hex[b >> 4]);
            out += QLatin1Char(hex[b & 15]);
        }
    }
    return out;
}

namespace {

QStringList sortedParameters(const QString &query)
{
    QString q = query;
    // These three characters are encoded across the whole query, so the canonical query carries
    // them encoded whatever the caller wrote.
    q.replace(u","_s, u"%2C"_s);
    q.replace(u";"_s, u"%3B"_s);
    q.replace(u":"_s, u"%3A"_s);
    QStringList parameters;
    qsizetype start = 0;
    for (qsizetype i = 0; i < q.size(); ++i) {
        // A '&' separates parameters only when a letter follows it; a '&' followed by anything
        // else stays inside the current parameter.
        if (q.at(i) != u'&' || i + 1 >= q.size())
            continue;
        const QChar next = q.at(i + 1);
        if ((next >= u'A' && next <= u'Z') || (next >= u'a' && next <= u'z')) {
            parameters << q.mid(start, i - start);
            start = i + 1;
        }
    }
    // The text after the last separator is the last parameter, so an empty query yields one empty
    // string. Sorting then turns "B=2&A=1" into "A=1", "B=2".
    parameters << q.mid(start);
    // Byte order: the texts are ASCII once encoded, and UTF-16 order agrees on it.
    std::sort(parameters.begin(), parameters.end(),
              [](const QString &a, const QString &b) { return a.toUtf8() < b.toUtf8(); });
    return parameters;
}

} // namespace

QString TAmazonSigning::canonicalQuery(const QString &query)
{
    return sortedParameters(query).join(QLatin1Char('&'));
}

QByteArray TAmazonSigning::signature(const QString &host, const QString &canonical, const QByteArray &secretKey)
{
    // The signed text is "GET", the host, the path and the canonical query, each on its own line.
    const QByteArray toSign = "GET\n" + host.toUtf8() + '\n' + kPath.toUtf8() + '\n' + canonical.toUtf8();
    return QMessageAuthenticationCode::hash(toSign, secretKey, QCryptographicHash::Sha256).toBase64();
}

QString TAmazonSigning::signUrl(const QString &url, const QByteArray &secretKey)
{
    const qsizetype question = url.indexOf(QLatin1Char('?'));
    const QString base = question < 0 ? url : url.left(question);
    const QString query = question < 0 ? QString() : url.mid(question + 1);
    // The host lies between "//" and the path. Without "//" it starts at the beginning, and
    // without the path it runs to the end of base.
    const qsizetype slashes = base.indexOf(u"//"_s);
    const qsizetype path = base.indexOf(kPath, slashes < 0 ? 0 : slashes + 2);
    const QString host = base.mid(slashes < 0 ? 0 : slashes + 2,
                                  path < 0 ? -1 : path - (slashes < 0 ? 0 : slashes + 2));
    const QString canonical = canonicalQuery(query);
    QString sig = QString::fromLatin1(signature(host, canonical, secretKey));
    // '+', '=' and '/' in the base64 signature are percent-encoded. The query sent is the sorted
    // one that was signed, not the one passed in.
    sig.replace(u"+"_s, u"%2B"_s);
    sig.replace(u"="_s, u"%3D"_s);
    sig.replace(u"/"_s, u"%2F"_s);
    return base + QLatin1Char('?') + canonical + u"&Signature="_s + sig;
}

QString TAmazonSigning::requestUrl(const TAmazonRequest &r)
{
    const bool lookup = r.operation == TAmazonRequest::Operation::Lookup;
    QString url = r.endpoint + kPath + u"?Service=AWSECommerceService"_s;
    url += u"&Operation="_s + (lookup ? u"ItemLookup"_s : u"ItemSearch"_s);
    url += u"&AWSAccessKeyId="_s + encodeValue(r.accessKey);
    url += u"&AssociateTag="_s + encodeValue(r.associateTag);
    // Searches always name the Books index; lookups name it only when the id is not an ASIN.
    if (!lookup || r.idType != TIdType::ASIN)
        url += u"&SearchIndex=Books"_s;
    if (lookup) {
        if (!r.code.isEmpty())
            url += u"&ItemId="_s + encodeValue(r.code);
    } else if (r.sign) {
        const QString keywords = r.title.isEmpty() ? r.author : r.author + QLatin1Char(' ') + r.title;
        if (!keywords.isEmpty())
            url += u"&Keywords="_s + encodeValue(keywords);
    } else {
        if (!r.author.isEmpty())
            url += u"&Author="_s + encodeValue(r.author);
        if (!r.title.isEmpty())
            url += u"&Title="_s + encodeValue(r.title);
    }
    url += u"&ResponseGroup="_s + groupName(r.group);
    // Page 1 is the default and adds nothing; other pages use OfferPage for lookups and ItemPage
    // for searches.
    if (r.page != 1)
        url += (lookup ? u"&OfferPage="_s : u"&ItemPage="_s) + QString::number(r.page);
    if (lookup && r.idType != TIdType::ASIN)
        url += u"&IdType="_s + idTypeName(r.idType) + u"&MerchantId=Amazon"_s;
    url += u"&Version=2011-08-01"_s;
    if (!r.sign)
        return url;
    // Only signed requests carry a timestamp, in UTC, with its colons written as %3A.
    url += u"&Timestamp="_s + r.timestamp.toUTC().toString(u"yyyy-MM-ddTHH:mm:ssZ"_s).replace(u":"_s, u"%3A"_s);
    return signUrl(url, r.secretKey.toUtf8());
}

QString TAmazonSigning::maskedUrl(const QString &url)
{
    // The parameter name and its '?' or '&' are captured and kept; only the value, up to the next
    // '&', becomes XXXX.
    static const QRegularExpression secret(u"([?&](AWSAccessKeyId|AssociateTag|Signature)=)[^&]*"_s);
    QString masked = url;
    masked.replace(secret, u"\\1XXXX"_s);
    return masked;
}
