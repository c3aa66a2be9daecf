/*
 * Builds and tears down a fresh library for each test: folder, cleared script, configuration that
 * `prepare` may change before the collections exist.
 */
#include "TCollectionsFixture.h"

#include "data/TBorrowerCollection.h"

#include <QTest>

void TCollectionsFixture::openCollections(const std::function<void(TConfiguration &)> &prepare)
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_ui = TScriptedInteraction();
    m_config = std::make_unique<TConfiguration>(m_dir->path());
    m_config->NoWarning = true;
    if (prepare)
        prepare(*m_config);
    m_c = std::make_unique<TCollections>(*m_config, m_ui);
}

void TCollectionsFixture::closeCollections()
{
    // Checked before teardown so the verdict still fires after everything is dropped.
    const bool answered = m_ui.done();
    if (m_c)
        m_c->borrowers().releaseLock();
    m_c.reset();
    m_config.reset();
    m_dir.reset();
    QVERIFY2(answered, "scripted answers left over");
}
