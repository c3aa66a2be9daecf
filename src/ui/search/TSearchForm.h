#pragma once

#include "search/TSearchCriteria.h"

#include <QDialog>
#include <QStringList>

#include <array>
#include <memory>

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QTabWidget;
class QToolButton;
class TComboCol;
class TConfiguration;
class TSavedSearches;
class TUserInteraction;

namespace Ui {
class TSearchForm;
}

// "Recherche de livres": the criteria of the advanced search, tab by tab
// ("Livre " with its pages "Général (1/2)", "Général (2/2)", "Détails" and
// "Réservation"; "Auteur", "Prêt", "Emprunteur"). Each criterion is a tick
// box, usually an operator box (TComboCol) and a value control; typing a
// value ticks its criterion and emptying it clears it; clicking a yes/no or
// presence box ticks it. A group's sub-criteria are enabled while the head
// is ticked with its box ticked. The rows are made from the table of
// criteria (TSearchCriteria); the widgets are named after each criterion's
// key: chk<Key> (tick), cbo<Key> (operator), val<Key> (value control).
//
// Beyond the table: saved searches, by name, in the row under the tabs.
class TSearchForm : public QDialog
{
    Q_OBJECT
public:
    TSearchForm(const TConfiguration &config, TUserInteraction &ui, QWidget *parent = nullptr);
    ~TSearchForm() override;

    // Every value emptied, every box cleared, every operator back to its
    // scheme's; the first tab and page in front; the tabs and pages of the
    // modes shown; the rating box filled for the rating type.
    void Reset(const QStringList &usedRatings = {});
    // The values in use offered by a drop-down criterion.
    void setChoices(TSearchField field, const QStringList &values);
    void setKeywordsInUse(const QStringList &keywords) { m_keywordsInUse = keywords; }
    // Where saved searches are kept (none: the row is hidden).
    void setSavedSearches(TSavedSearches *saved);

    TSearchCriteria criteria() const;
    void setCriteria(const TSearchCriteria &criteria);

    // Shows the dialog (TModalRunner); true on OK.
    bool run();

    // For tests and the gallery.
    QWidget *valueWidget(TSearchField field) const;
    QCheckBox *tickBox(TSearchField field) const;
    TComboCol *operatorBox(TSearchField field) const;
    QTabWidget *mainTabs() const;
    QTabWidget *bookPages() const;
    QComboBox *savedBox() const;
    QAbstractButton *button(const QString &name) const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    struct Row
    {
        QCheckBox *tick = nullptr;
        QLabel *label = nullptr;
        TComboCol *op = nullptr;
        QWidget *value = nullptr; // QLineEdit, QComboBox or QCheckBox
        QToolButton *extra = nullptr; // calendar or keyword chooser
    };
    void buildRows();
    QGridLayout *layoutOf(TSearchPage page) const;
    void valueEdited(TSearchField field, const QString &text);
    void valueClicked(TSearchField field);
    void updateGroups();
    void editKeywords();
    void fillSavedNames();
    void loadSaved();
    void saveCurrent();
    void deleteSaved();

    std::unique_ptr<Ui::TSearchForm> ui;
    const TConfiguration &m_config;
    TUserInteraction &m_interaction;
    std::array<Row, SearchFieldCount> m_rows;
    QStringList m_keywordsInUse;
    TSavedSearches *m_saved = nullptr;
    bool m_filling = false;
};
