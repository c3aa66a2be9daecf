#include "TCliText.h"

#include "core/TDisplayStyle.h"

QTextStream &TCliText::out()
{
    static QTextStream stream(stdout);
    return stream;
}

QTextStream &TCliText::err()
{
    static QTextStream stream(stderr);
    return stream;
}

int TCliText::usage(const char *text)
{
    err() << "Usage : tomary-cli " << text << '\n';
    return 2;
}

QString TCliText::escaped(QStringView text, bool inList)
{
    QString r;
    r.reserve(text.size());
    for (QChar c : text) {
        switch (c.unicode()) {
        case u'\\':
            r += QStringLiteral("\\\\");
            break;
        case u'\t':
            r += QStringLiteral("\\t");
            break;
        case u'\n':
            r += QStringLiteral("\\n");
            break;
        case u'\r':
            r += QStringLiteral("\\r");
            break;
        case u'|':
            r += inList ? QStringLiteral("\\|") : QStringLiteral("|");
            break;
        default:
            r += c;
        }
    }
    return r;
}

QString TCliText::styleText(const TDisplayStyle &style)
{
    return QStringLiteral("%1/%2/%3/%4%5%6")
        .arg(qint32(style.Color))
        .arg(qint32(style.ColorTo))
        .arg(qint32(style.FontColor))
        .arg(QChar(style.FontBold ? u'B' : u'-'))
        .arg(QChar(style.FontItalic ? u'I' : u'-'))
        .arg(QChar(style.ApplyOnLinks ? u'L' : u'-'));
}
