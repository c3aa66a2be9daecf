#pragma once

#include "core/TDisplayStyle.h"

#include <QByteArrayView>
#include <QString>
#include <QStringView>

class TNativeFileReader;
class TNativeFileWriter;

// How the values of the records are written in the native files: counts,
// "-1"/"0" booleans, signed decimal colours, six style lines, and multi-line
// texts as a count followed by that many lines.
class TNativeFields
{
public:
    // A count or number line: surrounding blanks allowed; anything else,
    // including a number that does not fit, gives `otherwise`.
    static int readInt(QStringView text, int otherwise = 0);
    // Any decimal number (non-zero is true), True and False in any letter
    // case; anything else is false.
    static bool readBool(QStringView text);
    // A signed 32-bit colour in decimal; unreadable values read 0.
    static TColor readColor(QStringView text);
    // The same on a line's bytes: the numbers the program writes ("-1", "0",
    // "255", ...) are read straight from them; anything else is decoded as
    // the rest of the line would be and read by the rules above.
    static int readInt(QByteArrayView bytes, bool oemRepair, int otherwise = 0);
    static bool readBool(QByteArrayView bytes, bool oemRepair);
    static TColor readColor(QByteArrayView bytes, bool oemRepair);

    // The six style lines, with the DOS repair of old files when oemRepair.
    static TDisplayStyle readStyle(TNativeFileReader &in, bool oemRepair);
    static void writeStyle(TNativeFileWriter &out, const TDisplayStyle &style);

    // A count line and that many lines, joined with CR LF. Stops at the end
    // of the file whatever the count says.
    static void readMultiLine(TNativeFileReader &in, QString &out, bool oemRepair);
    // A CR, an LF or a CR LF ends a line; an empty text is written as 0 lines.
    static void writeMultiLine(TNativeFileWriter &out, QStringView text);
};
