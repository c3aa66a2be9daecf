// Choosing and composing the reminder e-mails of 10,000 borrowers and
// 100,000 loans (30,000 overdue and due for a reminder) against a plain loop
// written in this file and measured in the same run: group the same loans by
// borrower name in a QHash, then write each borrower's text from the same
// templates.
//
// Counter: "ratio" is the time of planReminders over the plain loop (kept
// within 3).
#include "core/TConfiguration.h"
#include "core/TDates.h"
#include "core/TUserInteraction.h"
#include "data/TBorrowerCollection.h"
#include "data/TCollections.h"
#include "data/TLoanCollection.h"
#include "mail/TReminders.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Due dates below use i % 10 < 3, so 3 loans in 10 are overdue: 30,000 of the 100,000.
constexpr int Borrowers = 10000;
constexpr int Loans = 100000;
constexpr int Overdue = 30000;

// Shared fixture: a configuration in a temporary folder, and collections holding 10,000 borrowers
// and 100,000 loans. It is built once and read by both benchmarks.
struct Library
{
    Library()
        : config(std::make_unique<TConfiguration>(dir.path()))
        , collections(std::make_unique<TCollections>(*config, ui))
    {
        config->NoWarning = true;
        config->ModePret = true;
        config->ModeEmprunteur = true;
        config->ReminderEmails = true;
        for (int b = 0; b < Borrowers; ++b) {
            // Last names Nom0 to Nom9999 are unique and first names repeat every 97, so each
            // last-and-first pair names exactly one borrower. The loans below use the same pair.
            TBorrower *borrower = collections->borrowers().addNew(QStringLiteral("Nom%1").arg(b),
                                                                  QStringLiteral("Prénom%1").arg(b % 97),
                                                                  QStringLiteral("C%1").arg(b));
            borrower->SetEmail(QStringLiteral("emprunteur%1@example.org").arg(b));
        }
        // plainLoop counts a loan as overdue only when its due day plus one is before today. The
        // date 30 days back qualifies; the one 30 days ahead never does.
        const QString past = formatDate(QDate::currentDate().addDays(-30));
        const QString future = formatDate(QDate::currentDate().addDays(30));
        collections->loans().reserve(Loans);
        for (int i = 0; i < Loans; ++i) {
            // 7919 shares no factor with 10,000, so every 10,000 loans reach each borrower once,
            // and each borrower gets 10 loans (i = 1 gives Nom7919, i = 2 gives Nom5838). A
            // borrower's loans are i0 + 10000k, which all share one last digit. So 3,000 borrowers
            // have all 10 loans overdue and the others have none.
            const int b = (i * 7919) % Borrowers;
            TLoan *loan = collections->loans().addNew();
            loan->SetBorrowerNames(QStringLiteral("Nom%1").arg(b), QStringLiteral("Prénom%1").arg(b % 97));
            loan->SetAuthorName(QStringLiteral("Auteur %1").arg(i % 500));
            loan->SetBookTitle(QStringLiteral("Titre du livre numéro %1").arg(i));
            loan->SetLoanDate(formatDate(QDate::currentDate().addDays(-60)));
            loan->SetDueDate(i % 10 < 3 ? past : future);
        }
    }
    // The destructor body runs before the members are destroyed, so the borrowers' lock is
    // released while the collections, config and dir still exist.
    ~Library() { collections->borrowers().releaseLock(); }

    // Declared before config and collections because members are built in declaration order: the
    // initializer list uses ui and dir.path(). On destruction the collections go first and the
    // folder last.
    TSilentInteraction ui;
    QTemporaryDir dir;
    std::unique_ptr<TConfiguration> config;
    std::unique_ptr<TCollections> collections;
};

// Built on the first call, before either benchmark's timed part, so both read identical data.
Library &library()
{
    static Library shared;
    return shared;
}

// The floor: the overdue loans grouped by borrower name, then one text per
// borrower from the list template, each field replaced in turn.
qint64 plainLoop(const Library &lib)
{
    const TLoanCollection &loans = lib.collections->loans();
    const TBorrowerCollection &borrowers = lib.collections->borrowers();
    const qint64 today = dayNumber(QDate::currentDate());
    // The key is last name, unit separator, first name, so ("Ab", "c") and ("A", "bc") stay apart.
    // A group exists only once a loan has been appended, so last() below never sees an empty list.
    QHash<QString, QList<const TLoan *>> byName;
    for (int i = 0; i < loans.count(); ++i) {
        const TLoan *loan = loans.at(i);
        if (!loan->ReturnedDate().isEmpty())
            continue;
        const QDate due = parseDate(loan->DueDate());
        if (due.isValid() && dayNumber(due) + 1 < today)
            byName[loan->BorrowerLastName() + u'\x1f' + loan->BorrowerFirstName()].append(loan);
    }
    // Lines starting with '@' are repeated once per overdue loan, without the '@'. Other lines are
    // written once, using the borrower name and loan date of the group's last loan.
    const QStringList lines = lib.config->ReminderMultipleBody;
    qint64 total = 0;
    for (int b = 0; b < borrowers.count(); ++b) {
        const TBorrower *borrower = borrowers.at(b);
        // Borrowers are visited in collection order; with this fixture, 3,000 of them find a
        // group.
        const auto found = byName.constFind(borrower->LastName() + u'\x1f' + borrower->FirstName());
        if (found == byName.constEnd())
            continue;
        QString body;
        for (const QString &line : lines) {
            if (line.startsWith(u'@')) {
                for (const TLoan *loan : *found) {
                    QString item = line.mid(1);
                    item.replace(QStringLiteral("{Auteur}"), loan->AuthorName());
                    item.replace(QStringLiteral("{Titre}"), loan->BookTitle());
                    item.replace(QStringLiteral("{Date due}"), loan->DueDate());
                    body += item + QStringLiteral("\r\n");
                }
            } else {
                QString text = line;
                text.replace(QStringLiteral("{Nom de l'emprunteur}"), found->last()->BorrowerLastName());
                text.replace(QStringLiteral("{Date de prêt}"), found->last()->LoanDate());
                body += text + QStringLiteral("\r\n");
            }
        }
        // The summed body length is returned so that the composed text counts as used.
        total += body.size();
    }
    return total;
}

// These hold the seconds of each benchmark's last iteration, and the ratio pairs those two runs.
// When BM_PlainLoop is filtered out, g_plain stays 0 and no ratio is reported.
double g_plain = 0;
double g_plan = 0;

void BM_PlainLoop(benchmark::State &state)
{
    Library &lib = library();
    for (auto _ : state) {
        // Only the plainLoop call is timed; UseManualTime takes that figure from SetIterationTime.
        QElapsedTimer t;
        t.start();
        benchmark::DoNotOptimize(plainLoop(lib));
        const double seconds = double(t.nsecsElapsed()) / 1e9;
        state.SetIterationTime(seconds);
        g_plain = seconds;
    }
}

void BM_PlanReminders(benchmark::State &state)
{
    Library &lib = library();
    int mails = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        const TReminderPlan plan =
            planReminders(*lib.config, lib.collections->loans(), lib.collections->borrowers(), TReminderScope{});
        const double seconds = double(t.nsecsElapsed()) / 1e9;
        state.SetIterationTime(seconds);
        mails = int(plan.mails.size());
        g_plan = seconds;
    }
    state.counters["mails"] = mails;
    if (g_plain > 0)
        state.counters["ratio"] = g_plan / g_plain;
}

} // namespace

BENCHMARK(BM_PlainLoop)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_PlanReminders)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
