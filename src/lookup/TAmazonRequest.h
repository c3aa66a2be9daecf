#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

enum class TWebSite { US, UK, DE, JP, FR, CA, CN, ES, IT };
enum class TIdType { ASIN, ISBN, SKU, UPC, EAN };
enum class TResponseGroup { Small, Medium, Large };

// One catalogue request before it is written as a URL.
struct TAmazonRequest
{
    enum class Operation { Lookup, Search };
    Operation operation = Operation::Lookup;
    QString endpoint; // scheme and host (and port), without the path
    QString accessKey;
    QString associateTag;
    QString secretKey;
    TIdType idType = TIdType::ASIN;
    QString code;          // look-up
    QString author, title; // search
    int page = 1;
    TResponseGroup group = TResponseGroup::Medium;
    bool sign = true;
    QDateTime timestamp; // UTC; used only when signing
};

// The URL of a catalogue request and its signature (version 2: HMAC-SHA256
// over the sorted query). Pure functions: the same input gives the same URL.
namespace TAmazonSigning {
// The last day requests may go unsigned; from the next one every request is signed.
QDate lastUnsignedDay();
// A parameter value: accented Latin-1 letters folded to their base letter,
// apostrophes to spaces, then every byte of its UTF-8 form outside
// A-Z a-z 0-9 - . _ ~ written as %XX (a space is %20).
QString encodeValue(const QString &value);
// The query of the URL (after "?") with "," ";" ":" escaped, split into its
// parameters and sorted byte by byte, joined by "&".
QString canonicalQuery(const QString &query);
// Base64 of HMAC-SHA256 over "GET\nhost\n/onca/xml\n" + canonical query.
QByteArray signature(const QString &host, const QString &canonical, const QByteArray &secretKey);
// The URL with its parameters sorted and "&Signature=" last.
QString signUrl(const QString &url, const QByteArray &secretKey);
// The whole URL of a request, signed when request.sign.
QString requestUrl(const TAmazonRequest &request);
// The URL with the access key, the associate tag and the signature masked,
// for traces.
QString maskedUrl(const QString &url);
} // namespace TAmazonSigning
