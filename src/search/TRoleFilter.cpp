/*
 * Splits the author roles that the books use into a shown list and a hidden list, moves roles
 * between the two, and stores the chosen shown list in the database configuration. The constructor
 * keeps a displayed role only if some book uses it, in the displayed order, and puts every other
 * used role, sorted, in the hidden list. Membership tests there ignore case. UsedRoles gathers the
 * roles the constructor takes, Accept refuses an empty shown list, and Apply stores the list and
 * refreshes each book.
 */
#include "TRoleFilter.h"

#include "core/TConfiguration.h"
#include "core/TUserInteraction.h"
#include "data/TBook.h"
#include "data/TBookCollection.h"
#include "grid/TGrid.h"

#include <QCollator>
#include <QCoreApplication>
#include <QSet>

#include <algorithm>

namespace {

bool containsRole(const QStringList &list, const QString &role)
{
    return list.contains(role, Qt::CaseInsensitive);
}

void sortRoles(QStringList &roles)
{
    // Ordering uses the grid's collation locale with case ignored.
    QCollator collator(TGrid::CollationLocale());
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(roles.begin(), roles.end(), collator);
}

} // namespace

TRoleFilter::TRoleFilter(const QStringList &usedRoles, const QStringList &displayedRoles)
{
    for (const QString &role : displayedRoles) {
        // The second test drops repeats that differ only in case: with displayed roles "Auteur"
        // and "auteur", only "Auteur" is shown.
        if (containsRole(usedRoles, role) && !containsRole(m_shown, role))
            m_shown << role;
    }
    for (const QString &role : usedRoles) {
        if (!containsRole(m_shown, role) && !containsRole(m_hidden, role))
            m_hidden << role;
    }
    sortRoles(m_hidden);
}

QStringList TRoleFilter::UsedRoles(const TBookCollection &books)
{
    QStringList roles;
    QSet<QString> seen;
    for (int i = 0; i < books.count(); ++i) {
        const TBook *book = books.at(i);
        for (int a = 0; a < book->AuthorRoles.size(); ++a) {
            const QStringView role = book->AuthorRoles.view(a);
            if (role.trimmed().isEmpty())
                continue;
            // A lowercase key makes "Traducteur" and "traducteur" count once, keeping the spelling
            // met first.
            const QString key = role.toString().toLower();
            if (seen.contains(key))
                continue;
            seen.insert(key);
            roles << role.toString();
        }
    }
    sortRoles(roles);
    return roles;
}

void TRoleFilter::move(const QStringList &roles, QStringList &from, QStringList &to)
{
    // The copy is needed because HideAll and ShowAll pass m_shown or m_hidden itself, which the
    // loop then removes from.
    const QStringList moving = roles; // roles may be one of the lists
    for (const QString &role : moving) {
        // This lookup is exact: a role moves only if it is spelled as in the source list.
        const qsizetype at = from.indexOf(role);
        if (at < 0)
            continue;
        from.removeAt(at);
        to << role;
    }
}

void TRoleFilter::Hide(const QStringList &roles)
{
    move(roles, m_shown, m_hidden);
}

void TRoleFilter::Show(const QStringList &roles)
{
    move(roles, m_hidden, m_shown);
}

QString TRoleFilter::NoRoleMessage()
{
    return QCoreApplication::translate("TFilterRoleForm", "Sélectionner au moins un rôle à afficher");
}

bool TRoleFilter::Accept(TUserInteraction &ui) const
{
    if (!m_shown.isEmpty())
        return true;
    ui.warning(NoRoleMessage());
    return false;
}

void TRoleFilter::Apply(const QStringList &roles, TConfiguration &config, TBookCollection &books)
{
    // An unchanged list returns here, so no book is refreshed and nothing is marked modified.
    if (config.Database.DisplayedRoles == roles)
        return;
    config.Database.DisplayedRoles = roles;
    for (int i = 0; i < books.count(); ++i)
        books.at(i)->RefreshDerived();
    books.setModified(true);
}
