/*
 * Implements the command-line answers for the program's user interaction. Each message or question
 * becomes a line on the error output, after a kind prefix. Information, warnings and errors are
 * counted and can be silenced with quiet. Questions always get a fixed refusing answer, and the
 * file and folder choosers return an empty path.
 */
#include "TCliInteraction.h"

#include "TCliText.h"

namespace {
// Only Windows line ends are changed, to "\n". The flush sends each message out at once, so it
// appears where it happened among the other output.
void print(const char *kind, const QString &text)
{
    QString oneLine = text;
    oneLine.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    TCliText::err() << kind << oneLine << '\n';
    TCliText::err().flush();
}
} // namespace

void TCliInteraction::information(const QString &text)
{
    // quiet skips both the printing and the count, so messageCount counts only messages actually
    // shown.
    if (quiet)
        return;
    ++messageCount;
    print("", text);
}

void TCliInteraction::warning(const QString &text)
{
    if (quiet)
        return;
    ++messageCount;
    print("attention : ", text);
}

void TCliInteraction::error(const QString &text)
{
    if (quiet)
        return;
    ++messageCount;
    print("erreur : ", text);
}

bool TCliInteraction::confirm(const QString &text)
{
    // Questions ignore quiet and are not counted; the printed prefix states the answer given.
    print("question (réponse : non) : ", text);
    return false;
}

TUserInteraction::Answer TCliInteraction::confirmCancel(const QString &text)
{
    print("question (réponse : annuler) : ", text);
    return Answer::Cancel;
}

TUserInteraction::Answer TCliInteraction::confirmMany(const QString &text)
{
    print("question (réponse : non à tout) : ", text);
    return Answer::NoToAll;
}

TUserInteraction::Answer TCliInteraction::confirmCancelMany(const QString &text)
{
    print("question (réponse : annuler) : ", text);
    return Answer::Cancel;
}

QString TCliInteraction::chooseFolder(const QString &, const QString &)
{
    // An empty path: nothing is chosen.
    return QString();
}

QString TCliInteraction::chooseOpenFile(const QString &, const QString &, const QString &)
{
    return QString();
}

QString TCliInteraction::chooseSaveFile(const QString &, const QString &, const QString &)
{
    return QString();
}
