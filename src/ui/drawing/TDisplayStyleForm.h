#pragma once

#include "core/TDisplayStyle.h"

#include <QDialog>

#include <memory>

namespace Ui {
class TDisplayStyleForm;
}

// "Type d'affichage": edits one display style — the two background colours
// of its gradient, the font colour, bold and italic, and, when the caller
// gives a caption, whether it also applies to the linked records.
class TDisplayStyleForm : public QDialog
{
    Q_OBJECT
public:
    // groupStyle: "Par défaut" gives the group header style instead of the
    // plain one. gradientBegin/End: the dialog's own background colours, shown
    // when showGradient.
    TDisplayStyleForm(const TDisplayStyle &style, const QString &linksCaption, bool showGradient, bool groupStyle,
                      TColor gradientBegin, TColor gradientEnd, QWidget *parent = nullptr);
    ~TDisplayStyleForm() override;

    TDisplayStyle style() const { return m_style; }

    // Opens the dialog; true and style changed when the user pressed OK.
    static bool edit(TDisplayStyle &style, const QString &linksCaption, bool showGradient, bool groupStyle,
                     TColor gradientBegin, TColor gradientEnd, QWidget *parent);

private:
    void chooseColour(TColor TDisplayStyle::*member);
    void showStyle(const TDisplayStyle &style);

    std::unique_ptr<Ui::TDisplayStyleForm> ui;
    TDisplayStyle m_style;
    bool m_groupStyle;
};
