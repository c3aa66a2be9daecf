/*
 * Turns overdue loans into reminder e-mails and sends them. planReminders walks the loans once,
 * groups the loans due for a reminder by borrower, and composes one TReminderMail per borrower in
 * scope from the configured templates; fields in braces are filled from a loan through the
 * Placeholders table. reminderPreview shows those mails, and TReminderSender::send sends them on a
 * worker thread through one TSmtpSender while the calling thread polls for progress and
 * cancellation. After sending, only mails that left get today's date added to their loans'
 * Reminders. SendReminders runs the steps in order: plan, confirm, send, save the loan file, then
 * report.
 */
#include "mail/TReminders.h"

#include "core/TClock.h"
#include "core/TPlaceholders.h"
#include "core/TConfiguration.h"
#include "core/TDates.h"
#include "core/TUserInteraction.h"
#include "data/TBorrower.h"
#include "data/TBorrowerCollection.h"
#include "data/TLoan.h"
#include "data/TLoanCollection.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QHash>
#include <QMutex>
#include <QThread>
#include <QTimer>

#include <atomic>

using namespace Qt::StringLiterals;

namespace {

// name is the exact, case-sensitive text a template holds between braces, and column is what
// TLoan::View renders in its place.
struct Placeholder {
    const char16_t *name;
    LoanColumn column;
    const char *label; // the same name, for the interface's language
};

// The field names, and the loan column each one stands for.
const Placeholder Placeholders[] = {
    {u"Auteur", LoanColumn::AuthorName, QT_TRANSLATE_NOOP("TReminders", "Auteur")},
    {u"Titre", LoanColumn::BookTitle, QT_TRANSLATE_NOOP("TReminders", "Titre")},
    {u"Emprunteur", LoanColumn::BorrowerName, QT_TRANSLATE_NOOP("TReminders", "Emprunteur")},
    {u"Nom de l'emprunteur", LoanColumn::BorrowerLastName, QT_TRANSLATE_NOOP("TReminders", "Nom de l'emprunteur")},
    {u"Prénom de l'emprunteur", LoanColumn::BorrowerFirstName,
     QT_TRANSLATE_NOOP("TReminders", "Prénom de l'emprunteur")},
    {u"Code de l'emprunteur", LoanColumn::BorrowerCode, QT_TRANSLATE_NOOP("TReminders", "Code de l'emprunteur")},
    {u"Date de prêt", LoanColumn::LoanDate, QT_TRANSLATE_NOOP("TReminders", "Date de prêt")},
    {u"Date due", LoanColumn::DueDate, QT_TRANSLATE_NOOP("TReminders", "Date due")},
    {u"Date de retour", LoanColumn::ReturnedDate, QT_TRANSLATE_NOOP("TReminders", "Date de retour")},
    {u"Commentaire", LoanColumn::Comments, QT_TRANSLATE_NOOP("TReminders", "Commentaire")},
};

// Lines of a template, each followed by CR LF.
void appendLines(QString &out, const QStringList &lines, qsizetype from, qsizetype to)
{
    // The range is half-open, [from, to), so from == to appends nothing; every line gets CR LF,
    // the last one included.
    for (qsizetype i = from; i < to; ++i) {
        out += lines[i];
        out += u"\r\n";
    }
}

} // namespace

QStringList reminderPlaceholders()
{
    // Returns the names in table order, untranslated, as templates store them.
    QStringList names;
    for (const Placeholder &placeholder : Placeholders)
        names.append(QString::fromUtf16(placeholder.name));
    return names;
}

QString reminderPlaceholderLabel(const QString &name)
{
    // An unknown name comes back unchanged, so a menu can still show a field typed by hand.
    for (const Placeholder &placeholder : Placeholders) {
        if (name == QStringView(placeholder.name))
            return QCoreApplication::translate("TReminders", placeholder.label);
    }
    return name;
}

QString fillReminderPlaceholders(QStringView text, const TLoan &loan)
{
    // The 64 extra characters only pre-size the buffer for the values that replace the names.
    QString out;
    out.reserve(text.size() + 64);
    walkPlaceholders(
        text, [&](QStringView plain) { out += plain; },
        [&](QStringView name) {
            // Returning true consumes the name; false reports to walkPlaceholders that this field
            // is not a known one.
            for (const Placeholder &placeholder : Placeholders) {
                if (name == QStringView(placeholder.name)) {
                    out += loan.View(placeholder.column);
                    return true;
                }
            }
            return false;
        });
    return out;
}

QString composeSimpleReminder(const QStringList &lines, const TLoan &loan)
{
    // The lines are joined with CR LF before filling, so a value is inserted once and never
    // scanned again.
    QString body;
    appendLines(body, lines, 0, lines.size());
    return fillReminderPlaceholders(body, loan);
}

int reminderListLine(const QStringList &lines)
{
    // Only the first line starting with "@" counts; any later "@" line is copied as ordinary text
    // after the list.
    for (int i = 0; i < lines.size(); ++i) {
        if (lines[i].startsWith(u'@'))
            return i;
    }
    return -1;
}

std::optional<QString> composeListReminder(const QStringList &lines, const QList<TLoan *> &loans)
{
    const int at = reminderListLine(lines);
    // Both cases give nullopt; planReminders only calls this with two loans or more, so a nullopt
    // there means the template has no "@" line.
    if (at < 0 || loans.isEmpty())
        return std::nullopt;
    // The text around the list has one loan to draw from, so fields such as {Emprunteur} use the
    // last loan; for one borrower they are the same on every loan.
    const TLoan &last = *loans.last();
    QString before;
    appendLines(before, lines, 0, at);
    QString after;
    appendLines(after, lines, at + 1, lines.size());
    QString body = fillReminderPlaceholders(before, last);
    // Example: lines "Bonjour {Emprunteur}", "@- {Titre}", "Merci" with two loans give "Bonjour
    // X", "- T1", "- T2", "Merci", each followed by CR LF.
    const QStringView line = QStringView(lines[at]).sliced(1);
    for (const TLoan *loan : loans) {
        body += fillReminderPlaceholders(line, *loan);
        body += u"\r\n";
    }
    body += fillReminderPlaceholders(after, last);
    return body;
}

TReminderPlan planReminders(const TConfiguration &config, const TLoanCollection &loans,
                            const TBorrowerCollection &borrowers, const TReminderScope &scope)
{
    TReminderPlan plan;
    // The due loans of each borrower, found in one walk over the loans.
    QHash<const TBorrower *, QList<TLoan *>> due;
    for (int i = 0; i < loans.count(); ++i) {
        TLoan *loan = loans.at(i);
        if (!loan->IsOverdue())
            continue;
        // This is counted before the reminder check and the borrower lookup, so the total covers
        // every overdue loan, whatever the scope.
        ++plan.overdueLoans;
        if (!loan->IsReminderDue())
            continue;
        // The borrower is found by last and first name; a loan whose names match no borrower is
        // silently left out of every mail.
        const TBorrower *borrower = borrowers.FindByNames(loan->BorrowerLastName(), loan->BorrowerFirstName());
        if (borrower)
            due[borrower].append(loan);
    }
    // When nothing is due, this skips the scope walk, so noAddress and errors stay at zero.
    if (due.isEmpty())
        return plan;
    auto composeFor = [&](TBorrower *borrower) {
        // A borrower in scope with nothing due gets no mail and no count.
        const auto found = due.constFind(borrower);
        if (found == due.constEnd())
            return;
        const QList<TLoan *> &remind = *found;
        // A blank address is counted apart from errors, since the summary reports it on its own
        // line.
        const QString addressText = borrower->Email().trimmed();
        if (addressText.isEmpty()) {
            ++plan.noAddress;
            return;
        }
        const TMailAddressList addresses = parseMailAddresses(addressText);
        if (!addresses.ok()) {
            ++plan.errors;
            plan.errorMessages.append(QCoreApplication::translate("TReminders", "%1 : %2").arg(borrower->FullName(), addresses.error));
            return;
        }
        TReminderMail mail;
        mail.borrower = borrower;
        mail.loans = remind;
        mail.to = addresses.addresses;
        // One loan uses the simple template; two or more use the list template with its "@" line.
        if (remind.size() == 1) {
            mail.subject = config.ReminderSimpleTitle;
            mail.body = composeSimpleReminder(config.ReminderSimpleBody, *remind.first());
        } else {
            mail.subject = config.ReminderMultipleTitle;
            const std::optional<QString> body = composeListReminder(config.ReminderMultipleBody, remind);
            if (!body) {
                ++plan.errors;
                plan.errorMessages.append(
                    QCoreApplication::translate("TReminders", "%1 : le corps du modèle de type liste ne contient pas de ligne commençant par le caractère @.")
                        .arg(borrower->FullName()));
                return;
            }
            mail.body = *body;
        }
        plan.mails.append(mail);
    };
    // The mails follow the collection's order, or the order of scope.selected.
    if (scope.allBorrowers) {
        for (int i = 0; i < borrowers.count(); ++i)
            composeFor(borrowers.at(i));
    } else {
        for (TBorrower *borrower : scope.selected)
            composeFor(borrower);
    }
    return plan;
}

QString reminderPreview(const TReminderPlan &plan, const TSmtpSettings &settings)
{
    // The mails are composed as they will be sent, so the To and Cc shown match the real message.
    const TSmtpSender sender(settings);
    QString out;
    for (const TReminderMail &mail : plan.mails) {
        const TMailMessage message = sender.compose(mail.to, mail.subject, mail.body);
        QStringList to;
        for (const TMailAddress &address : message.to)
            to.append(address.name.isEmpty() ? QString::fromLatin1(address.address)
                                             : address.name + u" <"_s + QString::fromLatin1(address.address) + u'>');
        out += QCoreApplication::translate("TReminders", "À : %1").arg(to.join(u", ")) + u'\n';
        // compose sets Cc to the sender alone or leaves it empty, so the first entry is the whole
        // of it.
        if (!message.cc.isEmpty())
            out += QCoreApplication::translate("TReminders", "Copie : %1").arg(QString::fromLatin1(message.cc.first().address)) + u'\n';
        out += QCoreApplication::translate("TReminders", "Objet : %1").arg(mail.subject) + u'\n';
        out += u'\n';
        QString body = mail.body;
        // The bodies carry CR LF for SMTP; the preview text uses plain line feeds.
        body.replace(u"\r\n"_s, u"\n"_s);
        out += body;
        if (!body.endsWith(u'\n'))
            out += u'\n';
        out += u"----\n"_s;
    }
    return out;
}

QString reminderSummary(const TReminderReport &report, bool windowVisible)
{
    QStringList lines;
    // The first message holds two lines joined by CR LF, like the join below.
    if (report.sent > 0)
        lines.append(QCoreApplication::translate("TReminders", "Nombre de courriels de relance envoyés = %1\r\nNombre de prêts hors délai concernés = %2/%3")
                         .arg(report.sent)
                         .arg(report.remindedLoans)
                         .arg(report.overdueLoans));
    else if (windowVisible)
        lines.append(QCoreApplication::translate("TReminders", "Aucun courriel de relance n'a été envoyé"));
    if (report.noAddress > 0)
        lines.append(QCoreApplication::translate("TReminders", "Nombre de courriels non envoyés faute d'adresse = %1").arg(report.noAddress));
    if (report.errors > 0)
        lines.append(QCoreApplication::translate("TReminders", "Nombre de courriels non envoyés suite à une erreur = %1").arg(report.errors));
    return lines.join(u"\r\n");
}

TReminderSender::TReminderSender(TSmtpSettings settings)
    : m_sender(std::move(settings))
{}

void TReminderSender::cancel()
{
    m_sender.cancel();
}

TReminderReport TReminderSender::send(const TReminderPlan &plan)
{
    // The plan's counts are carried over so that send only has to add the outcome of sending.
    TReminderReport report;
    report.overdueLoans = plan.overdueLoans;
    report.noAddress = plan.noAddress;
    report.errors = plan.errors;
    report.errorMessages = plan.errorMessages;
    const qsizetype total = plan.mails.size();
    if (total == 0)
        return report;

    // Every message is composed before the thread starts, so the worker only reads messages and
    // drives m_sender.
    QList<TMailMessage> messages;
    messages.reserve(total);
    for (const TReminderMail &mail : plan.mails)
        messages.append(m_sender.compose(mail.to, mail.subject, mail.body));

    // Written by the worker, read here once it is done (or by the timer
    // for the count).
    QList<TSmtpSender::Result> results(total);
    // done is the count of finished attempts; the worker writes it, and the timer and the code
    // after wait() read it.
    std::atomic<int> done{0};
    QThread *worker = QThread::create([&] {
        for (qsizetype i = 0; i < total; ++i) {
            results[i] = m_sender.SendMail(messages[i]);
            // done is raised only after results[i] is written, so once the thread has joined,
            // every index below done has a result.
            done.store(int(i + 1));
            if (afterEachInSendingThread)
                afterEachInSendingThread(int(i));
            // A refused recipient affects only its own mail; any other failure, Cancelled
            // included, ends the loop.
            if (results[i].stopsRun())
                break;
        }
        // The connection is closed in the thread that used the handle, before finished is emitted.
        m_sender.disconnect();
    });
    QEventLoop loop;
    QObject::connect(worker, &QThread::finished, &loop, &QEventLoop::quit);
    QTimer timer;
    int told = 0;
    bool cancelAsked = false;
    // The callback runs every 50 ms in the calling thread. cancelAsked makes sure cancel is called
    // only once, and progress is reported only when the count changes.
    QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
        if (!cancelAsked && cancelRequested && cancelRequested()) {
            cancelAsked = true;
            m_sender.cancel();
        }
        const int now = done.load();
        if (now != told && onProgress) {
            told = now;
            onProgress(now, int(total));
        }
    });
    timer.start(50);
    worker->start();
    // This skips the event loop when the worker has already finished.
    if (!worker->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    // wait() makes sure the lambda has returned before the captured locals are read or go out of
    // scope.
    worker->wait();
    delete worker;
    timer.stop();
    // The timer may have stopped before it saw the last count, so the final count is sent here.
    if (onProgress && told != done.load())
        onProgress(done.load(), int(total));

    // One date is shared by every mail of the run.
    const QString today = formatDate(appClock().today());
    const int finished = done.load();
    // Example: five mails where mail 2 cannot reach the server give finished = 3. Mails 0 and 1
    // are sent, mail 2 sets stopMessage, and mails 2 to 4 add three errors. If mail 2 is cancelled
    // instead, mails 3 and 4 are not counted at all.
    for (qsizetype i = 0; i < total; ++i) {
        const TReminderMail &mail = plan.mails[i];
        if (i < finished && results[i].ok()) {
            for (TLoan *loan : mail.loans)
                loan->Reminders.append(today);
            ++report.sent;
            report.remindedLoans += int(mail.loans.size());
            continue;
        }
        if (i < finished && results[i].failure == TSmtpSender::Failure::Cancelled) {
            report.cancelled = true;
            continue;
        }
        if (report.cancelled)
            continue; // not tried: not an error
        ++report.errors;
        if (i >= finished)
            continue; // after the failure that stopped the run
        if (results[i].stopsRun())
            report.stopMessage = results[i].message;
        else
            report.errorMessages.append(QCoreApplication::translate("TReminders", "%1 : %2").arg(mail.borrower ? mail.borrower->FullName() : QString(),
                                                          results[i].message));
    }
    return report;
}

TReminderReport SendReminders(TConfiguration &config, TLoanCollection &loans, const TBorrowerCollection &borrowers,
                              const TReminderScope &scope, TUserInteraction &ui, const TReminderRunOptions &options,
                              const std::function<void()> &beep)
{
    // Chosen and composed before the question: "Aperçu" shows them.
    const TReminderPlan plan = planReminders(config, loans, borrowers, scope);
    // The CA file comes from the caller's options, since the configuration has no field for it.
    TSmtpSettings settings = TSmtpSettings::fromConfiguration(config);
    settings.caFile = options.caFile;
    // A refused confirmation returns an empty report: nothing is sent, saved or announced.
    if (options.confirm
        && !ui.confirmWithPreview(QCoreApplication::translate("TReminders", "Confirmez-vous l'envoi des courriels de relance ?"),
                                  QCoreApplication::translate("TReminders", "Aperçu des courriels de relance"),
                                  [&] { return reminderPreview(plan, settings); }))
        return {};
    TReminderSender sender(settings);
    // A progress bar is shown only for two or more mails; a single mail can still be cancelled.
    const bool showProgress = options.windowVisible && plan.mails.size() > 1;
    if (showProgress) {
        ui.progressShow(QCoreApplication::translate("TReminders", "Envoi des courriels de relance en cours"), 0, int(plan.mails.size()));
        sender.onProgress = [&ui](int done, int) { ui.progressStep(done); };
    }
    // Even one e-mail may wait long on a slow server: it can be cancelled.
    const bool cancellable = options.windowVisible && !plan.mails.isEmpty() && options.offerCancel;
    if (cancellable)
        options.offerCancel(true);
    // cancelRequested is passed on unchanged; send polls it only while it is waiting.
    sender.cancelRequested = options.cancelRequested;
    const TReminderReport report = sender.send(plan);
    if (cancellable)
        options.offerCancel(false);
    if (showProgress)
        ui.progressHide();
    if (report.sent > 0) {
        // The dates record e-mails that left: kept at once, so that a
        // close without saving cannot send them again.
        loans.SaveFile();
    }
    // The message of the stopping failure is shown once, on its own, apart from the list of
    // failures per borrower.
    if (!report.stopMessage.isEmpty())
        ui.error(report.stopMessage);
    if (!report.errorMessages.isEmpty())
        ui.warning(report.errorMessages.join(u"\r\n"));
    // The beep replaces the summary only when the summary is switched off.
    if (config.ReminderSummary) {
        const QString summary = reminderSummary(report, options.windowVisible);
        if (!summary.isEmpty())
            ui.information(summary);
    } else if (beep) {
        beep();
    }
    return report;
}
