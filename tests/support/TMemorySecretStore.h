#pragma once

#include "core/TSecretStore.h"

#include <QHash>

// A keyring in memory: what the program put in it, how often it was asked,
// and a switch to play a desktop without any keyring.
class TMemorySecretStore : public TSecretStore
{
public:
    bool available = true;
    QHash<QString, QString> values;
    int reads = 0;

    Status read(const QString &key, QString &value) override
    {
        ++reads;
        if (!available)
            return Status::Unavailable;
        if (!values.contains(key))
            return Status::NotFound;
        value = values.value(key);
        return Status::Found;
    }
    bool write(const QString &key, const QString &value) override
    {
        if (available)
            values.insert(key, value);
        return available;
    }
    bool remove(const QString &key) override
    {
        if (available)
            values.remove(key);
        return available;
    }
};
