#pragma once

#include "library/TStatistics.h"

#include <QDialog>
#include <QList>

#include <memory>

class QLabel;
class QTabWidget;
class QTimer;
class TBook;
class TCollections;
class TConfiguration;

namespace Ui {
class TInformationsForm;
}

// "Informations...": figures about the program, the books, authors, loans,
// borrowers and search results. Computed each time the dialog is shown; the
// use time ticks every second while it is open.
class TInformationsForm : public QDialog
{
    Q_OBJECT
public:
    TInformationsForm(TConfiguration &configuration, TCollections &collections, QWidget *parent = nullptr);
    ~TInformationsForm() override;

    // The books of the search results (nullptr: none, the tab shows zeros).
    // The list must outlive the dialog's use.
    void setSearchResults(const QList<TBook *> *books) { m_searchResults = books; }
    // Converts prices and values into Monaie (latest rates when LastRates is
    // on). Without one only amounts already in Monaie are totalled.
    void setCurrencyConverter(TStatistics::CurrencyConverter converter) { m_converter = std::move(converter); }

    // Recomputes every figure (the tabs follow the loan and borrower modes).
    void refresh();
    // The use time only, from appClock().
    void refreshUseTime();
    // refresh(), then modal. Returns the dialog's result.
    int run();

    QTabWidget *tabs() const;
    // The value label of a figure, by object name ("lblBookCount").
    QLabel *value(const char *objectName) const;
    bool useTimeTicking() const;

public Q_SLOTS:
    // The toggle of the authors tab: colour the authors without books in the
    // authors list (display mode 2), or back to normal.
    void showAuthorsWithoutBooks(bool on);

Q_SIGNALS:
    // The authors' display mode changed: the authors list must be repainted.
    void authorsDisplayChanged();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    std::unique_ptr<Ui::TInformationsForm> ui;
    TConfiguration &m_configuration;
    TCollections &m_collections;
    const QList<TBook *> *m_searchResults = nullptr;
    TStatistics::CurrencyConverter m_converter;
    QTimer *m_timer = nullptr;
};
