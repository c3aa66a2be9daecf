#pragma once

#include <QCoreApplication>
#include <QString>

class TCollections;
class TConfiguration;
class TUserInteraction;

// Upkeep of the picture paths of the books or of the authors: the display
// of broken paths, the repair run and its command, deleting the broken
// paths or all of them, and moving the picture files into a new folder.
// Only pictures are concerned, never the links lists. Shared by the main
// window's commands and the options; asks the user only through the
// interaction.
class TPictureLinks
{
    Q_DECLARE_TR_FUNCTIONS(TPictureLinks)

public:
    enum class Kind { Books, Authors };

    TPictureLinks(TCollections &collections, TConfiguration &config, TUserInteraction &ui);

    // The folder the pictures of a kind belong in: for books the database's
    // own folder when set, else RepertImages; for authors RepertImagesAuteur.
    QString pictureFolder(Kind kind) const;

    // "Voir les liens invalides": the display mode of the collection
    // (broken paths coloured, or the normal look), applied to every record.
    void setShowBroken(Kind kind, bool on);
    bool showsBroken(Kind kind) const;

    struct Counters
    {
        int corrected = 0;
        int invalid = 0;
        int conforming = 0;
    };
    // Every broken picture path of the kind repaired from searchFolder: a
    // file of the same name directly in it first (or on another drive), else
    // in one of its sub-folders, read in one listing; a name found in two
    // sub-folders is not repairable. Existing files count as conforming,
    // empty entries not at all.
    Counters repair(Kind kind, const QString &searchFolder);
    static QString countersMessage(const Counters &counters);

    // The repair command: asks whether to search the current picture folder
    // (Yes), another one chosen now, which becomes the setting (No), or
    // nothing (Cancel); then repairs and tells the counters. False when
    // the user stopped.
    bool repairCommand(Kind kind);

    // The two delete commands: nothing when the collection is empty, else
    // the question, the paths removed and the message. The number removed,
    // or -1 when nothing was done.
    int deleteBroken(Kind kind);
    int deleteAll(Kind kind);

    // The pictures of the kind that exist outside newFolder moved into it,
    // after asking (note is appended to the question). Every entry naming a
    // moved file follows it; a file whose name is taken in the new folder
    // stays, and is counted in the message as left behind. Folders compare
    // as the file system does. False when the user cancelled; movedAny tells
    // whether a file was moved.
    bool move(Kind kind, const QString &oldFolder, const QString &newFolder, const QString &note, bool &movedAny);

private:
    template <typename Collection> Counters repairIn(Collection &records, const QString &searchFolder);
    template <typename Collection> int deleteIn(Collection &records, bool all);
    template <typename Collection>
    bool moveIn(Collection &records, const QString &oldFolder, const QString &newFolder, const QString &word,
                const QString &note, bool &movedAny);
    int deleteCommand(Kind kind, bool all);
    bool isEmpty(Kind kind) const;
    // After a change: the colours again when the broken paths are shown,
    // the books marked modified.
    void changed(Kind kind, bool any);

    TCollections &m_c;
    TConfiguration &m_config;
    TUserInteraction &m_ui;
};
