/*
 * Answers the program's questions from three queues that the test fills, and records everything
 * shown in public lists. Yes/no and multi-answer questions go through next(), file and folder
 * dialogs through nextChoice(), and text prompts through askText(); each takes the front entry of
 * its own queue. A question with nothing scripted, or whose text lacks the expected part, marks
 * the test failed with qFail and then throws. That way the code under test never goes on with an
 * invented answer.
 */
#include "TScriptedInteraction.h"

#include <QTest>

// Returning *this lets a script chain its answers, such as expect("Delete",
// Answer::Yes).expect("Save", Answer::No), which are then used in that order.
TScriptedInteraction &TScriptedInteraction::expect(const QString &textPart, Answer answer)
{
    m_answers.append({textPart, answer});
    return *this;
}

TScriptedInteraction &TScriptedInteraction::expectChoice(const QString &path)
{
    m_choices.append(path);
    return *this;
}

void TScriptedInteraction::information(const QString &text)
{
    messages << QStringLiteral("I:") + text;
}

void TScriptedInteraction::warning(const QString &text)
{
    messages << QStringLiteral("W:") + text;
}

void TScriptedInteraction::error(const QString &text)
{
    messages << QStringLiteral("E:") + text;
}

// The question is logged and whileAsking runs before any check, so even a question that then fails
// the test is recorded.
TUserInteraction::Answer TScriptedInteraction::next(const QString &text)
{
    questions << text;
    if (whileAsking)
        whileAsking(text);
    if (m_answers.isEmpty()) {
        QTest::qFail(qPrintable(QStringLiteral("unexpected question: ") + text), __FILE__, __LINE__);
        throw std::runtime_error("unexpected question");
    }
    // Matching is by substring: the part "remove" fits "Really remove 3 files?". An empty part
    // fits any question.
    const Expected e = m_answers.takeFirst();
    if (!text.contains(e.textPart)) {
        QTest::qFail(qPrintable(QStringLiteral("question \"%1\" does not contain \"%2\"").arg(text, e.textPart)),
                     __FILE__, __LINE__);
        throw std::runtime_error("unexpected question");
    }
    return e.answer;
}

QString TScriptedInteraction::nextChoice(const QString &caption)
{
    questions << caption;
    if (m_choices.isEmpty()) {
        QTest::qFail(qPrintable(QStringLiteral("unexpected choice: ") + caption), __FILE__, __LINE__);
        throw std::runtime_error("unexpected choice");
    }
    return m_choices.takeFirst();
}

bool TScriptedInteraction::confirmWithPreview(const QString &text, const QString &previewCaption,
                                              const std::function<QString()> &preview)
{
    // The preview is built at once, before the question is answered, so it is recorded even when
    // the scripted answer is No.
    previews << previewCaption + QStringLiteral(": ") + preview();
    return confirm(text);
}

bool TScriptedInteraction::confirm(const QString &text)
{
    // Any answer but Yes, Cancel included, counts as a refusal.
    return next(text) == Answer::Yes;
}

TUserInteraction::Answer TScriptedInteraction::confirmCancel(const QString &text)
{
    return next(text);
}

TUserInteraction::Answer TScriptedInteraction::confirmMany(const QString &text)
{
    return next(text);
}

TUserInteraction::Answer TScriptedInteraction::confirmCancelMany(const QString &text)
{
    return next(text);
}

QString TScriptedInteraction::chooseFolder(const QString &caption, const QString &)
{
    return nextChoice(caption);
}

QString TScriptedInteraction::chooseOpenFile(const QString &caption, const QString &, const QString &filter)
{
    fileFilters << filter;
    return nextChoice(caption);
}

TScriptedInteraction &TScriptedInteraction::expectText(const std::optional<QString> &text)
{
    m_texts.append(text);
    return *this;
}

// Logged as caption and prompt joined by ": "; the initial text is ignored.
std::optional<QString> TScriptedInteraction::askText(const QString &caption, const QString &prompt, const QString &)
{
    questions << caption + QStringLiteral(": ") + prompt;
    if (m_texts.isEmpty()) {
        QTest::qFail(qPrintable(QStringLiteral("unexpected text question: ") + caption), __FILE__, __LINE__);
        throw std::runtime_error("unexpected text question");
    }
    return m_texts.takeFirst();
}

QString TScriptedInteraction::chooseSaveFile(const QString &caption, const QString &, const QString &filter)
{
    fileFilters << filter;
    return nextChoice(caption);
}

// Each show resets the step count, so progressSteps counts only the steps since the latest show.
// The minimum and textOnly arguments are not kept.
void TScriptedInteraction::progressShow(const QString &text, int, int maximum, bool)
{
    progressLog << QStringLiteral("show %1 %2").arg(text).arg(maximum);
    progressTexts << text;
    progressVisible = true;
    progressMaximum = maximum;
    progressSteps = 0;
}

void TScriptedInteraction::progressStep(int value)
{
    progressLog << QStringLiteral("step %1").arg(value);
    ++progressSteps;
}

// Hiding keeps the maximum and step count, so a test can still check them afterwards.
void TScriptedInteraction::progressHide()
{
    progressLog << QStringLiteral("hide");
    progressVisible = false;
}
