#pragma once

#include "editing/TReplace.h"

#include <QObject>

class TCommandWindow;
class TLibrary;
class TReplaceForm;

// "Remplacer..." (F6): the dialog, then the replacement over the books or
// the authors, the lists shown again after.
class TReplaceCommands : public QObject
{
    Q_OBJECT
public:
    TReplaceCommands(TCommandWindow &window, TLibrary &library);

    // Connects actMiscellaneousReplace.
    void connectCommands();
    void replaceText();
    // Puts back what the last run wrote (the dialog's undo button).
    void undoLastRun();

    // The dialog, made at first use and kept.
    TReplaceForm &form();

private:
    TCommandWindow &m_window;
    TLibrary &m_library;
    TReplaceForm *m_form = nullptr;
    TReplace::Undo m_lastRun;
};
