/*
 * Edits a TDisplayStyle in a modal dialog. The constructor wires the colour buttons, check boxes
 * and reset button so that each updates the working copy m_style and redraws the pnlSample
 * preview. showStyle pushes a whole style into the controls, and chooseColour edits one TColor
 * member through a pointer-to-member. edit builds the form from the caller's style and writes the
 * result back only when the dialog is accepted.
 */
#include "TDisplayStyleForm.h"

#include "ui_TDisplayStyleForm.h"

#include "ui/widgets/TGradientBackground.h"
#include "ui/widgets/TModalRunner.h"
#include "ui/grid/TColorResolver.h"

#include <QColorDialog>
#include <QPushButton>

TDisplayStyleForm::TDisplayStyleForm(const TDisplayStyle &style, const QString &linksCaption, bool showGradient,
                                     bool groupStyle, TColor gradientBegin, TColor gradientEnd, QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::TDisplayStyleForm>())
    , m_style(style)
    , m_groupStyle(groupStyle)
{
    ui->setupUi(this);
    ui->bbxButtons->button(QDialogButtonBox::Cancel)->setText(tr("Annuler"));
    TGradientBackground::applyColours(this, gradientBegin, TColors::None, gradientEnd, showGradient);
    ui->chkApplyOnLinks->setText(linksCaption);
    // An empty caption hides the links check box, and ApplyOnLinks then keeps its loaded value
    // because nothing can toggle it.
    ui->chkApplyOnLinks->setVisible(!linksCaption.isEmpty());
    connect(ui->btnTop, &QPushButton::clicked, this, [this] { chooseColour(&TDisplayStyle::Color); });
    connect(ui->btnBottom, &QPushButton::clicked, this, [this] { chooseColour(&TDisplayStyle::ColorTo); });
    connect(ui->btnFontColour, &QPushButton::clicked, this, [this] { chooseColour(&TDisplayStyle::FontColor); });
    connect(ui->chkBold, &QCheckBox::toggled, this, [this](bool on) {
        m_style.FontBold = on;
        ui->pnlSample->setStyle(m_style);
    });
    connect(ui->chkItalic, &QCheckBox::toggled, this, [this](bool on) {
        m_style.FontItalic = on;
        ui->pnlSample->setStyle(m_style);
    });
    connect(ui->chkApplyOnLinks, &QCheckBox::toggled, this, [this](bool on) { m_style.ApplyOnLinks = on; });
    connect(ui->btnReset, &QPushButton::clicked, this, [this] {
        // Reset keeps the current ApplyOnLinks choice. It replaces the colours and font flags with
        // the group or plain default, chosen by m_groupStyle.
        TDisplayStyle reset = m_groupStyle ? TDisplayStyle::group() : TDisplayStyle::plain();
        reset.ApplyOnLinks = m_style.ApplyOnLinks;
        showStyle(reset);
    });
    showStyle(style);
}

TDisplayStyleForm::~TDisplayStyleForm() = default;

void TDisplayStyleForm::showStyle(const TDisplayStyle &style)
{
    m_style = style;
    // Signals are blocked so that setting the boxes does not fire the toggled lambdas, which would
    // write m_style and redraw once per box. The sample is redrawn once at the end.
    const QSignalBlocker bold(ui->chkBold), italic(ui->chkItalic), links(ui->chkApplyOnLinks);
    ui->chkBold->setChecked(style.FontBold);
    ui->chkItalic->setChecked(style.FontItalic);
    ui->chkApplyOnLinks->setChecked(style.ApplyOnLinks);
    ui->pnlSample->setStyle(style);
}

void TDisplayStyleForm::chooseColour(TColor TDisplayStyle::*member)
{
    // The colour dialog opens on the member's current colour, resolved against this palette.
    // Cancelling leaves m_style untouched, and on OK only red, green and blue are kept.
    QColorDialog dialog(TColorResolver::toQColor(m_style.*member, palette()), this);
    if (TModalRunner::exec(dialog) != QDialog::Accepted)
        return;
    const QColor c = dialog.selectedColor();
    m_style.*member = TColors::rgb(c.red(), c.green(), c.blue());
    ui->pnlSample->setStyle(m_style);
}

bool TDisplayStyleForm::edit(TDisplayStyle &style, const QString &linksCaption, bool showGradient, bool groupStyle,
                             TColor gradientBegin, TColor gradientEnd, QWidget *parent)
{
    TDisplayStyleForm form(style, linksCaption, showGradient, groupStyle, gradientBegin, gradientEnd, parent);
    if (TModalRunner::exec(form) != QDialog::Accepted)
        return false;
    // The caller's style is replaced only after OK. On cancel it keeps its values and false is
    // returned.
    style = form.style();
    return true;
}
