#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// Everything core code needs from the person in front of the screen:
// messages, questions, file and folder choices and progress. The desktop
// program answers with message boxes and the status-bar progress bar; tests
// answer from a script; the command line answers from its options.
class TUserInteraction
{
public:
    enum class Answer { Yes, No, Cancel, YesToAll, NoToAll, Ok };

    virtual ~TUserInteraction() = default;

    virtual void information(const QString &text) = 0;
    virtual void warning(const QString &text) = 0;
    virtual void error(const QString &text) = 0;

    // Yes / No.
    virtual bool confirm(const QString &text) = 0;
    // Yes / No, with a third button "Aperçu" that shows the text `preview`
    // makes (titled `previewCaption`) before the answer. Where nothing can be
    // shown, as confirm().
    virtual bool confirmWithPreview(const QString &text, const QString &previewCaption,
                                    const std::function<QString()> &preview)
    {
        Q_UNUSED(previewCaption);
        Q_UNUSED(preview);
        return confirm(text);
    }
    // Yes / No / Cancel.
    virtual Answer confirmCancel(const QString &text) = 0;
    // Yes / No / No to all / Yes to all.
    virtual Answer confirmMany(const QString &text) = 0;
    // Yes / No / Cancel / Yes to all; Cancel where no one can answer.
    virtual Answer confirmCancelMany(const QString &text)
    {
        Q_UNUSED(text);
        return Answer::Cancel;
    }

    // Empty result: the user cancelled.
    virtual QString chooseFolder(const QString &caption, const QString &startFolder) = 0;
    virtual QString chooseOpenFile(const QString &caption, const QString &startFolder, const QString &filter) = 0;
    virtual QString chooseSaveFile(const QString &caption, const QString &startFolder, const QString &filter) = 0;
    // A line of text offered for editing; nothing when the user cancelled
    // (also where no one can answer).
    virtual std::optional<QString> askText(const QString &caption, const QString &prompt, const QString &text)
    {
        Q_UNUSED(caption);
        Q_UNUSED(prompt);
        Q_UNUSED(text);
        return std::nullopt;
    }

    // Progress of long work: show, then step with values between minimum and
    // maximum, then hide. textOnly shows the text without a bar.
    virtual void progressShow(const QString &text, int minimum, int maximum, bool textOnly = false) = 0;
    virtual void progressStep(int value) = 0;
    virtual void progressHide() = 0;

    // No one is there to answer (the system ends the session): work that
    // would ask goes on without asking and leaves a trace in the log.
    virtual bool unattended() const { return false; }
};

// Answers nothing and shows nothing: for batch work where no one is there.
// Questions take their default (No / Cancel / No to all), choices are empty.
class TSilentInteraction : public TUserInteraction
{
public:
    void information(const QString &) override {}
    void warning(const QString &) override {}
    void error(const QString &) override {}
    bool confirm(const QString &) override { return false; }
    Answer confirmCancel(const QString &) override { return Answer::Cancel; }
    Answer confirmMany(const QString &) override { return Answer::NoToAll; }
    QString chooseFolder(const QString &, const QString &) override { return {}; }
    QString chooseOpenFile(const QString &, const QString &, const QString &) override { return {}; }
    QString chooseSaveFile(const QString &, const QString &, const QString &) override { return {}; }
    void progressShow(const QString &, int, int, bool) override {}
    void progressStep(int) override {}
    void progressHide() override {}
};
