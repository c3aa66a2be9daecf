/*
 * Keeps service passwords in a TSecretStore and the lock password as a PBKDF2-SHA256 digest.
 * m_stored caches what the store holds by key, so readStored asks the store once per key and
 * writePassword skips values already there; m_inClear remembers passwords read in clear from the
 * file until the store takes them. The lock digest is kept as "scheme:iterations:salt:key" and
 * checked by deriving the key again with its salt and iterations.
 */
#include "TSecretSettings.h"

#include "core/TAnsiCodec.h"
#include "core/TIniFile.h"
#include "core/TKeychainSecretStore.h"
#include "core/TLineScrambler.h"

#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <QRandomGenerator>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

const QString kPasswordScheme = u"PBKDF2-SHA256"_s;
constexpr int kPasswordIterations = 100000;

QByteArray deriveLockKey(const QString &password, const QByteArray &salt, int iterations)
{
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, password.toUtf8(), salt, iterations, 32);
}

bool sameBytes(const QByteArray &a, const QByteArray &b)
{
    // Every byte is compared without stopping at the first difference, so the time taken does not
    // depend on where the keys differ.
    if (a.size() != b.size())
        return false;
    uchar diff = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        diff |= uchar(a.at(i)) ^ uchar(b.at(i));
    return diff == 0;
}

struct StoredDigest
{
    int iterations = 0;
    QByteArray salt;
    QByteArray key;
};

// "PBKDF2-SHA256:<iterations>:<salt in base 64>:<key in base 64>"
std::optional<StoredDigest> parseDigest(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char(':'));
    if (parts.size() != 4 || parts.at(0) != kPasswordScheme)
        return std::nullopt;
    bool ok = false;
    StoredDigest d;
    d.iterations = parts.at(1).toInt(&ok);
    // Counts outside 1 to 10,000,000 are refused, which keeps one check from deriving for an
    // unbounded time.
    if (!ok || d.iterations < 1 || d.iterations > 10000000)
        return std::nullopt;
    const auto salt = QByteArray::fromBase64Encoding(parts.at(2).toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    const auto key = QByteArray::fromBase64Encoding(parts.at(3).toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    // An empty salt or a key other than 32 bytes makes the value unreadable, and
    // lockPasswordMatches then refuses every password.
    if (!salt || !key || salt.decoded.isEmpty() || key.decoded.size() != 32)
        return std::nullopt;
    d.salt = salt.decoded;
    d.key = key.decoded;
    return d;
}

} // namespace

TSecretSettings::TSecretSettings() = default;
TSecretSettings::~TSecretSettings() = default;

// ---- Service passwords -------------------------------------------------------------

void TSecretSettings::setSecretStore(TSecretStore *store)
{
    // An own keyring made earlier is destroyed, and the persistence answer is forgotten so the new
    // store is asked again.
    m_ownStore.reset();
    m_store = store;
    m_secretsPersistent.reset();
}

TSecretStore &TSecretSettings::secretStore()
{
    if (!m_store) {
        m_ownStore = std::make_unique<TKeychainSecretStore>();
        m_store = m_ownStore.get();
    }
    return *m_store;
}

bool TSecretSettings::secretsPersistent()
{
    if (!m_secretsPersistent) {
        QString ignored;
        // A probe read: Found and NotFound both show the store answers; only Unavailable means
        // typed secrets last this run only.
        m_secretsPersistent = secretStore().read(u"ProxyPassword"_s, ignored) != TSecretStore::Status::Unavailable;
    }
    return *m_secretsPersistent;
}

QString TSecretSettings::readPassword(const TIniFile &ini, const QString &section, const QString &key,
                                      const QString &server)
{
    QString value = ini.readString(section, key, QString());
    // Both caches for key are reset, so a clear value from this file replaces earlier knowledge
    // and a later readStored asks the store again.
    m_stored.remove(key);
    m_inClear.remove(key);
    if (!value.isEmpty())
        m_inClear.insert(key, value);
    if (!value.isEmpty() || server.isEmpty())
        return value;
    QString secret;
    switch (secretStore().read(key, secret)) {
    case TSecretStore::Status::Found:
        value = secret;
        m_stored.insert(key, secret);
        m_secretsPersistent = true;
        break;
    case TSecretStore::Status::NotFound:
        m_stored.insert(key, QString());
        m_secretsPersistent = true;
        break;
    case TSecretStore::Status::Unavailable:
        m_secretsPersistent = false;
        break;
    }
    return value;
}

QString TSecretSettings::keptInFile(const QString &key, const QString &value) const
{
    const auto found = m_inClear.constFind(key);
    // The file keeps the value only while it still equals what was read in clear; once changed, or
    // moved into the store by writePassword, it keeps nothing.
    return found != m_inClear.constEnd() && *found == value ? value : QString();
}

QString TSecretSettings::readStored(const QString &key)
{
    if (const auto known = m_stored.constFind(key); known != m_stored.constEnd())
        return *known;
    QString secret;
    switch (secretStore().read(key, secret)) {
    case TSecretStore::Status::Found:
        m_stored.insert(key, secret);
        m_secretsPersistent = true;
        return secret;
    case TSecretStore::Status::NotFound:
        m_stored.insert(key, QString());
        m_secretsPersistent = true;
        break;
    case TSecretStore::Status::Unavailable:
        // Not asked again in this run: a keyring that does not answer may
        // take its whole time-out each time.
        m_stored.insert(key, QString());
        m_secretsPersistent = false;
        break;
    }
    return {};
}

void TSecretSettings::writePassword(const QString &key, const QString &value)
{
    const auto stored = m_stored.constFind(key);
    const bool known = stored != m_stored.constEnd();
    if (known && *stored == value)
        return;
    if (value.isEmpty()) {
        m_inClear.remove(key);
        // Removal is asked only for a key already read from the store, and the cache records the
        // empty value only when the store confirms it.
        if (known && secretStore().remove(key))
            m_stored.insert(key, QString());
        return;
    }
    if (secretStore().write(key, value)) {
        m_stored.insert(key, value);
        m_inClear.remove(key);
        m_secretsPersistent = true;
    } else {
        // On failure m_stored and m_inClear stay as they were, so the next write tries again and a
        // value still equal to the file's clear one stays in the file.
        m_secretsPersistent = false;
    }
}

// ---- Lock password -------------------------------------------------------------------

void TSecretSettings::setLockPassword(const QString &password)
{
    if (password.isEmpty()) {
        m_lockPasswordDigest.clear();
        return;
    }
    // A fresh 16-byte salt each time, so setting the same password twice gives different digests.
    QByteArray salt(16, Qt::Uninitialized);
    QRandomGenerator::system()->generate(salt.begin(), salt.end());
    const QByteArray key = deriveLockKey(password, salt, kPasswordIterations);
    m_lockPasswordDigest = kPasswordScheme + QLatin1Char(':') + QString::number(kPasswordIterations)
                           + QLatin1Char(':') + QString::fromLatin1(salt.toBase64()) + QLatin1Char(':')
                           + QString::fromLatin1(key.toBase64());
}

bool TSecretSettings::lockPasswordMatches(const QString &typed) const
{
    // No digest means no lock, so any typed text matches; a digest that cannot be parsed matches
    // nothing.
    if (m_lockPasswordDigest.isEmpty())
        return true;
    const auto digest = parseDigest(m_lockPasswordDigest);
    if (!digest)
        return false;
    return sameBytes(deriveLockKey(typed, digest->salt, digest->iterations), digest->key);
}

bool TSecretSettings::lockPasswordDigestIsWeak() const
{
    const auto digest = parseDigest(m_lockPasswordDigest);
    return digest && digest->iterations < kPasswordIterations;
}

bool TSecretSettings::checkLockPassword(const QString &typed)
{
    if (!lockPasswordMatches(typed))
        return false;
    // Only after a match, when the typed password is known right, is a new digest derived with
    // kPasswordIterations.
    if (lockPasswordDigestIsWeak())
        setLockPassword(typed);
    return true;
}

void TSecretSettings::readLockPassword(const QString &stored)
{
    m_lockPasswordDigest.clear();
    if (stored.isEmpty())
        return;
    // A value that parses is kept as written, even with fewer iterations; checkLockPassword
    // derives it again later.
    if (parseDigest(stored)) {
        m_lockPasswordDigest = stored;
        return;
    }
    // Written by an older version: the password itself, scrambled like the
    // lines of the database files. Converted once; the next save keeps only
    // the digest.
    setLockPassword(TAnsiCodec::decode(TLineScrambler::unscramble(TAnsiCodec::encode(stored))));
}
