#pragma once

#include "core/TUserInteraction.h"

#include <QtGlobal>

// The person in front of the screen, for a fuzz target: messages are
// dropped, progress is ignored, and each question gets Yes, No or Cancel (or
// one of the "to all" answers) from a small generator started from a seed,
// so that both sides of every question are reached, and an input replayed
// with the same seed meets the same answers. Nothing is ever chosen: a file
// or folder choice is cancelled, so a reader never leaves its folder.
class TFuzzInteraction : public TUserInteraction
{
public:
    explicit TFuzzInteraction(quint32 seed);
    // Starts the answers again from another seed.
    void reseed(quint32 seed);

    void information(const QString &) override {}
    void warning(const QString &) override {}
    void error(const QString &) override {}
    bool confirm(const QString &) override;
    Answer confirmCancel(const QString &) override;
    Answer confirmMany(const QString &) override;
    QString chooseFolder(const QString &, const QString &) override { return {}; }
    QString chooseOpenFile(const QString &, const QString &, const QString &) override { return {}; }
    QString chooseSaveFile(const QString &, const QString &, const QString &) override { return {}; }
    void progressShow(const QString &, int, int, bool) override {}
    void progressStep(int) override {}
    void progressHide() override {}

private:
    quint32 next();

    quint32 m_state;
};
