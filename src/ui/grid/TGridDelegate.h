#pragma once

#include "core/TColourSchemes.h"

#include <QFont>
#include <QHash>
#include <QPixmap>
#include <QStyledItemDelegate>

class TGrid;

// Paints the cells of a grid view: the gradient background chosen from the
// list's, the group's, the row's own and state styles and the selection
// (with its frame around a selected row), the tree column of a grouped list
// and the text in the row's font colour and style.
class TGridDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit TGridDelegate(TGrid *grid, QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    // A strip of a vertical gradient, made once per height and
    // colour pair (the whole list is painted from a handful of them).
    const QPixmap &gradientStrip(const QColor &top, const QColor &bottom, int height) const;

private:
    // The text as it fits the cell's width: whole, or cut with "…".
    QString shownText(const QString &text, const QFont &font, const QFont &baseFont, int width) const;
    void paintFrame(QPainter *painter, const QRect &cell, int bottom, bool first, bool last,
                    const TSelectionColours &colours, const QPalette &palette) const;
    void paintTree(QPainter *painter, const QRect &cell, int row, const QColor &background) const;

    TGrid *m_grid;
    mutable QHash<quint64, QPixmap> m_strips;
    // shownText(): what the texts painted lately became, in one font.
    struct ShownKey
    {
        QString text;
        int width;
        bool bold;
        bool italic;
        bool operator==(const ShownKey &) const = default;
    };
    friend size_t qHash(const ShownKey &key, size_t seed = 0) noexcept
    {
        return qHashMulti(seed, key.text, key.width, key.bold, key.italic);
    }
    static constexpr qsizetype MaxShownTexts = 4096;
    mutable QHash<ShownKey, QString> m_shown;
    mutable QFont m_shownFont;
};
