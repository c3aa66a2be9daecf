/*
 * Shared output helpers for the command-line tool. It holds the streams for standard output and
 * errors, the usage line, the escaping used by tab-separated dumps, a compact style notation and
 * the report of a file that was not read whole.
 */
#include "TCliText.h"

#include "core/TDisplayStyle.h"

QTextStream &TCliText::out()
{
    // A function-local static, created on the first call and returned on every later one, so all
    // commands share one buffer per stream.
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
    // The unescaped length is a lower bound, since each character adds one or two.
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
    // The colours are cast to qint32, so a value with its top bit set prints as a negative number.
    return QStringLiteral("%1/%2/%3/%4%5%6")
        .arg(qint32(style.Color))
        .arg(qint32(style.ColorTo))
        .arg(qint32(style.FontColor))
        .arg(QChar(style.FontBold ? u'B' : u'-'))
        .arg(QChar(style.FontItalic ? u'I' : u'-'))
        .arg(QChar(style.ApplyOnLinks ? u'L' : u'-'));
}

bool TCliText::readWhole(const QString &path, bool loaded, bool damaged, bool truncated, int unannounced,
                         bool readError)
{
    // Past this point the result is always false. Reasons are listed from most to least specific.
    // The generic damaged note appears only when nothing else applies, so a report with no reason,
    // such as a missing file, writes nothing.
    if (loaded && !readError)
        return true;
    QStringList why;
    if (truncated)
        why << QStringLiteral("le fichier s'arrête au milieu d'un enregistrement");
    if (unannounced > 0)
        why << QStringLiteral("%1 enregistrement(s) de plus que l'en-tête n'en annonce").arg(unannounced);
    if (damaged && why.isEmpty())
        why << QStringLiteral("fichier endommagé");
    if (readError)
        why << QStringLiteral("erreur de lecture");
    if (!why.isEmpty())
        err() << "erreur : " << path << " n'a pas été lu en entier : " << why.join(QStringLiteral(", ")) << '\n';
    // Flushed so the message appears before the process exits with its code.
    err().flush();
    return false;
}
