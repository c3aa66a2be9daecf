#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

// One mailbox: a display name (may be empty) and an address whose domain is
// kept in its ASCII (ACE) form.
struct TMailAddress {
    QString name;
    QByteArray address; // "local@domain", ASCII only

    bool operator==(const TMailAddress &other) const = default;
};

// The result of reading an address text typed by a person: the mailboxes,
// or the reason none is given (error set, list empty).
struct TMailAddressList {
    QList<TMailAddress> addresses;
    QString error;
    bool ok() const { return error.isEmpty(); }
};

// Reads one or several addresses separated by "," or ";", each either
// "addr" or "Nom <addr>". International domains become their ACE form. A
// text holding a line break (or any control character) is refused: it
// could add headers to the message.
TMailAddressList parseMailAddresses(const QString &text);

// The header value of text: itself when printable ASCII, else RFC 2047
// encoded words ("=?UTF-8?B?...?="), each whole UTF-8 characters, none over
// 75 characters, folded with CR LF SP so that no header line passes 78
// characters. headerNameLength is the length of "Name: " before it.
QByteArray encodeHeaderText(const QString &text, int headerNameLength);

// Quoted-printable (RFC 2045) of UTF-8 text: line breaks (CR LF, LF or CR)
// become CR LF, lines stay within 76 characters with soft breaks.
QByteArray encodeQuotedPrintable(const QString &text);

// One plain-text message as its RFC 5322 bytes: UTF-8, quoted-printable,
// CR LF line ends. The envelope (MAIL FROM, RCPT TO) is the sender's.
class TMailMessage
{
public:
    TMailAddress from;
    QList<TMailAddress> to;
    QList<TMailAddress> cc;
    QString subject;
    QString body;
    QDateTime date;     // the current time when invalid
    QByteArray messageId; // without "<>"; a random one at the sender's domain when empty

    // A new random identifier at the domain of address.
    static QByteArray makeMessageId(const QByteArray &address);
    // Every recipient of the envelope: To then Cc, each once.
    QList<QByteArray> recipients() const;
    QByteArray toBytes() const;
};
