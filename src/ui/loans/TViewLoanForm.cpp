/*
 * Shows one loan in a read-only dialog: book author and title, borrower, the three dates and the
 * comment. load() also shows how many days are left or overdue as of today. run() shows the dialog
 * modally.
 */
#include "TViewLoanForm.h"

#include "core/TClock.h"
#include "data/TLoan.h"
#include "loans/TLoanDelay.h"
#include "ui/widgets/TModalRunner.h"
#include "ui/widgets/TViewLook.h"
#include "ui_TViewLoanForm.h"

#include <QApplication>

TViewLoanForm::TViewLoanForm(const TConfiguration &config, QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::TViewLoanForm>())
    , m_config(config)
{
    ui->setupUi(this);
    TViewLook::makeReadOnly(this);
}

TViewLoanForm::~TViewLoanForm() = default;

void TViewLoanForm::load(const TLoan &loan, TGradientBackground::Surface surface)
{
    TGradientBackground::apply(this, surface, m_config);
    TViewLook::setText(ui->zdsBookAuthor, loan.AuthorName());
    TViewLook::setText(ui->zdsBookTitle, loan.BookTitle());
    TViewLook::setText(ui->zdsBorrower, loan.BorrowerName());
    TViewLook::setText(ui->zdsLoanDate, loan.LoanDate());
    TViewLook::setText(ui->zdsDueDate, loan.DueDate());
    TViewLook::setText(ui->zdsReturnedDate, loan.ReturnedDate());
    TViewLook::setMemo(ui->zdsComments, loan.Comments());

    // The delay is computed from the due date, the returned date and today's date from appClock.
    // When delay.shown is false, the label and the value are both hidden.
    const TLoanDelay delay = loanViewDelay(loan.DueDate(), loan.ReturnedDate(), appClock().today());
    ui->lblDelay->setVisible(delay.shown);
    ui->zdsDelay->setVisible(delay.shown);
    ui->lblDelay->setText(delay.label());
    ui->zdsDelay->setText(delay.days);
    QPalette palette = ui->lblDelay->palette();
    // The label colour is set on every load, red when late and the application's window text
    // colour otherwise. A loan that is not late therefore never keeps the red of an earlier load.
    palette.setColor(QPalette::WindowText,
                     delay.late ? QColor(Qt::red) : QApplication::palette().color(QPalette::WindowText));
    ui->lblDelay->setPalette(palette);
    ui->btnClose->setFocus();
}

int TViewLoanForm::run()
{
    return TModalRunner::exec(*this);
}
