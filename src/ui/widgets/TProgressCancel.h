#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>

#include <QPushButton>

// The "Annuler" button beside the status bar's progress: offered while a long
// run works in the interface thread. While it is offered, requested() lets
// waiting events through (at most every few hundredths of a second) with every
// other user input held back, so that only this button answers; then it tells
// whether the button was clicked since the offer.
class TProgressCancel : public QObject
{
    Q_OBJECT
public:
    // The button is made here; its owner puts it in the status bar.
    explicit TProgressCancel(QObject *parent = nullptr);
    ~TProgressCancel() override;

    QPushButton *button() const { return m_button; }
    // Shows the button (a new run: not clicked yet) or withdraws it.
    void offer(bool on);
    bool offered() const { return m_offered; }
    bool requested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<QPushButton> m_button;
    bool m_offered = false;
    bool m_requested = false;
    QElapsedTimer m_sinceEvents;
};
