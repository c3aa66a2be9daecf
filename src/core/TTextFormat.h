#pragma once

#include <QString>

// Small text helpers shared by the native files and the lists.

// The fixed beginning of the first line of every native file.
inline const QString TFileHeaderPrefix = QStringLiteral("TOMARY for Windows - Format de fichier ");

// The format version of a native file's first line: the line must start with
// the header prefix; with loose set, the text " - Format de fichier " anywhere
// in the line is enough. The rest is read as a decimal number with "." as
// separator; 0 when there is no version or it cannot be read.
double fileFormatVersion(const QString &headerLine, bool loose = false);
// The header line of a native file of the given version ("... 20.0").
QString fileHeaderLine(double version);

// One decimal, "." as separator ("%.1f").
QString oneDecimalText(double number);

// Cut to width, or padded with spaces to width.
QString fixedWidthText(const QString &text, int width);
