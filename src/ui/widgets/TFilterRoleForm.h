#pragma once

#include "search/TRoleFilter.h"

#include <QDialog>

#include <memory>
#include <optional>

class TUserInteraction;

namespace Ui {
class TFilterRoleForm;
}

// "Filtrer les rôles", opened from the options: the roles to display and the
// roles to hide, moved with the buttons or by double clicks. OK with no role
// left to display is refused.
class TFilterRoleForm : public QDialog
{
    Q_OBJECT
public:
    TFilterRoleForm(const QStringList &usedRoles, const QStringList &displayedRoles, TUserInteraction &ui,
                    QWidget *parent = nullptr);
    ~TFilterRoleForm() override;

    // The roles to display after OK; nothing after Cancel.
    static std::optional<QStringList> run(const QStringList &usedRoles, const QStringList &displayedRoles,
                                          TUserInteraction &ui, QWidget *parent = nullptr);

    const TRoleFilter &roles() const { return m_roles; }

public Q_SLOTS:
    void accept() override;

private:
    void refresh();
    static QStringList selectedTexts(const class QListWidget *list);

    std::unique_ptr<Ui::TFilterRoleForm> m_ui;
    TRoleFilter m_roles;
    TUserInteraction &m_interaction;
};
