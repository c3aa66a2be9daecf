/*
 * Serves a grid to Qt views: model row r is the grid's display row r + 1, and every call asks the
 * grid for text, header text or style, so nothing is cached here. A grid layout rebuild is wrapped
 * in a model reset, and a selection change marks the whole table changed so that the highlight
 * colours repaint. Group rows take the grid's group style and record rows their record's effective
 * style, except on highlighted rows, where the palette's highlight colours apply.
 */
#include "TGridTableModel.h"

#include "grid/TGrid.h"
#include "grid/TGridRow.h"
#include "ui/grid/TColorResolver.h"

#include <QApplication>
#include <QPalette>

TGridTableModel::TGridTableModel(TGrid *grid, QObject *parent)
    : QAbstractTableModel(parent)
    , m_grid(grid)
{
    // Views drop their cached indexes before the grid changes its row and column counts, and take
    // the new counts on endResetModel.
    connect(grid, &TGrid::layoutAboutToBeRebuilt, this, [this] { beginResetModel(); });
    connect(grid, &TGrid::layoutRebuilt, this, [this] { endResetModel(); });
    connect(grid, &TGrid::selectionChanged, this, &TGridTableModel::repaintAll);
}

int TGridTableModel::rowCount(const QModelIndex &parent) const
{
    // Display row 0 has no model row: a grid with RowCount 5 gives model rows 0..3, which are
    // display rows 1..4.
    return parent.isValid() ? 0 : m_grid->RowCount() - 1;
}

int TGridTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_grid->GridColumnCount();
}

QVariant TGridTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    const int row = index.row() + 1;
    switch (role) {
    case Qt::DisplayRole:
        return m_grid->DisplayText(row, index.column());
    case Qt::BackgroundRole:
    case Qt::ForegroundRole:
    case Qt::FontRole: {
        const TDisplayStyle *style = nullptr;
        // A highlighted row keeps style null, so its font stays plain and its colours come from
        // the palette below.
        const bool selected = m_grid->SelectionModel().IsRowHighlighted(row);
        if (const TGridGroup *group = m_grid->GroupAt(row); group && !selected)
            style = &m_grid->GroupStyle;
        else if (const TGridRow *record = m_grid->RecordAt(row); record && !selected)
            style = &record->effectiveStyle();
        const QPalette palette = QApplication::palette();
        if (role == Qt::FontRole) {
            QFont font = m_font;
            if (style) {
                font.setBold(style->FontBold);
                font.setItalic(style->FontItalic);
            }
            return font;
        }
        // In an empty grid a highlighted row falls through with a null style and gets the view's
        // default colours.
        if (selected && !m_grid->Empty()) {
            return role == Qt::BackgroundRole ? palette.color(QPalette::Highlight)
                                              : palette.color(QPalette::HighlightedText);
        }
        if (!style)
            return {};
        return TColorResolver::toQColor(role == Qt::BackgroundRole ? style->Color : style->FontColor, palette);
    }
    default:
        return {};
    }
}

QVariant TGridTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal)
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return m_grid->HeaderText(section);
    case Qt::FontRole: {
        QFont font = m_font;
        font.setBold(true);
        return font;
    }
    case Qt::TextAlignmentRole:
        return int(Qt::AlignCenter);
    default:
        return {};
    }
}

void TGridTableModel::repaintAll()
{
    // On an empty table no index is valid, so nothing is emitted.
    if (rowCount() > 0 && columnCount() > 0)
        Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}
