#pragma once

#include <QChar>
#include <QList>
#include <QString>
#include <QtCore/qnamespace.h>

#include <vector>

class TGrid;
class TGridRow;

// The selection of a grid and the gestures that change it: the current and
// top rows, the selected display rows in the order they were selected, the
// range selection of Shift and drags, the keys, the wheel, letter seek and
// the timing of group toggles. The grid owns one; it reads the grid's
// display rows and announces every change through the grid's signals.
class TGridSelectionModel
{
public:
    explicit TGridSelectionModel(TGrid &grid)
        : m_grid(grid)
    {}
    TGridSelectionModel(const TGridSelectionModel &) = delete;
    TGridSelectionModel &operator=(const TGridSelectionModel &) = delete;

    // The display row the editors' Previous and Next buttons move.
    int BrowseRow = 0;

    bool MultiSelect() const { return m_multiSelect; }
    // Switching it off empties the selection.
    void SetMultiSelect(bool value);

    // Selected display rows in the order they were selected.
    const QList<int> &Selection() const { return m_selection; }
    bool IsRowSelected(int row) const;
    // Selected, or inside the active range selection.
    bool IsRowHighlighted(int row) const;
    void SetRowSelected(int row, bool selected);
    // The selection becomes these rows (in this order) at once; fires
    // rowSelected once.
    void SetSelection(const QList<int> &rows);
    void SelectAll();
    void UnselectAll();
    void InvertSelection();
    void GoToSelected();
    void ShowSelection();
    void PreviousRecordRow();
    void NextRecordRow();

    int CurrentRow() const { return m_currentRow; }
    void SetCurrentRow(int row);
    int TopRow() const { return m_topRow; }
    void SetTopRow(int row);
    // Rows the view shows entirely; set by the view.
    int VisibleRows() const { return m_visibleRows; }
    void SetVisibleRows(int rows);
    bool RangeSelect() const { return m_rangeSelect; }
    // Rows of the range selection, top to bottom: from its anchor (the row
    // current when the range began) to the current row, its moving end.
    int RangeTop() const { return qMin(m_currentRow, m_rangeAnchor); }
    int RangeBottom() const { return qMax(m_currentRow, m_rangeAnchor); }

    // Left-button gestures over display row `row` (row 0: the header).
    void MouseDown(int row, Qt::KeyboardModifiers modifiers);
    void MouseMove(int row);
    void MouseUp(int row, Qt::KeyboardModifiers modifiers);
    // Keys (Qt::Key values). KeyDown returns true when the key was used.
    bool KeyDown(int key, Qt::KeyboardModifiers modifiers);
    void KeyUp(int key, Qt::KeyboardModifiers modifiers);
    // Wheel steps, positive downwards.
    void Wheel(int steps);
    // Seeks the first row starting with the letter, preceded by the letter
    // typed before when that was less than 500 ms ago. true when found.
    bool SeekLetter(QChar letter);
    // A click on the node of a group header row: toggles the group and
    // refreshes; ignored less than 500 ms after the previous toggle.
    bool ToggleGroup(int row);

    // The selected records: for each selected row in selection order, its
    // record once, or for a group header row the records
    // TGrid::AddGroupRecords gives.
    QList<TGridRow *> SelectedRecords() const;
    // The selected records as text: the values of the displayed columns
    // separated by TAB, each record followed by a CR.
    QString SelectionText() const;

private:
    friend class TGrid;

    // After a rebuild of the display: the current and top rows, already
    // checked by the grid, which announces them.
    void placeRows(int current, int top);
    void setSelection(QList<int> rows);
    void selectRange(int from, int to);
    void notifySelection(bool fire);
    void ensureVisible(int row);
    // The current row moves (shown, announced) and the range keeps its anchor.
    void moveCurrentRow(int row);
    int clampRow(int row) const;

    TGrid &m_grid;
    QList<int> m_selection;
    std::vector<bool> m_selected; // by display row
    bool m_multiSelect = true;

    int m_currentRow = 1;
    int m_rangeAnchor = 1;
    bool m_rangeSelect = false;
    int m_topRow = 1;
    int m_visibleRows = 20;
    int m_anchor = 0;
    bool m_dragged = false;

    qint64 m_lastToggle = 0;
    bool m_toggled = false;
    qint64 m_lastSeek = 0;
    QChar m_lastLetter;
};
