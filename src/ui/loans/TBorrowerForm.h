#pragma once

#include "loans/TLending.h"

#include <QDialog>

#include <memory>
#include <optional>

class TBorrowerBoxes;
class TCollections;

namespace Ui {
class TBorrowerForm;
}

// "Réservation": the borrower a reservation is made for.
class TBorrowerForm : public QDialog
{
    Q_OBJECT
public:
    explicit TBorrowerForm(TCollections &collections, QWidget *parent = nullptr);
    ~TBorrowerForm() override;

    // Empty boxes, fresh lists.
    void prepare();
    // Runs the chooser; nothing when cancelled.
    std::optional<TBorrowerNames> choose();
    TBorrowerNames names() const;

public Q_SLOTS:
    void accept() override;

private:
    std::unique_ptr<Ui::TBorrowerForm> ui;
    TCollections &m_c;
    TBorrowerBoxes *m_boxes = nullptr;
};
