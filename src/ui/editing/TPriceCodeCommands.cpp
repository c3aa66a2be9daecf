/*
 * Connects the two price-code menu commands: one opens the price-code dialog on the library's
 * codes and books, the other applies the codes to the books. Apply runs inside the window's
 * changeRecords and refreshes the search results, the lists and the window state only when at
 * least one book changed.
 */
#include "TPriceCodeCommands.h"

#include "TPriceCodeForm.h"
#include "data/TPriceCode.h"
#include "library/TLibrary.h"
#include "search/TSearchCollection.h"
#include "ui/widgets/TCommandWindow.h"
#include "ui/widgets/TMainActions.h"

#include <QAction>

TPriceCodeCommands::TPriceCodeCommands(TCommandWindow &window, TLibrary &library)
    : QObject(window.dialogParent())
    , m_window(window)
    , m_library(library)
{
}

void TPriceCodeCommands::connectCommands()
{
    TMainActions &actions = m_window.actions();
    actions.setAvailable(QStringLiteral("actMiscellaneousManagePriceCode"));
    actions.setAvailable(QStringLiteral("actMiscellaneousApplyPriceCode"));
    connect(actions.action(QStringLiteral("actMiscellaneousManagePriceCode")), &QAction::triggered, this,
            &TPriceCodeCommands::manage);
    connect(actions.action(QStringLiteral("actMiscellaneousApplyPriceCode")), &QAction::triggered, this,
            &TPriceCodeCommands::apply);
}

void TPriceCodeCommands::manage()
{
    // The dialog's true/false result is not used here, because run() itself writes the codes back
    // on OK.
    TPriceCodeForm::run(m_library.priceCodes(), m_library.books(), m_window.dialogParent());
}

void TPriceCodeCommands::apply()
{
    bool changed = false;
    m_window.changeRecords([&] {
        // refreshLists() has the lists filled again only inside a change.
        changed = m_library.priceCodes().ApplyTo(m_library.books()) > 0;
        if (!changed)
            return;
        m_window.searchResults().RefreshAll();
        m_window.refreshLists();
    });
    if (changed)
        m_window.refreshState();
}
