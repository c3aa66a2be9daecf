#pragma once

#include "core/TColourSchemes.h"

#include <QDialog>

#include <memory>

class QComboBox;
class TGrid;
class TGridRow;
class TGridView;
class TOptionsModel;
class TAuthor;

namespace Ui {
class TGradiantForm;
}

// A colour pair shown as a horizontal gradient; its menu chooses, swaps
// and derives the two colours.
class TGradientPanel : public QWidget
{
    Q_OBJECT
public:
    explicit TGradientPanel(QWidget *parent = nullptr);
    void setColours(TColor left, TColor right);
    TColor left() const { return m_left; }
    TColor right() const { return m_right; }

Q_SIGNALS:
    void changed();
    void swapAllRequested();

protected:
    void paintEvent(QPaintEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void choose(bool leftColour);

    TColor m_left = 0xFFFFFF;
    TColor m_right = 0xFFFFFF;
};

// "Configurer les dégradés": the six colour pairs of the windows, the five
// presets, the selection look of the lists (previewed on a sample list) and
// the option that keeps a selected row's own colours. Works on the options'
// draft: nothing is stored before the options dialog's OK.
class TGradiantForm : public QDialog
{
    Q_OBJECT
public:
    TGradiantForm(TOptionsModel &model, QWidget *parent = nullptr);
    ~TGradiantForm() override;

    // The six pairs: books, authors, loans, borrowers, search, other windows.
    TGradientPanel *panel(int area) const;
    QComboBox *selectionChoice() const;
    TGrid &sample() const { return *m_sample; }
    // Every pair swapped ("Intervertir les deux couleurs de fond").
    void swapAll();
    void applyPreset(TGradientPreset preset);
    // Keeps the dialog's values in the draft.
    void store();

private:
    void previewSelection();

    void choiceChanged(int choice);

    std::unique_ptr<Ui::TGradiantForm> ui;
    TOptionsModel &m_model;
    TColor m_selectionColour = 0;
    std::unique_ptr<TGrid> m_sample;
    QList<TAuthor *> m_rows;
    QList<TGridRow *> m_sampleRows;
    std::vector<std::unique_ptr<TAuthor>> m_authors;
    TGridView *m_sampleView = nullptr;
};
