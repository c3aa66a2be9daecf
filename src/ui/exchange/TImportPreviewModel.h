#pragma once

#include <QAbstractTableModel>
#include <QCache>
#include <QStringList>

#include <functional>

// A preview of the import wizard: rows whose values are made only when a
// view asks for them (the lines are cut on demand), a few hundred kept.
class TImportPreviewModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    using RowValues = std::function<QStringList(int row)>;

    explicit TImportPreviewModel(QObject *parent = nullptr);

    // rowNumbers: the vertical heading of each row (the file's line numbers).
    void setSource(const QList<int> &rowNumbers, int columns, const QStringList &headings, RowValues values);
    void clear();

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // The values of a row (made now when not kept).
    QStringList rowValues(int row) const;

private:
    QList<int> m_rowNumbers;
    int m_columns = 0;
    QStringList m_headings;
    RowValues m_values;
    mutable QCache<int, QStringList> m_cache{512};
};
