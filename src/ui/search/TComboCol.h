#pragma once

#include "search/TSearchCriteria.h"

#include <QComboBox>
#include <QFont>
#include <QStringList>

// The operator box of a search criterion: a drop-down list of operator
// symbols. The closed box shows the symbol; each item of the open list shows
// the symbol and, ColumnStep pixels further right, its description from
// ColumnItems in ColumnFont (the box's font made bold). Setting ItemsScheme
// fills both columns with the scheme's operators and the list is PopupWidth
// wide (112 pixels for isAlpha and isAlphaMemo, 155 for the numeric ones).
class TComboCol : public QComboBox
{
    Q_OBJECT
public:
    explicit TComboCol(QWidget *parent = nullptr);

    TItemsScheme ItemsScheme() const { return m_scheme; }
    void setItemsScheme(TItemsScheme scheme);
    int PopupWidth() const { return m_popupWidth; }
    void setPopupWidth(int width) { m_popupWidth = width; }
    int ColumnStep() const { return m_columnStep; }
    void setColumnStep(int step) { m_columnStep = step; }
    QStringList ColumnItems() const { return m_columnItems; }
    void setColumnItems(const QStringList &items) { m_columnItems = items; }
    QFont ColumnFont() const { return m_columnFont; }
    void setColumnFont(const QFont &font) { m_columnFont = font; }

    // The selected symbol; setting one the scheme lacks leaves the box as it is.
    QString symbol() const { return currentText(); }
    bool setSymbol(const QString &symbol);
    // The scheme's reset operator.
    void reset();

    void showPopup() override;
    // Where the descriptions start: ColumnStep, or further when a symbol is
    // wider in the box's font; and the width the open list takes: PopupWidth,
    // or more when a description would be cut.
    int effectiveStep() const;
    int effectivePopupWidth() const;

private:
    TItemsScheme m_scheme = TItemsScheme::isCustom;
    int m_popupWidth = 112;
    int m_columnStep = 20;
    QStringList m_columnItems;
    QFont m_columnFont;
};
