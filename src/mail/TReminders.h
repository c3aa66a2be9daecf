#pragma once

#include "mail/TMailMessage.h"
#include "mail/TSmtpSender.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class TBorrower;
class TBorrowerCollection;
class TConfiguration;
class TLoan;
class TLoanCollection;
class TUserInteraction;

// The ten field names a reminder template may hold between braces.
QStringList reminderPlaceholders();
// A field name as the menus show it: the templates keep the French {name} in
// every language (they are stored, and a template written in one language
// works in the other), the menus show it translated.
QString reminderPlaceholderLabel(const QString &name);
// Every known "{field}" of text replaced by the loan's value, in one pass:
// a value holding "{...}" stays as it is, an unknown field stays as typed.
QString fillReminderPlaceholders(QStringView text, const TLoan &loan);
// The one-loan e-mail's body: each line followed by CR LF, then filled.
QString composeSimpleReminder(const QStringList &lines, const TLoan &loan);
// The list e-mail's body: the lines before the first one beginning with
// "@", that line once per loan (without its "@", filled with that loan),
// then the lines after it; the lines outside the "@" line are filled with
// the last loan. Nothing when no line begins with "@" or loans is empty.
std::optional<QString> composeListReminder(const QStringList &lines, const QList<TLoan *> &loans);
// The index of the list body's "@" line, -1 when there is none.
int reminderListLine(const QStringList &lines);

// One e-mail about to leave.
struct TReminderMail {
    TBorrower *borrower = nullptr;
    QList<TLoan *> loans; // the loans it reminds, in the loans' order
    QList<TMailAddress> to;
    QString subject;
    QString body;
};

// The e-mails of a run, chosen and composed before anything leaves.
struct TReminderPlan {
    QList<TReminderMail> mails;
    int overdueLoans = 0; // overdue loans of the whole loan base
    int noAddress = 0;    // borrowers to remind without an e-mail address
    int errors = 0;       // borrowers whose e-mail cannot be written
    QStringList errorMessages;
};

// Which borrowers are reminded: all of them, or those given.
struct TReminderScope {
    bool allBorrowers = true;
    QList<TBorrower *> selected;
};

// One pass over the loans: the loans due for a reminder (TLoan::IsReminderDue,
// checked now) grouped by their borrower, then one e-mail per borrower of the
// scope in the borrowers' order.
TReminderPlan planReminders(const TConfiguration &config, const TLoanCollection &loans,
                            const TBorrowerCollection &borrowers, const TReminderScope &scope);

// The e-mails as the dry run and the preview show them.
QString reminderPreview(const TReminderPlan &plan, const TSmtpSettings &settings);

// What a run did.
struct TReminderReport {
    int sent = 0;
    int remindedLoans = 0;
    int overdueLoans = 0;
    int noAddress = 0;
    int errors = 0;
    bool cancelled = false;
    // The failure that stopped the run, told once.
    QString stopMessage;
    // The borrowers whose e-mail could not be written or was refused.
    QStringList errorMessages;
};

// The summary's text; empty when there is nothing to say (nothing sent,
// nothing failed and the window is not shown).
QString reminderSummary(const TReminderReport &report, bool windowVisible);

// Sends the plan's e-mails over one connection, in a thread of its own,
// while the calling thread waits (user input excluded) and hears of the
// progress. A failure of the connection stops the run: the e-mails not sent
// count as errors. Only the loans of e-mails that left get today's date in
// their reminder history.
class TReminderSender
{
public:
    explicit TReminderSender(TSmtpSettings settings);

    // Called in the calling thread after each e-mail: done, total.
    std::function<void(int, int)> onProgress;
    // Called in the sending thread after each e-mail with its index (tests).
    std::function<void(int)> afterEachInSendingThread;
    // Asked in the calling thread while it waits: true cancels the run.
    std::function<bool()> cancelRequested;

    TReminderReport send(const TReminderPlan &plan);
    // From any thread: no further e-mail leaves; those sent keep their dates.
    void cancel();

private:
    TSmtpSender m_sender;
};

// What the reminders' callers ask.
struct TReminderRunOptions {
    bool confirm = true;       // ask first
    bool windowVisible = true; // the progress and the "nothing sent" summary
    // Certificates trusted instead of the system's (tests only).
    QString caFile;
    // While the e-mails leave, the window offers "Annuler" (offerCancel
    // true, then false) and is asked whether it was clicked.
    std::function<void(bool)> offerCancel;
    std::function<bool()> cancelRequested;
};

// The whole run: confirmation, plan, sending, summary (or the beep, asked
// of beep), the loan file saved when anything left. Returns the report.
TReminderReport SendReminders(TConfiguration &config, TLoanCollection &loans, const TBorrowerCollection &borrowers,
                              const TReminderScope &scope, TUserInteraction &ui, const TReminderRunOptions &options,
                              const std::function<void()> &beep = {});
