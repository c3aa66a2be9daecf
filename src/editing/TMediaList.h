#pragma once

#include <QString>
#include <QStringList>

// The list a link or picture frame works on: a copy of the record's list, the
// entry shown, the several-values state and whether the user changed it. An
// editor writes the list back into its records only when it is not multiple
// (and may skip it when it was not touched).
class TMediaList
{
public:
    // A copy of the list; a list whose whole text is "..." (several records
    // whose lists differ) leaves the list empty and marks it multiple. The
    // first entry is shown.
    void fill(const QStringList &list);
    void clear();

    const QStringList &list() const { return m_list; }
    bool isMultiple() const { return m_multiple; }
    bool isTouched() const { return m_touched; }
    int count() const { return int(m_list.size()); }
    // -1 when the list is empty.
    int index() const { return m_index; }
    QString current() const { return m_index >= 0 ? m_list.at(m_index) : QString(); }
    bool hasPrevious() const { return m_index > 0; }
    bool hasNext() const { return m_index >= 0 && m_index + 1 < count(); }

    void setIndex(int index);
    void previous();
    void next();

    // The changes a user makes: each leaves the several-values state and
    // marks the list touched.
    // Appends and shows the entry.
    void append(const QString &entry);
    void replaceCurrent(const QString &entry);
    // Removes the entry shown; the same index stays shown, or the new last
    // one when the last was removed.
    void removeCurrent();
    // Last entry first; the first is shown.
    void reverse();
    // Leaves the several-values state (the list then replaces every record's).
    void leaveMultiple();

private:
    void touch();

    QStringList m_list;
    int m_index = -1;
    bool m_multiple = false;
    bool m_touched = false;
};
