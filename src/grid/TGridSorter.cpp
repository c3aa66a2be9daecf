/*
 * Sorts grid rows by a list of levels, most significant first. For each run, the cells of one
 * level are ranked, the run is counting-sorted by rank, and each block of equal rank recurses on
 * the next level. Rows still tied after the last level are ordered by address. Sort reads every
 * row's cells for all levels into m_cells once, sorts indices into m_rows, and writes the row
 * order back at the end. m_levels, m_rows and m_cells are valid only during Sort. Text levels are
 * collated, using cheap primary-weight prefixes where the collator's language allows, and other
 * kinds compare through TGridCompare keys. CompareRows orders two rows level by level without the
 * cache.
 */
#include "TGridSorter.h"

#include "grid/TGridCompare.h"
#include "grid/TGridRow.h"


#include <algorithm>
#include <cstring>
#include <optional>
#include <functional>
#include <numeric>

namespace {
// Runs shorter than this rank every value without looking for duplicates.
constexpr int DistinctThreshold = 256;

// Primary weights of the characters whose order at the primary level is the
// same in the root collation order and in the tailorings of the languages
// below: space, digits, then letters, accents and case being differences of
// the later levels. Everything else (punctuation, other scripts, letters some
// languages order apart, ligatures that expand) has no weight here: a
// comparison that reaches such a character asks the collator.
constexpr int PrimaryLength = 24;

// Returns 1 for a space, 2 to 11 for digits, and 12 to 37 for letters, with both cases sharing a
// weight; for example, 'e' and 'E' both give 16. Zero means no weight, which stops a prefix.
quint8 primaryWeight(char16_t c)
{
    if (c == u' ')
        return 1;
    if (c >= u'0' && c <= u'9')
        return quint8(2 + (c - u'0'));
    if (c >= u'a' && c <= u'z')
        return quint8(12 + (c - u'a'));
    if (c >= u'A' && c <= u'Z')
        return quint8(12 + (c - u'A'));
    if (c >= 0xC0 && c <= 0xFF) {
        // Latin-1 letters with a diacritic, by base letter; '.' for none.
        static const char Base[] = "AAAAAA.CEEEEIIII..OOOOO..UUUUY.."
                                   "AAAAAA.CEEEEIIII..OOOOO..UUUUY.Y";
        const char base = Base[c - 0xC0];
        return base == '.' ? 0 : quint8(12 + (base - 'A'));
    }
    return 0;
}

// Whether the primary weights above hold for the collator's language.
bool primaryWeightsApply(const QCollator &collator)
{
    // The weights assume neither numeric mode nor ignored punctuation.
    if (collator.numericMode() || collator.ignorePunctuation())
        return false;
    switch (collator.locale().language()) {
    case QLocale::English:
    case QLocale::French:
    case QLocale::German:
    case QLocale::Italian:
    case QLocale::Portuguese:
    case QLocale::Dutch:
    case QLocale::Spanish:
        return true;
    default:
        return false;
    }
}

// The primary weights of the leading characters of a set of texts, to
// decide most comparisons without a collation key.
class PrimaryPrefixes
{
public:
    explicit PrimaryPrefixes(const std::vector<QStringView> &values)
        : m_weights(values.size() * PrimaryLength)
        , m_lengths(values.size())
        , m_complete(values.size())
    {
        // Each text stores up to PrimaryLength weights, stopping at its first unweighted
        // character. A text is complete when every one of its characters was weighted.
        for (size_t i = 0; i < values.size(); ++i) {
            const QStringView v = values[i];
            quint8 *out = &m_weights[i * PrimaryLength];
            const qsizetype limit = qMin<qsizetype>(v.size(), PrimaryLength);
            qsizetype n = 0;
            for (; n < limit; ++n) {
                const quint8 w = primaryWeight(v[n].unicode());
                if (w == 0)
                    break;
                out[n] = w;
            }
            m_lengths[i] = quint8(n);
            m_complete[i] = n == v.size();
        }
    }

    // Negative, positive, or 0 when the prefixes cannot tell.
    int compare(int a, int b) const
    {
        const int la = m_lengths[size_t(a)];
        const int lb = m_lengths[size_t(b)];
        // Differing weights decide at once, as "abc" against "abd" does. Equal prefixes, such as
        // "ab" against "AB", give 0, and the collator then decides by case and accents.
        const int common = qMin(la, lb);
        if (const int c = std::memcmp(&m_weights[size_t(a) * PrimaryLength], &m_weights[size_t(b) * PrimaryLength],
                                      size_t(common)))
            return c;
        // A whole text whose weights begin the other's comes first.
        if (la < lb && m_complete[size_t(a)])
            return -1;
        if (lb < la && m_complete[size_t(b)])
            return 1;
        return 0;
    }

private:
    std::vector<quint8> m_weights;
    std::vector<quint8> m_lengths;
    std::vector<bool> m_complete;
};
// Open-addressing table of the distinct texts of a run: index of each text
// in `values`, which it fills.
class DistinctTable
{
public:
    explicit DistinctTable(int count)
    {
        // The capacity is a power of two, at least 16 and at least twice the count, so at most
        // half the slots fill and probing always reaches an empty one; 300 texts give 1024 slots.
        size_t capacity = 16;
        while (capacity < size_t(count) * 2)
            capacity *= 2;
        m_mask = capacity - 1;
        m_slots.assign(capacity, -1);
    }

    int insert(QStringView text, std::vector<QStringView> &values)
    {
        // Linear probing: an empty slot (-1) takes the text as a new value; an entry of equal
        // length and equal code units returns its existing index. Equal texts thus share one
        // value.
        size_t at = hash(text) & m_mask;
        for (;;) {
            const int found = m_slots[at];
            if (found < 0) {
                m_slots[at] = int(values.size());
                values.push_back(text);
                return m_slots[at];
            }
            const QStringView other = values[size_t(found)];
            if (other.size() == text.size()
                && (text.isEmpty()
                    || std::memcmp(other.data(), text.data(), size_t(text.size()) * sizeof(QChar)) == 0))
                return found;
            at = (at + 1) & m_mask;
        }
    }

private:
    static size_t hash(QStringView text)
    {
        // FNV-1a over the code units, finished by a multiply-shift mix.
        quint64 h = 0xcbf29ce484222325ull ^ quint64(text.size());
        for (QChar c : text)
            h = (h ^ c.unicode()) * 0x100000001b3ull;
        h ^= h >> 29;
        h *= 0xbf58476d1ce4e5b9ull;
        return size_t(h ^ (h >> 32));
    }

    std::vector<int> m_slots;
    size_t m_mask = 0;
};
} // namespace

TGridSorter::TGridSorter(const QCollator &collator, int ratingType)
    : m_collator(collator)
    , m_ratingType(ratingType)
    , m_primaryWeights(primaryWeightsApply(collator))
{
}

void TGridSorter::Sort(QList<TGridRow *> &rows, const QList<Level> &levels)
{
    const int count = int(rows.size());
    // Fewer than two rows are left unchanged.
    if (count < 2)
        return;
    m_levels = &levels;
    m_rows = rows.data();
    // The cells of every level, read in one pass over the rows.
    const size_t width = size_t(levels.size());
    m_cells.assign(size_t(count) * width, QStringView());
    for (int i = 0; i < count; ++i) {
        const TGridRow *row = m_rows[i];
        for (size_t l = 0; l < width; ++l) {
            const int index = levels[qsizetype(l)].Index;
            // A level whose column a row lacks leaves an empty view for that row.
            if (index >= 0 && index < row->Values.size() && index < row->Overrides.size())
                m_cells[size_t(i) * width + l] = row->cellText(index);
        }
    }
    std::vector<int> order(static_cast<size_t>(count));
    std::iota(order.begin(), order.end(), 0);
    // One scratch buffer serves every counting sort in the recursion, since no run exceeds the row
    // count.
    m_buffer.resize(size_t(count));
    sortRange(order.data(), count, 0);

    std::vector<TGridRow *> sorted(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        sorted[size_t(i)] = m_rows[order[size_t(i)]];
    std::copy(sorted.begin(), sorted.end(), rows.begin());
    m_levels = nullptr;
    m_rows = nullptr;
    m_cells.clear();
}

void TGridSorter::sortRange(int *rows, int count, int level)
{
    if (count < 2)
        return;
    // Past the last level, rows are ordered by address so that ties get a fixed order.
    if (level == m_levels->size()) {
        std::sort(rows, rows + count, [this](int a, int b) { return std::less<TGridRow *>()(m_rows[a], m_rows[b]); });
        return;
    }
    const int distinct = rank(rows, count, level);
    if (distinct > 1) {
        // Counting sort by rank (stable, linear).
        std::vector<int> starts(size_t(distinct) + 1, 0);
        // Counting must finish before recursing, because the deeper rank calls overwrite m_ranks.
        // Ranks {1, 0, 1, 0} give starts {0, 2, 2}, then {0, 2, 4} after the prefix sum, and {2,
        // 4, 4} after placement.
        for (int i = 0; i < count; ++i)
            ++starts[size_t(m_ranks[size_t(i)]) + 1];
        std::partial_sum(starts.begin(), starts.end(), starts.begin());
        int *out = m_buffer.data();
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
        // A single value cannot order the run, so the next level decides.
        sortRange(rows, count, level + 1);
    }
}

int TGridSorter::rank(const int *rows, int count, int levelIndex)
{
    const Level &level = m_levels->at(levelIndex);
    const size_t width = size_t(m_levels->size());
    auto cell = [&](int i) { return m_cells[size_t(rows[i]) * width + size_t(levelIndex)]; };

    // Distinct values of the run.
    std::vector<int> slot(static_cast<size_t>(count));
    std::vector<QStringView> values;
    // Runs of 256 or more collapse identical texts so each is collated once; shorter runs rank
    // every cell as its own value.
    if (count >= DistinctThreshold) {
        DistinctTable table(count);
        for (int i = 0; i < count; ++i)
            slot[size_t(i)] = table.insert(cell(i), values);
    } else {
        values.reserve(size_t(count));
        for (int i = 0; i < count; ++i) {
            values.push_back(cell(i));
            slot[size_t(i)] = i;
        }
    }
    const size_t n = values.size();

    std::vector<QString> lowered;
    // lowered owns the texts that values now views, so it must live until ranking ends.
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
        // Neighbours in sorted order that compare 0 share a rank; sorted "a", "A", "b", with the
        // first two tying, gives ranks 0, 0, 1 and returns 2.
        std::sort(order.begin(), order.end(), [&](int a, int b) { return compare(a, b) < 0; });
        int r = 0;
        for (size_t i = 0; i < n; ++i) {
            if (i > 0 && compare(order[i - 1], order[i]) != 0)
                ++r;
            rankOf[size_t(order[i])] = r;
        }
        return r + 1;
    };
    // For group keys, lowered texts that collate equal but differ in code units still get separate
    // ranks; other ties fall to the next level.
    auto tieBreak = [&](int a, int b) { return level.GroupKey ? values[size_t(a)].compare(values[size_t(b)]) : 0; };

    int distinct = 0;
    if (level.Kind == ckText && m_primaryWeights) {
        // Collation keys only for the texts the leading weights cannot order.
        const PrimaryPrefixes prefixes(values);
        // Sort keys are built lazily, only for values the prefixes cannot order.
        std::vector<std::optional<QCollatorSortKey>> keys(n);
        auto key = [&](int i) -> const QCollatorSortKey & {
            std::optional<QCollatorSortKey> &k = keys[size_t(i)];
            if (!k)
                k.emplace(m_collator.sortKey(values[size_t(i)].toString()));
            return *k;
        };
        distinct = assign([&](int a, int b) {
            // An index compared with itself is equal without building a key.
            if (a == b)
                return 0;
            int c = prefixes.compare(a, b);
            if (c == 0)
                c = key(a).compare(key(b));
            return c != 0 ? c : tieBreak(a, b);
        });
    } else if (level.Kind == ckText) {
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

    if (level.Descending) {
        // Reverses ranks, so 0, 1, 2 become 2, 1, 0, and tie-breaks are reversed with them.
        for (int &r : rankOf)
            r = distinct - 1 - r;
    }
    m_ranks.resize(size_t(count));
    // m_ranks is indexed by position in the run, reached through each position's value slot.
    for (int i = 0; i < count; ++i)
        m_ranks[size_t(i)] = rankOf[size_t(slot[size_t(i)])];
    return distinct;
}

int TGridSorter::CompareRows(const TGridRow *a, const TGridRow *b, const QList<Level> &levels) const
{
    if (a == b)
        return 0;
    // Cells a row lacks compare as empty text.
    auto cell = [](const TGridRow *row, int index) {
        return index >= 0 && index < row->Values.size() && index < row->Overrides.size() ? row->cellText(index)
                                                                                         : QStringView();
    };
    for (const Level &level : levels) {
        QStringView va = cell(a, level.Index);
        QStringView vb = cell(b, level.Index);
        // Group keys compare lowered, and lowered texts that differ never tie.
        QString la, lb;
        if (level.GroupKey) {
            la = TGridCompare::Lowered(va);
            lb = TGridCompare::Lowered(vb);
            va = la;
            vb = lb;
        }
        int c = 0;
        if (level.Kind == ckText)
            c = m_collator.compare(va, vb);
        else
            c = TGridCompare::CompareKeys(TGridCompare::MakeKey(level.Kind, va, m_ratingType),
                                          TGridCompare::MakeKey(level.Kind, vb, m_ratingType));
        if (c == 0 && level.GroupKey)
            c = va.compare(vb);
        // The first level that differs decides, with its sign flipped when descending.
        if (c != 0)
            return level.Descending ? -c : c;
    }
    // Different rows never compare equal: a full tie falls back to address order, as Sort does.
    return std::less<const TGridRow *>()(a, b) ? -1 : 1;
}
