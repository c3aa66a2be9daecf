/*
 * Provides a combo box for picking a comparison operator, where each entry in the open list shows
 * the operator symbol and, further right, a bold description. setItemsScheme fills both columns
 * from one scheme, chooses a default popup width and selects the scheme's reset symbol. The
 * private delegate draws each row and reads the symbols, descriptions, font and step back from the
 * box. effectiveStep and effectivePopupWidth widen those layouts from measured text, and showPopup
 * applies the width each time the list opens.
 */
#include "TComboCol.h"

#include <QCoreApplication>
#include <QAbstractItemView>
#include <QApplication>
#include <QPainter>
#include <QStyledItemDelegate>

namespace {

// Minimum row height in pixels; a taller font still wins in sizeHint.
constexpr int ItemHeight = 15;

// Draws an item of the open list: the symbol, then the description.
class ColumnDelegate : public QStyledItemDelegate
{
public:
    explicit ColumnDelegate(TComboCol *box)
        : QStyledItemDelegate(box)
        , m_box(box)
    {
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // The painter is shared with the view, so its pen and font are saved here and restored at
        // the end.
        painter->save();
        const bool selected = option.state & QStyle::State_Selected;
        const bool enabled = option.state & QStyle::State_Enabled;
        const QPalette &palette = option.palette;
        if (selected)
            painter->fillRect(option.rect, palette.brush(QPalette::Highlight));
        else
            painter->fillRect(option.rect, palette.brush(QPalette::Base));
        QColor text = selected ? palette.color(QPalette::HighlightedText) : palette.color(QPalette::Text);
        if (!enabled)
            text = palette.color(QPalette::Disabled, QPalette::Text);
        painter->setPen(text);
        // Keeps 2 pixels of padding at the left and right of the row for both texts.
        const QRect r = option.rect.adjusted(2, 0, -2, 0);
        painter->setFont(m_box->font());
        painter->drawText(r, Qt::AlignVCenter | Qt::AlignLeft, index.data().toString());
        const QStringList items = m_box->ColumnItems();
        // A row past the end of ColumnItems shows its symbol only, so a short description list is
        // never read out of range.
        if (index.row() < items.size()) {
            painter->setFont(m_box->ColumnFont());
            painter->drawText(r.adjusted(m_box->effectiveStep(), 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft,
                              items[index.row()]);
        }
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        // Only the height is changed; the width stays the base delegate's, because the popup width
        // comes from effectivePopupWidth.
        size.setHeight(std::max(ItemHeight, QFontMetrics(m_box->font()).height()));
        return size;
    }

private:
    TComboCol *m_box;
};

} // namespace

TComboCol::TComboCol(QWidget *parent)
    : QComboBox(parent)
{
    // The closed box has room for the symbol only; descriptions appear only in the open list.
    setFixedWidth(49);
    setItemDelegate(new ColumnDelegate(this));
    // The description font is a copy of the box font taken at construction, so later font changes
    // to the box do not reach it.
    m_columnFont = font();
    m_columnFont.setBold(true);
    setToolTip(QCoreApplication::translate("TComboCol", "Choisissez le style de comparaison"));
}

void TComboCol::setItemsScheme(TItemsScheme scheme)
{
    m_scheme = scheme;
    // Symbols and descriptions are matched by row, so both are replaced together.
    clear();
    addItems(schemeSymbols(scheme));
    m_columnItems = schemeDescriptions(scheme);
    m_popupWidth = (scheme == TItemsScheme::isNumeric || scheme == TItemsScheme::isAlphaNumeric) ? 155 : 112;
    // If the scheme has no reset symbol, setSymbol fails and the selection stays where adding the
    // items left it.
    reset();
}

bool TComboCol::setSymbol(const QString &symbol)
{
    const int index = findText(symbol, Qt::MatchExactly);
    if (index < 0)
        return false;
    setCurrentIndex(index);
    return true;
}

void TComboCol::reset()
{
    setSymbol(schemeResetSymbol(m_scheme));
}

int TComboCol::effectiveStep() const
{
    const QFontMetrics metrics(font());
    int widest = 0;
    for (int i = 0; i < count(); ++i)
        widest = std::max(widest, metrics.horizontalAdvance(itemText(i)));
    // The 8 pixels are a gap after the widest symbol, so with a widest symbol of 15 pixels the
    // result is max(20, 23) = 23.
    return std::max(m_columnStep, widest + 8);
}

int TComboCol::effectivePopupWidth() const
{
    const QFontMetrics metrics(m_columnFont);
    int widest = 0;
    for (const QString &item : m_columnItems)
        widest = std::max(widest, metrics.horizontalAdvance(item));
    // With a step of 23 and a widest description of 130 pixels, the result is max(155, 23 + 130 +
    // 12) = 165, so the text is not cut.
    return std::max(m_popupWidth, effectiveStep() + widest + 12);
}

void TComboCol::showPopup()
{
    // The minimum width is set before the base call because the base sizes the popup from the view
    // when it opens it.
    view()->setMinimumWidth(effectivePopupWidth());
    QComboBox::showPopup();
}
