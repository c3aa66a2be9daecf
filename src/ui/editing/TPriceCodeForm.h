#pragma once

#include "editing/TPriceCodeDraft.h"

#include <QDialog>

#include <functional>
#include <memory>

class TBookCollection;
class TPriceCodeCollection;

namespace Ui {
class TPriceCodeForm;
}

// "Gérer les codes de prix": the publishers and their collections (in green
// those with codes), the grid of size codes and prices of the chosen pair,
// stored whenever the pair changes and on OK. Works on a copy of the codes.
class TPriceCodeForm : public QDialog
{
    Q_OBJECT
public:
    TPriceCodeForm(const TPriceCodeCollection &codes, const TBookCollection &books, QWidget *parent = nullptr);
    ~TPriceCodeForm() override;

    // The dialog (TModalRunner); on OK the codes take the draft. True on OK.
    static bool run(TPriceCodeCollection &codes, const TBookCollection &books, QWidget *parent = nullptr);

    // Asks a name ("Nouvel éditeur", "Nouvelle collection"); tests replace it.
    std::function<QString(const QString &title, const QString &prompt)> askName;

    const TPriceCodeDraft &draft() const { return m_draft; }
    Ui::TPriceCodeForm &form() { return *m_ui; }
    QString publisher() const { return m_publisher; }
    QString collection() const { return m_collection; }

public Q_SLOTS:
    void accept() override;

private:
    void fillPublishers(const QString &select);
    void fillCollections(const QString &select);
    void fillGrid();
    void storeGrid();
    QList<TPriceCodeDraft::Row> gridRows() const;
    void paintLists();
    void addRow();
    void deleteRow();

    std::unique_ptr<Ui::TPriceCodeForm> m_ui;
    TPriceCodeDraft m_draft;
    // The pair the grid shows.
    QString m_publisher;
    QString m_collection;
    bool m_filling = false;
};
