/*
 * Resolves a record's configuration pointer, using the built-in defaults for nullptr.
 */
#include "TRecord.h"

#include "core/TConfiguration.h"

const TConfiguration &recordConfiguration(const TConfiguration *config)
{
    return config ? *config : TConfiguration::defaults();
}
