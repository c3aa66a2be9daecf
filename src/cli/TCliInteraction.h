#pragma once

#include "core/TUserInteraction.h"

// The answers of the command line: messages go to the error output, every
// question takes its safe answer (No, Cancel) and nothing is chosen. Loading
// a file therefore never moves values nor changes folders on its own.
class TCliInteraction : public TUserInteraction
{
public:
    void information(const QString &text) override;
    void warning(const QString &text) override;
    void error(const QString &text) override;
    bool confirm(const QString &text) override;
    Answer confirmCancel(const QString &text) override;
    Answer confirmMany(const QString &text) override;
    Answer confirmCancelMany(const QString &text) override;
    QString chooseFolder(const QString &caption, const QString &startFolder) override;
    QString chooseOpenFile(const QString &caption, const QString &startFolder, const QString &filter) override;
    QString chooseSaveFile(const QString &caption, const QString &startFolder, const QString &filter) override;
    void progressShow(const QString &, int, int, bool) override {}
    void progressStep(int) override {}
    void progressHide() override {}

    // Messages shown so far.
    int messageCount = 0;
    // Messages not shown (questions still take their safe answer).
    bool quiet = false;
};
