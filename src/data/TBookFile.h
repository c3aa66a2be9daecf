#pragma once

#include <QString>

class TBookCollection;

// The book file (".LIV"): the options of its database and its books, every
// line scrambled. Reads every format version from 1 to the current one and
// writes the current one.
class TBookFile
{
public:
    // The version written.
    static constexpr double CurrentVersion = 20.0;

    struct Peek
    {
        QString description;
        // -1: missing, or not a book file.
        int count = -1;
        // 0: missing, or not a book file.
        double version = 0.0;
    };
    // Reads only the header: description and book count.
    static Peek peek(const QString &path);

    enum class LoadStatus {
        Loaded,      // every announced book read (some may have been skipped in merge mode)
        Damaged,     // the file is damaged: cut short, a bad record (the books before it kept), or more books than announced
        Missing,     // no such file
        Invalid,     // not a book file
        Cancelled,   // the user cancelled at the number question of old versions
    };
    struct LoadReport
    {
        LoadStatus status = LoadStatus::Missing;
        double version = 0.0;
        // Books announced by the header, and books added to the collection.
        int announced = 0;
        int added = 0;
        // Merge mode: books left out because their identifier was present.
        int skipped = 0;
        int picturesDetected = 0;
        int picturesCorrected = 0;
        int linksDetected = 0;
        int linksCorrected = 0;
        int optionsDetected = 0;
        int optionsCorrected = 0;
        int duplicatesFixed = 0;
        // The user asked to see the bad picture links (the collection's
        // display mode was switched on; the caller applies it).
        bool showBadLinks = false;
        // Reading stopped on an input/output error.
        bool readError = false;
        // The file ends inside a record (kept as far as it goes): damaged.
        bool truncated = false;
        // Books read past the count of the header: damaged.
        int unannounced = 0;
        // The file comes from a newer version (read as the current one).
        bool newerVersion = false;
    };
    // What a read is for. The loader only reads: which file is the open
    // database, and the recent list, belong to the caller (TDatabaseSet).
    enum class LoadMode {
        // The books of the database being opened: the file's options become
        // the program's, the questions about old formats are asked, authors are
        // created automatically, the load report is shown; the collection's
        // modified mark is cleared first and set again by any repair made
        // while reading.
        Open,
        // As Open, but the books join those already in the collection; a book
        // whose identifier is already there is left out.
        Merge,
        // A file read on its own, apart from the open database (the command
        // line, a database receiving transferred books): its options go to
        // the collection's private options when it has some; the questions
        // about old formats and the load report are left out.
        Detached,
    };
    // See TBookCollection::LoadFile.
    static LoadReport load(TBookCollection &books, const QString &path, LoadMode mode);

    enum class SaveResult {
        Saved,
        Declined,  // "No" to the fewer-records question: nothing written, the command goes on
        Abandoned, // "Cancel" to it: nothing written, the whole command stops
        Failed,    // the file could not be written; the previous file is untouched
    };
    static SaveResult save(TBookCollection &books, const QString &path, bool confirmFewerRecords, bool mainDatabase);
};
