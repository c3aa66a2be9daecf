/*
 * Produces the built-in reminder bodies as line lists: a translated text is picked by whether one
 * or several books are concerned, then split into lines whatever its line endings.
 */
#include "TSettings.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace {

// The texts keep the configuration's translation context.
QString bodyResource(bool multiple)
{
    if (!multiple) {
        return QCoreApplication::translate("TConfiguration", "Madame, Monsieur {Nom de l'emprunteur},\r\n"
                  "\r\n"
                  "Vous nous avez emprunté le {Date de prêt} le livre \"{Titre}\" de {Auteur} "
                  "(échéance : {Date due}).\r\n"
                  "\r\n"
                  "A ce jour, sauf erreur de notre part, ce livre ne nous a pas encore été restitué.\r\n"
                  "Je vous saurai donc gré de bien vouloir nous le ramener dès que possible.\r\n"
                  "\r\n"
                  "Cordialement\r\n"
                  "Le responsable de la bibliothèque\r\n");
    }
    return QCoreApplication::translate("TConfiguration", "Madame, Monsieur {Nom de l'emprunteur},\r\n"
              "\r\n"
              "Vous nous avez emprunté le {Date de prêt} les livres suivants :\r\n"
              "@ - {Auteur} - {Titre} - échéance : {Date due}\r\n"
              "\r\n"
              "A ce jour, sauf erreur de notre part, ces livres ne nous ont pas encore été restitués.\r\n"
              "Je vous saurai donc gré de bien vouloir nous les ramener dès que possible.\r\n"
              "\r\n"
              "Cordialement\r\n"
              "Le responsable de la bibliothèque\r\n");
}

QStringList splitBody(const QString &text)
{
    QString t = text;
    // CRLF must become LF before lone CRs are replaced, or each CRLF would turn into two newlines
    // and add an empty line.
    t.replace(u"\r\n"_s, u"\n"_s);
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList lines = t.split(QLatin1Char('\n'));
    // A text ending in a line break, as both built-in texts do, would otherwise end with an empty
    // entry: "a\r\nb\r\n" gives ["a", "b"]. Only that one trailing entry is dropped; blank lines
    // inside the body stay.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace

QStringList TSettings::defaultSimpleBody()
{
    return splitBody(bodyResource(false));
}

QStringList TSettings::defaultMultipleBody()
{
    return splitBody(bodyResource(true));
}
