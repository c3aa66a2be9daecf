/*
 * Tests the overdue-loan reminders end to end: which loans planReminders picks for which borrower,
 * how the single-loan and list bodies and their placeholders are filled, the summary text, and
 * sending through SendReminders and TReminderSender to a local TSmtpPeer. init opens fresh
 * collections through TCollectionsFixture with fixed reminder settings and installs a manual
 * clock; cleanup closes the collections and removes the clock. The helpers add borrowers and loans
 * straight into the collections, and plan() runs the planner over them. The run tests compare what
 * the peer received with a plan taken beforehand, and check the reminder dates written back to the
 * loans.
 */
#include "core/TClock.h"
#include "data/TBorrowerCollection.h"
#include "data/TLoanCollection.h"
#include "mail/TReminders.h"
#include "support/TCollectionsFixture.h"
#include "support/TSmtpPeer.h"

#include <QJsonArray>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// Which loans are reminded, how the two e-mails are written, what a run
// records and tells; the sending against a local SMTP peer. Today is
// 24/10/2017 (a manual clock).
class TestReminders : public QObject, private TCollectionsFixture
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void whichLoans_data();
    void whichLoans();
    void selectedBorrowersAreCheckedAgain();
    void simpleBody();
    void listBody();
    void placeholders_data();
    void placeholders();
    void listBodyWithoutAtLineIsAnError();
    void summary_data();
    void summary();
    void runRecordsOnlyWhatLeft();
    void unreachableServerIsOneMessage();
    void cancelKeepsTheDatesOfWhatLeft();

private:
    TBorrower *borrower(const QString &last, const QString &first, const QString &email);
    TLoan *loan(TBorrower *borrower, const QString &title, const QString &due, const QStringList &reminders = {},
                const QString &returned = {});
    TReminderPlan plan(const TReminderScope &scope = {});
    TReminderRunOptions runOptions(quint16 port);

    // Shared by every test. Once installed it makes "today" noon on the same day, whatever the
    // real date.
    TManualClock m_clock{QDateTime(QDate(2017, 10, 24), QTime(12, 0))};
};

void TestReminders::init()
{
    // The clock is installed before the collections open. cleanup undoes both in reverse order.
    setAppClock(&m_clock);
    // The callback sets the configuration as the collections open. It turns on loans, borrowers
    // and reminder e-mails with one reminder per loan, a 1-day delay and a 7-day repeat delay;
    // tests then change fields of m_config directly.
    openCollections([](TConfiguration &config) {
        config.ModePret = true;
        config.ModeEmprunteur = true;
        config.ReminderEmails = true;
        config.DelayBeforeReminder = 1;
        config.MultipleReminder = false;
        config.DelayMultipleReminder = 7;
        config.ReminderSummary = true;
        // Only the host is set here; runOptions, or the cancel test itself, writes the port before
        // each send.
        config.ReminderServer = QStringLiteral("127.0.0.1");
        config.ReminderName = QStringLiteral("Bibliothèque");
        config.ReminderEmail = QStringLiteral("biblio@example.org");
    });
}

void TestReminders::cleanup()
{
    closeCollections();
    setAppClock(nullptr);
}

// Created in the live collection, so the planner sees it on the next plan().
TBorrower *TestReminders::borrower(const QString &last, const QString &first, const QString &email)
{
    TBorrower *b = m_c->borrowers().addNew(last, first, QString());
    b->SetEmail(email);
    return b;
}

// The loan is tied to its borrower only by copies of the borrower's last and first names; the
// planner must match on those. Every loan has the same author and loan date. reminders holds
// earlier reminder dates, and an empty returned date means the book is still out.
TLoan *TestReminders::loan(TBorrower *borrower, const QString &title, const QString &due,
                           const QStringList &reminders, const QString &returned)
{
    TLoan *l = m_c->loans().addNew();
    l->SetBorrowerNames(borrower->LastName(), borrower->FirstName());
    l->SetAuthorName(QStringLiteral("Hugo"));
    l->SetBookTitle(title);
    l->SetLoanDate(QStringLiteral("01/09/2017"));
    l->SetDueDate(due);
    l->SetReturnedDate(returned);
    l->Reminders.assign(reminders);
    return l;
}

TReminderPlan TestReminders::plan(const TReminderScope &scope)
{
    return planReminders(*m_config, m_c->loans(), m_c->borrowers(), scope);
}

TReminderRunOptions TestReminders::runOptions(quint16 port)
{
    // The port is stored as text in the configuration, so this must run before the send reads
    // m_config.
    m_config->ReminderPort = QString::number(port);
    TReminderRunOptions options;
    options.confirm = false;
    options.windowVisible = true;
    return options;
}

// With delay d, a loan qualifies once today is more than d days past its due date. Delay 0 reminds
// one day after the due date, delay 1 two days after. A loan already reminded is skipped unless
// multiple reminders are on, and even then only when the last reminder is more than 7 days back: 8
// days qualifies, 7 does not.
void TestReminders::whichLoans_data()
{
    QTest::addColumn<int>("delayBefore");
    QTest::addColumn<bool>("multiple");
    QTest::addColumn<QString>("due");
    QTest::addColumn<QStringList>("reminders");
    QTest::addColumn<QString>("returned");
    QTest::addColumn<bool>("reminded");
    const QStringList none;
    QTest::newRow("delay 0: the day after the due date") << 0 << false << u"23/10/2017"_s << none << u""_s << true;
    QTest::newRow("delay 0: not on the due date") << 0 << false << u"24/10/2017"_s << none << u""_s << false;
    QTest::newRow("delay 1: two days after") << 1 << false << u"22/10/2017"_s << none << u""_s << true;
    QTest::newRow("delay 1: not the day after") << 1 << false << u"23/10/2017"_s << none << u""_s << false;
    QTest::newRow("once without multiple reminders")
        << 1 << false << u"01/09/2017"_s << QStringList{u"01/10/2017"_s} << u""_s << false;
    QTest::newRow("again after 7 days: last on the 16th") << 1 << true << u"01/09/2017"_s << QStringList{u"16/10/2017"_s}
                                                          << u""_s << true;
    QTest::newRow("not yet: last on the 17th") << 1 << true << u"01/09/2017"_s << QStringList{u"17/10/2017"_s} << u""_s
                                               << false;
    // A returned loan is never reminded, even with delay 0 and multiple reminders on.
    QTest::newRow("returned loan") << 0 << true << u"01/09/2017"_s << none << u"20/10/2017"_s << false;
    QTest::newRow("not due yet") << 0 << false << u"30/10/2017"_s << none << u""_s << false;
}

void TestReminders::whichLoans()
{
    QFETCH(int, delayBefore);
    QFETCH(bool, multiple);
    QFETCH(QString, due);
    QFETCH(QStringList, reminders);
    QFETCH(QString, returned);
    QFETCH(bool, reminded);
    // Changed before any data is added; plan() reads m_config on each call.
    m_config->DelayBeforeReminder = delayBefore;
    m_config->MultipleReminder = multiple;
    TBorrower *b = borrower(QStringLiteral("Dupont"), QStringLiteral("Jean"), QStringLiteral("jean@example.org"));
    TLoan *l = loan(b, QStringLiteral("Les Misérables"), due, reminders, returned);
    const TReminderPlan p = plan();
    QCOMPARE(p.mails.size(), reminded ? 1 : 0);
    if (reminded)
        QCOMPARE(p.mails.first().loans, QList<TLoan *>{l});
    // Another borrower's loan with the same names in another letter case is not his.
    TBorrower *other = borrower(QStringLiteral("DUPONT"), QStringLiteral("Jean"), QStringLiteral("j2@example.org"));
    // The mail count must stay the same after adding a borrower whose last name differs only in
    // case.
    QCOMPARE(plan().mails.size(), reminded ? 1 : 0);
    Q_UNUSED(other);
}

// Planning for chosen borrowers re-checks their loans at planning time. Here loan A was returned,
// so Jean's mail holds only B, takes the single-loan subject, and Marie gets no mail.
void TestReminders::selectedBorrowersAreCheckedAgain()
{
    TBorrower *jean = borrower(QStringLiteral("Dupont"), QStringLiteral("Jean"), QStringLiteral("jean@example.org"));
    TBorrower *marie = borrower(QStringLiteral("Durand"), QStringLiteral("Marie"), QStringLiteral("m@example.org"));
    TLoan *first = loan(jean, QStringLiteral("A"), QStringLiteral("01/10/2017"));
    loan(jean, QStringLiteral("B"), QStringLiteral("01/10/2017"));
    loan(marie, QStringLiteral("C"), QStringLiteral("01/10/2017"));
    // Returned after the borrowers' loans were listed.
    first->SetReturnedDate(QStringLiteral("24/10/2017"));
    // A scope limited to Jean.
    const TReminderPlan p = plan({false, {jean}});
    QCOMPARE(p.mails.size(), 1);
    QCOMPARE(p.mails.first().borrower, jean);
    QCOMPARE(p.mails.first().loans.size(), 1);
    QCOMPARE(p.mails.first().loans.first()->BookTitle(), QStringLiteral("B"));
    QCOMPARE(p.mails.first().subject, m_config->ReminderSimpleTitle);
}

// A single overdue loan gives the single-loan subject and body from the configuration. Lines are
// joined with CR LF, and the body ends with one.
void TestReminders::simpleBody()
{
    TBorrower *b = borrower(QStringLiteral("Dupont"), QStringLiteral("Jean"), QStringLiteral("jean@example.org"));
    loan(b, QStringLiteral("Les Misérables"), QStringLiteral("15/10/2017"));
    const TReminderPlan p = plan();
    QCOMPARE(p.mails.size(), 1);
    QCOMPARE(p.mails.first().subject, QStringLiteral("Restitution d'un livre en prêt"));
    QCOMPARE(p.mails.first().body,
             QStringLiteral("Madame, Monsieur Dupont,\r\n\r\nVous nous avez emprunté le 01/09/2017 le livre \"Les "
                            "Misérables\" de Hugo (échéance : 15/10/2017).\r\n\r\nA ce jour, sauf erreur de notre "
                            "part, ce livre ne nous a pas encore été restitué.\r\nJe vous saurai donc gré de bien "
                            "vouloir nous le ramener dès que possible.\r\n\r\nCordialement\r\nLe responsable de la "
                            "bibliothèque\r\n"));
}

void TestReminders::listBody()
{
    TBorrower *b = borrower(QStringLiteral("Dupont"), QStringLiteral("Jean"), QStringLiteral("jean@example.org"));
    // Gives the two loans different loan dates, so the expected body shows which loan supplies the
    // one date outside the list.
    loan(b, QStringLiteral("Les Misérables"), QStringLiteral("15/10/2017"))->SetLoanDate(QStringLiteral("02/09/2017"));
    loan(b, QStringLiteral("Quatrevingt-treize"), QStringLiteral("16/10/2017"));
    const TReminderPlan p = plan();
    QCOMPARE(p.mails.size(), 1);
    QCOMPARE(p.mails.first().subject, QStringLiteral("Restitution de livres en prêt"));
    // The lines outside the "@" line take the last loan's values.
    QCOMPARE(p.mails.first().body,
             QStringLiteral("Madame, Monsieur Dupont,\r\n\r\nVous nous avez emprunté le 01/09/2017 les livres "
                            "suivants :\r\n - Hugo - Les Misérables - échéance : 15/10/2017\r\n - Hugo - "
                            "Quatrevingt-treize - échéance : 16/10/2017\r\n\r\nA ce jour, sauf erreur de notre part, "
                            "ces livres ne nous ont pas encore été restitués.\r\nJe vous saurai donc gré de bien "
                            "vouloir nous les ramener dès que possible.\r\n\r\nCordialement\r\nLe responsable de la "
                            "bibliothèque\r\n"));
}

void TestReminders::placeholders_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    // All nine fields on one line. The loan has no returned date, so that field comes out empty.
    QTest::newRow("every field") << u"T"_s
                                 << u"{Auteur}|{Titre}|{Nom de l'emprunteur}|{Prénom de l'emprunteur}|{Date de prêt}|"_s
                                    u"{Date due}|{Date de retour}|{Commentaire}|{Code de l'emprunteur}"_s
                                 << u"Hugo|T|Dupont|Jean|01/09/2017|15/10/2017||note|C7"_s;
    // Field names match with exact case, and an unknown name is left as typed.
    QTest::newRow("unknown field stays as typed") << u"T"_s << u"{Inconnu} {titre} {Titre}"_s << u"{Inconnu} {titre} T"_s;
    // Substitution is one pass: a title that itself holds a field name is put in as it is, not
    // expanded again.
    QTest::newRow("a value holding a field stays as it is")
        << u"Le {Date due}"_s << u"{Titre} ({Date due})"_s << u"Le {Date due} (15/10/2017)"_s;
    // Only the innermost braced name is replaced, and a brace that is never closed stays as text.
    QTest::newRow("braces around a field") << u"T"_s << u"{{Titre}} {Titre"_s << u"{T} {Titre"_s;
    QTest::newRow("empty braces") << u"T"_s << u"{}{Titre}"_s << u"{}T"_s;
}

void TestReminders::placeholders()
{
    QFETCH(QString, title);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    // No e-mail address; fillReminderPlaceholders is given only the loan.
    TBorrower *b = borrower(QStringLiteral("Dupont"), QStringLiteral("Jean"), QString());
    b->SetCode(QStringLiteral("C7"));
    TLoan *l = loan(b, title, QStringLiteral("15/10/2017"));
    l->SetComments(QStringLiteral("note"));
    l->SetBorrowerCode(QStringLiteral("C7"));
    QCOMPARE(fillReminderPlaceholders(text, *l), expected);
}

// The list body has no list line, so it cannot hold several loans. Dupont, with two loans, counts
// as one error with a message naming him. Durand, with one loan, still gets the single-loan mail.
void TestReminders::listBodyWithoutAtLineIsAnError()
{
    m_config->ReminderMultipleBody = {QStringLiteral("Bonjour {Prénom de l'emprunteur},"), QStringLiteral("Fin")};
    TBorrower *b = borrower(QStringLiteral("Dupont"), QStringLiteral("Jean"), QStringLiteral("jean@example.org"));
    loan(b, QStringLiteral("A"), QStringLiteral("01/10/2017"));
    loan(b, QStringLiteral("B"), QStringLiteral("01/10/2017"));
    TBorrower *one = borrower(QStringLiteral("Durand"), QStringLiteral("Marie"), QStringLiteral("m@example.org"));
    loan(one, QStringLiteral("C"), QStringLiteral("01/10/2017"));
    const TReminderPlan p = plan();
    QCOMPARE(p.errors, 1);
    QCOMPARE(p.errorMessages.size(), 1);
    QVERIFY(p.errorMessages.first().contains(QStringLiteral("Dupont")));
    QCOMPARE(p.mails.size(), 1);
    QCOMPARE(p.mails.first().borrower, one);
}

// When something was sent, the first two lines give that count and the reminded/overdue loan
// ratio, whether or not the window is visible. When nothing was sent, the "none sent" sentence
// appears only with a visible window. The no-address and error lines follow only when their counts
// are nonzero, and lines are joined with CR LF.
void TestReminders::summary_data()
{
    QTest::addColumn<int>("sent");
    QTest::addColumn<int>("noAddress");
    QTest::addColumn<int>("errors");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<QString>("expected");
    QTest::newRow("sent") << 2 << 0 << 0 << true
                          << u"Nombre de courriels de relance envoyés = 2\r\nNombre de prêts hors délai concernés = 3/5"_s;
    QTest::newRow("sent, no address, errors")
        << 1 << 2 << 1 << false
        << u"Nombre de courriels de relance envoyés = 1\r\nNombre de prêts hors délai concernés = 3/5\r\n"_s
           u"Nombre de courriels non envoyés faute d'adresse = 2\r\n"_s
           u"Nombre de courriels non envoyés suite à une erreur = 1"_s;
    QTest::newRow("nothing, window shown") << 0 << 0 << 0 << true << u"Aucun courriel de relance n'a été envoyé"_s;
    QTest::newRow("nothing, no window") << 0 << 0 << 0 << false << u""_s;
    QTest::newRow("only errors, no window") << 0 << 0 << 3 << false
                                            << u"Nombre de courriels non envoyés suite à une erreur = 3"_s;
}

void TestReminders::summary()
{
    QFETCH(int, sent);
    QFETCH(int, noAddress);
    QFETCH(int, errors);
    QFETCH(bool, visible);
    TReminderReport report;
    report.sent = sent;
    // These fixed counts show up as "3/5" in every row that has the ratio line.
    report.remindedLoans = 3;
    report.overdueLoans = 5;
    report.noAddress = noAddress;
    report.errors = errors;
    // QTEST fetches the "expected" column itself.
    QTEST(reminderSummary(report, visible), "expected");
}

// Each borrower is one outcome: Jean has two loans and a good address, Martin a blank address,
// Bernard a malformed one, Petit an address the peer refuses, and Durand a loan already reminded.
// Only mails the server accepted stamp today's date on their loans. Counts: 2 sent (Jean, Durand),
// 3 loans reminded (A, B, F), 6 overdue (A to F), 1 with no address, and 2 errors (Bernard,
// Petit).
void TestReminders::runRecordsOnlyWhatLeft()
{
    QTemporaryDir folder;
    TSmtpPeer peer;
    TSmtpPeer::Options options;
    // This recipient is rejected at the SMTP stage, so it becomes a send error after planning
    // succeeded.
    options.refused = {QStringLiteral("refused@example.org")};
    QVERIFY2(peer.start(folder.path(), options), qPrintable(peer.error()));
    TBorrower *jean = borrower(QStringLiteral("Dupont"), QStringLiteral("Jean"), QStringLiteral("jean@example.org"));
    TBorrower *none = borrower(QStringLiteral("Martin"), QStringLiteral("Paul"), QStringLiteral("  "));
    TBorrower *bad = borrower(QStringLiteral("Bernard"), QStringLiteral("Luc"), QStringLiteral("luc@"));
    TBorrower *refused =
        borrower(QStringLiteral("Petit"), QStringLiteral("Léa"), QStringLiteral("refused@example.org"));
    TBorrower *marie = borrower(QStringLiteral("Durand"), QStringLiteral("Marie"), QStringLiteral("m@example.org"));
    const QList<TLoan *> jeans = {loan(jean, QStringLiteral("A"), QStringLiteral("01/10/2017")),
                                  loan(jean, QStringLiteral("B"), QStringLiteral("02/10/2017"))};
    const QList<TLoan *> others = {loan(none, QStringLiteral("C"), QStringLiteral("01/10/2017")),
                                   loan(bad, QStringLiteral("D"), QStringLiteral("01/10/2017")),
                                   loan(refused, QStringLiteral("E"), QStringLiteral("01/10/2017"))};
    // F was last reminded three weeks back. It qualifies again only because MultipleReminder is
    // set on the next line, before planning.
    TLoan *maries = loan(marie, QStringLiteral("F"), QStringLiteral("01/10/2017"), {QStringLiteral("03/10/2017")});
    m_config->MultipleReminder = true;
    // Returned, so it is not among the 6 overdue loans.
    loan(marie, QStringLiteral("G"), QStringLiteral("01/10/2017"), {}, QStringLiteral("10/10/2017"));
    // Taken before sending, because sending changes the loans' reminder dates. Its bodies are what
    // the peer must receive.
    const TReminderPlan expected = plan();

    const TReminderReport report =
        SendReminders(*m_config, m_c->loans(), m_c->borrowers(), {}, m_ui, runOptions(peer.port()));
    QCOMPARE(report.sent, 2);
    QCOMPARE(report.remindedLoans, 3);
    QCOMPARE(report.overdueLoans, 6);
    QCOMPARE(report.noAddress, 1);
    QCOMPARE(report.errors, 2);
    for (TLoan *l : jeans)
        QCOMPARE(l->Reminders.toStringList(), QStringList{QStringLiteral("24/10/2017")});
    QCOMPARE(maries->Reminders.toStringList(), (QStringList{QStringLiteral("03/10/2017"), QStringLiteral("24/10/2017")}));
    for (TLoan *l : others)
        QVERIFY2(l->Reminders.isEmpty(), qPrintable(l->BookTitle()));
    // Exactly two UI messages: one warning holding the per-mail errors (Bernard's address and the
    // refused recipient), then the summary as information. The "W:", "I:" and "E:" prefixes mark
    // the message kind.
    QCOMPARE(m_ui.messages.size(), 2);
    QVERIFY2(m_ui.messages[0].startsWith(QStringLiteral("W:")), qPrintable(m_ui.messages[0]));
    QVERIFY(m_ui.messages[0].contains(QStringLiteral("Bernard")));
    QVERIFY(m_ui.messages[0].contains(QStringLiteral("a refusé le destinataire refused@example.org")));
    QCOMPARE(m_ui.messages[1],
             QStringLiteral("I:Nombre de courriels de relance envoyés = 2\r\nNombre de prêts hors délai concernés = "
                            "3/6\r\nNombre de courriels non envoyés faute d'adresse = 1\r\nNombre de courriels non "
                            "envoyés suite à une erreur = 2"));
    // The progress range is 3, and the bar is hidden again once the run ends.
    QCOMPARE(m_ui.progressMaximum, 3);
    QVERIFY(!m_ui.progressVisible);

    peer.stop();
    const QList<QJsonObject> received = peer.messages();
    QCOMPARE(received.size(), 2);
    // libcurl drops the connection after a refused recipient: the e-mail
    // after it opens the second one.
    QCOMPARE(peer.connections(), 2);
    // The peer's first message is plan mail 0, Jean's list mail. Its second is plan mail 2,
    // Durand's.
    QCOMPARE(received[0].value(u"body").toString(), expected.mails[0].body);
    QCOMPARE(received[0].value(u"subject").toString(), QStringLiteral("Restitution de livres en prêt"));
    QCOMPARE(received[1].value(u"body").toString(), expected.mails[2].body);
    // "to" holds one array per recipient, with the address at index 1.
    QCOMPARE(received[1].value(u"to").toArray()[0].toArray()[1].toString(), QStringLiteral("m@example.org"));

    // Due again: the refused one's loan; the malformed address is an error again.
    const TReminderPlan again = plan();
    // Nothing was recorded for Petit's loan, so it is planned again.
    QCOMPARE(again.mails.size(), 1);
    QCOMPARE(again.mails.first().borrower, refused);
    QCOMPARE(again.errors, 1);
}

// A closed port makes every send fail. That gives 3 errors, no loan dated, and a single connection
// error instead of one per mail, followed by the summary.
void TestReminders::unreachableServerIsOneMessage()
{
    for (const QString &name : {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")})
        loan(borrower(name, QString(), name + QStringLiteral("@example.org")), name, QStringLiteral("01/10/2017"));
    const TReminderReport report = SendReminders(*m_config, m_c->loans(), m_c->borrowers(), {}, m_ui,
                                                 runOptions(TSmtpPeer::closedPort()));
    QCOMPARE(report.sent, 0);
    QCOMPARE(report.errors, 3);
    for (int i = 0; i < m_c->loans().count(); ++i)
        QVERIFY(m_c->loans().at(i)->Reminders.isEmpty());
    QCOMPARE(m_ui.messages.size(), 2);
    QVERIFY2(m_ui.messages[0].startsWith(QStringLiteral("E:Impossible de joindre")), qPrintable(m_ui.messages[0]));
    QCOMPARE(m_ui.messages[1], QStringLiteral("I:Aucun courriel de relance n'a été envoyé\r\nNombre de courriels "
                                              "non envoyés suite à une erreur = 3"));
}

void TestReminders::cancelKeepsTheDatesOfWhatLeft()
{
    QTemporaryDir folder;
    TSmtpPeer peer;
    QVERIFY2(peer.start(folder.path(), {}), qPrintable(peer.error()));
    // runOptions is not used here, so the port is set directly. fromConfiguration reads it when
    // the sender is built.
    m_config->ReminderPort = QString::number(peer.port());
    QList<TLoan *> loans;
    for (const QString &name : {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")})
        loans.append(
            loan(borrower(name, QString(), name + QStringLiteral("@example.org")), name, QStringLiteral("01/10/2017")));
    const TReminderPlan p = plan();
    QCOMPARE(p.mails.size(), 3);
    TReminderSender sender(TSmtpSettings::fromConfiguration(*m_config));
    // Runs in the sending thread after each mail. Cancelling after index 0 lets the first mail
    // finish and be recorded, and stops before the second. A cancelled run counts no errors.
    sender.afterEachInSendingThread = [&sender](int index) {
        if (index == 0)
            sender.cancel();
    };
    const TReminderReport report = sender.send(p);
    QVERIFY(report.cancelled);
    QCOMPARE(report.sent, 1);
    QCOMPARE(report.errors, 0);
    QCOMPARE(loans[0]->Reminders.size(), 1);
    QVERIFY(loans[1]->Reminders.isEmpty());
    QVERIFY(loans[2]->Reminders.isEmpty());
    peer.stop();
    QCOMPARE(peer.messages().size(), 1);
}

QTEST_GUILESS_MAIN(TestReminders)
#include "tst_reminders.moc"
