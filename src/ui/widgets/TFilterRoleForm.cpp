/*
 * Lets the user sort the roles into shown and hidden lists, and returns the shown ones after OK.
 * Every move asks m_roles to change, then refresh() rebuilds both lists from it, so the widgets
 * never hold state of their own and selections are cleared after each move. OK is decided by
 * m_roles.Accept, which gets the user interaction to report a refusal.
 */
#include "TFilterRoleForm.h"

#include "ui_TFilterRoleForm.h"

#include "ui/widgets/TModalRunner.h"

#include <QListWidget>

TFilterRoleForm::TFilterRoleForm(const QStringList &usedRoles, const QStringList &displayedRoles,
                                 TUserInteraction &ui, QWidget *parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::TFilterRoleForm>())
    , m_roles(usedRoles, displayedRoles)
    , m_interaction(ui)
{
    m_ui->setupUi(this);
    // Hide and Show move the highlighted items; the "All" buttons move every role.
    connect(m_ui->btnHide, &QToolButton::clicked, this, [this] {
        m_roles.Hide(selectedTexts(m_ui->lstShown));
        refresh();
    });
    connect(m_ui->btnHideAll, &QToolButton::clicked, this, [this] {
        m_roles.HideAll();
        refresh();
    });
    connect(m_ui->btnShow, &QToolButton::clicked, this, [this] {
        m_roles.Show(selectedTexts(m_ui->lstHidden));
        refresh();
    });
    connect(m_ui->btnShowAll, &QToolButton::clicked, this, [this] {
        m_roles.ShowAll();
        refresh();
    });
    // A double click moves just the clicked role to the other list.
    connect(m_ui->lstShown, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem *item) {
        m_roles.Hide({item->text()});
        refresh();
    });
    connect(m_ui->lstHidden, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem *item) {
        m_roles.Show({item->text()});
        refresh();
    });
    connect(m_ui->btnOk, &QPushButton::clicked, this, &TFilterRoleForm::accept);
    connect(m_ui->btnCancel, &QPushButton::clicked, this, &TFilterRoleForm::reject);
    refresh();
}

TFilterRoleForm::~TFilterRoleForm() = default;

QStringList TFilterRoleForm::selectedTexts(const QListWidget *list)
{
    QStringList texts;
    // The texts are collected in row order, and an empty selection gives an empty list.
    for (int row = 0; row < list->count(); ++row) {
        if (list->item(row)->isSelected())
            texts << list->item(row)->text();
    }
    return texts;
}

void TFilterRoleForm::refresh()
{
    m_ui->lstShown->clear();
    m_ui->lstShown->addItems(m_roles.Shown());
    m_ui->lstHidden->clear();
    m_ui->lstHidden->addItems(m_roles.Hidden());
    // A button is disabled when the list it moves from is empty.
    m_ui->btnHide->setEnabled(!m_roles.Shown().isEmpty());
    m_ui->btnHideAll->setEnabled(!m_roles.Shown().isEmpty());
    m_ui->btnShow->setEnabled(!m_roles.Hidden().isEmpty());
    m_ui->btnShowAll->setEnabled(!m_roles.Hidden().isEmpty());
}

void TFilterRoleForm::accept()
{
    // When Accept refuses, the dialog stays open with its lists unchanged.
    if (!m_roles.Accept(m_interaction))
        return;
    QDialog::accept();
}

std::optional<QStringList> TFilterRoleForm::run(const QStringList &usedRoles, const QStringList &displayedRoles,
                                                TUserInteraction &ui, QWidget *parent)
{
    TFilterRoleForm form(usedRoles, displayedRoles, ui, parent);
    // Any result other than Accepted, including closing the window, returns nothing.
    if (TModalRunner::exec(form) != QDialog::Accepted)
        return std::nullopt;
    return form.roles().Shown();
}
