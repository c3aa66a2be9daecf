#pragma once

#include <QString>

// Where service passwords are kept between runs: the desktop keyring in the
// program, a map in memory in tests. Never a file in clear.
class TSecretStore
{
public:
    enum class Status { Found, NotFound, Unavailable };

    virtual ~TSecretStore() = default;

    // value is set only when the answer is Found.
    virtual Status read(const QString &key, QString &value) = 0;
    // False when the store could not keep the value.
    virtual bool write(const QString &key, const QString &value) = 0;
    // True when the entry is gone (or was never there).
    virtual bool remove(const QString &key) = 0;
};
