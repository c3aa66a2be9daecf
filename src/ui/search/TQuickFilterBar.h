#pragma once

#include "search/TQuickFilter.h"

#include <QObject>
#include <QPalette>

class QAction;
class QCheckBox;
class QLineEdit;
class QMenu;
class QToolButton;
class QWidget;
class TConfiguration;

// The quick filter's controls on the main window's toolbar: the box (with
// its placeholder "Rechercher...", which is not a filter, and its AND/OR
// pop-up mnpFilter), the clear button, the four flag boxes and the two loan
// buttons. It keeps the filter's state in a TQuickFilter and asks the window
// to filter again (filterRequested) whenever that state changes; the window
// hands back the outcome (showOutcome) for the box's colour.
class TQuickFilterBar : public QObject
{
    Q_OBJECT
public:
    struct Controls
    {
        QLineEdit *box = nullptr;
        QToolButton *clear = nullptr;
        QCheckBox *flags[4] = {};
        QToolButton *oldLoans = nullptr;     // btnFilterOldLoan
        QToolButton *currentLoans = nullptr; // btnFilterCurrentLoan
        // Takes the focus when the box is cleared.
        QWidget *focusAfterClear = nullptr;
    };

    TQuickFilterBar(const Controls &controls, TConfiguration &config, QObject *parent = nullptr);

    TQuickFilter &filter() { return m_filter; }
    QMenu *popup() const { return m_popup; }
    // The flag boxes follow the labels of the open database: a flag without
    // a label is not filtered on, and its box is disabled.
    void applyFlagLabels();
    // The box turns light red when a real filter left nothing to see.
    void showOutcome(bool nothingLeft);
    bool nothingLeftShown() const { return m_red; }

    static QString placeholderText() { return tr("Rechercher..."); }

Q_SIGNALS:
    // The state changed: the lists are to be filtered again (loansOnly: only
    // the loan buttons changed).
    void filterRequested(bool loansOnly);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void textChanged(const QString &text);
    void showPlaceholder(bool shown);
    void flagClicked(int index);
    void setOperator(bool andOperator);

    Controls m_controls;
    TConfiguration &m_config;
    TQuickFilter m_filter;
    QMenu *m_popup = nullptr;
    QAction *m_and = nullptr;
    QAction *m_or = nullptr;
    QPalette m_normalPalette;
    bool m_red = false;
};
