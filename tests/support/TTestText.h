#pragma once

#include <QString>

// The tests' texts are written as they read, in UTF-8: s("Été").
inline QString s(const char *utf8)
{
    return QString::fromUtf8(utf8);
}
