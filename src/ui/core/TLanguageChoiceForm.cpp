/*
 * Asks for the interface language in a modal dialog. ask() fills the combo box with the names,
 * preselects one, runs the dialog through TModalRunner and returns the chosen text only when OK
 * accepted it. The accessors expose the controls.
 */
#include "TLanguageChoiceForm.h"

#include "ui/widgets/TModalRunner.h"
#include "ui_TLanguageChoiceForm.h"

TLanguageChoiceForm::TLanguageChoiceForm(QWidget *parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::TLanguageChoiceForm>())
{
    m_ui->setupUi(this);
    connect(m_ui->btnOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_ui->btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

TLanguageChoiceForm::~TLanguageChoiceForm() = default;

std::optional<QString> TLanguageChoiceForm::ask(const QStringList &names, int preselected)
{
    m_ui->cbxLanguage->clear();
    m_ui->cbxLanguage->addItems(names);
    // A preselection outside the list, such as 3 with three names, becomes -1, so the box starts
    // with nothing chosen instead of failing.
    m_ui->cbxLanguage->setCurrentIndex(preselected >= 0 && preselected < names.size() ? preselected : -1);
    m_ui->cbxLanguage->setFocus();
    // Only OK accepts; Cancel and Escape both reject and give no name.
    if (TModalRunner::exec(*this) != QDialog::Accepted)
        return std::nullopt;
    return m_ui->cbxLanguage->currentText();
}

QComboBox *TLanguageChoiceForm::languageBox() const { return m_ui->cbxLanguage; }
QPushButton *TLanguageChoiceForm::okButton() const { return m_ui->btnOk; }
QPushButton *TLanguageChoiceForm::cancelButton() const { return m_ui->btnCancel; }
