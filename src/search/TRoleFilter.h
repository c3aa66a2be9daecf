#pragma once

#include <QString>
#include <QStringList>

class TBookCollection;
class TConfiguration;
class TUserInteraction;

// "Filtrer les rôles": which author roles the book lists show in their author
// column. Two lists built from the roles the books use: the displayed roles
// that some book uses ("Rôle à afficher", in their order) and the other used
// roles ("Rôle à masquer", sorted); displayed roles that no book uses are
// dropped. Roles compare without regard to case, as the author column does.
class TRoleFilter
{
public:
    TRoleFilter(const QStringList &usedRoles, const QStringList &displayedRoles);

    // Every non-empty role of every author of the books, once (the first
    // spelling met), sorted.
    static QStringList UsedRoles(const TBookCollection &books);

    const QStringList &Shown() const { return m_shown; }
    const QStringList &Hidden() const { return m_hidden; }

    // Moves roles from one list to the other (roles not in the source list
    // are ignored); moved roles go to the end of the other list.
    void Hide(const QStringList &roles);
    void Show(const QStringList &roles);
    void HideAll() { Hide(m_shown); }
    void ShowAll() { Show(m_hidden); }

    // OK is refused, with a warning, when no role is left to display.
    bool Accept(TUserInteraction &ui) const;
    static QString NoRoleMessage();

    // The displayed roles of the open database become roles; every book's
    // author column follows at once and the books are marked modified.
    static void Apply(const QStringList &roles, TConfiguration &config, TBookCollection &books);

private:
    static void move(const QStringList &roles, QStringList &from, QStringList &to);

    QStringList m_shown;
    QStringList m_hidden;
};
