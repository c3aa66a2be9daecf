/*
 * Runs the reservation borrower chooser. choose() empties the three boxes through TBorrowerBoxes,
 * runs the dialog with TModalRunner and returns the trimmed names() only when it is accepted.
 * accept() stands in for the OK button, so the dialog closes only once checkBorrowerChoice reports
 * no failure.
 */
#include "TBorrowerForm.h"

#include "TBorrowerBoxes.h"
#include "ui_TBorrowerForm.h"

#include "core/TConfiguration.h"
#include "core/TUserInteraction.h"
#include "data/TCollections.h"
#include "loans/TLoanChecks.h"
#include "ui/widgets/TGradientBackground.h"
#include "ui/widgets/TModalRunner.h"

TBorrowerForm::TBorrowerForm(TCollections &collections, QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::TBorrowerForm>())
    , m_c(collections)
{
    ui->setupUi(this);
    TGradientBackground::apply(this, TGradientBackground::Surface::ReservationChooser, collections.configuration());
    m_boxes = new TBorrowerBoxes(m_c, ui->zdsLastName, ui->zdsFirstName, ui->zdsCode, this);
    connect(ui->btnOk, &QPushButton::clicked, this, &TBorrowerForm::accept);
}

TBorrowerForm::~TBorrowerForm() = default;

void TBorrowerForm::prepare()
{
    // Cleared before the refill because fillLists keeps each box's current text; this order leaves
    // empty boxes over fresh lists.
    m_boxes->setTexts(QString(), QString(), QString());
    m_boxes->fillLists();
    ui->zdsLastName->setFocus();
}

std::optional<TBorrowerNames> TBorrowerForm::choose()
{
    prepare();
    if (TModalRunner::exec(*this) != QDialog::Accepted)
        return std::nullopt;
    return names();
}

TBorrowerNames TBorrowerForm::names() const
{
    return {ui->zdsLastName->currentText().trimmed(), ui->zdsFirstName->currentText().trimmed(),
            ui->zdsCode->currentText().trimmed()};
}

void TBorrowerForm::accept()
{
    const TBorrowerNames n = names();
    // Only the last and first names are checked; a failure shows the error, returns focus to the
    // last name and leaves the dialog open.
    if (const auto failure = checkBorrowerChoice(m_c, n.lastName, n.firstName)) {
        m_c.interaction().error(failure->message);
        ui->zdsLastName->setFocus();
        return;
    }
    QDialog::accept();
}
