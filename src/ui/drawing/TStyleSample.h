#pragma once

#include "core/TDisplayStyle.h"

#include <QWidget>

// A sample of a display style: its vertical gradient with a line of text in
// its font colour, bold and italic.
class TStyleSample : public QWidget
{
    Q_OBJECT
public:
    explicit TStyleSample(QWidget *parent = nullptr);
    void setStyle(const TDisplayStyle &style);
    const TDisplayStyle &style() const { return m_style; }
    void setText(const QString &text);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    TDisplayStyle m_style;
    QString m_text;
};
