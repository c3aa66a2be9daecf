/*
 * Serves table cells from a row callback given to setSource. Each row's values are built only when
 * a view reads them, and up to 512 built rows are kept in a cache that every setSource empties.
 */
#include "TImportPreviewModel.h"

TImportPreviewModel::TImportPreviewModel(QObject *parent)
    : QAbstractTableModel(parent)
{
}

void TImportPreviewModel::setSource(const QList<int> &rowNumbers, int columns, const QStringList &headings,
                                    RowValues values)
{
    // The reset tells the views that rows, columns and headings all change at once.
    beginResetModel();
    m_rowNumbers = rowNumbers;
    m_columns = columns;
    m_headings = headings;
    m_values = std::move(values);
    // Rows kept from the previous source would show the old values, so the cache goes with it.
    m_cache.clear();
    endResetModel();
}

void TImportPreviewModel::clear()
{
    setSource({}, 0, {}, {});
}

int TImportPreviewModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rowNumbers.size());
}

int TImportPreviewModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_columns;
}

QStringList TImportPreviewModel::rowValues(int row) const
{
    // A row out of range, or a model with no callback (after clear), gives no values.
    if (row < 0 || row >= m_rowNumbers.size() || !m_values)
        return {};
    if (const QStringList *kept = m_cache.object(row))
        return *kept;
    QStringList values = m_values(row);
    // QCache owns the inserted copy and may delete it on a later insert, so the values built here
    // are returned rather than the cached pointer.
    m_cache.insert(row, new QStringList(values));
    return values;
}

QVariant TImportPreviewModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::ToolTipRole))
        return {};
    const QStringList values = rowValues(index.row());
    QString value = index.column() < values.size() ? values[index.column()] : QString();
    // Only the displayed text turns "\r\n" into " ⏎ ", so a multi-line field stays on one row; the
    // tooltip shows the text as read.
    if (role == Qt::DisplayRole)
        value.replace(QLatin1String("\r\n"), QStringLiteral(" ⏎ "));
    return value;
}

QVariant TImportPreviewModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return section < m_rowNumbers.size() ? QVariant(m_rowNumbers[section]) : QVariant();
    // Columns beyond the given headings are numbered from 1: with no headings, column 0 reads 1.
    return section < m_headings.size() ? QVariant(m_headings[section]) : QVariant(section + 1);
}
