/*
 * Reads a Qt Linguist .ts file with a streaming XML reader. It tracks the current context name and
 * builds one TsMessage per message element. `text` points at the string that character data is
 * appended to (the source, or the last translation or plural form). It is cleared at each of those
 * end tags, so white space between elements is dropped. A file that cannot be opened gives an
 * empty list.
 */
#include "TTsFile.h"

#include <QFile>
#include <QXmlStreamReader>

using namespace Qt::StringLiterals;

QList<TsMessage> readTs(const QString &path)
{
    QList<TsMessage> messages;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return messages;
    QXmlStreamReader xml(&f);
    QString context;
    TsMessage message;
    QString *text = nullptr;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto name = xml.name();
            if (name == u"name")
                context = xml.readElementText();
            else if (name == u"message")
                message = TsMessage{context, {}, {}, false};
            else if (name == u"source")
                text = &message.source;
            else if (name == u"translation") {
                const auto type = xml.attributes().value(QStringLiteral("type"));
                // Besides unfinished, the vanished and obsolete types also count as unfinished.
                message.unfinished = type == u"unfinished" || type == u"vanished" || type == u"obsolete";
                message.translations.append(QString());
                text = &message.translations.last();
            } else if (name == u"numerusform") {
                // The plural forms replace the translation's own text, which
                // holds only the layout's white space.
                if (!message.translations.isEmpty() && message.translations.last().trimmed().isEmpty()
                    && message.translations.size() == 1 && text == &message.translations.last())
                    message.translations.removeLast();
                message.translations.append(QString());
                text = &message.translations.last();
            } else if (name == u"byte" && text) {
                // A value starting with x is hex, otherwise decimal: "x9" and "9" both put back
                // the character with code 9.
                const QString value = xml.attributes().value(QStringLiteral("value")).toString();
                *text += QChar(value.startsWith(u'x') ? value.mid(1).toUInt(nullptr, 16) : value.toUInt());
            }
        } else if (xml.isCharacters() && text) {
            *text += xml.text();
        } else if (xml.isEndElement()) {
            const auto name = xml.name();
            if (name == u"source" || name == u"translation" || name == u"numerusform")
                text = nullptr;
            else if (name == u"message")
                messages.append(message);
        }
    }
    return messages;
}
