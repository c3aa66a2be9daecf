#pragma once

#include <QHeaderView>

// The heading of the fixed-width preview: a ruler in each column's cell, a
// tick per character, longer every fifth and tenth. A left click at a
// character of a column asks to split the column there; a right click on a
// column other than the first asks to merge it into the previous one.
class TImportRulerHeader : public QHeaderView
{
    Q_OBJECT
public:
    explicit TImportRulerHeader(QWidget *parent = nullptr);

    // The width of one character of the preview's fixed-pitch font.
    void setCharacterWidth(int width);
    int characterWidth() const { return m_charWidth; }
    // Off: a plain heading (the delimited preview), no ruler and no clicks.
    void setRulerShown(bool shown);
    bool rulerShown() const { return m_ruler; }
    // The margin left of the first character in each cell.
    static constexpr int Margin = 3;

    QSize sizeHint() const override;

Q_SIGNALS:
    // column and offset count from 1.
    void splitRequested(int column, int offset);
    void mergeRequested(int column);

protected:
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    int m_charWidth = 8;
    bool m_ruler = true;
};
