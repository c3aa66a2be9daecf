#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class TConfiguration;

// The ratings of books as the editors offer them and the fields show them,
// by RatingType: 0 a fixed list of words (with stars when NoteEtoile is on),
// 1 marks out of 20, 2 free text.

enum class TRatingPicture {
    None,      // no picture (free ratings, marks, the multiple-values marker)
    Stars,     // `stars` stars, 1 to 5
    Nul,       // the picture of "Nul"
    Undefined, // the picture of "Non défini" and of unknown values
};

struct TRatingChoice
{
    QString text;
    TRatingPicture picture = TRatingPicture::None;
    int stars = 0;
};

struct TRatingChoices
{
    QList<TRatingChoice> items;
    // The drop-down accepts typed text (free ratings).
    bool editable = false;
};

// The words of the list type, best first, then "Nul" and "Non défini", in the
// interface language.
QStringList ratingWords();
// Files hold the French words whatever the interface language: the index of
// a word among the seven, read in French or in the interface language (-1:
// not a word of the list), and the word to store for one the user chose.
int ratingWordIndex(const QString &value);
QString storedRating(const QString &value);

// What the rating drop-down offers. usedRatings: the ratings of the books,
// only read for free ratings (offered sorted, trimmed, once each).
TRatingChoices ratingChoices(const TConfiguration &config, const QStringList &usedRatings = {});

// How a rating field shows a stored value: `text` is what it shows when
// `picture` is None, else the words behind the picture.
TRatingChoice ratingDisplay(const TConfiguration &config, const QString &value);
