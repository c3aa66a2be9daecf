/*
 * Checks the lock settings: TLocks::read builds a Draft from a TConfiguration, apply writes the
 * draft back and locks when asked, and unlock lifts the lock only for an entry that matches the
 * stored password. The password itself lives in the configuration's secrets as a PBKDF2-SHA256
 * digest string, which a right entry can replace with a stronger one. Every test builds its own
 * TConfiguration on the shared temporary folder, so no setting passes from one test to another
 * through memory.
 */
#include "core/TConfiguration.h"
#include "library/TLocks.h"

#include <QPasswordDigestor>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

class TestLocks : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void passwordsAgree_data();
    void passwordsAgree();
    void standInKeepsRemovesOrReplaces_data();
    void standInKeepsRemovesOrReplaces();
    void saveAndLockSetTheFlags();
    void unlockNeedsTheExactPassword();
    void weakDigestIsDerivedAgainAfterARightEntry();

private:
    QTemporaryDir m_tmp;
};

// Agreement is an exact comparison: both empty agree, a single empty side does not, and letter
// case counts.
void TestLocks::passwordsAgree_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("confirmation");
    QTest::addColumn<bool>("agree");
    QTest::newRow("both empty") << QString() << QString() << true;
    QTest::newRow("empty password, confirmation typed") << QString() << u"x"_s << false;
    QTest::newRow("password typed, empty confirmation") << u"x"_s << QString() << false;
    QTest::newRow("equal") << u"clé à molette"_s << u"clé à molette"_s << true;
    QTest::newRow("letter case differs") << u"Secret"_s << u"secret"_s << false;
}

void TestLocks::passwordsAgree()
{
    QFETCH(QString, password);
    QFETCH(QString, confirmation);
    TLocks::Draft d;
    d.password = password;
    d.confirmation = confirmation;
    QTEST(TLocks::passwordsAgree(d), "agree");
}

void TestLocks::standInKeepsRemovesOrReplaces_data()
{
    QTest::addColumn<QString>("typed"); // both fields; "<stand-in>": left alone
    QTest::addColumn<QString>("unlocksWith");
    QTest::addColumn<bool>("hasPassword");
    QTest::newRow("left alone") << u"<stand-in>"_s << u"ancien mot"_s << true;
    QTest::newRow("both emptied") << QString() << QString() << false;
    QTest::newRow("replaced") << u"nouveau mot"_s << u"nouveau mot"_s << true;
}

// Starts from "ancien mot" as the password and covers the three outcomes of the two fields: kept,
// removed or replaced.
void TestLocks::standInKeepsRemovesOrReplaces()
{
    QFETCH(QString, typed);
    QFETCH(QString, unlocksWith);
    QFETCH(bool, hasPassword);
    TConfiguration config(m_tmp.path());
    config.secrets().setLockPassword(u"ancien mot"_s);
    // read() never puts the password into the draft; both fields get the value of
    // TLocks::standIn() instead.
    TLocks::Draft d = TLocks::read(config);
    // The fields never show the password.
    QCOMPARE(d.password, TLocks::standIn());
    QCOMPARE(d.confirmation, TLocks::standIn());
    if (typed != u"<stand-in>") {
        d.password = typed;
        d.confirmation = typed;
    }
    // Passing true saves the draft and locks at once.
    TLocks::apply(config, d, true);
    QCOMPARE(config.secrets().hasLockPassword(), hasPassword);
    QVERIFY(config.LockActive);
    QCOMPARE(TLocks::needsPassword(config), hasPassword);
    // The value of TLocks::standIn() is not a password and must not unlock.
    if (hasPassword)
        QVERIFY(!TLocks::unlock(config, TLocks::standIn()));
    // The old password unlocks when the fields were left alone, the new one when replaced, and an
    // empty entry when the password was removed, since without a password any entry lifts the
    // lock.
    QVERIFY(TLocks::unlock(config, unlocksWith));
    QVERIFY(!config.LockActive);
}

void TestLocks::saveAndLockSetTheFlags()
{
    TConfiguration config(m_tmp.path());
    TLocks::Draft d = TLocks::read(config);
    QVERIFY(d.password.isEmpty());
    // A fresh configuration has no password and the automatic lock on.
    QVERIFY(d.automaticLock);
    d.print = true;
    d.borrowers = true;
    d.automaticLock = false;
    // Passing false stores the flags without locking.
    TLocks::apply(config, d, false);
    QVERIFY(config.LockPrint);
    QVERIFY(config.LockBorrowerDatabase);
    QVERIFY(!config.LockBookDatabase);
    QVERIFY(!config.LockAutomaticLock);
    QVERIFY(!config.LockActive); // "Sauver" does not lock
    TLocks::apply(config, d, true);
    QVERIFY(config.LockActive);
    // Without a password any entry lifts the lock.
    QVERIFY(!TLocks::needsPassword(config));
    QVERIFY(TLocks::unlock(config, QString()));
}

void TestLocks::unlockNeedsTheExactPassword()
{
    TConfiguration config(m_tmp.path());
    TLocks::Draft d = TLocks::read(config);
    d.password = d.confirmation = u"Mot de Passe é"_s;
    TLocks::apply(config, d, true);
    // Each wrong entry differs by one thing: letter case, a missing accent, a trailing space, or
    // nothing typed at all; each leaves the lock on.
    for (const QString &wrong : {u"mot de passe é"_s, u"Mot de Passe e"_s, u"Mot de Passe é "_s, QString()}) {
        QVERIFY2(!TLocks::unlock(config, wrong), qPrintable(wrong));
        QVERIFY(config.LockActive);
    }
    QVERIFY(TLocks::unlock(config, u"Mot de Passe é"_s));
    QVERIFY(!config.LockActive);
}

void TestLocks::weakDigestIsDerivedAgainAfterARightEntry()
{
    TConfiguration config(m_tmp.path());
    // A digest string in the form PBKDF2-SHA256:iterations:base64 salt:base64 key, built with only
    // 1000 iterations, which the secrets must report as weak.
    const QByteArray salt = "0123456789abcdef";
    const QByteArray key = QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, "vieux", salt, 1000, 32);
    const QString weak = u"PBKDF2-SHA256:1000:"_s + QString::fromLatin1(salt.toBase64()) + u':'
                         + QString::fromLatin1(key.toBase64());
    config.secrets().readLockPassword(weak);
    QCOMPARE(config.secrets().lockPasswordDigest(), weak);
    QVERIFY(config.secrets().lockPasswordDigestIsWeak());
    config.LockActive = true;

    // "Vieux" differs from "vieux" only by case, so it fails and the stored digest stays as it
    // was.
    QVERIFY(!TLocks::unlock(config, u"Vieux"_s));
    QCOMPARE(config.secrets().lockPasswordDigest(), weak); // a wrong entry changes nothing

    // A right entry derives the digest again with 100000 iterations, as its prefix shows; the new
    // string still matches the same password and still rejects the other letter case.
    QVERIFY(TLocks::unlock(config, u"vieux"_s));
    const QString strong = config.secrets().lockPasswordDigest();
    QVERIFY(strong != weak);
    QVERIFY(strong.startsWith(u"PBKDF2-SHA256:100000:"_s));
    QVERIFY(!config.secrets().lockPasswordDigestIsWeak());
    QVERIFY(config.secrets().lockPasswordMatches(u"vieux"_s));
    QVERIFY(!config.secrets().lockPasswordMatches(u"Vieux"_s));
}

QTEST_GUILESS_MAIN(TestLocks)
#include "tst_locks.moc"
