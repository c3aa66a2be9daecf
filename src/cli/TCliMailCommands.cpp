/*
 * Implements the remind command. It resolves the program folder and refuses to send while the
 * desktop program holds the single-instance lock. It then loads the settings and the borrower and
 * loan files, and plans the reminder e-mails. A dry run previews the plan; otherwise the mails are
 * sent and the loan file is saved with the new reminder dates. Exit 1 covers a refusal, a failed
 * read, unsaved dates, any send error or a cancellation.
 */
#include "TCliMailCommands.h"

#include "TCliInteraction.h"
#include "TCliText.h"

#include "core/TConfiguration.h"
#include "core/TSingleInstance.h"
#include "data/TCollections.h"
#include "mail/TReminders.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <optional>

namespace {
using namespace TCliText;

QString tr(const char *text)
{
    return QCoreApplication::translate("TCliMailCommands", text);
}

// The first line of a file, without its line end; nothing when unreadable.
std::optional<QString> firstLine(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // readLine stops after the first "\n". The loop strips every trailing "\r" and "\n", so
    // "secret\r\n" gives "secret". An empty file gives an empty password, not nullopt.
    QByteArray line = file.readLine();
    while (line.endsWith('\n') || line.endsWith('\r'))
        line.chop(1);
    return QString::fromUtf8(line);
}
} // namespace

int TCliMailCommands::remind(const QStringList &arguments)
{
    const char *text = "remind [--dry-run] [--program-folder DOSSIER] [--password-file FICHIER] [FICHIER.LIV]";
    bool dryRun = false;
    QString programFolder;
    QString passwordFile;
    QString path;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &a = arguments.at(i);
        if (a == u"--dry-run")
            dryRun = true;
        else if (a == u"--program-folder" && i + 1 < arguments.size())
            programFolder = QFileInfo(arguments.at(++i)).absoluteFilePath();
        else if (a == u"--password-file" && i + 1 < arguments.size())
            passwordFile = QFileInfo(arguments.at(++i)).absoluteFilePath();
        else if (!a.startsWith(u'-') && path.isEmpty())
            path = QFileInfo(a).absoluteFilePath();
        else
            return usage(text);
    }
    // Precedence: --program-folder first, then TOMARY_PROGRAM_FOLDER when set and not empty, then
    // the folder of the executable.
    if (programFolder.isEmpty())
        programFolder = qEnvironmentVariableIsEmpty("TOMARY_PROGRAM_FOLDER")
                            ? QCoreApplication::applicationDirPath()
                            : qEnvironmentVariable("TOMARY_PROGRAM_FOLDER");

    // Sending writes the loan file: not while the desktop program may hold
    // it (and the desktop program does not start meanwhile).
    TSingleInstance instance;
    // A dry run neither sends nor saves, so it runs without taking the lock.
    if (!dryRun && !instance.acquire()) {
        err() << tr("Tomary est ouvert : fermez-le avant d'envoyer les courriels de relance.") << '\n';
        return 1;
    }

    TCliInteraction ui;
    TConfiguration config(programFolder);
    // Only a cancelled load stops here; other load results go on with the settings read.
    if (config.load(ui) == TConfiguration::LoadResult::Cancelled)
        return 1;
    config.NoWarning = true;
    // A FILE.LIV argument replaces the configured database, and the record paths are recomputed
    // from it.
    if (!path.isEmpty()) {
        config.NomBaseLivres = path;
        config.computeDatabasePaths(false);
    }
    // All three options must be on; any one off refuses the command before the password file or
    // the records are read.
    if (!config.ModePret || !config.ModeEmprunteur || !config.ReminderEmails) {
        err() << tr("Les courriels de relance ne sont pas en service : la gestion des prêts, celle des emprunteurs "
                    "et les courriels de relance doivent être activées dans les options.")
              << '\n';
        return 1;
    }
    if (!passwordFile.isEmpty()) {
        const std::optional<QString> password = firstLine(passwordFile);
        if (!password) {
            err() << tr("Le fichier du mot de passe %1 ne peut pas être lu.").arg(passwordFile) << '\n';
            return 1;
        }
        config.ReminderPassword = *password;
    }

    // Reading only the borrowers: their file and its lock are left alone.
    config.LockActive = true;
    config.LockBorrowerDatabase = true;
    TCollections c(config, ui);
    const TBorrowerFile::LoadReport borrowers = c.borrowers().LoadFile();
    // A missing file is accepted and gives no records; any other status must have read the whole
    // file.
    if (borrowers.status != decltype(borrowers.status)::Missing && !readWhole(config.borrowerFile(), borrowers))
        return 1;
    const TLoanFile::LoadReport loans = c.loans().LoadFile(QString(), false);
    if (loans.status != decltype(loans.status)::Missing && !readWhole(config.loanFile(), loans))
        return 1;

    const TReminderPlan plan = planReminders(config, c.loans(), c.borrowers(), TReminderScope{});
    const TSmtpSettings settings = TSmtpSettings::fromConfiguration(config);
    if (dryRun) {
        out() << reminderPreview(plan, settings);
        for (const QString &message : plan.errorMessages)
            err() << message << '\n';
        // The dry-run summary is built from the plan as if every planned mail had gone out. For
        // example, two mails covering 2 and 3 loans give sent 2 and remindedLoans 5.
        TReminderReport report;
        report.overdueLoans = plan.overdueLoans;
        report.noAddress = plan.noAddress;
        report.errors = plan.errors;
        report.sent = int(plan.mails.size());
        for (const TReminderMail &mail : plan.mails)
            report.remindedLoans += int(mail.loans.size());
        err() << tr("Simulation : rien n'a été envoyé.") << '\n'
              << QString(reminderSummary(report, true)).replace(QStringLiteral("\r\n"), QStringLiteral("\n")) << '\n';
        return 0;
    }

    TReminderSender sender(settings);
    const TReminderReport report = sender.send(plan);
    // The loan file is saved only when at least one mail went out. If the save fails, the command
    // stops with 1 before the summary, since the reminder dates are lost and those mails would be
    // sent again.
    if (report.sent > 0 && c.loans().SaveFile() != TLoanFile::SaveResult::Saved) {
        err() << tr("Les dates de relance n'ont pas pu être enregistrées dans %1 : les courriels envoyés le "
                    "seraient de nouveau.")
                     .arg(config.loanFile())
              << '\n';
        return 1;
    }
    if (!report.stopMessage.isEmpty())
        err() << report.stopMessage << '\n';
    for (const QString &message : report.errorMessages)
        err() << message << '\n';
    out() << QString(reminderSummary(report, true)).replace(QStringLiteral("\r\n"), QStringLiteral("\n")) << '\n';
    // Errors or a cancellation give 1 even when some mails were sent and their dates saved.
    return report.errors > 0 || report.cancelled ? 1 : 0;
}
