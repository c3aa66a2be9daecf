#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <cstring>
#include <vector>

// The values a drop-down offers for one field: added one by one, kept
// trimmed, without empty ones, once each (each one copied only the first time
// it is met), given back sorted without regard to case in the order of the
// interface's language.
//
// Filling the drop-downs of an editor adds every field of every book, a
// million values for a large database, nearly all of them met before: the
// look-up is a small open-addressing table of its own, each slot holding
// half of its value's hash and where its characters are, so that a value met
// before is recognised by one slot and one comparison of its characters.
class TChoiceList
{
public:
    // Inline: an editor's opening adds a million values, nearly all met
    // before, and the look-up of one is a few instructions.
    void add(QStringView value)
    {
        value = trimmedView(value);
        if (value.isEmpty())
            return;
        const size_t h = hashOf(value);
        const quint32 check = quint32(h >> 32);
        const quint32 size = quint32(value.size());
        if (!m_slots.empty()) {
            for (size_t i = h & m_mask;; i = (i + 1) & m_mask) {
                const Slot &slot = m_slots[i];
                if (!slot.data)
                    break;
                if (slot.check == check && slot.size == size && sameUnits(slot.data, value.utf16(), size))
                    return;
            }
        }
        insert(value, h);
    }
    QStringList values() const;
    qsizetype size() const { return m_values.size(); }

private:
    static quint64 unitsAt(const char16_t *p)
    {
        quint64 w;
        std::memcpy(&w, p, sizeof w);
        return w;
    }

    // Four UTF-16 code units at a time through a multiply chain (a bijection of
    // the state for each word), then a final mix so that the low bits the table
    // uses depend on every character. Most values are short: up to sixteen
    // units are taken as four overlapping words (the first and last ones
    // always), with no loop whose end the processor would have to guess.
    static size_t hashOf(QStringView text)
    {
        constexpr quint64 K1 = 0x9E3779B97F4A7C15ULL;
        constexpr quint64 K2 = 0xC2B2AE3D27D4EB4FULL;
        const char16_t *p = text.utf16();
        const qsizetype n = text.size();
        quint64 h = quint64(n) * K2;
        auto step = [&h](quint64 w) {
            h = (h ^ w) * K1;
            h ^= h >> 29;
        };
        if (n < 4) {
            quint64 w = 0;
            for (qsizetype i = 0; i < n; ++i)
                w |= quint64(p[i]) << (16 * i);
            step(w);
        } else if (n <= 8) {
            step(unitsAt(p));
            step(unitsAt(p + n - 4));
        } else if (n <= 16) {
            step(unitsAt(p));
            step(unitsAt(p + 4));
            step(unitsAt(p + n - 8));
            step(unitsAt(p + n - 4));
        } else {
            qsizetype i = 0;
            for (; i + 4 <= n; i += 4)
                step(unitsAt(p + i));
            step(unitsAt(p + n - 4));
        }
        h ^= h >> 32;
        h *= K1;
        h ^= h >> 29;
        return size_t(h);
    }

    // Whether n code units at a and b are the same, in the same overlapping
    // words as the hash (a call of memcmp would cost more than the comparison).
    static bool sameUnits(const char16_t *a, const char16_t *b, qsizetype n)
    {
        if (n < 4) {
            for (qsizetype i = 0; i < n; ++i) {
                if (a[i] != b[i])
                    return false;
            }
            return true;
        }
        if (n <= 8)
            return ((unitsAt(a) ^ unitsAt(b)) | (unitsAt(a + n - 4) ^ unitsAt(b + n - 4))) == 0;
        if (n <= 16)
            return ((unitsAt(a) ^ unitsAt(b)) | (unitsAt(a + 4) ^ unitsAt(b + 4)) | (unitsAt(a + n - 8) ^ unitsAt(b + n - 8))
                    | (unitsAt(a + n - 4) ^ unitsAt(b + n - 4)))
                == 0;
        return std::memcmp(a, b, size_t(n) * sizeof(char16_t)) == 0;
    }

    // White space at either end is rare: a look at both ends first.
    static QStringView trimmedView(QStringView text)
    {
        if (text.isEmpty())
            return text;
        const char16_t first = text.front().unicode();
        const char16_t last = text.back().unicode();
        if (first > u' ' && first < 0x80 && last > u' ' && last < 0x80)
            return text;
        return text.trimmed();
    }

    // A value not met before: out of line, so that the look-up inlined
    // where values are added stays a few instructions.
    [[gnu::noinline]] void insert(QStringView value, size_t hash);
    void grow();

    // Where a value with that hash goes (there is room).
    void place(size_t hash, const QString &value);

    struct Slot
    {
        quint32 check = 0; // the high half of the value's hash
        quint32 size = 0;
        // The value's characters (those of its QString, which stay where
        // they are while the list lives); nullptr: a free slot.
        const char16_t *data = nullptr;
    };
    QStringList m_values;         // the distinct values, in the order met
    std::vector<size_t> m_hashes; // the hash of each
    std::vector<Slot> m_slots;
    size_t m_mask = 0; // m_slots.size() - 1
};
