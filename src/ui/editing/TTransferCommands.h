#pragma once

#include "grid/TGridColumnSets.h"

#include <QObject>

class TCommandWindow;
class TLibrary;
class TTransferForm;

// "Transférer..." of the books list, of the books of the current author and
// of the search results: the dialog, then the transfer of the real books
// behind the selection; the target opened after when asked.
class TTransferCommands : public QObject
{
    Q_OBJECT
public:
    TTransferCommands(TCommandWindow &window, TLibrary &library);

    // Connects actBookTransfer, actAuthorBookTransfer and actSearchTransfer.
    void connectCommands();
    void transferBooks(TGridKind list);

    // The dialog, made at first use and kept.
    TTransferForm &form();

private:
    TCommandWindow &m_window;
    TLibrary &m_library;
    TTransferForm *m_form = nullptr;
};
