#include "TCounterText.h"

QString TCounterText::text(Kind kind, int shown, int total, int selected)
{
    struct Words
    {
        const char16_t *singular;
        const char16_t *plural;
        const char16_t *none;
    };
    static const Words words[] = {
        {u"livre", u"livres", u"aucun livre"},
        {u"auteur", u"auteurs", u"aucun auteur"},
        {u"prêt", u"prêts", u"aucun prêt"},
        {u"emprunteur", u"emprunteurs", u"aucun emprunteur"},
        {u"livre", u"livres", u"aucun livre"},
    };
    const Words &w = words[int(kind)];
    QString result;
    if (total > 1)
        result = QString::number(total) + QLatin1Char(' ') + QString::fromUtf16(w.plural);
    else if (total == 1)
        result = QStringLiteral("1 ") + QString::fromUtf16(w.singular);
    else
        result = QString::fromUtf16(w.none);
    if (kind != Kind::SearchResults && shown < total)
        result = QString::number(shown) + QLatin1Char('/') + result;
    if (selected > 1)
        result += QStringLiteral(" (") + QString::number(selected) + QLatin1Char(')');
    return result;
}
