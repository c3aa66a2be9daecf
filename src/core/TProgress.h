#pragma once

#include "core/TUserInteraction.h"

#include <QString>

// The progress display of a long loop (loading, saving, replacing, sending),
// shown through the user interaction and hidden again when this object goes
// away, also when the loop ends early.
class TProgress
{
public:
    // Shows nothing when maximum < minimum (nothing to do).
    TProgress(TUserInteraction &ui, const QString &text, int minimum, int maximum, bool textOnly = false);
    ~TProgress();
    TProgress(const TProgress &) = delete;
    TProgress &operator=(const TProgress &) = delete;

    void step(int value);
    void hide();

private:
    TUserInteraction &m_ui;
    bool m_shown = false;
};
