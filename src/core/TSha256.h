#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <memory>

// SHA-256 through OpenSSL's libcrypto, which uses the processor's SHA
// instructions where it has them (several times faster than Qt's own code,
// which matters to a backup that hashes every file twice).
class TSha256
{
public:
    TSha256();
    ~TSha256();
    TSha256(const TSha256 &) = delete;
    TSha256 &operator=(const TSha256 &) = delete;

    void addData(QByteArrayView bytes);
    // The 32-byte digest; the hash starts again afterwards.
    QByteArray result();

    // The digest of a whole file; empty when it cannot be read.
    static QByteArray ofFile(const QString &path);

private:
    struct State;
    std::unique_ptr<State> m_state;
};
