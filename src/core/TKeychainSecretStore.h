#pragma once

#include "core/TSecretStore.h"

// The desktop keyring (Secret Service, KWallet...) through QtKeychain. Each
// call waits for the keyring's answer in a local event loop, at most
// timeoutMs; no answer counts as no keyring. Without a Qt application object
// there is no event loop to wait in, and the keyring is unavailable.
class TKeychainSecretStore final : public TSecretStore
{
public:
    explicit TKeychainSecretStore(const QString &service = QStringLiteral("Tomary"), int timeoutMs = 30000);

    Status read(const QString &key, QString &value) override;
    bool write(const QString &key, const QString &value) override;
    bool remove(const QString &key) override;

private:
    QString m_service;
    int m_timeoutMs;
};
