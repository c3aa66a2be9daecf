// A reminder e-mail written from texts the files hand us: the borrower's
// address text (borrower file), the subject and the body template (the
// configuration) and the loan's values. The input's first line is the
// address text, the second the subject, the third the loan's title, the
// rest the body's lines. Whatever they hold, the message must stay well
// formed: CR LF line ends only, short header lines, no header injected by a
// line break, quoted-printable lines within 76 characters.
// Reaches: TMailMessage TReminders
#include "core/TConfiguration.h"
#include "data/TLoan.h"
#include "mail/TMailMessage.h"
#include "mail/TReminders.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdlib>

namespace {
void check(bool condition)
{
    if (!condition)
        std::abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString input = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    QStringList lines = input.split(u'\n');
    while (lines.size() < 4)
        lines.append(QString());
    const QString addressText = lines.takeFirst();
    const QString subject = lines.takeFirst();
    const QString title = lines.takeFirst();

    const TMailAddressList addresses = parseMailAddresses(addressText);
    check(addresses.ok() != addresses.addresses.isEmpty());
    for (const TMailAddress &address : addresses.addresses) {
        for (char c : address.address)
            check(uchar(c) > 0x20 && uchar(c) < 0x7f);
        check(address.address.count('@') >= 1);
    }

    TLoan loan(&TConfiguration::defaults());
    loan.SetBookTitle(title);
    loan.SetAuthorName(subject);
    loan.SetDueDate(QStringLiteral("01/02/2000"));
    const QString simple = composeSimpleReminder(lines, loan);
    const std::optional<QString> list = composeListReminder(lines, {&loan, &loan});
    check(list.has_value() == (reminderListLine(lines) >= 0));

    TMailMessage message;
    message.from = {subject, "biblio@example.org"};
    message.to = addresses.addresses.isEmpty() ? QList<TMailAddress>{{title, "a@example.org"}} : addresses.addresses;
    message.subject = fillReminderPlaceholders(subject, loan);
    message.body = list.value_or(simple);
    const QByteArray bytes = message.toBytes();
    const qsizetype split = bytes.indexOf("\r\n\r\n");
    check(split > 0);
    const QByteArray head = bytes.first(split + 2);
    const QByteArray body = bytes.sliced(split + 4);
    check(!QByteArray(bytes).replace("\r\n", "").contains('\n'));
    check(!QByteArray(bytes).replace("\r\n", "").contains('\r'));
    // Header lines stay within the hard limit; the subject's, which can
    // always be folded, within 78 characters.
    bool inSubject = false;
    for (const QByteArray &line : head.split('\n')) {
        check(line.size() <= 999);
        if (!line.startsWith(' '))
            inSubject = line.startsWith("Subject: ");
        if (inSubject)
            check(line.size() <= 79);
        for (char c : line)
            check(uchar(c) < 0x80);
    }
    // Every header line either starts a known header or continues one.
    for (const QByteArray &line : head.split('\n')) {
        if (line.isEmpty() || line.startsWith(' '))
            continue;
        static const char *const names[] = {"From: ", "To: ", "Cc: ", "Subject: ", "Date: ", "Message-ID: ",
                                            "MIME-Version: ", "Content-Type: ", "Content-Transfer-Encoding: "};
        bool known = false;
        for (const char *name : names)
            known = known || line.startsWith(name);
        check(known);
    }
    for (const QByteArray &line : body.split('\n')) {
        check(line.size() <= 77);
        check(!line.startsWith('.'));
    }
    return 0;
}
