#pragma once

#include <QHash>
#include <QString>

#include <memory>
#include <optional>

class TIniFile;
class TSecretStore;

// The secrets of the configuration: the service passwords, kept in a
// TSecretStore (the desktop keyring unless replaced) and never in the file,
// and the lock password, kept only as a salted digest.
class TSecretSettings
{
public:
    TSecretSettings();
    ~TSecretSettings();
    TSecretSettings(const TSecretSettings &) = delete;
    TSecretSettings &operator=(const TSecretSettings &) = delete;

    // Replaces the store (before the configuration is loaded). Not owned.
    void setSecretStore(TSecretStore *store);
    // False when the keyring did not answer: the passwords typed now are kept
    // for this run only. The options dialog says so beside the fields.
    bool secretsPersistent();

    // The password of key: one an older file left in clear under section is
    // taken over (the next save moves it into the store); else the store is
    // asked, only when server is set, since a keyring may want to be unlocked.
    QString readPassword(const TIniFile &ini, const QString &section, const QString &key, const QString &server);
    // Puts a password into the store when it differs from what the store
    // holds; an empty one is removed.
    void writePassword(const QString &key, const QString &value);
    // What the file keeps under key: a value found there in clear (written by
    // hand or by an older version) while no store has taken it and it is
    // still the value in use; else nothing.
    QString keptInFile(const QString &key, const QString &value) const;
    // What the store holds under key, asked once per run (empty: nothing, or
    // no keyring).
    QString readStored(const QString &key);

    bool hasLockPassword() const { return !m_lockPasswordDigest.isEmpty(); }
    void setLockPassword(const QString &password); // empty: no password
    // True when there is no password or when typed is the password.
    bool lockPasswordMatches(const QString &typed) const;
    // As lockPasswordMatches; a right password kept with fewer iterations
    // than a new digest gets is derived again (the next save keeps it).
    bool checkLockPassword(const QString &typed);
    // The digest was made with fewer iterations than a new one would be.
    bool lockPasswordDigestIsWeak() const;
    // The digest as the file keeps it ("LockPassword").
    QString lockPasswordDigest() const { return m_lockPasswordDigest; }
    // The file's value: a digest, or the scrambled password an older version
    // wrote, converted once.
    void readLockPassword(const QString &stored);

private:
    TSecretStore &secretStore();

    std::unique_ptr<TSecretStore> m_ownStore;
    TSecretStore *m_store = nullptr;
    std::optional<bool> m_secretsPersistent;
    // What the store is known to hold, by key; missing: not asked.
    QHash<QString, QString> m_stored;
    // Values found in clear in the file and not yet moved into the store.
    QHash<QString, QString> m_inClear;
    QString m_lockPasswordDigest;
};
