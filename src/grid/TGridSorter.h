#pragma once

#include "grid/TGridColumn.h"

#include <QCollator>
#include <QList>

#include <vector>

class TGridRow;

// Sorts grid rows on several keys, then by identity (a total order, so that
// sorting again gives the same order).
//
// The rows are ordered one key at a time: the distinct values of the key in
// a run of rows are ranked once (text by the collator, the other kinds
// through parsed keys), the run is ordered by rank, and each run of equal
// rank goes on with the next key. The work is close to sorting the distinct
// values of the first key plus, for the next keys, the values inside each tie
// only. For the common Western languages most text comparisons are told by
// the primary weights of the leading letters and digits; a collation key is
// made only for the texts they cannot order.
class TGridSorter
{
public:
    struct Level
    {
        int Index = 0; // into TGridRow::Values
        TCompareKind Kind = ckText;
        // The group key: case ignored, and values that differ once lowered
        // never tie, so that the rows of one group stay together.
        bool GroupKey = false;
        bool Descending = false;
    };

    // ratingType: the RatingType setting; the collator compares text.
    TGridSorter(const QCollator &collator, int ratingType);

    void Sort(QList<TGridRow *> &rows, const QList<Level> &levels);
    // Two rows in the order Sort gives them: negative, zero (the same row) or
    // positive. For placing a few rows into a list already sorted.
    int CompareRows(const TGridRow *a, const TGridRow *b, const QList<Level> &levels) const;

private:
    // rows: indices into m_rows.
    void sortRange(int *rows, int count, int level);
    // Ranks the level's values of rows [0, count) into m_ranks; returns the
    // number of distinct ranks.
    int rank(const int *rows, int count, int level);

    QCollator m_collator;
    int m_ratingType;
    bool m_primaryWeights;
    const QList<Level> *m_levels = nullptr;
    TGridRow *const *m_rows = nullptr;
    // The cell of row i for level l at i * levels + l.
    std::vector<QStringView> m_cells;
    std::vector<int> m_ranks;
    std::vector<int> m_buffer;
};
