/*
 * Builds the status-bar counter text from a record total, a shown count and a selection count,
 * choosing the kind's singular, plural or "none" word and translating it when called.
 */
#include "TCounterText.h"

#include <QCoreApplication>

QString TCounterText::text(Kind kind, int shown, int total, int selected)
{
    struct Words
    {
        const char *singular;
        const char *plural;
        const char *none;
    };
    // One row per Kind, in the enum's order, because the row is picked by int(kind); the search
    // results reuse the book words. QT_TRANSLATE_NOOP only marks the strings for extraction under
    // the "TCounterText" context, which the lambda below uses again for the lookup.
    static const Words words[] = {
        {QT_TRANSLATE_NOOP("TCounterText", "livre"), QT_TRANSLATE_NOOP("TCounterText", "livres"),
         QT_TRANSLATE_NOOP("TCounterText", "aucun livre")},
        {QT_TRANSLATE_NOOP("TCounterText", "auteur"), QT_TRANSLATE_NOOP("TCounterText", "auteurs"),
         QT_TRANSLATE_NOOP("TCounterText", "aucun auteur")},
        {QT_TRANSLATE_NOOP("TCounterText", "prêt"), QT_TRANSLATE_NOOP("TCounterText", "prêts"),
         QT_TRANSLATE_NOOP("TCounterText", "aucun prêt")},
        {QT_TRANSLATE_NOOP("TCounterText", "emprunteur"), QT_TRANSLATE_NOOP("TCounterText", "emprunteurs"),
         QT_TRANSLATE_NOOP("TCounterText", "aucun emprunteur")},
        {QT_TRANSLATE_NOOP("TCounterText", "livre"), QT_TRANSLATE_NOOP("TCounterText", "livres"),
         QT_TRANSLATE_NOOP("TCounterText", "aucun livre")},
    };
    const auto text = [](const char *word) { return QCoreApplication::translate("TCounterText", word); };
    const Words &w = words[int(kind)];
    QString result;
    if (total > 1)
        result = QString::number(total) + QLatin1Char(' ') + text(w.plural);
    else if (total == 1)
        result = QStringLiteral("1 ") + text(w.singular);
    else
        result = text(w.none);
    // Example: Books, shown 12, total 40, selected 3 gives "40 livres", then "12/40 livres", then
    // "12/40 livres (3)". With total 0 the text is "aucun livre", with no prefix unless shown is
    // below zero.
    if (kind != Kind::SearchResults && shown < total)
        result = QString::number(shown) + QLatin1Char('/') + result;
    if (selected > 1)
        result += QStringLiteral(" (") + QString::number(selected) + QLatin1Char(')');
    return result;
}
