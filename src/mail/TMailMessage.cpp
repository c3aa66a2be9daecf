/*
 * Builds a plain-text mail message as raw bytes. parseMailAddresses turns typed address text into
 * checked addresses, using readAddress to validate each entry and put its domain into ACE form.
 * toBytes writes the headers: addressHeader and mailbox for From/To/Cc, encodeHeaderText for the
 * subject, rfc5322Date, and makeMessageId when no id is set. It then encodes the body with
 * encodeQuotedPrintable. Header lines are kept to 78 characters, encoded words to 75 and body
 * lines to 76, excluding the CRLF.
 */
#include "mail/TMailMessage.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace {

constexpr int MaxEncodedWord = 75;
constexpr int MaxHeaderLine = 78;
constexpr int MaxBodyLine = 76;

// Covers C0 and C1 controls, DEL and the Unicode line and paragraph separators; parseMailAddresses
// refuses the whole text on any of them, so no line break can reach a header.
bool isControl(QChar c)
{
    const char16_t u = c.unicode();
    return u < 0x20 || u == 0x7f || (u >= 0x80 && u < 0xa0) || u == 0x2028 || u == 0x2029;
}

// Characters of an address's local part: printable ASCII without the
// delimiters of the address syntax.
bool isLocalPartChar(QChar c)
{
    const char16_t u = c.unicode();
    if (u <= 0x20 || u >= 0x7f)
        return false;
    return !QStringView(u"()<>[]:;@\\,\"").contains(c);
}

// Works on the ACE form of the domain, so a non-ASCII label has already become an ASCII "xn--"
// label here; a label must have 1 to 63 characters.
bool isDomainLabel(QByteArrayView label)
{
    if (label.isEmpty() || label.size() > 63 || label.front() == '-' || label.back() == '-')
        return false;
    for (char c : label) {
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-'))
            return false;
    }
    return true;
}

// "local@domain" with the domain in ACE; empty when it is not an address.
QByteArray readAddress(QStringView text)
{
    // Refuses an empty local part (at 0), an empty domain, and a local part longer than 64; since
    // '@' is not a local-part character, an address with two '@' fails the loop below.
    const qsizetype at = text.lastIndexOf(u'@');
    if (at <= 0 || at == text.size() - 1 || at > 64)
        return {};
    const QStringView local = text.first(at);
    for (QChar c : local) {
        if (!isLocalPartChar(c))
            return {};
    }
    if (local.startsWith(u'.') || local.endsWith(u'.') || local.contains(u".."))
        return {};
    const QString domain = text.sliced(at + 1).toString();
    // An empty result means the domain could not be converted; a trailing dot is chopped so
    // "x.fr." passes, but "x.fr.." still leaves an empty label and fails.
    QByteArray ace = QUrl::toAce(domain, QUrl::AceTransitionalProcessing);
    if (ace.isEmpty() || ace.size() > 253)
        return {};
    if (ace.endsWith('.'))
        ace.chop(1);
    const QList<QByteArray> labels = ace.split('.');
    for (const QByteArray &label : labels) {
        if (!isDomainLabel(label))
            return {};
    }
    // The local part is checked ASCII, so toLatin1 keeps it exactly; only the domain is
    // lowercased.
    return local.toLatin1() + '@' + ace.toLower();
}

// The entries of the text, split at "," and ";" outside double quotes.
QStringList splitEntries(const QString &text)
{
    QStringList entries;
    QString current;
    bool quoted = false;
    for (QChar c : text) {
        if (c == u'"')
            quoted = !quoted;
        if (!quoted && (c == u',' || c == u';')) {
            entries.append(current);
            current.clear();
            continue;
        }
        current.append(c);
    }
    entries.append(current);
    return entries;
}

QString invalidAddress(const QString &entry)
{
    return QCoreApplication::translate("TMailMessage", "L'adresse de courriel \"%1\" n'est pas valide.").arg(entry);
}

bool isPlainAscii(const QString &text)
{
    for (QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() > 0x7e)
            return false;
    }
    return true;
}

// Printable ASCII text folded at its blanks so that lines stay short.
QByteArray foldAscii(const QString &text, int headerNameLength)
{
    // The count starts at the header name's length; a line breaks only before a word that would
    // pass 78 and continues with the blank, but a word longer than a line is never cut, which
    // encodeHeaderText checks afterwards.
    QByteArray out;
    int lineLength = headerNameLength;
    const QStringList words = text.split(u' ');
    for (int i = 0; i < words.size(); ++i) {
        const QByteArray word = words[i].toLatin1();
        if (i > 0) {
            if (lineLength + 1 + word.size() > MaxHeaderLine && lineLength > 1) {
                out += "\r\n";
                lineLength = 0;
            }
            out += ' ';
            ++lineLength;
        }
        out += word;
        lineLength += int(word.size());
    }
    return out;
}

// Characters a phrase (display name) may hold without quotes.
bool isAtomText(const QString &text)
{
    for (QChar c : text) {
        if (!(c.isLetterOrNumber() || QStringView(u" !#$%&'*+-/=?^_`{|}~").contains(c)))
            return false;
    }
    return true;
}

QByteArray mailbox(const TMailAddress &address, int headerNameLength)
{
    if (address.name.trimmed().isEmpty())
        return address.address;
    QByteArray name;
    // With "From: " (6), a 71-character ASCII name needs 6 + 71 + 2 = 79 > 78 with its quotes, so
    // it goes into encoded words.
    if (!isPlainAscii(address.name) || headerNameLength + address.name.size() + 2 > MaxHeaderLine) {
        name = encodeHeaderText(address.name, headerNameLength);
    } else if (isAtomText(address.name)) {
        name = address.name.toLatin1();
    } else {
        QString quoted = address.name;
        // Backslashes are escaped before quotes so that the backslashes added for quotes are not
        // doubled.
        quoted.replace(u'\\', u"\\\\"_s);
        quoted.replace(u'"', u"\\\""_s);
        name = '"' + quoted.toLatin1() + '"';
    }
    // The address goes on a line of its own when the name's last line
    // leaves no room for it.
    const qsizetype lastBreak = name.lastIndexOf('\n');
    // Without a break the line also holds the header name; after one it is the bytes following the
    // last '\n', leading blank included.
    const qsizetype lastLine = lastBreak < 0 ? headerNameLength + name.size() : name.size() - lastBreak - 1;
    // The 3 counts " <" and ">"; the limit is one under MaxHeaderLine.
    const QByteArray separator = lastLine + 3 + address.address.size() > MaxHeaderLine - 1 ? "\r\n <" : " <";
    return name + separator + address.address + '>';
}

QByteArray addressHeader(const char *name, const QList<TMailAddress> &addresses)
{
    QByteArray out = QByteArray(name) + ": ";
    for (int i = 0; i < addresses.size(); ++i) {
        if (i > 0)
            out += ",\r\n ";
        // The first mailbox follows "Name: ", hence the name length plus 2; later ones start a
        // continuation line after one blank.
        out += mailbox(addresses[i], i == 0 ? int(qstrlen(name)) + 2 : 1);
    }
    return out + "\r\n";
}

// "Tue, 24 Oct 2017 12:00:00 +0200": English names whatever the locale.
QByteArray rfc5322Date(const QDateTime &moment)
{
    static const char *const days[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
    static const char *const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const QDate day = moment.date();
    const QTime time = moment.time();
    // Offset in minutes, made absolute before splitting: 7200 s gives "+0200", -19800 s gives -330
    // and "-0530".
    const int offset = moment.offsetFromUtc() / 60;
    const int absolute = qAbs(offset);
    return QByteArray(days[day.dayOfWeek() - 1]) + ", " + QByteArray::number(day.day()) + ' '
           + months[day.month() - 1] + ' ' + QByteArray::number(day.year()) + ' '
           + time.toString(u"hh:mm:ss").toLatin1() + ' ' + (offset < 0 ? '-' : '+')
           + QByteArray::number(absolute / 60).rightJustified(2, '0')
           + QByteArray::number(absolute % 60).rightJustified(2, '0');
}

char hexDigit(int value)
{
    return "0123456789ABCDEF"[value & 15];
}

} // namespace

// On success the list is non-empty and error is empty; on any failure error is set and the list is
// empty.
TMailAddressList parseMailAddresses(const QString &text)
{
    TMailAddressList result;
    for (QChar c : text) {
        if (isControl(c)) {
            result.error = QCoreApplication::translate("TMailMessage", "Une adresse de courriel ne peut pas contenir de saut de ligne.");
            return result;
        }
    }
    for (const QString &rawEntry : splitEntries(text)) {
        const QString entry = rawEntry.trimmed();
        if (entry.isEmpty())
            continue;
        TMailAddress address;
        QStringView addressText = entry;
        // "Name <address>" form; the name is unquoted only when wrapped whole in double quotes,
        // and its escaped quotes are restored.
        if (entry.endsWith(u'>')) {
            const qsizetype open = entry.lastIndexOf(u'<');
            if (open < 0) {
                result.addresses.clear();
                result.error = invalidAddress(entry);
                return result;
            }
            QString name = entry.first(open).trimmed();
            if (name.size() >= 2 && name.startsWith(u'"') && name.endsWith(u'"'))
                name = name.sliced(1, name.size() - 2).replace(u"\\\""_s, u"\""_s);
            address.name = name;
            addressText = QStringView(entry).sliced(open + 1, entry.size() - open - 2).trimmed();
        }
        address.address = readAddress(addressText);
        if (address.address.isEmpty()) {
            // One bad entry spoils the text: no partial list.
            result.addresses.clear();
            result.error = invalidAddress(entry);
            return result;
        }
        result.addresses.append(address);
    }
    // A text of separators or blanks only, such as ",;", ends here.
    if (result.addresses.isEmpty())
        result.error = QCoreApplication::translate("TMailMessage", "Aucune adresse de courriel n'est indiquée.");
    return result;
}

QByteArray encodeHeaderText(const QString &text, int headerNameLength)
{
    if (isPlainAscii(text)) {
        // As it is, unless a word too long for a line asks for encoded
        // words, which may be cut anywhere.
        const QByteArray folded = foldAscii(text, headerNameLength);
        bool fits = true;
        int lineNumber = 0;
        // Each line's trimmed length plus one for its leading blank is checked; the first line
        // also counts the header name.
        for (const QByteArray &line : folded.split('\n'))
            fits = fits && (lineNumber++ == 0 ? headerNameLength : 0) + line.trimmed().size() + 1 <= MaxHeaderLine;
        if (fits)
            return folded;
    }
    static const QByteArray prefix = "=?UTF-8?B?";
    static const QByteArray suffix = "?=";
    QByteArray out;
    // Bytes of UTF-8 a word may carry: three bytes make four characters.
    auto budget = [](int room) { return qMax(3, (room - int(prefix.size() + suffix.size())) / 4 * 3); };
    // The first word shares its line with the header name: for "Subject: " that is min(75, 69) =
    // 69, giving 42 bytes; flush then resets to the full 75.
    int bytes = budget(qMin(MaxEncodedWord, MaxHeaderLine - headerNameLength));
    QByteArray chunk;
    auto flush = [&] {
        if (chunk.isEmpty())
            return;
        if (!out.isEmpty())
            out += "\r\n ";
        out += prefix + chunk.toBase64() + suffix;
        chunk.clear();
        bytes = budget(MaxEncodedWord);
    };
    for (qsizetype i = 0; i < text.size();) {
        // A surrogate pair is taken whole so a character's UTF-8 bytes are never split between two
        // encoded words, each of which is decoded on its own.
        const qsizetype length = (text[i].isHighSurrogate() && i + 1 < text.size()) ? 2 : 1;
        const QByteArray character = text.sliced(i, length).toUtf8();
        if (chunk.size() + character.size() > bytes)
            flush();
        chunk += character;
        i += length;
    }
    flush();
    return out;
}

QByteArray encodeQuotedPrintable(const QString &text)
{
    QString normalised = text;
    // Every line end becomes LF before splitting and CRLF on output, whatever form the body used.
    normalised.replace(u"\r\n"_s, u"\n"_s);
    normalised.replace(u'\r', u'\n');
    const QStringList lines = normalised.split(u'\n');
    QByteArray out;
    for (int l = 0; l < lines.size(); ++l) {
        if (l > 0)
            out += "\r\n";
        const QByteArray bytes = lines[l].toUtf8();
        int lineLength = 0;
        for (qsizetype i = 0; i < bytes.size(); ++i) {
            const uchar c = uchar(bytes[i]);
            const bool last = i == bytes.size() - 1;
            QByteArray piece;
            // '=' and non-printable bytes are escaped; a '.' at the start of a line is escaped; a
            // blank is literal except as the last byte of a line, where it becomes =20 or =09.
            const bool literal = (c >= 33 && c <= 126 && c != '=' && !(c == '.' && lineLength == 0))
                                 || ((c == ' ' || c == '\t') && !last);
            if (literal)
                piece = QByteArray(1, char(c));
            else
                piece = QByteArray{"="} + hexDigit(c >> 4) + hexDigit(c);
            // Room for the piece, and for the "=" of a soft break unless
            // the piece ends the line.
            const int room = MaxBodyLine - (last ? 0 : 1);
            // Example: a line of 80 'a' breaks at byte 76 since 75 + 1 > 75, giving 75 letters and
            // "=", 76 in all; after a break a '.' starts the new line and is escaped.
            if (lineLength + piece.size() > room) {
                out += "=\r\n";
                lineLength = 0;
                if (piece == ".")
                    piece = "=2E";
            }
            out += piece;
            lineLength += int(piece.size());
        }
    }
    return out;
}

QByteArray TMailMessage::makeMessageId(const QByteArray &address)
{
    // Without an '@' the domain part becomes "localhost"; the local part is the base-36
    // millisecond time and 32 hex digits from 16 random bytes.
    const qsizetype at = address.lastIndexOf('@');
    const QByteArray domain = at >= 0 ? address.sliced(at + 1) : QByteArray("localhost");
    quint32 random[4];
    QRandomGenerator::system()->fillRange(random);
    const QByteArray unique = QByteArray(reinterpret_cast<const char *>(random), sizeof random).toHex();
    return QByteArray::number(QDateTime::currentMSecsSinceEpoch(), 36) + '.' + unique + '@' + domain;
}

QList<QByteArray> TMailMessage::recipients() const
{
    QList<QByteArray> all;
    // To comes before Cc; a repeated address is kept once, compared byte for byte.
    for (const QList<TMailAddress> *list : {&to, &cc}) {
        for (const TMailAddress &address : *list) {
            if (!all.contains(address.address))
                all.append(address.address);
        }
    }
    return all;
}

QByteArray TMailMessage::toBytes() const
{
    QByteArray out;
    out += addressHeader("From", {from});
    out += addressHeader("To", to);
    if (!cc.isEmpty())
        out += addressHeader("Cc", cc);
    // 9 is the length of "Subject: ".
    out += "Subject: " + encodeHeaderText(subject, 9) + "\r\n";
    const QDateTime when = date.isValid() ? date : QDateTime::currentDateTime();
    out += "Date: " + rfc5322Date(when) + "\r\n";
    out += "Message-ID: <" + (messageId.isEmpty() ? makeMessageId(from.address) : messageId) + ">\r\n";
    out += "MIME-Version: 1.0\r\n";
    out += "Content-Type: text/plain; charset=UTF-8\r\n";
    out += "Content-Transfer-Encoding: quoted-printable\r\n";
    out += "\r\n";
    out += encodeQuotedPrintable(body);
    // The message always ends with CRLF, even with an empty body.
    if (!out.endsWith("\r\n"))
        out += "\r\n";
    return out;
}
