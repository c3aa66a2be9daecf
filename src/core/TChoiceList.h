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
// look-up is a small open-addressing table of its own, with the hash kept
// beside each distinct value.
class TChoiceList
{
public:
    void add(QStringView value);
    QStringList values() const;
    qsizetype size() const { return m_values.size(); }

private:
    void grow();

    QStringList m_values;           // the distinct values, in the order met
    std::vector<size_t> m_hashes;   // the hash of each
    std::vector<quint32> m_slots;   // 0 free, else 1 + the value's index
};
