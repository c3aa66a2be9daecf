#pragma once

#include <QAbstractTableModel>
#include <QFont>

class TGrid;

// The Qt side of a grid: one row per display row (row 0 of the model is
// display row 1), one column per grid column. Texts are asked from the grid
// for the cells being painted; nothing is copied.
class TGridTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit TGridTableModel(TGrid *grid, QObject *parent = nullptr);

    TGrid *grid() const { return m_grid; }
    // Font of the data rows; bold and italic styles derive from it.
    void setBaseFont(const QFont &font) { m_font = font; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // Repaints every cell (selection or style changes).
    void repaintAll();

private:
    TGrid *m_grid;
    QFont m_font;
};
