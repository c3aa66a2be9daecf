#pragma once

#include <QStringList>

class QComboBox;
class QIcon;
class TConfiguration;
struct TRatingChoice;

// The picture of a rating choice: its stars, the mark of "Nul" or of
// "Non défini", or none.
QIcon ratingIcon(const TRatingChoice &choice);

// Fills a rating drop-down with what the settings offer (RatingType): the
// words of the list with their pictures (stars, the marks of "Nul" and "Non
// défini"), the marks out of 20, or the free ratings in use (usedRatings,
// typed text allowed).
void fillRatingBox(QComboBox *box, const TConfiguration &config, const QStringList &usedRatings);
