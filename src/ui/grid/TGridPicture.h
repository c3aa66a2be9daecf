#pragma once

#include <QAbstractScrollArea>
#include <QImage>
#include <QList>

#include <functional>
#include <vector>

class TGrid;
class TGridRow;
class TThumbnailCache;

// The picture wall of a list: one cell per visible record of its grid, in
// the grid's order, showing the picture named in the grid's picture column.
// Records of folded groups have their cells too. The grid's selection is the
// wall's: a click or a key here changes the grid's selection (unfolding the
// groups of the records it reaches, which have no row of their own in the
// list while folded), and the grid's changes show here. Thumbnails are made
// on worker threads for the cells on screen and a screen ahead; a cell shows
// a placeholder until its thumbnail arrives.
class TGridPicture : public QAbstractScrollArea
{
    Q_OBJECT
public:
    explicit TGridPicture(TGrid *grid, QWidget *parent = nullptr);
    ~TGridPicture() override;

    // Cell width; the cell height is nearest(Size × Ratio).
    int size() const { return m_size; }
    void setSizeAndMargin(int size, int margin);
    int margin() const { return m_margin; }
    static constexpr double Ratio = 1.35;
    // Turns a stored picture path into a file path (relative paths are
    // relative to the program folder).
    std::function<QString(const QString &)> resolvePath;

    // The cells: the grid's visible records, in order.
    int cellCount() const { return int(m_cells.size()); }
    const TGridRow *cellRecord(int cell) const { return m_cells[size_t(cell)].record; }
    // The display row that stands for a cell's record in the grid: its own
    // row, or its group's header row while the group is folded.
    int cellRow(int cell) const { return m_cells[size_t(cell)].row; }
    int columnCount() const { return m_columns; }
    // The cell under a point of the viewport, or -1.
    int cellAt(const QPoint &point) const;
    QRect cellRect(int cell) const;
    TThumbnailCache &cache() const { return *m_cache; }
    // Rebuilds the cells from the grid (RefreshPicture).
    void rebuild();

Q_SIGNALS:
    void cellDoubleClicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool viewportEvent(QEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    int cellHeight() const;
    void updateScrollBar();
    QString picturePath(int cell) const;
    // Unfolds the folded groups holding cells from..to (either order), so
    // that their records have rows of their own in the grid.
    void unfold(int from, int to);
    void selectCells(int from, int to);
    void makeCurrent(int cell);
    int currentCell() const;
    // The cell nearest after `cell` in reading order whose row is among the
    // selected rows, else the nearest before it; -1 when none is.
    int selectedNeighbour(int cell, const QList<int> &selectedRows) const;
    void ensureVisible(int cell);
    void prefetch();
    const QImage &placeholder(bool bad) const;

    TGrid *m_grid;
    TThumbnailCache *m_cache;
    struct Cell
    {
        TGridRow *record;
        int row; // see cellRow
        bool folded;
    };
    std::vector<Cell> m_cells; // by display row
    int m_columns = 1;
    int m_size = 100;
    int m_margin = 4;
    int m_pictureIndex = -1; // value index of the picture column
    int m_anchor = -1;
    bool m_stale = true;
    mutable QImage m_noPicture;
    mutable QImage m_badPicture;
};
