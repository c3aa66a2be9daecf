/*
 * Shows the progress display in the constructor only when there is a range, and hides it at most
 * once, through hide() or the destructor.
 */
#include "TProgress.h"

TProgress::TProgress(TUserInteraction &ui, const QString &text, int minimum, int maximum, bool textOnly)
    : m_ui(ui)
{
    if (maximum >= minimum) {
        m_ui.progressShow(text, minimum, maximum, textOnly);
        m_shown = true;
    }
}

TProgress::~TProgress()
{
    hide();
}

void TProgress::step(int value)
{
    if (m_shown)
        m_ui.progressStep(value);
}

void TProgress::hide()
{
    if (m_shown) {
        m_shown = false;
        m_ui.progressHide();
    }
}
