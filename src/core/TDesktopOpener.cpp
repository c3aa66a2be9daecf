#include "TDesktopOpener.h"

#include "core/TUserInteraction.h"

bool openWithSystem(TDesktopOpener &opener, TUserInteraction &ui, const QString &fileOrAddress)
{
    switch (opener.open(fileOrAddress)) {
    case TDesktopOpener::Result::Opened:
        return true;
    case TDesktopOpener::Result::NoApplication:
        ui.warning(QStringLiteral("Aucune application n'est associée à ce type de lien.\r\nOuverture impossible."));
        return false;
    case TDesktopOpener::Result::Failed:
        break;
    }
    ui.error(QStringLiteral("Une erreur est intervenue lors de l'ouverture du lien"));
    return false;
}
