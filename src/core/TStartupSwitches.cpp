#include "TStartupSwitches.h"

TStartupSwitches TStartupSwitches::parse(const QStringList &arguments)
{
    static const QString backupPrefix = QStringLiteral("/backup:");
    TStartupSwitches s;
    QStringList pathPieces;
    for (const QString &argument : arguments) {
        const QString lower = argument.toLower();
        if (lower.startsWith(backupPrefix)) {
            s.backupMode = true;
            s.backupFolder = argument.mid(backupPrefix.size());
        } else if (lower == QLatin1String("/upgrade")) {
            s.upgradeMode = true;
        } else if (lower == QLatin1String("/config")) {
            s.copyConfiguration = true;
        } else if (lower == QLatin1String("/pictures")) {
            s.copyPictures = true;
        } else if (lower == QLatin1String("/xml")) {
            s.xmlTrace = true;
        } else {
            // On this platform absolute paths start with "/" too, so whatever
            // is not one of the switches above is a piece of the path.
            pathPieces << argument;
        }
    }
    if (!s.backupMode) {
        s.copyConfiguration = false;
        s.copyPictures = false;
    }
    s.databasePath = pathPieces.join(QLatin1Char(' '));
    return s;
}
