/*
 * Fills in the user interaction and the desktop opener the caller left null with GUI defaults held
 * in the m_own pointers, so the accessors always have an object; objects passed in are only
 * borrowed and must outlive this one.
 */
#include "TMediaServices.h"

#include "ui/widgets/TGuiInteraction.h"
#include "ui/widgets/TSystemOpener.h"

#include <QWidget>

TMediaServices::TMediaServices(const TConfiguration &config, TUserInteraction *interaction, TDesktopOpener *opener)
    : m_config(config)
    , m_interaction(interaction)
    , m_opener(opener)
{
    if (!m_interaction) {
        m_ownInteraction = std::make_unique<TGuiInteraction>();
        m_interaction = m_ownInteraction.get();
    }
    if (!m_opener) {
        m_ownOpener = std::make_unique<TSystemOpener>();
        m_opener = m_ownOpener.get();
    }
}

TMediaServices::~TMediaServices() = default;
