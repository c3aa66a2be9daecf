/*
 * Writes pictures of the backup, lock, unlock, update-notice and upgrade-progress dialogs, each
 * filled with sample values, through TGallery::saveWidget, and ANDs the results. The lock pictures
 * are built from a separate configuration in the library's program folder, so the library's own
 * lock settings are not touched.
 */
#include "TLibraryGallery.h"

#include "app/gallery/TGallery.h"
#include "library/TLibrary.h"
#include "ui/core/TBackupForm.h"
#include "ui/core/TLockForm.h"
#include "ui/core/TUnlockForm.h"
#include "ui/update/TUpdateCommands.h"
#include "ui/update/TUpgradeForm.h"
#include "core/TConfiguration.h"

#include <QLineEdit>
#include <QCoreApplication>
#include <QMessageBox>

#include <QCheckBox>
#include <QDir>

bool renderLibraryGallery(const QString &folder, TLibrary &library, QWidget *parent)
{
    bool ok = true;
    TBackupForm backup(library.interaction(), parent);
    backup.setFolder(QStringLiteral("/home/marie/Sauvegardes/Bibliothèque"));
    backup.picturesBox()->setChecked(true);
    ok &= TGallery::saveWidget(backup, folder, QStringLiteral("backup"));
    backup.hide();

    // The lock dialog with a password set (its stand-in shows), every mode
    // on, then with the authors, loans and borrowers modes off.
    TConfiguration locks(library.configuration().programFolder());
    locks.secrets().setLockPassword(QStringLiteral("galerie"));
    locks.LockBookDatabase = true;
    locks.LockOptions = true;
    TLockForm lock(library.interaction(), parent);
    lock.prepare(locks);
    ok &= TGallery::saveWidget(lock, folder, QStringLiteral("lock-modes-on"));
    lock.hide();
    // A chained assignment turns the three modes off together for the second dialog.
    locks.ModeAuteur = locks.ModePret = locks.ModeEmprunteur = false;
    TLockForm lockFewer(library.interaction(), parent);
    lockFewer.prepare(locks);
    ok &= TGallery::saveWidget(lockFewer, folder, QStringLiteral("lock-modes-off"));
    lockFewer.hide();

    TUnlockForm unlock(parent);
    unlock.passwordEdit()->setText(QStringLiteral("secret"));
    ok &= TGallery::saveWidget(unlock, folder, QStringLiteral("unlock"));
    unlock.hide();

    // The newer version the web site offers, with its archive's digest.
    const std::unique_ptr<QMessageBox> newer = TUpdateCommands::newerVersionBox(
        TCheckUpdates::judge("<rss><channel><item><title>Tomary v4.3c</title></item></channel></rss>",
                             QStringLiteral("Tomary"), QStringLiteral("4.3b"), true)
            .message,
        parent, true);
    ok &= TGallery::saveWidget(*newer, folder, QStringLiteral("update-newer"));
    newer->hide();

    // The upgrade on its way: a download half done.
    TUpgradeForm upgrade(parent);
    upgrade.setStatus(QCoreApplication::translate("TUpgrade", "Téléchargement en cours..."));
    // The range is 8 << 20 = 8388608 and the position 5 << 20 = 5242880, so the bar stands at
    // 62.5%.
    upgrade.setRange(0, 8 << 20);
    upgrade.setPosition(5 << 20);
    ok &= TGallery::saveWidget(upgrade, folder, QStringLiteral("upgrade"));
    upgrade.hide();
    return ok;
}
