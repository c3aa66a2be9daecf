#pragma once

#include "TBackupManifest.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class TConfiguration;
class TUserInteraction;

// The backup of the databases, and optionally of the configuration and of the
// default picture folders, into one folder with a read-me ("@Backup.txt")
// telling where each file came from and a manifest ("@Backup.sha256") of
// every copied file.
//
// The copy is made in a folder beside the target, read back against its
// manifest, and only then put in the target's place: a failure (a full disk,
// a file that cannot be read) leaves the previous backup whole. The upgrade
// reuses the database and configuration steps through TBackupCopier.
class TBackup
{
public:
    // What a backup copies, taken from a configuration.
    struct Sources
    {
        QString programFolder;     // with a trailing separator
        QString configurationFile; // empty: none
        // No file yet (a first run): the settings as they stand, copied as
        // the file they will be written to (configurationTarget).
        QByteArray configurationText;
        QString configurationTarget;
        // Distinct existing folders, sorted ignoring case, trailing separator.
        QStringList databaseFolders;
        // Files outside those folders that belong to the databases: the
        // price-code file and a shared borrower file. Only existing ones.
        QStringList extraFiles;
        QString bookPictureFolder;   // empty: none
        QString authorPictureFolder; // empty: none, or the same as the books'
    };
    static Sources sources(const TConfiguration &configuration);

    struct Options
    {
        bool pictures = false;
        bool configuration = false;
        bool quiet = false; // no closing message (command-line mode)
    };

    explicit TBackup(TUserInteraction &interaction);

    // The whole backup into folder. False after an error, which has been
    // shown (also when quiet).
    bool run(const QString &folder, const Sources &sources, const Options &options);

    int databaseCount() const { return m_databaseCount; }
    QString origins() const { return m_origins; }
    QString errorText() const { return m_error; }

    // A folder that may receive a backup: missing, empty, or holding a
    // previous backup (its manifest). Anything else is not replaced.
    static bool isReplaceableFolder(const QString &folder);
    // True when folder is one of the sources, or holds one.
    static bool holdsSource(const QString &folder, const Sources &sources);

    // Reads folder's manifest and checks every file it lists. The problems,
    // one per line ("FICHIER : manquant", "FICHIER : altéré"); ok tells
    // whether there was none. A missing or unreadable manifest is a problem.
    struct Verification
    {
        bool ok = false;
        int checked = 0;
        QStringList problems;
    };
    static Verification verify(const QString &folder);

    // Test hook: the n-th file copy (1-based) fails as a full disk would.
    void failCopyNumber(int n) { m_failCopy = n; }

    // Told true when the work starts and false before any message (the
    // window shows the busy cursor in between).
    std::function<void(bool working)> busy;

private:
    TUserInteraction &m_interaction;
    int m_databaseCount = 0;
    QString m_origins;
    QString m_error;
    int m_failCopy = 0;
};

// The copying steps of a backup, into one folder: each file read once, its
// SHA-256 computed while it is written. Steps return false with error() set
// on the first failure.
class TBackupCopier
{
public:
    explicit TBackupCopier(const QString &targetFolder);

    // Step 2: the database files of every folder (".liv", ".aut", ".pre",
    // ".emp"), then the extra files. A name already copied from an earlier
    // folder goes into the sub-folder "2" (then "3", ...).
    bool copyDatabases(const TBackup::Sources &sources);
    // Step 3: the configuration file and "tomary.xml", "tomary.dic" and
    // "tomary.txt" of the program folder.
    bool copyConfiguration(const TBackup::Sources &sources);
    // Step 4: the pictures of the two default folders into MainPictures and
    // ArtistPictures.
    bool copyPictures(const TBackup::Sources &sources);
    // One file (a program file the upgrade replaces) under its own name, with
    // its origin line.
    bool copyFileWithOrigin(const QString &source);
    // Writes a file made here (the read-me) and lists it in the manifest.
    bool writeFile(const QString &name, const QByteArray &bytes);
    // Writes the manifest of everything copied so far.
    bool writeManifest();

    int databaseCount() const { return m_databaseCount; }
    const QString &origins() const { return m_origins; }
    const QString &error() const { return m_error; }
    const QList<TBackupManifest::Entry> &entries() const { return m_entries; }

    // Test hook: the n-th copy (1-based) fails as a full disk would.
    void failCopyNumber(int n) { m_failCopy = n; }
    // Called after each directory entry examined (progress, abort checks);
    // returning false stops the step with error() set to its text.
    std::function<QString()> afterEntry;

private:
    bool copyOne(const QString &source, const QString &relativeTarget);
    void addOrigin(const QString &name, const QString &folder);
    bool copyPictureFolder(const QString &folder, const QString &subFolder);

    QString m_target; // with a trailing separator
    QString m_origins;
    QString m_error;
    int m_databaseCount = 0;
    int m_copies = 0;
    int m_failCopy = 0;
    QHash<QString, int> m_namesSeen; // lower-case name -> times copied
    QList<TBackupManifest::Entry> m_entries;
};
