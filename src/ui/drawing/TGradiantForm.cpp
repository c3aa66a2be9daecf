/*
 * Configures the six gradient colour pairs and the list selection look in the options draft. Each
 * TGradientPanel holds one left/right pair, paints it and changes it from its context menu,
 * emitting changed or swapAllRequested to the form. The form fills the panels from the model and
 * can apply a preset or a swap to all six. It previews the selection look on a private sample grid
 * of four authors with every row selected. Nothing reaches the model until store writes every pair
 * and the selection options.
 */
#include "TGradiantForm.h"

#include "ui_TGradiantForm.h"

#include "core/TTint.h"
#include "data/TAuthor.h"
#include "grid/TGrid.h"
#include "grid/TGridColumnSets.h"
#include "library/TOptionsModel.h"
#include "ui/widgets/TGradientBackground.h"
#include "ui/widgets/TModalRunner.h"
#include "ui/grid/TColorResolver.h"
#include "ui/grid/TGridView.h"

#include <QColorDialog>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPainter>
#include <QPushButton>

namespace {
// These are the model keys for each area's left and right colour, in the same order as panel():
// books, authors, loans, borrowers, search, other.
const char *const PairNames[6][2] = {{"BookColor", "BookColorTo"},         {"AuthorColor", "AuthorColorTo"},
                                     {"LoanColor", "LoanColorTo"},         {"BorrowerColor", "BorrowerColorTo"},
                                     {"SearchColor", "SearchColorTo"},     {"OtherColor", "OtherColorTo"}};
// The historical colour of each area, in the order above.
const TColor Historical[6] = {0x008000, 0x0000FF, 0xFF0000, 0xFF00FF, 0x00FFFF, 0x808000};

TColor fromQColor(const QColor &c)
{
    // Alpha is dropped, and only red, green and blue reach the TColor.
    return TColors::rgb(c.red(), c.green(), c.blue());
}
} // namespace

// ---------------------------------------------------------------- TGradientPanel

TGradientPanel::TGradientPanel(QWidget *parent)
    : QWidget(parent)
{
}

void TGradientPanel::setColours(TColor left, TColor right)
{
    m_left = left;
    m_right = right;
    update();
}

void TGradientPanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Both stored colours are resolved through the palette before the band colours are computed
    // from them.
    const QColor a = TColorResolver::toQColor(m_left, palette());
    const QColor b = TColorResolver::toQColor(m_right, palette());
    // Bands run across the width from the left colour to the right colour, and each band is filled
    // over the full height.
    for (const TGradientBand &band : windowGradientBands(width(), fromQColor(a), fromQColor(b), 256))
        painter.fillRect(band.top, 0, band.height, height(), TColorResolver::toQColor(band.colour, palette()));
    painter.setPen(palette().color(QPalette::Mid));
    // The frame is drawn one pixel in so that its right and bottom edges stay inside the widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void TGradientPanel::choose(bool leftColour)
{
    QColorDialog dialog(TColorResolver::toQColor(leftColour ? m_left : m_right, palette()), this);
    if (TModalRunner::exec(dialog) != QDialog::Accepted)
        return;
    (leftColour ? m_left : m_right) = fromQColor(dialog.selectedColor());
    update();
    Q_EMIT changed();
}

void TGradientPanel::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu menu(this);
    menu.addAction(tr("Choix de la première couleur de fond"), this, [this] { choose(true); });
    menu.addAction(tr("Choix de la deuxième couleur de fond"), this, [this] { choose(false); });
    // Swapping is forwarded to the form, which swaps all six panels, not only this one.
    menu.addAction(tr("Intervertir les deux couleurs de fond"), this, [this] { Q_EMIT swapAllRequested(); });
    menu.addAction(tr("Fixer la première couleur de fond à partir de la deuxième"), this, [this] {
        // The left colour is derived from the right one through Tint, and changed lets the form
        // refresh its preview.
        m_left = Tint(m_right, 480);
        update();
        Q_EMIT changed();
    });
    menu.addAction(tr("Fixer la deuxième couleur de fond à partir de la première"), this, [this] {
        m_right = Tint(m_left, 255);
        update();
        Q_EMIT changed();
    });
    menu.exec(event->globalPos());
}

// ---------------------------------------------------------------- TGradiantForm

TGradiantForm::TGradiantForm(TOptionsModel &model, QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::TGradiantForm>())
    , m_model(model)
{
    ui->setupUi(this);
    ui->bbxButtons->button(QDialogButtonBox::Cancel)->setText(tr("Annuler"));
    const TConfiguration &config = model.configuration();
    TGradientBackground::apply(this, TGradientBackground::Surface::OtherDialog, config);
    // Each panel starts from its model pair. changed refreshes the selection preview because the
    // preview reads the author pair.
    for (int i = 0; i < 6; ++i) {
        TGradientPanel *p = panel(i);
        p->setColours(model.colour(QString::fromLatin1(PairNames[i][0])),
                      model.colour(QString::fromLatin1(PairNames[i][1])));
        connect(p, &TGradientPanel::swapAllRequested, this, &TGradiantForm::swapAll);
        connect(p, &TGradientPanel::changed, this, &TGradiantForm::previewSelection);
    }
    // The rows of the bases not in use are not shown.
    ui->lblAuthor->setVisible(model.boolValue(QStringLiteral("ModeAuteur")));
    ui->pnlAuthor->setVisible(model.boolValue(QStringLiteral("ModeAuteur")));
    ui->lblLoan->setVisible(model.boolValue(QStringLiteral("ModePret")));
    ui->pnlLoan->setVisible(model.boolValue(QStringLiteral("ModePret")));
    ui->lblBorrower->setVisible(model.boolValue(QStringLiteral("ModeEmprunteur")));
    ui->pnlBorrower->setVisible(model.boolValue(QStringLiteral("ModeEmprunteur")));

    auto *presets = new QMenu(this);
    const std::pair<QString, TGradientPreset> presetNames[] = {
        {tr("Historique"), TGradientPreset::Historical},
        {tr("Historique uni"), TGradientPreset::HistoricalPlain},
        {tr("Pastel"), TGradientPreset::Pastel},
        {tr("Pastel uni"), TGradientPreset::PastelPlain},
        {tr("Uniforme"), TGradientPreset::Uniform}};
    for (const auto &[name, preset] : presetNames)
        presets->addAction(name, this, [this, preset = preset] { applyPreset(preset); });
    ui->btnPreset->setMenu(presets);

    // The sample: a few authors, every row selected.
    m_sample = std::make_unique<TGrid>(QStringLiteral("grdGradientSample"));
    TGridColumnSets::DefineColumns(*m_sample, TGridKind::Authors, config);
    // Each name is split at its first space. The first word becomes the first SetNames argument
    // and the rest becomes the second, so "Balzac Honoré de" gives "Balzac" and "Honoré de".
    for (const char *name : {"Balzac Honoré de", "Hugo Victor", "Sand George", "Verne Jules"}) {
        auto author = std::make_unique<TAuthor>(&config);
        const QString full = QString::fromUtf8(name);
        author->SetNames(full.section(QLatin1Char(' '), 0, 0), full.section(QLatin1Char(' '), 1), QString());
        m_rows << author.get();
        // m_authors owns the sample authors, and m_rows and m_sampleRows only point to them.
        m_authors.push_back(std::move(author));
    }
    m_sampleRows.clear();
    for (TAuthor *a : std::as_const(m_rows))
        m_sampleRows.append(a);
    // The grid is given the address of m_sampleRows, so that member list must stay alive while the
    // grid uses it.
    m_sample->SetRows(&m_sampleRows);
    m_sample->Refresh();
    m_sampleView = new TGridView(m_sample.get(), ui->wSample);
    ui->wSample->layout()->addWidget(m_sampleView);
    // Grid rows are counted from 1. Selecting every row makes the whole sample show the selection
    // look.
    for (int row = 1; row <= m_sample->LastRow(); ++row)
        m_sample->SelectionModel().SetRowSelected(row, true);

    m_selectionColour = model.colour(QStringLiteral("SelectionColor"));
    const QSignalBlocker blocker(ui->cbSelection);
    // The stored index is clamped to 0..6, so a stored 9 selects entry 6. The blocker stays active
    // until the constructor ends, and previewSelection is called directly instead.
    ui->cbSelection->setCurrentIndex(qBound(0, model.intValue(QStringLiteral("SelectionScheme")), 6));
    ui->chkTransparent->setChecked(model.boolValue(QStringLiteral("TransparentSelect")));
    connect(ui->cbSelection, &QComboBox::currentIndexChanged, this, &TGradiantForm::choiceChanged);
    connect(ui->chkTransparent, &QCheckBox::toggled, this, &TGradiantForm::previewSelection);
    previewSelection();
}

TGradiantForm::~TGradiantForm()
{
    // The view is deleted here, before the members it draws from (m_sample and the authors) are
    // destroyed. Otherwise it would outlive them until the base class deletes its children.
    delete m_sampleView;
}

TGradientPanel *TGradiantForm::panel(int area) const
{
    TGradientPanel *panels[] = {ui->pnlBook, ui->pnlAuthor, ui->pnlLoan, ui->pnlBorrower, ui->pnlSearch, ui->pnlOther};
    // area indexes the panels in PairNames order, so 1 is the author pair.
    return panels[area];
}

QComboBox *TGradiantForm::selectionChoice() const
{
    return ui->cbSelection;
}

void TGradiantForm::swapAll()
{
    for (int i = 0; i < 6; ++i)
        panel(i)->setColours(panel(i)->right(), panel(i)->left());
    previewSelection();
}

void TGradiantForm::applyPreset(TGradientPreset preset)
{
    for (int i = 0; i < 6; ++i) {
        // Each area's pair is derived from that area's Historical base colour under the chosen
        // preset.
        const TColourPair pair = gradientPreset(preset, Historical[i]);
        panel(i)->setColours(pair.left, pair.right);
    }
    previewSelection();
}

void TGradiantForm::choiceChanged(int choice)
{
    // "Personnalisé" asks for its colour at once.
    if (choice == 6) {
        QColorDialog dialog(TColorResolver::toQColor(m_selectionColour, palette()), this);
        if (TModalRunner::exec(dialog) == QDialog::Accepted)
            m_selectionColour = fromQColor(dialog.selectedColor());
    }
    previewSelection();
}

void TGradiantForm::previewSelection()
{
    const int choice = ui->cbSelection->currentIndex();
    // Choice 0 does not use transparency, so the box is disabled and TransparentSelect is forced
    // to false for it.
    ui->chkTransparent->setEnabled(choice != 0);
    // The look is built from the author area's Historical colour, its current panel pair and the
    // custom colour, because the sample lists authors.
    m_sample->SelectionLook = selectionLook(choice, Historical[1], panel(1)->left(), panel(1)->right(), m_selectionColour);
    m_sample->TransparentSelect = choice != 0 && ui->chkTransparent->isChecked();
    // Only the viewport is repainted; the grid's rows and selection are unchanged.
    m_sampleView->viewport()->update();
}

void TGradiantForm::store()
{
    for (int i = 0; i < 6; ++i) {
        // Colours are written as uint values under the same keys they were read from.
        m_model.setValue(QString::fromLatin1(PairNames[i][0]), uint(panel(i)->left()));
        m_model.setValue(QString::fromLatin1(PairNames[i][1]), uint(panel(i)->right()));
    }
    m_model.setValue(QStringLiteral("SelectionScheme"), ui->cbSelection->currentIndex());
    m_model.setValue(QStringLiteral("SelectionColor"), uint(m_selectionColour));
    m_model.setValue(QStringLiteral("TransparentSelect"), ui->chkTransparent->isChecked());
}
