#pragma once

#include <QObject>

class TCommandWindow;
class TLibrary;

// "Gérer les codes de prix..." and "Appliquer les codes de prix".
class TPriceCodeCommands : public QObject
{
    Q_OBJECT
public:
    TPriceCodeCommands(TCommandWindow &window, TLibrary &library);

    void connectCommands();
    void manage();
    void apply();

private:
    TCommandWindow &m_window;
    TLibrary &m_library;
};
