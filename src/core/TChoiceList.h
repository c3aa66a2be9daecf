#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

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
    void add(QStringView value);
    QStringList values() const;
    qsizetype size() const { return m_values.size(); }

private:
    // A value not met before; apart from add(), which then stays small (a
    // few registers, no frame to speak of) for the values met before.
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
