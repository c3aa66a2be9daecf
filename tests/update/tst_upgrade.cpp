/*
 * Drives TUpgrade end to end against a local HTTPS server that serves an RSS feed and a ZIP
 * archive built in memory. After each run the tests check the program folder, the BackupUpgrade
 * copy and the messages shown to the user. Before each test, init rebuilds an old version 4.3b
 * with a program, a translation, a read-me, a configuration and two database files, and publishes
 * version 4.3c with a matching digest. Tests then spoil the archive, feed, server, proxy or folder
 * before calling prepare and run. The server's callback answers from m_archive, m_feedVersion,
 * m_feedDigest and m_stallArchive, and programFiles snapshots the folder so that failures can be
 * checked as leaving it unchanged.
 */
#include "support/TConnectProxy.h"
#include "support/TLocalHttpServer.h"
#include "support/TScriptedInteraction.h"
#include "support/TTestText.h"
#include "support/TTestZip.h"

#include "core/TConfiguration.h"
#include "library/TBackup.h"
#include "update/TCheckUpdates.h"
#include "update/TUpgrade.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

QByteArray readAll(const QString &path)
{
    QFile file(path);
    // A missing file reads as the marker <missing> rather than as empty bytes, so a comparison
    // with expected content fails visibly.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Creates the parent folders and writes the bytes whole, or ends the test process with qFatal. It
// sets permissions only when some were given and otherwise leaves the defaults.
void writeFile(const QString &path, const QByteArray &bytes, QFileDevice::Permissions permissions = {})
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    file.close();
    if (permissions)
        QFile::setPermissions(path, permissions);
}

// Owner read, write and execute, plus read and execute for group and others. Qt sets each of these
// both as Owner and as User flags, and wholeUpgrade compares the new program's permissions against
// exactly this set.
constexpr QFileDevice::Permissions kExecutable = QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                 | QFileDevice::ExeOwner | QFileDevice::ReadUser | QFileDevice::WriteUser
                                                 | QFileDevice::ExeUser | QFileDevice::ReadGroup | QFileDevice::ExeGroup
                                                 | QFileDevice::ReadOther | QFileDevice::ExeOther;

// The archive of version 4.3c: the program and the translation replace old files, while the helper
// and the notes are new. The fourth field is a Unix mode, 0100755 for an executable regular file
// and 0100644 for a plain one.
QList<TTestZipEntry> newVersion()
{
    return {
        {u"tomary"_s, QByteArray("new program ").repeated(2000), true, 0100755, {}},
        {u"tomary_fr.qm"_s, "new translation", true, 0100644, {}},
        {u"tomary-helper"_s, "new helper", false, 0100755, {}},
        {u"NOTES.txt"_s, "new notes", true, 0100644, {}},
    };
}


// Makes a folder one this process cannot write into, root included: the
// immutable attribute (root with CAP_LINUX_IMMUTABLE, on a file system that
// has it), or for anyone else its permissions. Undone when destroyed.
class TUnwritableFolder
{
public:
    explicit TUnwritableFolder(const QString &folder)
        : m_folder(folder)
    {
        // Permissions do not stop root, so only other users get the read-and-execute-only mode;
        // root needs the immutable flag instead.
        if (::geteuid() != 0) {
            m_byPermissions = QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
            return;
        }
        int flags = 0;
        // When the flags cannot be read, for example on a file system without them, nothing is set
        // and isMade stays false, so the caller skips.
        if (!attributes(FS_IOC_GETFLAGS, flags))
            return;
        flags |= FS_IMMUTABLE_FL;
        m_immutable = attributes(FS_IOC_SETFLAGS, flags);
    }
    // Undoes only what the constructor managed. The permission path restores owner read, write and
    // execute, not the folder's earlier mode.
    ~TUnwritableFolder()
    {
        int flags = 0;
        if (m_immutable && attributes(FS_IOC_GETFLAGS, flags)) {
            flags &= ~FS_IMMUTABLE_FL;
            attributes(FS_IOC_SETFLAGS, flags);
        }
        if (m_byPermissions)
            QFile::setPermissions(m_folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    bool isMade() const { return m_immutable || m_byPermissions; }

private:
    // Runs one FS_IOC_GETFLAGS or FS_IOC_SETFLAGS request on the folder opened as a directory,
    // reading or writing flags in place. It closes the folder before reporting whether both the
    // open and the ioctl succeeded.
    bool attributes(unsigned long request, int &flags) const
    {
        const int fd = ::open(QFile::encodeName(m_folder).constData(), O_RDONLY | O_DIRECTORY);
        if (fd < 0)
            return false;
        const bool ok = ::ioctl(fd, request, &flags) == 0;
        ::close(fd);
        return ok;
    }

    QString m_folder;
    bool m_immutable = false;
    bool m_byPermissions = false;
};

} // namespace

// A program folder, a database folder and the site on 127.0.0.1 over TLS.
class TestUpgrade : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_program;
    QString m_databases;
    QByteArray m_feedVersion;
    QByteArray m_feedDigest; // hex, as the feed writes it; empty: none
    QByteArray m_archive;
    bool m_stallArchive = false; // send the headers and half of the archive, then nothing

    QString programFolder() const { return m_program; }

    // Places an item for Tomaryx first, which the reader must skip as another program. Then comes
    // the Tomary item with m_feedVersion and, when m_feedDigest is not empty, its sha256 element.
    QByteArray feed() const
    {
        QByteArray item = "<item><title>Tomary v" + m_feedVersion + "</title>";
        if (!m_feedDigest.isEmpty())
            item += "<sha256>" + m_feedDigest + "</sha256>";
        item += "</item>";
        return "<?xml version=\"1.0\"?><rss><channel><item><title>Tomaryx v9.0</title></item>" + item
               + "</channel></rss>";
    }

    // Rebuilds the archive and sets the feed's version and the archive's true digest together.
    // Tests that want a mismatch alter m_archive or m_feedDigest after calling this.
    void publish(const QList<TTestZipEntry> &entries, const QByteArray &version = "4.3c")
    {
        m_archive = TTestZip::archive(entries);
        m_feedVersion = version;
        m_feedDigest = QCryptographicHash::hash(m_archive, QCryptographicHash::Sha256).toHex();
    }

    // Serves the feed and the archive at the two paths the upgrade requests, and a 404 for
    // anything else.
    void answer(const QByteArray &path, QTcpSocket *socket)
    {
        if (path == "/rss/news.xml") {
            socket->write(TLocalHttpServer::answer("200 OK", "application/rss+xml", feed()));
        } else if (path == "/download/tomary.zip") {
            if (m_stallArchive) {
                // Content-Length announces the whole archive while only half is sent and the
                // socket stays open, so the download neither finishes nor fails by itself.
                socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/zip\r\nContent-Length: "
                              + QByteArray::number(m_archive.size()) + "\r\n\r\n" + m_archive.left(m_archive.size() / 2));
                return; // and nothing more
            }
            socket->write(TLocalHttpServer::answer("200 OK", "application/zip", m_archive));
        } else {
            socket->write(TLocalHttpServer::answer("404 Not Found", "text/plain", "none"));
        }
    }

    // The program folder's files (the two upgrade folders apart) and their permissions.
    QMap<QString, QByteArray> programFiles() const
    {
        QMap<QString, QByteArray> files;
        // Each value is the content, or <folder> for a directory, followed by the permission flags
        // in octal, so changes of content, kind or permissions all show in a comparison.
        const QFileInfoList entries = QDir(m_program).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        for (const QFileInfo &info : entries) {
            if (info.fileName() == u"Upgrade" || info.fileName() == u"BackupUpgrade")
                continue;
            files.insert(info.fileName(), (info.isDir() ? QByteArray("<folder>") : readAll(info.filePath()))
                                              + " " + QByteArray::number(int(info.permissions()), 8));
        }
        return files;
    }

    // Points the upgrade at the local server as Tomary 4.3b in the program folder. With trusted
    // false the test authority is not given, so the server's certificate is not accepted. The
    // backup sources name the program folder, its configuration and the database folder, each
    // folder with a trailing slash.
    void prepare(TUpgrade &upgrade, TLocalHttpServer &server, bool trusted = true)
    {
        upgrade.setSoftware(u"Tomary"_s);
        upgrade.setWebSite(server.url("").toString());
        upgrade.setLocalVersion(u"4.3b"_s);
        upgrade.setProgramFolder(m_program);
        if (trusted)
            upgrade.setCaCertificates(TLocalHttpServer::testAuthority());
        upgrade.setOnlineCheck([] { return false; }); // the site is on this machine
        TBackup::Sources sources;
        sources.programFolder = m_program + u'/';
        sources.configurationFile = m_program + u"/Tomary.ini"_s;
        sources.databaseFolders = {m_databases + u'/'};
        upgrade.setSources(sources);
    }

private Q_SLOTS:
    // Runs before each test. The folders are emptied and rewritten so that a test's leftovers,
    // including a failed upgrade's, cannot reach the next test, and m_stallArchive and the
    // published 4.3c archive are reset.
    void init()
    {
        QVERIFY(m_dir.isValid());
        m_program = m_dir.filePath(u"programme"_s);
        m_databases = m_dir.filePath(u"bases"_s);
        QDir(m_program).removeRecursively();
        QDir(m_databases).removeRecursively();
        writeFile(m_program + u"/tomary"_s, "old program", kExecutable);
        writeFile(m_program + u"/tomary_fr.qm"_s, "old translation");
        writeFile(m_program + u"/LISEZMOI.txt"_s, "kept");
        writeFile(m_program + u"/Tomary.ini"_s, "[DIVERS]\n");
        writeFile(m_databases + u"/Livres.LIV"_s, "books");
        writeFile(m_databases + u"/Livres.PRE"_s, "loans");
        m_stallArchive = false;
        publish(newVersion());
    }

    void wholeUpgrade()
    {
        TLocalHttpServer server([this](const QByteArray &path, QTcpSocket *socket) { answer(path, socket); });
        QVERIFY(server.listenTls());
        TScriptedInteraction interaction;
        TUpgrade upgrade(interaction);
        prepare(upgrade, server);
        QStringList statuses;
        upgrade.progress.status = [&](const QString &status) { statuses << status; };
        int polls = 0;
        // Called while waiting for the running program to close. Returning true on the third call
        // lets the replacing go on, and the assert checks that extracting into Upgrade never
        // touched the installed program.
        upgrade.mayReplace = [&] {
            // Nothing of the program folder is touched while the program runs.
            if (QFileInfo::exists(m_program + u"/Upgrade/tomary"_s))
                Q_ASSERT(readAll(m_program + u"/tomary"_s) == "old program");
            return ++polls >= 3;
        };

        // On failure, the joined messages explain what went wrong.
        QVERIFY2(upgrade.run(), qPrintable(interaction.messages.join(u'|')));
        QCOMPARE(polls, 3);
        // The statuses give the order of the steps: download, extraction, waiting, replacing,
        // copying databases, cleaning.
        QCOMPARE(statuses, QStringList({u"Téléchargement en cours..."_s, u"Décompression en cours..."_s,
                                        s("En attente de la fermeture de Tomary..."), u"Mise à jour en cours..."_s,
                                        u"Copie des bases de données..."_s, u"Nettoyage en cours..."_s}));
        const QString backup = m_program + u"/BackupUpgrade"_s;
        // I: marks the informational message. On success it names the new and the old version and
        // the copy folder.
        QCOMPARE(interaction.messages,
                 QStringList(u"I:La mise à jour de Tomary en version 4.3c est maintenant terminée.\n"
                             u"Une copie de la version précédente (4.3b) a été conservée dans le répertoire suivant :\n"_s
                             + backup + u"\nLes bases de données qui ont pu être localisées y ont été également copiées."_s));

        // The new files in place, the execute bit kept or given as the archive says.
        QCOMPARE(readAll(m_program + u"/tomary"_s), QByteArray("new program ").repeated(2000));
        QCOMPARE(QFileInfo(m_program + u"/tomary"_s).permissions(), kExecutable);
        QCOMPARE(readAll(m_program + u"/tomary_fr.qm"_s), QByteArray("new translation"));
        // The helper and the notes had no old copy; their execute bit follows the archive's mode,
        // 0100755 or 0100644.
        QVERIFY(QFileInfo(m_program + u"/tomary-helper"_s).permissions() & QFileDevice::ExeOwner);
        QVERIFY(!(QFileInfo(m_program + u"/NOTES.txt"_s).permissions() & QFileDevice::ExeOwner));
        QCOMPARE(readAll(m_program + u"/LISEZMOI.txt"_s), QByteArray("kept"));
        // LISEZMOI.txt is not in the archive and is left as it was, and the Upgrade extraction
        // folder is gone.
        QVERIFY(!QFileInfo::exists(m_program + u"/Upgrade"_s));

        // The old files, the databases and the configuration kept, with the read-me and a manifest.
        QCOMPARE(readAll(backup + u"/tomary"_s), QByteArray("old program"));
        QCOMPARE(QFileInfo(backup + u"/tomary"_s).permissions() & QFileDevice::ExeOwner, QFileDevice::ExeOwner);
        QCOMPARE(readAll(backup + u"/tomary_fr.qm"_s), QByteArray("old translation"));
        QVERIFY(!QFileInfo::exists(backup + u"/NOTES.txt"_s)); // it had no older copy
        QCOMPARE(readAll(backup + u"/Livres.LIV"_s), QByteArray("books"));
        QCOMPARE(readAll(backup + u"/Livres.PRE"_s), QByteArray("loans"));
        QCOMPARE(readAll(backup + u"/Tomary.ini"_s), QByteArray("[DIVERS]\n"));
        // Both files of the database folder, Livres.LIV and Livres.PRE, are counted.
        QCOMPARE(upgrade.databaseCount(), 2);
        // The copy folder must pass TBackup's own verification.
        QVERIFY(TBackup::verify(backup).ok);
        const QString readMe = QString::fromUtf8(readAll(backup + u"/@Upgrade.txt"_s));
        QVERIFY2(readMe.startsWith(u"Ce répertoire contient une copie de Tomary version 4.3b\nIl a été créé le "_s),
                 qPrintable(readMe));
        QVERIFY(readMe.contains(u"pendant la mise à jour du logiciel en version 4.3c\n"
                                u"Il contient également une copie des bases de données qui ont pu être localisées.\n"_s));
        // The manifest lists each name padded to a fixed column, then the folder it came from.
        QVERIFY(readMe.contains(u"tomary                             "_s + m_program + u'\n'));
        QVERIFY(readMe.contains(u"Livres.LIV                         "_s + m_databases + u'\n'));
    }

    // Every way the step can stop before a file of the program folder is
    // replaced: the folder is as it was, no copy folder is left.
    void stopsBeforeReplacing_data()
    {
        QTest::addColumn<QString>("problem");
        QTest::addColumn<QString>("message");
        // The equal and older rows publish 4.3b and 4.3a against the local 4.3b, so no newer
        // version is found.
        QTest::newRow("equal") << u"equal"_s << u"aucune version plus récente que la version 4.3b"_s;
        QTest::newRow("older") << u"older"_s << u"aucune version plus récente que la version 4.3b"_s;
        // Each row reaches a different check: the feed's digest, the archive's bytes, an entry's
        // CRC, entry names and modes, the archive format, writing into the program folder, the
        // certificate or the scheme.
        QTest::newRow("no digest") << u"no digest"_s << u"ne donne pas l'empreinte SHA-256"_s;
        QTest::newRow("wrong digest") << u"wrong digest"_s << u"ne correspond pas à l'empreinte SHA-256"_s;
        QTest::newRow("bad CRC") << u"bad CRC"_s << u"CRC Error in \"tomary_fr.qm\"."_s;
        QTest::newRow("parent") << u"parent"_s << u"nom de fichier refusé : \"../evil\""_s;
        QTest::newRow("absolute") << u"absolute"_s << u"nom de fichier refusé : \"/tmp/evil\""_s;
        QTest::newRow("link") << u"link"_s << u"un lien : \"tomary\""_s;
        QTest::newRow("not an archive") << u"not an archive"_s << u"n'est pas une archive ZIP"_s;
        QTest::newRow("folder in the way") << u"folder in the way"_s << u"CopyFile error"_s;
        QTest::newRow("untrusted certificate") << u"untrusted"_s << u"Le flux d'actualités du site n'a pas pu être lu"_s;
        QTest::newRow("plain http") << u"http"_s << u"Le site doit être une adresse https"_s;
    }
    void stopsBeforeReplacing()
    {
        QFETCH(QString, problem);
        QFETCH(QString, message);
        QList<TTestZipEntry> entries = newVersion();
        // Each branch spoils one thing after init published a sound 4.3c. It changes the version,
        // drops the feed's digest, or alters the archive's last byte while the feed keeps the old
        // digest. Otherwise it republishes entries with a wrong CRC, a path leaving the folder, an
        // absolute path or a symbolic link.
        if (problem == u"equal")
            publish(entries, "4.3b");
        else if (problem == u"older")
            publish(entries, "4.3a");
        else if (problem == u"no digest")
            m_feedDigest.clear();
        else if (problem == u"wrong digest")
            m_archive[m_archive.size() - 1] = char(m_archive.back() ^ 1); // the comment length's high byte
        else if (problem == u"bad CRC") {
            // Flipping one bit of the translation's CRC makes only that entry fail, which is why
            // the expected message names tomary_fr.qm.
            entries[1].crc = TTestZip::crc32(entries[1].data) ^ 0x100;
            publish(entries);
        } else if (problem == u"parent") {
            // Taken from the program folder, ../evil would land in the temporary folder, which the
            // test checks stays free of it.
            entries.append({u"../evil"_s, "evil", true, 0100755, {}});
            publish(entries);
        } else if (problem == u"absolute") {
            entries.append({u"/tmp/evil"_s, "evil", true, 0100755, {}});
            publish(entries);
        } else if (problem == u"link") {
            // 0120777 is the Unix mode of a symbolic link, and its data is the link target.
            entries[0] = {u"tomary"_s, "/bin/sh", false, 0120777, {}};
            publish(entries);
        } else if (problem == u"not an archive") {
            // These bytes get their own true digest, so the download passes the digest check and
            // the archive format check is what stops it.
            m_archive = "<html>maintenance</html>";
            m_feedDigest = QCryptographicHash::hash(m_archive, QCryptographicHash::Sha256).toHex();
        } else if (problem == u"folder in the way") {
            // A folder named like a new file stops the copy into place. It is made before the
            // snapshot, so the comparison expects it.
            QVERIFY(QDir().mkpath(m_program + u"/NOTES.txt"_s));
        }
        const auto before = programFiles();

        TLocalHttpServer server([this](const QByteArray &path, QTcpSocket *socket) { answer(path, socket); });
        // Only the plain http row listens without TLS, so there the upgrade gets an http address.
        QVERIFY(problem == u"http" ? server.listen() : server.listenTls());
        TScriptedInteraction interaction;
        TUpgrade upgrade(interaction);
        prepare(upgrade, server, problem != u"untrusted");
        bool polled = false;
        // Records whether the run got as far as waiting to replace, and lets it go on if it does.
        upgrade.mayReplace = [&] { return polled = true; };

        QVERIFY(!upgrade.run());
        QCOMPARE(interaction.messages.size(), 1);
        QVERIFY2(interaction.messages.first().startsWith(
                     u"E:La mise à jour de Tomary a été interrompue suite à l'erreur suivante :\n"_s),
                 qPrintable(interaction.messages.first()));
        QVERIFY2(interaction.messages.first().contains(message), qPrintable(interaction.messages.first()));
        // The déjà été wording belongs to failures after files were replaced, as in
        // failureAfterReplacingKeepsTheCopy.
        QVERIFY(!interaction.messages.first().contains(u"déjà été"_s));
        QVERIFY(!upgrade.replacedAny());
        QCOMPARE(programFiles(), before);
        QVERIFY(!QFileInfo::exists(m_program + u"/BackupUpgrade"_s));
        QVERIFY(!QFileInfo::exists(m_program + u"/Upgrade"_s));
        QVERIFY(!QFileInfo::exists(m_dir.filePath(u"evil"_s)));
        // A /tmp/evil from elsewhere may exist; it only must not hold the archive's content.
        QVERIFY(!QFileInfo::exists(u"/tmp/evil"_s) || readAll(u"/tmp/evil"_s) != "evil");
        QCOMPARE(polled, problem == u"folder in the way"); // only a whole, checked archive waits to replace
    }

    // "Interrompre" at any moment before the replacing: the interrupted
    // message, nothing replaced, no copy folder.
    void abort_data()
    {
        QTest::addColumn<QString>("when");
        QTest::newRow("download") << u"download"_s;
        QTest::newRow("extraction") << u"extraction"_s;
        QTest::newRow("waiting") << u"waiting"_s;
    }
    void abort()
    {
        QFETCH(QString, when);
        // Only the download row stalls the archive; the others receive it whole.
        m_stallArchive = when == u"download";
        if (m_stallArchive) { // large enough to come in pieces
            QList<TTestZipEntry> entries = newVersion();
            // 4 << 20 bytes is 4 MiB, each byte set from its index so the content is not one
            // repeated byte.
            QByteArray noise(4 << 20, Qt::Uninitialized);
            for (qsizetype i = 0; i < noise.size(); ++i)
                noise[i] = char((i * 2654435761u) >> 13);
            entries.append({u"data.bin"_s, noise, false, 0100644, {}});
            publish(entries);
        }
        const auto before = programFiles();
        TLocalHttpServer server([this](const QByteArray &path, QTcpSocket *socket) { answer(path, socket); });
        QVERIFY(server.listenTls());
        TScriptedInteraction interaction;
        TUpgrade upgrade(interaction);
        prepare(upgrade, server);
        upgrade.setLimits({60000, qint64(512) << 20, 3}); // the stall is no failure: the abort ends it
        QString status;
        upgrade.progress.status = [&](const QString &text) {
            status = text;
            // "Interrompre" while the archive comes (and then stalls), from
            // the event loop the download waits in, as the window's button.
            if (when == u"download" && status.startsWith(u"Téléchargement"_s))
                QTimer::singleShot(0, &upgrade, [&] { upgrade.abort(); });
        };
        // During extraction, the abort comes from inside the progress report of position 1.
        upgrade.progress.position = [&](qint64 value) {
            if (when == u"extraction" && status.startsWith(u"Décompression"_s) && value == 1)
                upgrade.abort();
        };
        // In the waiting row, the abort comes from the poll, which returns false so that only the
        // abort ends the wait.
        upgrade.mayReplace = [&] {
            if (when == u"waiting")
                upgrade.abort();
            return false;
        };

        QVERIFY(!upgrade.run());
        // An abort gives the I: interrupted message, not the E: error one.
        QCOMPARE(interaction.messages, QStringList(u"I:La mise à jour de Tomary a été interrompue avant son terme."_s));
        QCOMPARE(programFiles(), before);
        QVERIFY(!QFileInfo::exists(m_program + u"/BackupUpgrade"_s));
        QVERIFY(!QFileInfo::exists(m_program + u"/Upgrade"_s));
    }

    // A rename that fails half-way puts back the files already replaced and
    // takes away those added: the program folder is whole, old version.
    void failedRenamePutsEverythingBack_data()
    {
        QTest::addColumn<int>("failing");
        // The archive holds four entries, the first two replacing existing files and the last two
        // new. Row 1 fails before any change, row 3 after two replacements and row 4 after one
        // addition.
        QTest::newRow("first") << 1;
        QTest::newRow("third, two replaced") << 3;
        QTest::newRow("last, one added") << 4;
    }
    void failedRenamePutsEverythingBack()
    {
        QFETCH(int, failing);
        const auto before = programFiles();
        TLocalHttpServer server([this](const QByteArray &path, QTcpSocket *socket) { answer(path, socket); });
        QVERIFY(server.listenTls());
        TScriptedInteraction interaction;
        TUpgrade upgrade(interaction);
        prepare(upgrade, server);
        // Makes the rename with this number, counted from 1, fail.
        upgrade.failRenameNumber(failing);

        QVERIFY(!upgrade.run());
        QCOMPARE(interaction.messages.size(), 1);
        QVERIFY2(interaction.messages.first().contains(u"CopyFile error"_s), qPrintable(interaction.messages.first()));
        QVERIFY(!upgrade.replacedAny());
        // Replaced files are back and added ones are gone, with the same contents and permissions.
        QCOMPARE(programFiles(), before);
        QVERIFY(!QFileInfo::exists(m_program + u"/BackupUpgrade"_s));
        QVERIFY(!QFileInfo::exists(m_program + u"/Upgrade"_s));
    }

    // A program folder the upgrade cannot write into is refused once the
    // feed is read: nothing downloaded, nothing made, nothing replaced.
    void unwritableProgramFolderIsRefused()
    {
        const auto before = programFiles();
        TLocalHttpServer server([this](const QByteArray &path, QTcpSocket *socket) { answer(path, socket); });
        QVERIFY(server.listenTls());
        TScriptedInteraction interaction;
        TUpgrade upgrade(interaction);
        prepare(upgrade, server);
        bool polled = false;
        upgrade.mayReplace = [&] { return polled = true; };
        {
            // The lock lives only in this block, so the folder is writable again before the checks
            // below and before the temporary folder is removed. QSKIP returns from the test, which
            // still runs the destructor.
            TUnwritableFolder locked(m_program);
            if (!locked.isMade())
                QSKIP("this file system cannot make a folder unwritable for this user");
            QVERIFY(!upgrade.run());
        }
        QCOMPARE(interaction.messages,
                 QStringList(u"E:La mise à jour de Tomary a été interrompue suite à l'erreur suivante :\n"
                             u"Le dossier du programme ne peut pas être modifié : "_s
                             + m_program));
        QCOMPARE(server.requests(), 1); // the feed alone
        // Refused before the download, the run never reaches the wait.
        QVERIFY(!polled);
        QCOMPARE(programFiles(), before);
        QVERIFY(!QFileInfo::exists(m_program + u"/BackupUpgrade"_s));
        QVERIFY(!QFileInfo::exists(m_program + u"/Upgrade"_s));
    }

    // The proxy of the settings carries the feed and the archive, each in a
    // tunnel of its own, with the user and password when they are given; a
    // proxy that refuses, or none listening, stops before anything is made.
    void throughTheProxy_data()
    {
        QTest::addColumn<QString>("proxy");
        QTest::addColumn<bool>("succeeds");
        QTest::newRow("open") << u"open"_s << true;
        QTest::newRow("asking a password") << u"password"_s << true;
        QTest::newRow("refusing") << u"refusing"_s << false;
        QTest::newRow("not listening") << u"absent"_s << false;
    }
    void throughTheProxy()
    {
        QFETCH(QString, proxy);
        QFETCH(bool, succeeds);
        const auto before = programFiles();
        TLocalHttpServer server([this](const QByteArray &path, QTcpSocket *socket) { answer(path, socket); });
        QVERIFY(server.listenTls());
        TConnectProxy tunnels;
        QVERIFY(tunnels.listen());
        // The proxy's own port, unless the absent row swaps it.
        quint16 port = tunnels.port();
        if (proxy == u"password")
            tunnels.requireCredentials("jean", "s3cret:x"); // a colon in it: Basic splits at the first
        else if (proxy == u"refusing")
            tunnels.refuseAll();
        else if (proxy == u"absent") {
            // This server only reserves a free port. It is destroyed at the end of the block,
            // leaving nothing listening there.
            QTcpServer closed;
            QVERIFY(closed.listen(QHostAddress::LocalHost));
            port = closed.serverPort();
        }
        // The proxy is set as in the settings and then turned into the upgrade's proxy by
        // TCheckUpdates::proxyOf.
        TConfiguration config(m_dir.path());
        config.ProxyServer = u"127.0.0.1"_s;
        config.ProxyPort = QString::number(port);
        if (proxy == u"password") {
            config.ProxyUser = u"jean"_s;
            config.ProxyPassword = u"s3cret:x"_s;
        }
        TScriptedInteraction interaction;
        TUpgrade upgrade(interaction);
        prepare(upgrade, server);
        upgrade.setProxy(TCheckUpdates::proxyOf(config));
        // Replacing may start at once, so a successful run goes through to the end.
        upgrade.mayReplace = [] { return true; };

        QCOMPARE(upgrade.run(), succeeds);
        // Each tunnel should be opened to the server's host and port written this way.
        const QByteArray site = "127.0.0.1:" + QByteArray::number(server.port());
        if (succeeds) {
            QCOMPARE(tunnels.tunnels(), QList<QByteArray>({site, site})); // the feed, then the archive
            QCOMPARE(server.requests(), 2);
            if (proxy == u"password")
                QCOMPARE(tunnels.credentialsSeen(), QList<QByteArray>({"jean:s3cret:x", "jean:s3cret:x"}));
            QCOMPARE(readAll(m_program + u"/tomary"_s), QByteArray("new program ").repeated(2000));
            return;
        }
        // A refusing or absent proxy opens no tunnel, and the server sees no request.
        QVERIFY(tunnels.tunnels().isEmpty());
        QCOMPARE(server.requests(), 0);
        QCOMPARE(interaction.messages.size(), 1);
        QVERIFY2(interaction.messages.first().startsWith(
                     u"E:La mise à jour de Tomary a été interrompue suite à l'erreur suivante :\n"
                     u"Le flux d'actualités du site n'a pas pu être lu"_s),
                 qPrintable(interaction.messages.first()));
        QCOMPARE(programFiles(), before);
        QVERIFY(!QFileInfo::exists(m_program + u"/BackupUpgrade"_s));
        QVERIFY(!QFileInfo::exists(m_program + u"/Upgrade"_s));
    }

    // A failure after the files were replaced keeps the copy of the old ones and says where.
    void failureAfterReplacingKeepsTheCopy()
    {
        TLocalHttpServer server([this](const QByteArray &path, QTcpSocket *socket) { answer(path, socket); });
        QVERIFY(server.listenTls());
        TScriptedInteraction interaction;
        TUpgrade upgrade(interaction);
        prepare(upgrade, server);
        upgrade.failCopyNumber(3); // the old program and translation are copied, then the first database fails

        QVERIFY(!upgrade.run());
        // Unlike the earlier failures, files were replaced here, so the copy folder is kept.
        QVERIFY(upgrade.replacedAny());
        QCOMPARE(interaction.messages.size(), 1);
        const QString text = interaction.messages.first();
        QVERIFY2(text.startsWith(u"E:La mise à jour de Tomary a été interrompue suite à l'erreur suivante :\nCopyFile error"_s),
                 qPrintable(text));
        QVERIFY(text.endsWith(u"\nUne copie des éléments de la version précédente qui ont déjà été\n"
                              u"remplacés a été conservée dans le répertoire suivant :\n"_s
                              + m_program + u"/BackupUpgrade"_s));
        QCOMPARE(readAll(m_program + u"/BackupUpgrade/tomary"_s), QByteArray("old program"));
        // The new program stays in place: the old files are kept as a copy, not put back.
        QCOMPARE(readAll(m_program + u"/tomary"_s), QByteArray("new program ").repeated(2000));
    }
};

QTEST_GUILESS_MAIN(TestUpgrade)
#include "tst_upgrade.moc"
