#pragma once

#include "core/TColourSchemes.h"
#include "core/TDisplayStyle.h"
#include "grid/TGridColumn.h"
#include "grid/TGridChooser.h"
#include "grid/TGridGroup.h"
#include "grid/TGridLayoutSettings.h"
#include "grid/TGridSelectionModel.h"
#include "grid/TGridSorter.h"

#include <QHash>
#include <QList>
#include <QLocale>
#include <QObject>
#include <QString>

#include <functional>
#include <vector>

class TGridRow;
class TUserInteraction;

using TGridRowList = QList<TGridRow *>;

// The list model behind every list view of the program: the columns, the
// records it shows, grouping with counters, the multi-key sort and the
// display rows (a header row 0, then group header rows and record rows).
// Three parts it owns do the rest: SelectionModel() the selection of display
// rows, the current row and the gestures that change them, letter seek and
// copying; Chooser() the column chooser; LayoutSettings() the layout in the
// settings.
//
// It holds no widget. The view shows DisplayText() for each cell, forwards
// mouse, keyboard and wheel gestures to the selection model, and follows the
// current and top rows through the signals, which the parts emit too.
//
// Display rows are numbered as the view shows them: 0 is the header row,
// data and group header rows start at 1. A grid without a visible record
// shows one blank row 1.
class TGrid : public QObject
{
    Q_OBJECT

public:
    // name: the component name ("grdBooks"); the settings prefix is the name
    // without its first three letters.
    explicit TGrid(const QString &name, QObject *parent = nullptr);
    ~TGrid() override;

    QString Name() const { return objectName(); }
    QString SettingsPrefix() const { return objectName().mid(3); }

    // Where errors of SetRows and Refresh are reported (may be null).
    void SetInteraction(TUserInteraction *interaction) { m_interaction = interaction; }
    // Message of the last failed SetRows or Refresh.
    QString LastError() const { return m_lastError; }

    // Properties of the grid.
    bool NumberInGroup = true;
    bool ColumnChoice = true;
    bool GroupChoice = true;
    bool SortChoice = true;
    bool PrintChoice = true;
    bool CustomMode = true;
    bool AdjustColsOnResize = true;
    // Print mode: false "Comme la grille", true "Personnalisée".
    bool CustomPrint = false;
    TDisplayStyle GroupStyle = TDisplayStyle::group();
    // How the rows are painted: the list's own colours, the selection look
    // (gradient or platform highlight, scheme, base colour), whether a
    // selected row keeps its own colours, the tree lines of grouped lists.
    TDisplayStyle CellStyle = TDisplayStyle::plain();
    TSelectionLook SelectionLook;
    bool TransparentSelect = false;
    bool NodeLines = true;
    TColor NodeColor = 0x808080;

    int MaxSortIndex() const { return m_maxSortIndex; }
    void SetMaxSortIndex(int value);
    int RatingType() const { return m_ratingType; }
    void SetRatingType(int value);
    bool Updating() const { return m_updating; }
    void SetUpdating(bool value) { m_updating = value; }
    void SetGroupStyle(const TDisplayStyle &style);

    // ---- Columns
    TGridColumn *AddColumn(const QString &name, TCompareKind kind, bool picture, const QString &caption,
                           bool visible);
    void RenameColumn(int dataIndex, const QString &name, const QString &caption);
    // Empties the rows when they are the grid's own, and removes the columns.
    void ClearColumns();
    int ColumnCount() const { return int(m_columns.size()); }
    // In Order order.
    TGridColumn *ColumnByPosition(int index) const;
    TGridColumn *ColumnByDataIndex(int dataIndex) const;
    // The column drawn in a grid column; when grouped, grid column 0 (the
    // tree column) gives the group column.
    TGridColumn *ColumnAt(int gridColumn) const;
    int DisplayedColumnCount() const;
    int PrintColumnCount() const;
    // Grid columns of the view: the displayed columns, the tree column in
    // place of the group column. A grouped grid has at least two, so that
    // the group captions always have a cell.
    int GridColumnCount() const { return int(m_gridColumns.size()); }
    // Width of a grid column (the tree column is TreeColumnWidth).
    int GridColumnWidth(int gridColumn) const;
    TGridColumn *GroupColumn() const { return m_groupColumn; }
    bool IsGrouped() const { return m_groupColumn != nullptr; }
    bool HasSortColumn() const;
    static constexpr int TreeColumnWidth = 20;

    // Moves the column shown in grid column `from` to `to` and refreshes.
    // Refused (false) while Updating and, when grouped, from or to the tree
    // column.
    bool MoveColumn(int from, int to);
    // A click on the header of a grid column: the column becomes the first
    // sort criterion, ascending, the other criteria following it in their
    // order (the last one drops out when all were used); when it already
    // was the first criterion its order is reversed. The tree column and a
    // column with a fixed sort key are not sorted this way. Refreshes; false
    // when nothing changed.
    bool SortOnColumn(int gridColumn);
    // The first user criterion when it is displayed: its grid column (-1
    // when there is none) and whether it is descending.
    int SortIndicatorColumn() const;
    // The view reports the width of a grid column (the tree column keeps
    // its width); StoreColumnWidths is the same for all at once.
    void SetColumnWidth(int gridColumn, int width);

    // ---- Rows
    // Attaches a list the grid does not own (the grid's own list is freed),
    // marks the groups stale and checks the rows. false: a row does not fit
    // the columns (nothing attached, see LastError).
    bool SetRows(TGridRowList *rows);
    // Only for the grid's own list: deletes its rows.
    void ClearRows();
    // Rows added to the grid's own list belong to the grid.
    void AddRow(TGridRow *row);
    int RecordCount() const { return int(m_rows->size()); }
    // In the order of the last sort.
    TGridRow *RecordByPosition(int index) const { return m_rows->value(index); }
    const TGridRowList &Records() const { return *m_rows; }
    // The records a filter has just left visible, in the order of the rows,
    // every other row hidden: the next Refresh() lays them out from this
    // list instead of reading every row's Visible flag. It is dropped
    // unused when the rows are attached, sorted or placed before, or no
    // longer hold as many records, and by the Refresh() itself.
    void SetShownRows(TGridRowList shown);
    // Counts the rows' Visible flags now (one walk of every row).
    int VisibleRecordCount() const;
    // The visible records as the last layout found them, collapsed groups'
    // rows included: what VisibleRecordCount() gives after a Refresh(),
    // without walking the rows (the counters of a window read it often).
    int ShownRecordCount() const { return m_shownCount; }
    // Data and group header rows of the layout (0 when no record is visible).
    int DisplayRowCount() const { return int(m_layout.size()); }
    // Rows of the view, header row included: at least 2.
    int RowCount() const { return qMax(1, DisplayRowCount()) + 1; }
    int LastRow() const { return RowCount() - 1; }
    // No record is visible: the grid shows one blank row.
    bool Empty() const { return m_empty; }

    // The record shown at a display row; null for the header row, group
    // header rows, rows past the end and the blank row of an empty grid.
    TGridRow *RecordAt(int row) const;
    // The group whose header is at a display row, or null.
    TGridGroup *GroupAt(int row) const;
    bool IsGroupRow(int row) const { return GroupAt(row) != nullptr; }
    // Display row of a record, -1 when it is not displayed.
    int DisplayRowOf(const TGridRow *record) const;
    // Drops every reference the display holds to a record about to be
    // destroyed.
    void ForgetRecord(TGridRow *record);
    // For a group header row: appends the visible records of the group in
    // list order, skipping those the list already holds.
    void AddGroupRecords(int row, TGridRowList &records) const;

    // ---- Groups
    void Ungroup(bool refresh);
    // Makes a column the group column (ungrouping first); null ungroups.
    void GroupOn(TGridColumn *column, bool refresh);
    void BuildGroups();
    void MarkGroupsStale();
    void ClearGroups();
    // Sorted by key as the rows are.
    const QList<TGridGroup *> &Groups() const { return m_groups; }
    bool AllCollapsed() const;
    void SetAllExpanded(bool expanded);
    // Double click on the tree column's header: expands every group when all
    // are collapsed, else collapses every group; refreshes.
    void ToggleAllGroups();

    // ---- Sorting and display
    // Texts sort, group and list in the collation of the interface's
    // language (French), whatever the system's locale: under C or POSIX the
    // system would order them by code.
    static QLocale CollationLocale();
    // Records are re-sorted by Refresh when the sort or group columns, the
    // rating type or the rows changed since the last sort, and after
    // MarkGroupsStale, ClearGroups or InvalidateSort (the owner calls one of
    // them after changing records). SortRecords always sorts.
    void SortRecords();
    void InvalidateSort()
    {
        m_sortValid = false;
        m_groupsCurrent = false;
    }
    // Some records changed, or are new (not given to this grid yet: their
    // Grid is not this one; they join the rows): each one is moved to its
    // place in the sorted rows without sorting them all again, then the
    // groups and the display rows follow (Refresh). Falls back to a whole
    // sort when the rows were not sorted as they are now asked to be.
    bool PlaceRecords(const TGridRowList &records);
    static constexpr qsizetype MaxPlacedRecords = 256;
    // Rebuilds the display. false when a row does not fit the columns
    // (display left as it was, see LastError). Ignored while running.
    bool Refresh();

    // The text shown in a cell (display row >= 1).
    QString DisplayText(int row, int gridColumn) const;
    // A value as shown and copied: cut at its first CR, then at its first
    // LF, the rest replaced by "...".
    static QString Shortened(QStringView value);
    // The header caption of a grid column.
    QString HeaderText(int gridColumn) const;
    // A record's text in a column as a cell shows it (shortened; a yes/no
    // column reads "Oui" or "Non"), whether the column is displayed or not.
    QString RecordText(const TGridRow *row, const TGridColumn *column) const;

    // ---- Parts
    TGridSelectionModel &SelectionModel() { return m_selectionModel; }
    const TGridSelectionModel &SelectionModel() const { return m_selectionModel; }
    TGridChooser &Chooser() { return m_chooser; }
    const TGridChooser &Chooser() const { return m_chooser; }
    TGridLayoutSettings &LayoutSettings() { return m_layoutSettings; }
    const TGridLayoutSettings &LayoutSettings() const { return m_layoutSettings; }

Q_SIGNALS:
    // Around every rebuild of the display (Refresh, column changes).
    void layoutAboutToBeRebuilt();
    void layoutRebuilt();
    // The selection changed (repaint).
    void selectionChanged();
    // OnRowSelected: the selection changed by a gesture or SetRowSelected.
    void rowSelected();
    void currentRowChanged(int row);
    void topRowChanged(int row);
    // The picture view should mirror the selection / be rebuilt.
    void pictureSelectionSync();
    void pictureRefresh();
    // OnColWidthsChanged.
    void columnWidthsChanged();

private:
    friend class TGridSelectionModel;
    friend class TGridChooser;
    friend class TGridLayoutSettings;

    struct DisplayRow
    {
        TGridRow *Record = nullptr; // data row: the record; header row: its first visible record
        TGridGroup *Group = nullptr; // header rows only
    };

    void sortColumns();
    void layoutColumns();
    bool validateRows(const TGridRowList &rows);
    // The list last found to fit the columns: a refresh of the same rows
    // (a keystroke in a filter) does not check every row again.
    struct Checked
    {
        const TGridRowList *rows = nullptr;
        qsizetype count = -1;
        int columns = -1;
    } m_checked;
    void fail(const QString &message);
    QList<TGridSorter::Level> sortLevels() const;
    QString sortSignature() const;
    void buildLayout();
    void dropShownRows();
    QString ratingShown(const QString &stored) const;
    void orderGroups();
    TGridGroup *groupFor(const QString &key);
    void deleteGroup(TGridGroup *group);
    QString groupCaption(const TGridGroup &group) const;
    QString cellValue(const TGridRow *row, const TGridColumn *column) const;
    void appendRecordText(QString &text, const TGridRow *row) const;
    // The visible records of a group, in list order.
    void forEachGroupRecord(const TGridGroup *group, const std::function<void(TGridRow *)> &visit) const;

    QList<TGridColumn *> m_columns; // owned, by Order
    std::vector<TGridColumn *> m_gridColumns; // per grid column; null for a grid column without descriptor
    TGridRowList m_ownRows;
    TGridRowList *m_rows = &m_ownRows;
    QList<TGridGroup *> m_groups;
    QHash<QString, TGridGroup *> m_groupsByKey;
    TGridColumn *m_groupColumn = nullptr;
    std::vector<DisplayRow> m_layout;

    TUserInteraction *m_interaction = nullptr;
    QString m_lastError;
    int m_maxSortIndex = 4;
    int m_ratingType = 0;
    bool m_updating = false;
    bool m_refreshing = false;
    bool m_empty = true;
    int m_shownCount = 0;
    // SetShownRows(): the visible records, for the rows of that size.
    struct
    {
        TGridRowList rows;
        const TGridRowList *of = nullptr;
        qsizetype count = -1;
    } m_shownRows;

    bool m_sortValid = false;
    QString m_sortSignature;
    qsizetype m_sortedCount = -1;
    bool m_groupRangesValid = false;
    qsizetype m_rangesCount = -1;
    // Every row's Group is right for its key since the last BuildGroups:
    // nothing but visibility changed (a filter), so regrouping only counts.
    bool m_groupsCurrent = false;

    TGridSelectionModel m_selectionModel{*this};
    TGridChooser m_chooser{*this};
    TGridLayoutSettings m_layoutSettings{*this};
};
