#include "TLibraryGallery.h"

#include "app/gallery/TGallery.h"
#include "library/TLibrary.h"
#include "ui/core/TBackupForm.h"

#include <QCheckBox>
#include <QDir>

bool renderLibraryGallery(const QString &folder, TLibrary &library, QWidget *parent)
{
    bool ok = true;
    TBackupForm backup(library.interaction(), parent);
    backup.setFolder(QDir::toNativeSeparators(QDir::homePath() + QStringLiteral("/Sauvegardes/Bibliothèque")));
    backup.picturesBox()->setChecked(true);
    ok &= TGallery::saveWidget(backup, folder, QStringLiteral("backup"));
    backup.hide();
    return ok;
}
