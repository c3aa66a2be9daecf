#pragma once

#include "ui/widgets/TGradientBackground.h"

#include <QDialog>

#include <memory>

class TConfiguration;
class TLoan;

namespace Ui {
class TViewLoanForm;
}

// One loan, read-only: the book's author text and title, the borrower, the
// three dates, the comment, and while the loan is open the days left
// ("Reste") or overdue ("Retard", in red).
class TViewLoanForm : public QDialog
{
    Q_OBJECT
public:
    explicit TViewLoanForm(const TConfiguration &config, QWidget *parent = nullptr);
    ~TViewLoanForm() override;

    // Fills every field from the loan, over the gradient of `surface`; the
    // delay is counted to today.
    void load(const TLoan &loan, TGradientBackground::Surface surface);
    // Runs the dialog (TModalRunner::exec).
    int run();

    Ui::TViewLoanForm *form() const { return ui.get(); }

private:
    std::unique_ptr<Ui::TViewLoanForm> ui;
    const TConfiguration &m_config;
};
