#pragma once

#include <QString>

class TUserInteraction;

// Opens a file, a folder or a web address with the application the desktop
// associates with it. Core code only knows this interface; the desktop
// program provides it (with QDesktopServices), tests provide a recording one.
class TDesktopOpener
{
public:
    enum class Result { Opened, NoApplication, Failed };

    virtual ~TDesktopOpener() = default;
    // On success the opened window comes to the front.
    virtual Result open(const QString &fileOrAddress) = 0;
};

// Opens through the opener and tells the user when it could not be done:
// "Aucune application n'est associée à ce type de lien." and "Ouverture
// impossible." when nothing handles the link, "Une erreur est intervenue lors
// de l'ouverture du lien" on any other failure. True when opened.
bool openWithSystem(TDesktopOpener &opener, TUserInteraction &ui, const QString &fileOrAddress);
