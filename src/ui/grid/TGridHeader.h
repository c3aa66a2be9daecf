#pragma once

#include <QHeaderView>
#include <QPixmap>

class TGrid;

// The header row of a grid view: bold centred captions, sorting by a click
// on a caption with the indicator of the first criterion, the column chooser
// button at the right end of the last column, automatic fit by a double
// click on a column border and expand/collapse all by a double click on the
// tree column.
class TGridHeader : public QHeaderView
{
    Q_OBJECT

public:
    explicit TGridHeader(TGrid *grid, QWidget *parent = nullptr);

    // The button's rectangle in viewport coordinates; empty when there is
    // no button (chooser not offered or the last column too narrow).
    QRect chooserButtonRect() const;

Q_SIGNALS:
    void chooserClicked(const QPoint &globalPosition);
    void autoFitRequested(int section);
    void treeHeaderDoubleClicked();

protected:
    // Room kept at the right of a sorted column's caption for its arrow.
    static constexpr int SortArrowRoom = 15;
    // The header's gradient, a strip drawn once per height.
    const QPixmap &headerStrip(int height) const;
    void paintSortArrow(QPainter *painter, const QRect &caption, Qt::SortOrder order) const;
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    bool viewportEvent(QEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    int lastVisibleSection() const;
    int buttonSize() const;

    TGrid *m_grid;
    mutable QPixmap m_strip;
    bool m_buttonPressed = false;
};
