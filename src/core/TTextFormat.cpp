/*
 * Reads and writes the version in a native file's first line, and formats numbers and fixed-width
 * columns.
 */
#include "TTextFormat.h"

#include <QLocale>

#include <cmath>

double fileFormatVersion(const QString &headerLine, bool loose)
{
    QStringView rest;
    if (loose) {
        static const QString marker = QStringLiteral(" - Format de fichier ");
        const qsizetype at = headerLine.indexOf(marker);
        if (at < 0)
            return 0.0;
        rest = QStringView(headerLine).mid(at + marker.size());
    } else {
        if (!headerLine.startsWith(TFileHeaderPrefix))
            return 0.0;
        rest = QStringView(headerLine).mid(TFileHeaderPrefix.size());
    }
    bool ok = false;
    // The C locale always reads "." as the decimal separator, whatever the user's locale;
    // surrounding blanks are dropped first.
    const double version = QLocale::c().toDouble(rest.trimmed(), &ok);
    // NaN and infinity are reported as 0, the same as unreadable text.
    return ok && std::isfinite(version) ? version : 0.0;
}

QString fileHeaderLine(double version)
{
    return TFileHeaderPrefix + oneDecimalText(version);
}

QString oneDecimalText(double number)
{
    return QString::asprintf("%.1f", number);
}

QString fixedWidthText(const QString &text, int width)
{
    if (width < 0)
        width = 0;
    // For example, ("abcdef", 3) gives "abc" and ("abc", 5) gives "abc  "; a negative width gives
    // an empty text.
    if (text.size() >= width)
        return text.left(width);
    return text + QString(width - text.size(), u' ');
}
