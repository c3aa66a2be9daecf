#pragma once

#include <QMenu>
#include <QPointer>
#include <QTableView>

class TGrid;
class TGridHeader;
class TGridTableModel;
struct TGridMenuItem;

// The list view of a grid: a table over the grid model with the header
// row, the tree column of grouped grids, column sizing and dragging,
// automatic fit, the last column filling the width, the column chooser, the
// selection rules of the mouse, the keyboard and the wheel, letter seek and
// copying to the clipboard. The view keeps no state of its own: the
// selection, the current row and the top row are the grid's.
class TGridView : public QTableView
{
    Q_OBJECT

public:
    explicit TGridView(TGrid *grid, QWidget *parent = nullptr);
    ~TGridView() override;

    TGrid *grid() const { return m_grid; }
    TGridTableModel *gridModel() const { return m_model; }
    TGridHeader *gridHeader() const { return m_header; }

    // The selected records as text on the clipboard.
    void CopySelection();
    // Gives the last column the width left (when the grid asks for it).
    void FillLastColumn();
    // Fits a grid column to its widest text.
    void AutoFitColumn(int gridColumn);
    // Opens the column chooser at a global position; the menu stays open
    // (non-modal) until a choice or a click elsewhere.
    void ShowChooser(const QPoint &globalPosition);
    // The open chooser menu, if any.
    QMenu *chooserMenu() const { return m_menu; }
    static constexpr int DefaultRowHeight = 18;

Q_SIGNALS:
    // A double click on a data or group header row.
    void rowDoubleClicked(int row);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    // The cells as the table paints them, then its grid lines.
    void paintEvent(QPaintEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    // The grid lines where the table would stroke them, each filled as a
    // rectangle one pixel wide: the same pixels, without a stroke that walks
    // every pixel of a column's line one by one.
    void paintGridLines(const QRegion &region);
    void applyLayout();
    void followCurrentRow(int row);
    void followTopRow(int row);
    void updateVisibleRows();
    // Display row under a viewport position; 0 outside the rows, -1 for a
    // row only partly visible.
    int rowAtPosition(const QPoint &position) const;
    void sectionResized(int logical, int oldSize, int newSize);
    void sectionMoved(int logical, int oldVisual, int newVisual);
    void addMenuItems(QMenu *menu, const QList<TGridMenuItem> &items);

    TGrid *m_grid;
    TGridTableModel *m_model;
    TGridHeader *m_header;
    QPointer<QMenu> m_menu;
    qint64 m_menuClosed = 0;
    bool m_menuEverClosed = false;
    bool m_applying = false;
    bool m_filling = false;
    bool m_leftDown = false;
    int m_wheelRemainder = 0;
};
