/*
 * Picks the trace folder: none without the switch, the program folder when writable, else the user
 * folder, created when missing.
 */
#include "TLookupTrace.h"

#include "core/TConfiguration.h"

#include <QDir>

QString catalogueTraceFolder(const TConfiguration &config, bool xmlSwitch)
{
    if (!xmlSwitch)
        return {};
    if (config.isWritableFolder(config.programFolder()))
        return config.programFolder();
    QDir().mkpath(config.userFolder());
    return config.userFolder();
}
