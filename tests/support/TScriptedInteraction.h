#pragma once

#include "core/TUserInteraction.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// Answers questions from a script written by the test. A question for which
// no answer was scripted, or whose text does not contain the expected words,
// fails the running test at once; answers left over are checked with done().
class TScriptedInteraction : public TUserInteraction
{
public:
    // The next question must contain `textPart` and is answered with `answer`.
    TScriptedInteraction &expect(const QString &textPart, Answer answer);
    // The next file or folder choice returns `path` (empty: cancelled).
    TScriptedInteraction &expectChoice(const QString &path);
    // The next text question returns `text` (nothing: cancelled).
    TScriptedInteraction &expectText(const std::optional<QString> &text);

    // Every message shown, in order, prefixed with "I:", "W:" or "E:".
    QStringList messages;
    // Every question asked, in order.
    QStringList questions;
    // The filter of every file dialog opened, in order.
    QStringList fileFilters;
    // Every preview offered with a question, its caption first and ": ".
    QStringList previews;
    // Called with each question before it is answered (what the user sees
    // while deciding).
    std::function<void(const QString &question)> whileAsking;
    // The text of every progress shown, in order.
    QStringList progressTexts;
    int progressSteps = 0;
    int progressMaximum = 0;
    bool progressVisible = false;
    // Every progress call in order: "show <text> <maximum>", "step <value>", "hide".
    QStringList progressLog;

    // True when every scripted answer was used.
    bool done() const { return m_answers.isEmpty() && m_choices.isEmpty() && m_texts.isEmpty(); }

    void information(const QString &text) override;
    void warning(const QString &text) override;
    void error(const QString &text) override;
    bool confirm(const QString &text) override;
    // As confirm(); the preview is made and kept in previews first (what
    // "Aperçu" would show).
    bool confirmWithPreview(const QString &text, const QString &previewCaption,
                            const std::function<QString()> &preview) override;
    Answer confirmCancel(const QString &text) override;
    Answer confirmMany(const QString &text) override;
    Answer confirmCancelMany(const QString &text) override;
    QString chooseFolder(const QString &caption, const QString &startFolder) override;
    QString chooseOpenFile(const QString &caption, const QString &startFolder, const QString &filter) override;
    QString chooseSaveFile(const QString &caption, const QString &startFolder, const QString &filter) override;
    // Answered from expectText(): the scripted text, or a cancel.
    std::optional<QString> askText(const QString &caption, const QString &prompt, const QString &text) override;
    void progressShow(const QString &text, int minimum, int maximum, bool textOnly) override;
    void progressStep(int value) override;
    void progressHide() override;

private:
    Answer next(const QString &text);
    QString nextChoice(const QString &caption);

    struct Expected
    {
        QString textPart;
        Answer answer;
    };
    QList<Expected> m_answers;
    QStringList m_choices;
    QList<std::optional<QString>> m_texts;
};
