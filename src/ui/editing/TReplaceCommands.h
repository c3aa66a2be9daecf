#pragma once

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

    // The dialog, made at first use and kept.
    TReplaceForm &form();

private:
    TCommandWindow &m_window;
    TLibrary &m_library;
    TReplaceForm *m_form = nullptr;
};
