/*
 * Maps book ratings between what files store and what editors and fields show. Files keep the
 * French words; word translates each for the interface and wordIndex accepts either form, so
 * storedRating turns a chosen translated word back into French. ratingChoices builds the drop-down
 * and ratingDisplay one shown value, both chosen by RatingType, with pictures for the word list
 * when NoteEtoile is set.
 */
#include "TRatings.h"

#include "core/TChoiceList.h"
#include "core/TConfiguration.h"
#include "core/TNames.h"

#include <QCoreApplication>
#include <QSet>

namespace {

// The French words, in list order; the interface language may translate them
// but stored French words are always recognised.
const char *const FrenchWords[7] = {
    QT_TRANSLATE_NOOP("TRatings", "Génial"),    QT_TRANSLATE_NOOP("TRatings", "Très bien"),
    QT_TRANSLATE_NOOP("TRatings", "Bien"),      QT_TRANSLATE_NOOP("TRatings", "Moyen"),
    QT_TRANSLATE_NOOP("TRatings", "Bof"),       QT_TRANSLATE_NOOP("TRatings", "Nul"),
    QT_TRANSLATE_NOOP("TRatings", "Non défini")};

QString word(int i)
{
    return QCoreApplication::translate("TRatings", FrenchWords[i]);
}

// Index of a stored word among the seven (French or translated), or -1.
int wordIndex(const QString &value)
{
    for (int i = 0; i < 7; ++i) {
        if (value == QString::fromUtf8(FrenchWords[i]) || value == word(i))
            return i;
    }
    return -1;
}

QString undefinedText()
{
    return word(6);
}

QString markText(int mark)
{
    return QString::number(mark) + QStringLiteral("/20");
}

} // namespace

int ratingWordIndex(const QString &value)
{
    return wordIndex(value);
}

QString storedRating(const QString &value)
{
    const int i = wordIndex(value);
    // Values that are no list word, such as marks or free text, are stored unchanged.
    return i >= 0 ? QString::fromUtf8(FrenchWords[i]) : value;
}

QStringList ratingWords()
{
    QStringList words;
    for (int i = 0; i < 7; ++i)
        words << word(i);
    return words;
}

TRatingChoices ratingChoices(const TConfiguration &config, const QStringList &usedRatings)
{
    TRatingChoices result;
    switch (config.RatingType) {
    case 1:
        // Marks run from "20/20" down to "0/20", 21 entries, then the undefined word: 22 items in
        // all.
        for (int mark = 20; mark >= 0; --mark)
            result.items.append({markText(mark), TRatingPicture::None, 0});
        result.items.append({undefinedText(), TRatingPicture::None, 0});
        break;
    case 2: {
        result.editable = true;
        TChoiceList values;
        for (const QString &r : usedRatings)
            values.add(r);
        for (const QString &v : values.values())
            result.items.append({v, TRatingPicture::None, 0});
        break;
    }
    default:
        for (int i = 0; i < 7; ++i) {
            TRatingChoice c{word(i), TRatingPicture::None, 0};
            if (config.NoteEtoile) {
                // Index 0 ("Génial") gets 5 stars down to index 4 ("Bof") with 1; index 5 is "Nul"
                // and 6 "Non défini", each with its own picture.
                if (i < 5) {
                    c.picture = TRatingPicture::Stars;
                    c.stars = 5 - i;
                } else {
                    c.picture = i == 5 ? TRatingPicture::Nul : TRatingPicture::Undefined;
                }
            }
            result.items.append(c);
        }
        break;
    }
    return result;
}

TRatingChoice ratingDisplay(const TConfiguration &config, const QString &value)
{
    // The multiple-values marker is shown as it is, with no picture; free ratings show any text as
    // it is anyway.
    if (isMultipleValues(value) && config.RatingType != 2)
        return {value, TRatingPicture::None, 0};
    switch (config.RatingType) {
    case 1:
        for (int mark = 20; mark >= 0; --mark) {
            if (value == markText(mark))
                return {value, TRatingPicture::None, 0};
        }
        // A value that is no exact mark, such as "21/20" or "15", shows as the undefined word.
        return {undefinedText(), TRatingPicture::None, 0};
    case 2:
        return {value, TRatingPicture::None, 0};
    default:
        break;
    }
    const int i = wordIndex(value);
    if (!config.NoteEtoile) {
        if (i >= 0 && i < 6)
            return {word(i), TRatingPicture::None, 0};
        return {undefinedText(), TRatingPicture::None, 0};
    }
    if (i >= 0 && i < 5)
        return {word(i), TRatingPicture::Stars, 5 - i};
    if (i == 5)
        return {word(5), TRatingPicture::Nul, 0};
    // Unknown values and "Non défini" (index 6) share the Undefined picture.
    return {undefinedText(), TRatingPicture::Undefined, 0};
}
