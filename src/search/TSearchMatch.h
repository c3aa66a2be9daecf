#pragma once

#include <QChar>
#include <QString>
#include <QStringView>

// The comparisons of the advanced search. Each takes the criterion typed by
// the user, the record's value and the operator's symbol:
//   "="  "<>"  "<"  "<="  ">="  ">"   equal, different, less... (the record's
//                                     value on the left)
//   "=="  "!="  "=["  "=]"            contains, does not contain, begins
//                                     with, ends with
// An unknown symbol is false.
//
// Texts are lower-cased with the letter rules of Windows-1252 (accented
// capitals included, accents kept: "ete" is not "été") and ordered on their
// Windows-1252 codes, a prefix first (so the empty text comes first).
// Numbers and dates that cannot be read (and, as the program always did, the
// number -1) fall back to the text comparison: a 13-digit code, too large for
// 32 bits, still "begins with" 978.

enum class TSearchOperator : quint8 { Equal, Different, Less, LessEqual, GreaterEqual, Greater, Contains,
                                      NotContains, BeginsWith, EndsWith, Unknown };

TSearchOperator searchOperator(QStringView symbol);
QString searchOperatorSymbol(TSearchOperator op);
// "est égal à", "contient"...
QString searchOperatorDescription(TSearchOperator op);

// Windows-1252 lower case of one character (other characters unchanged).
char16_t searchLower(char16_t c);
// The text lower-cased with searchLower.
QString searchLowered(QStringView text);
void searchLowerInto(QStringView text, QString &out);
// Nothing but spaces and control characters.
bool searchBlank(QStringView text);

bool MatchText(QStringView criterion, QStringView value, QStringView symbol);
bool MatchInteger(QStringView criterion, QStringView value, QStringView symbol);
// decimalSeparator: the system's (QLocale().decimalPoint()).
bool MatchDecimal(QStringView criterion, QStringView value, QStringView symbol, QChar decimalSeparator);
bool MatchDate(QStringView criterion, QStringView value, QStringView symbol);
// ratingType: 0 the list of words, 1 out of 20, 2 free text.
bool MatchRating(QStringView criterion, QStringView value, QStringView symbol, int ratingType);

// The readings the comparisons use; -1 for "cannot be read".
qint64 searchReadInteger(QStringView text);
double searchReadDecimal(QStringView text, QChar decimalSeparator);
qint64 searchReadDate(QStringView text);
// "Génial" 6 ... "Nul" 1, anything else 0.
int searchRatingScore(QStringView text);

// One criterion made ready once for many records: the criterion is lowered
// and read as a number or a date once, and the record's text is lowered into
// a buffer reused from one record to the next.
class TPreparedMatch
{
public:
    enum class Kind : quint8 { Text, Integer, Decimal, Date, Rating };

    TPreparedMatch() = default;
    TPreparedMatch(Kind kind, const QString &criterion, QStringView symbol, QChar decimalSeparator = u',',
                   int ratingType = 0);

    bool operator()(QStringView value) const;

private:
    bool text(QStringView value) const;
    bool number(double value) const;

    Kind m_kind = Kind::Text;
    TSearchOperator m_op = TSearchOperator::Unknown;
    QString m_lowered;          // the criterion, lower-cased
    double m_number = -1;       // the criterion read as its kind (-1: not one)
    QChar m_decimalSeparator = u',';
    int m_ratingType = 0;
    mutable QString m_buffer;   // the record's value, lower-cased
};
