/*
 * Turns an opener's result into a message to the user: none on success, a warning when nothing
 * handles the link, and an error otherwise.
 */
#include "TDesktopOpener.h"

#include "core/TUserInteraction.h"

#include <QCoreApplication>

bool openWithSystem(TDesktopOpener &opener, TUserInteraction &ui, const QString &fileOrAddress)
{
    switch (opener.open(fileOrAddress)) {
    case TDesktopOpener::Result::Opened:
        return true;
    case TDesktopOpener::Result::NoApplication:
        ui.warning(QCoreApplication::translate("TDesktopOpener", "Aucune application n'est associée à ce type de lien.\r\nOuverture impossible."));
        return false;
    case TDesktopOpener::Result::Failed:
        // Failed leaves the switch and reaches the error message below.
        break;
    }
    ui.error(QCoreApplication::translate("TDesktopOpener", "Une erreur est intervenue lors de l'ouverture du lien"));
    return false;
}
