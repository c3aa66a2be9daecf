/*
 * Computes SHA-256 through OpenSSL's EVP interface, either piecewise through one reused context or
 * over a whole file read in 1 MiB chunks.
 */
#include "TSha256.h"

#include <QFile>

#include <openssl/evp.h>

struct TSha256::State
{
    EVP_MD_CTX *context = EVP_MD_CTX_new();
    ~State() { EVP_MD_CTX_free(context); }
};

TSha256::TSha256()
    : m_state(std::make_unique<State>())
{
    // A context that cannot be created or initialised ends the program, so later calls never meet
    // an unready context.
    if (!m_state->context || EVP_DigestInit_ex(m_state->context, EVP_sha256(), nullptr) != 1)
        qFatal("SHA-256 is not available");
}

TSha256::~TSha256() = default;

void TSha256::addData(QByteArrayView bytes)
{
    EVP_DigestUpdate(m_state->context, bytes.data(), size_t(bytes.size()));
}

QByteArray TSha256::result()
{
    QByteArray digest(EVP_MAX_MD_SIZE, Qt::Uninitialized);
    unsigned int size = 0;
    EVP_DigestFinal_ex(m_state->context, reinterpret_cast<unsigned char *>(digest.data()), &size);
    digest.resize(size);
    // Re-initialising lets the same object hash new input.
    EVP_DigestInit_ex(m_state->context, EVP_sha256(), nullptr);
    return digest;
}

QByteArray TSha256::ofFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    constexpr qint64 chunk = 1 << 20;
    QByteArray buffer(chunk, Qt::Uninitialized);
    TSha256 hash;
    for (;;) {
        const qint64 n = file.read(buffer.data(), chunk);
        // A read error discards the partial hash, giving an empty result as for an unopenable
        // file.
        if (n < 0)
            return {};
        if (n == 0)
            break;
        hash.addData(QByteArrayView(buffer.constData(), n));
    }
    return hash.result();
}
