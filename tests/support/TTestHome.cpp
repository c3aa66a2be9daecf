/*
 * Makes the config, data, cache, state and runtime folders inside the temporary folder, each
 * readable only by its owner. The XDG variables then point there, replacing any values already
 * set.
 */
#include "TTestHome.h"

#include <QDir>
#include <QFile>

TTestHome::TTestHome()
{
    const struct
    {
        const char *variable;
        const char *folder;
    } folders[] = {{"XDG_CONFIG_HOME", "config"},
                   {"XDG_DATA_HOME", "data"},
                   {"XDG_CACHE_HOME", "cache"},
                   {"XDG_STATE_HOME", "state"},
                   {"XDG_RUNTIME_DIR", "runtime"}};
    for (const auto &f : folders) {
        const QString path = m_dir.path() + QLatin1Char('/') + QString::fromLatin1(f.folder);
        QDir().mkpath(path);
        // The runtime folder must be private to its user.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv(f.variable, QFile::encodeName(path));
    }
}
