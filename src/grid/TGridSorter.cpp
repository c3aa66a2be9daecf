#include "TGridSorter.h"

#include "grid/TGridCompare.h"
#include "grid/TGridRow.h"

#include <QHash>

#include <algorithm>
#include <functional>
#include <numeric>

namespace {
// Runs shorter than this rank every value without looking for duplicates.
constexpr int DistinctThreshold = 32;
} // namespace

TGridSorter::TGridSorter(const QCollator &collator, int ratingType)
    : m_collator(collator)
    , m_ratingType(ratingType)
{
}

void TGridSorter::Sort(QList<TGridRow *> &rows, const QList<Level> &levels)
{
    if (rows.size() < 2)
        return;
    m_levels = &levels;
    m_buffer.resize(size_t(rows.size()));
    sortRange(rows.data(), int(rows.size()), 0);
    m_levels = nullptr;
}

void TGridSorter::sortRange(TGridRow **rows, int count, int level)
{
    if (count < 2)
        return;
    if (level == m_levels->size()) {
        std::sort(rows, rows + count, std::less<TGridRow *>());
        return;
    }
    const int distinct = rank(rows, count, m_levels->at(level));
    if (distinct > 1) {
        // Counting sort by rank (stable, linear).
        std::vector<int> starts(size_t(distinct) + 1, 0);
        for (int i = 0; i < count; ++i)
            ++starts[size_t(m_ranks[size_t(i)]) + 1];
        std::partial_sum(starts.begin(), starts.end(), starts.begin());
        TGridRow **out = m_buffer.data();
        for (int i = 0; i < count; ++i)
            out[starts[size_t(m_ranks[size_t(i)])]++] = rows[i];
        std::copy(out, out + count, rows);
        // starts[r] is now the end of rank r.
        int begin = 0;
        for (int r = 0; r < distinct; ++r) {
            const int end = starts[size_t(r)];
            sortRange(rows + begin, end - begin, level + 1);
            begin = end;
        }
    } else {
        sortRange(rows, count, level + 1);
    }
}

int TGridSorter::rank(TGridRow *const *rows, int count, const Level &level)
{
    // Distinct values of the run.
    std::vector<int> slot(static_cast<size_t>(count));
    std::vector<QStringView> values;
    if (count >= DistinctThreshold) {
        QHash<QStringView, int> seen;
        seen.reserve(count);
        for (int i = 0; i < count; ++i) {
            const QStringView v = rows[i]->cellText(level.Index);
            auto it = seen.constFind(v);
            if (it == seen.cend()) {
                it = seen.insert(v, int(values.size()));
                values.push_back(v);
            }
            slot[size_t(i)] = it.value();
        }
    } else {
        values.reserve(size_t(count));
        for (int i = 0; i < count; ++i) {
            values.push_back(rows[i]->cellText(level.Index));
            slot[size_t(i)] = i;
        }
    }
    const size_t n = values.size();

    std::vector<QString> lowered;
    if (level.GroupKey) {
        lowered.reserve(n);
        for (QStringView v : values)
            lowered.push_back(TGridCompare::Lowered(v));
        for (size_t d = 0; d < n; ++d)
            values[d] = lowered[d];
    }

    std::vector<int> order(n);
    std::iota(order.begin(), order.end(), 0);
    std::vector<int> rankOf(n);
    auto assign = [&](auto compare) {
        std::sort(order.begin(), order.end(), [&](int a, int b) { return compare(a, b) < 0; });
        int r = 0;
        for (size_t i = 0; i < n; ++i) {
            if (i > 0 && compare(order[i - 1], order[i]) != 0)
                ++r;
            rankOf[size_t(order[i])] = r;
        }
        return r + 1;
    };
    auto tieBreak = [&](int a, int b) { return level.GroupKey ? values[size_t(a)].compare(values[size_t(b)]) : 0; };

    int distinct = 0;
    if (level.Kind == ckText) {
        std::vector<QCollatorSortKey> keys;
        keys.reserve(n);
        for (QStringView v : values)
            keys.push_back(m_collator.sortKey(v.toString()));
        distinct = assign([&](int a, int b) {
            const int c = keys[size_t(a)].compare(keys[size_t(b)]);
            return c != 0 ? c : tieBreak(a, b);
        });
    } else {
        std::vector<TGridCompare::Key> keys;
        keys.reserve(n);
        for (QStringView v : values)
            keys.push_back(TGridCompare::MakeKey(level.Kind, v, m_ratingType));
        distinct = assign([&](int a, int b) {
            const int c = TGridCompare::CompareKeys(keys[size_t(a)], keys[size_t(b)]);
            return c != 0 ? c : tieBreak(a, b);
        });
    }

    m_ranks.resize(size_t(count));
    for (int i = 0; i < count; ++i)
        m_ranks[size_t(i)] = rankOf[size_t(slot[size_t(i)])];
    return distinct;
}
