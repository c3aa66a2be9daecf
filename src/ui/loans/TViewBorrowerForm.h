#pragma once

#include "ui/widgets/TGradientBackground.h"

#include <QDialog>

#include <memory>

class TBorrower;
class TConfiguration;

namespace Ui {
class TViewBorrowerForm;
}

// One borrower, read-only: names, address, telephone, e-mail, code, comment.
class TViewBorrowerForm : public QDialog
{
    Q_OBJECT
public:
    explicit TViewBorrowerForm(const TConfiguration &config, QWidget *parent = nullptr);
    ~TViewBorrowerForm() override;

    // Fills every field from the borrower, over the gradient of `surface`.
    void load(const TBorrower &borrower, TGradientBackground::Surface surface);
    // Runs the dialog (TModalRunner::exec).
    int run();

    Ui::TViewBorrowerForm *form() const { return ui.get(); }

private:
    std::unique_ptr<Ui::TViewBorrowerForm> ui;
    const TConfiguration &m_config;
};
