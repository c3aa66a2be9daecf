#pragma once

#include "core/TConfiguration.h"
#include "data/TCollections.h"
#include "support/TScriptedInteraction.h"

#include <QTemporaryDir>

#include <functional>
#include <memory>

// An empty library in memory over a temporary folder of its own: the
// configuration (warnings off), the scripted answers the collections ask
// through, and the collections. A test class derives from it after QObject,
// opens it in init() and closes it in cleanup().
class TCollectionsFixture
{
protected:
    // A new folder, configuration, script and collections; `prepare` sets
    // the configuration before the collections are made.
    void openCollections(const std::function<void(TConfiguration &)> &prepare = {});
    // Drops the collections (their borrower lock released), the
    // configuration and the folder; fails the test when scripted answers
    // were left over.
    void closeCollections();

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<TConfiguration> m_config;
    TScriptedInteraction m_ui;
    std::unique_ptr<TCollections> m_c;
};
