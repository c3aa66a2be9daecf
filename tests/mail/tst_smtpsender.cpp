/*
 * Drives TSmtpSender against TSmtpPeer, a local SMTP server started anew in each test, which
 * records each delivered message as a JSON object and counts the connections it accepted. Each
 * test starts the peer in a temporary folder with options for certificate, login, refused
 * recipients and an exit count. It builds settings with settings(), composes mail through
 * message() and sends, reading peer.messages() only after peer.stop(). The certificate made once
 * in initTestCase serves every TLS test, and clearing caFile is how a test makes it untrusted.
 * Failures are checked by their Failure kind, by stopsRun(), and by the French text of their
 * message.
 */
#include "mail/TSmtpSender.h"
#include "support/TSmtpPeer.h"

#include <QDateTime>
#include <QJsonArray>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

// The sender against a real SMTP server on 127.0.0.1 (aiosmtpd), which reads
// every message back with Python's email package.
class TestSmtpSender : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void sendsOverStartTlsWithLogin();
    void failures_data();
    void failures();
    void refusedRecipientKeepsTheConnection();
    void serverGoesAway();
    void cancelStopsBeforeSending();
    void testConnection();
    void implicitTls_data();
    void implicitTls();

private:
    TSmtpSettings settings(quint16 port, bool tls) const;
    TMailMessage message(TSmtpSender &sender, const QString &to, const QString &subject, const QString &body) const;

    // Holds the generated certificate and key for every test, since the settings and peer options
    // refer to them only by path.
    QTemporaryDir m_certificates;
    QString m_certificate;
    QString m_key;
};

namespace {
// The login name carries a non-ASCII letter, so it must reach the server intact, and the
// wrong-password message must quote it as written.
const QString User = QStringLiteral("bibliothèque");
// Every failure check asserts that no message text ever contains this password.
const QString Password = QStringLiteral("s3cret-pass");
} // namespace

void TestSmtpSender::initTestCase()
{
    QVERIFY(m_certificates.isValid());
    // A certificate and key are written once into m_certificates; if that fails, the whole test
    // case stops here.
    QVERIFY2(TSmtpPeer::makeCertificate(m_certificates.path(), &m_certificate, &m_key), "openssl failed");
}

TSmtpSettings TestSmtpSender::settings(quint16 port, bool tls) const
{
    TSmtpSettings s;
    s.server = QStringLiteral("127.0.0.1");
    // The port is kept as text in the settings.
    s.port = QString::number(port);
    s.useTls = tls;
    // An accented display name with guillemets and an address with a non-ASCII domain exercise
    // header encoding; the domain is expected back in its IDNA ASCII form, xn--exmple-cua.fr.
    s.senderName = QStringLiteral("Bibliothèque « Les Amis »");
    s.senderEmail = QStringLiteral("biblio@exämple.fr");
    // Trusting the generated certificate as the CA lets TLS verification pass; tests clear caFile
    // to get a Certificate failure instead.
    s.caFile = m_certificate;
    s.connectTimeoutSeconds = 10;
    s.answerTimeoutSeconds = 20;
    return s;
}

TMailMessage TestSmtpSender::message(TSmtpSender &sender, const QString &to, const QString &subject,
                                     const QString &body) const
{
    // The to text may hold several addresses separated by ';', including quoted display names that
    // contain a comma, and the parsed addresses go to compose.
    const TMailAddressList addresses = parseMailAddresses(to);
    return sender.compose(addresses.addresses, subject, body);
}

void TestSmtpSender::sendsOverStartTlsWithLogin()
{
    QTemporaryDir folder;
    TSmtpPeer peer;
    // Options by position: certificate, key, required user, required password, refused recipients,
    // exit count; here the peer demands TLS and this login.
    QVERIFY2(peer.start(folder.path(), {m_certificate, m_key, User, Password, {}, 0}), qPrintable(peer.error()));
    TSmtpSettings s = settings(peer.port(), true);
    s.user = User;
    s.password = Password;
    // With copyToSender each message also carries the sender as Cc and as an extra envelope
    // recipient, as the checks on cc and rcpt_tos show.
    s.copyToSender = true;
    // This line is longer than 78 characters, so quoted-printable must break it softly;
    // longest_line is checked against 78 below.
    const QString longLine = QStringLiteral("Vous nous avez emprunté le 01/10/2017 le livre \"L'Éducation "
                                            "sentimentale\" de Gustave Flaubert (échéance : 15/10/2017).");
    // Each entry is to, subject, body. The first body has a line holding a lone dot, which SMTP
    // reads as end of data unless escaped. The second has two recipients, a long subject with
    // guillemets, a leading '@' and a literal "=3D", which quoted-printable must itself escape to
    // come back unchanged.
    const QList<QStringList> sent = {
        {QStringLiteral("Élodie Müller <elodie@example.org>"), QStringLiteral("Restitution d'un livre en prêt"),
         QStringLiteral("Madame, Monsieur Müller,\r\n\r\n") + longLine + QStringLiteral("\r\n.\r\nCordialement\r\n")},
        {QStringLiteral("jean@example.org; \"Dupont, Marie\" <marie@exämple.fr>"),
         QStringLiteral("Restitution de livres en prêt : « Les Misérables », « Vingt mille lieues sous les mers », "
                        "« Le Rouge et le Noir »"),
         QStringLiteral("@ - Hugo - Les Misérables\r\n=3D égal \r\n")},
        {QStringLiteral("paul@example.org"), QStringLiteral("Plain subject"), QStringLiteral("Plain body\r\n")},
    };
    {
        // One sender sends all three messages inside a block, so it is destroyed before
        // peer.stop(); the single connection counted below shows the messages share one session.
        TSmtpSender sender(s);
        for (const QStringList &mail : sent) {
            const TSmtpSender::Result result = sender.SendMail(message(sender, mail[0], mail[1], mail[2]));
            QVERIFY2(result.ok(), qPrintable(result.message));
        }
    }
    peer.stop();
    // Messages are compared with sent by index, so they must arrive in sending order.
    const QList<QJsonObject> received = peer.messages();
    QCOMPARE(received.size(), sent.size());
    QCOMPARE(peer.connections(), 1);
    QSet<QString> ids;
    for (int i = 0; i < received.size(); ++i) {
        const QJsonObject &m = received[i];
        // defects is what Python's email package flagged as malformed while parsing; it must be
        // empty.
        QCOMPARE(m.value(u"defects").toArray().size(), 0);
        QCOMPARE(m.value(u"subject").toString(), sent[i][1]);
        QCOMPARE(m.value(u"body").toString(), sent[i][2]);
        QCOMPARE(m.value(u"charset").toString(), QStringLiteral("utf-8"));
        QCOMPARE(m.value(u"content_type").toString(), QStringLiteral("text/plain"));
        QCOMPARE(m.value(u"transfer_encoding").toString(), QStringLiteral("quoted-printable"));
        QCOMPARE(m.value(u"mime_version").toString(), QStringLiteral("1.0"));
        QVERIFY(m.value(u"longest_line").toInt() <= 78);
        // bare_lf false means every line end reached the server as CRLF.
        QVERIFY(!m.value(u"bare_lf").toBool());
        const QDateTime date = QDateTime::fromString(m.value(u"date").toString(), Qt::ISODate);
        QVERIFY(date.isValid());
        // A window of a day on either side of now accepts any time-zone offset in the Date header.
        QVERIFY(qAbs(date.secsTo(QDateTime::currentDateTime())) < 24 * 3600);
        const QString id = m.value(u"message_id").toString();
        // The Message-ID must end with the sender's domain in ASCII form; ids gathers them so the
        // size check after the loop proves that all are distinct.
        QVERIFY2(id.endsWith(QStringLiteral("@xn--exmple-cua.fr>")), qPrintable(id));
        ids.insert(id);
        const QJsonArray from = m.value(u"from").toArray();
        QCOMPARE(from.size(), 1);
        // Each from, to and cc entry is a [display name, address] pair.
        QCOMPARE(from[0].toArray()[0].toString(), s.senderName);
        QCOMPARE(from[0].toArray()[1].toString(), QStringLiteral("biblio@xn--exmple-cua.fr"));
        QCOMPARE(m.value(u"cc").toArray().size(), 1);
        QCOMPARE(m.value(u"cc").toArray()[0].toArray()[1].toString(), QStringLiteral("biblio@xn--exmple-cua.fr"));
        // mail_from is the envelope sender, which must match the header address.
        QCOMPARE(m.value(u"mail_from").toString(), QStringLiteral("biblio@xn--exmple-cua.fr"));
    }
    QCOMPARE(ids.size(), received.size());
    const QJsonArray to0 = received[0].value(u"to").toArray();
    QCOMPARE(to0.size(), 1);
    QCOMPARE(to0[0].toArray()[0].toString(), QStringLiteral("Élodie Müller"));
    const QJsonArray to1 = received[1].value(u"to").toArray();
    QCOMPARE(to1.size(), 2);
    QCOMPARE(to1[1].toArray()[0].toString(), QStringLiteral("Dupont, Marie"));
    QCOMPARE(to1[1].toArray()[1].toString(), QStringLiteral("marie@xn--exmple-cua.fr"));
    QCOMPARE(received[1].value(u"rcpt_tos").toArray().size(), 3); // two To, the copy
}

void TestSmtpSender::failures_data()
{
    QTest::addColumn<QString>("peerKind"); // "tls+auth", "plain", "none"
    QTest::addColumn<bool>("useTls");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("trustCertificate");
    QTest::addColumn<int>("failure");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("senderEmail"); // empty: the usual one
    using F = TSmtpSender::Failure;
    // The server refuses the login: the message names the user but, as checked below, never the
    // password.
    QTest::newRow("wrong password") << QStringLiteral("tls+auth") << true << User << QString(QStringLiteral("wrong-") + Password) << true << int(F::Login)
                                    << QStringLiteral("a refusé l'identifiant \"bibliothèque\"") << QString();
    // With "none" no peer is started and closedPort() gives a port nothing listens on, so the
    // connection itself fails.
    QTest::newRow("nobody listens") << QStringLiteral("none") << false << QString() << QString() << true << int(F::Unreachable)
                                    << QStringLiteral("Impossible de joindre le serveur de messagerie 127.0.0.1") << QString();
    // With trustCertificate false, caFile is cleared, so the generated certificate cannot be
    // verified.
    QTest::newRow("certificate not trusted")
        << QStringLiteral("tls+auth") << true << User << Password << false << int(F::Certificate)
        << QStringLiteral("son certificat n'a pas pu être vérifié") << QString();
    // A plain peer offers no STARTTLS: asking to log in is refused with NoStartTls even though TLS
    // was not ticked.
    QTest::newRow("login without STARTTLS offered")
        << QStringLiteral("plain") << false << User << Password << true << int(F::NoStartTls)
        << QStringLiteral("ne propose pas de connexion chiffrée") << QString();
    QTest::newRow("TLS without STARTTLS offered")
        << QStringLiteral("plain") << true << QString() << QString() << true << int(F::NoStartTls)
        << QStringLiteral("ne propose pas de connexion chiffrée") << QString();
    // "biblio@" has no domain, so the sender address is rejected with a Sender failure.
    QTest::newRow("sender address not valid")
        << QStringLiteral("plain") << false << QString() << QString() << true << int(F::Sender)
        << QStringLiteral("L'adresse de l'expéditeur n'est pas une adresse de courriel valide.")
        << QStringLiteral("biblio@");
}

void TestSmtpSender::failures()
{
    QFETCH(QString, peerKind);
    QFETCH(bool, useTls);
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(bool, trustCertificate);
    QFETCH(int, failure);
    QFETCH(QString, text);
    QFETCH(QString, senderEmail);
    QTemporaryDir folder;
    TSmtpPeer peer;
    quint16 port = 0;
    // "none" leaves the peer unstarted; peer.stop() and messages() later still report zero
    // deliveries.
    if (peerKind == u"none") {
        port = TSmtpPeer::closedPort();
    } else {
        // Default options, kept for "plain", give a peer without certificate or login.
        TSmtpPeer::Options options;
        if (peerKind == u"tls+auth")
            options = {m_certificate, m_key, User, Password, {}, 0};
        QVERIFY2(peer.start(folder.path(), options), qPrintable(peer.error()));
        port = peer.port();
    }
    TSmtpSettings s = settings(port, useTls);
    s.user = user;
    s.password = password;
    if (!trustCertificate)
        s.caFile.clear();
    if (!senderEmail.isEmpty())
        s.senderEmail = senderEmail;
    TSmtpSender sender(s);
    const TSmtpSender::Result result =
        sender.SendMail(message(sender, QStringLiteral("jean@example.org"), QStringLiteral("Objet"),
                                QStringLiteral("Texte\r\n")));
    QCOMPARE(int(result.failure), failure);
    // Every row is a failure that stops a run, unlike a refused recipient.
    QVERIFY(result.stopsRun());
    QVERIFY2(result.message.contains(text), qPrintable(result.message));
    // An empty password is contained in every string, so only a non-empty one is checked; the real
    // Password must be absent too.
    QVERIFY(!password.isEmpty() ? !result.message.contains(password) : true);
    QVERIFY(!result.message.contains(Password));
    peer.stop();
    QCOMPARE(peer.messages().size(), 0);
}

void TestSmtpSender::refusedRecipientKeepsTheConnection()
{
    QTemporaryDir folder;
    TSmtpPeer peer;
    QVERIFY2(peer.start(folder.path(), {{}, {}, {}, {}, {QStringLiteral("nobody@example.org")}, 0}),
             qPrintable(peer.error()));
    {
        TSmtpSender sender(settings(peer.port(), false));
        const TSmtpSender::Result refused =
            sender.SendMail(message(sender, QStringLiteral("nobody@example.org"), QStringLiteral("A"),
                                    QStringLiteral("a\r\n")));
        QCOMPARE(refused.failure, TSmtpSender::Failure::Recipient);
        // A refused recipient fails only that message; the same sender then delivers B, and the
        // peer keeps B alone.
        QVERIFY(!refused.stopsRun());
        QVERIFY2(refused.message.contains(QStringLiteral("a refusé le destinataire nobody@example.org")),
                 qPrintable(refused.message));
        const TSmtpSender::Result next = sender.SendMail(
            message(sender, QStringLiteral("jean@example.org"), QStringLiteral("B"), QStringLiteral("b\r\n")));
        QVERIFY2(next.ok(), qPrintable(next.message));
    }
    peer.stop();
    QCOMPARE(peer.messages().size(), 1);
    QCOMPARE(peer.messages().first().value(u"subject").toString(), QStringLiteral("B"));
}

void TestSmtpSender::serverGoesAway()
{
    QTemporaryDir folder;
    TSmtpPeer peer;
    TSmtpPeer::Options options;
    // With exitAfter 1 the peer goes away after the first message, so the second SendMail on the
    // same sender must fail.
    options.exitAfter = 1;
    QVERIFY2(peer.start(folder.path(), options), qPrintable(peer.error()));
    TSmtpSender sender(settings(peer.port(), false));
    const TSmtpSender::Result first =
        sender.SendMail(message(sender, QStringLiteral("a@example.org"), QStringLiteral("A"), QStringLiteral("a\r\n")));
    QVERIFY2(first.ok(), qPrintable(first.message));
    const TSmtpSender::Result second =
        sender.SendMail(message(sender, QStringLiteral("b@example.org"), QStringLiteral("B"), QStringLiteral("b\r\n")));
    QVERIFY(!second.ok());
    QVERIFY2(second.stopsRun(), qPrintable(second.message));
    // Either failure kind is accepted, so the outcome does not rest on which step meets the closed
    // server first.
    QVERIFY(second.failure == TSmtpSender::Failure::Unreachable || second.failure == TSmtpSender::Failure::Lost);
    peer.stop();
    QCOMPARE(peer.messages().size(), 1);
}

void TestSmtpSender::cancelStopsBeforeSending()
{
    QTemporaryDir folder;
    TSmtpPeer peer;
    QVERIFY2(peer.start(folder.path(), {}), qPrintable(peer.error()));
    TSmtpSender sender(settings(peer.port(), false));
    // Cancelling before any send makes SendMail return Cancelled, and the peer receives nothing.
    sender.cancel();
    const TSmtpSender::Result result =
        sender.SendMail(message(sender, QStringLiteral("a@example.org"), QStringLiteral("A"), QStringLiteral("a\r\n")));
    QCOMPARE(result.failure, TSmtpSender::Failure::Cancelled);
    peer.stop();
    QCOMPARE(peer.messages().size(), 0);
}

void TestSmtpSender::testConnection()
{
    QTemporaryDir folder;
    TSmtpPeer peer;
    QVERIFY2(peer.start(folder.path(), {m_certificate, m_key, User, Password, {}, 0}), qPrintable(peer.error()));
    TSmtpSettings s = settings(peer.port(), true);
    s.user = User;
    s.password = Password;
    // Each temporary sender only tests the connection: the right login gives ok, a wrong one gives
    // Login, and no message is delivered.
    QVERIFY2(TSmtpSender(s).testConnection().ok(), "right login");
    s.password = QStringLiteral("wrong");
    QCOMPARE(TSmtpSender(s).testConnection().failure, TSmtpSender::Failure::Login);
    peer.stop();
    QCOMPARE(peer.messages().size(), 0);
}

void TestSmtpSender::implicitTls_data()
{
    QTest::addColumn<bool>("trustCertificate");
    QTest::addColumn<bool>("login");
    QTest::newRow("login, certificate trusted") << true << true;
    QTest::newRow("no login, certificate trusted") << true << false;
    QTest::newRow("certificate not trusted") << false << true;
}

// Port 465 (smtps): TLS from the first byte, without STARTTLS; the server of
// the test speaks it on a port of its own, named as the implicit TLS port.
void TestSmtpSender::implicitTls()
{
    QFETCH(bool, trustCertificate);
    QFETCH(bool, login);
    QTemporaryDir folder;
    TSmtpPeer peer;
    // The seventh option is true here; login is demanded only in rows with login set.
    TSmtpPeer::Options options{m_certificate, m_key, {}, {}, {}, 0, true};
    if (login) {
        options.user = User;
        options.password = Password;
    }
    QVERIFY2(peer.start(folder.path(), options), qPrintable(peer.error()));
    // STARTTLS not ticked: the port alone asks for TLS.
    TSmtpSettings s = settings(peer.port(), false);
    // Setting implicitTlsPort to the peer's port is what makes implicitTls() true while useTls
    // stays false.
    s.implicitTlsPort = peer.port();
    QVERIFY(s.implicitTls());
    if (login) {
        s.user = User;
        s.password = Password;
    }
    if (!trustCertificate)
        s.caFile.clear();
    const QStringList subjects{QStringLiteral("Restitution d'un livre en prêt"), QStringLiteral("Deuxième rappel")};
    QList<TSmtpSender::Result> results;
    {
        TSmtpSender sender(s);
        for (const QString &subject : subjects)
            results.append(
                sender.SendMail(message(sender, QStringLiteral("Élodie <elodie@example.org>"), subject,
                                        QStringLiteral("Texte\r\n"))));
    }
    peer.stop();
    // With an untrusted certificate only the first result is checked, and the return skips the
    // delivery checks.
    if (!trustCertificate) {
        QCOMPARE(int(results[0].failure), int(TSmtpSender::Failure::Certificate));
        QCOMPARE(peer.messages().size(), 0);
        return;
    }
    for (const TSmtpSender::Result &result : results)
        QVERIFY2(result.ok(), qPrintable(result.message));
    const QList<QJsonObject> received = peer.messages();
    QCOMPARE(received.size(), subjects.size());
    QCOMPARE(peer.connections(), 1);
    for (int i = 0; i < received.size(); ++i) {
        // tls true from the peer shows each message came over an encrypted session.
        QVERIFY(received[i].value(u"tls").toBool());
        QCOMPARE(received[i].value(u"subject").toString(), subjects[i]);
        QCOMPARE(received[i].value(u"body").toString(), QStringLiteral("Texte\r\n"));
        QCOMPARE(received[i].value(u"defects").toArray().size(), 0);
    }
}

QTEST_GUILESS_MAIN(TestSmtpSender)
#include "tst_smtpsender.moc"
