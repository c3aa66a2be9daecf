#pragma once

#include <QString>
#include <QStringView>

// Checks of book codes: ISBN-10 (mod-11 check character), EAN-8 and EAN-13
// (GS1 check digit) and ISBN-13 (an EAN-13 in the 978 or 979 range).

// ISBN-10. Without "-" or blanks, a 13-character code starting with a number
// above 977 loses those three characters, and a 10-character code is read in
// the grouped form d-dddddd-dd-c. The grouped 13-character form must then have
// at most three separators (blank or "-") closing groups of at most 5, 7 and
// 6 digits, ten digits in all, the last one possibly "X" (worth 10), with a
// weighted sum (10 down to 1) divisible by 11.
bool isIsbnValid(QStringView code);

// EAN-8 or EAN-13, "-" and blanks ignored. An 11- or 12-digit code is padded
// with zeros on the left to 13 digits; when that form is valid, `code` is
// replaced by it.
bool isEanValid(QString &code);
// The same check, `code` left alone (an 11- or 12-digit code valid once
// padded is valid).
bool isEanValid(QStringView code);

// An EAN-13 whose prefix is 978 or 979, "-" and blanks ignored.
bool isIsbn13Valid(QStringView code);

// The GS1 check digit of the given digits (the code without its check digit);
// -1 when a character is not a digit.
int eanCheckDigit(QStringView digits);

// "978", the first nine characters of the ISBN ("-" and blanks removed) and
// the EAN check digit. Empty when those nine characters are not all digits.
QString isbnToEan(QStringView isbn);
