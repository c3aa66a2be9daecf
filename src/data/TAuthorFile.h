#pragma once

#include <QString>

class TAuthorCollection;

// The author file "Tomary.aut": every author of the program, every line
// scrambled. Reads every format version from 1 to the current one and writes
// the current one.
class TAuthorFile
{
public:
    static constexpr double CurrentVersion = 7.0;

    enum class LoadStatus {
        Loaded,   // every announced author read
        Damaged,  // a record was damaged: the authors before it were kept
        Missing,  // no such file
        Invalid,  // not an author file
        Disabled, // the author functions are off
    };
    struct LoadReport
    {
        LoadStatus status = LoadStatus::Missing;
        double version = 0.0;
        int announced = 0;
        int added = 0;
        int picturesDetected = 0;
        int picturesCorrected = 0;
        int linksDetected = 0;
        int linksCorrected = 0;
        // The user asked to see the bad picture links.
        bool showBadLinks = false;
        bool readError = false;
    };
    // Appends the authors of the file to the collection.
    static LoadReport load(TAuthorCollection &authors, const QString &path);

    enum class SaveResult {
        Saved,
        Skipped, // author functions off, or the fixed folder is not writable
        Failed,  // the file could not be written; the previous file is untouched
        Cancelled, // the user would not lose the characters the file cannot hold
    };
    static SaveResult save(TAuthorCollection &authors, const QString &path);
};
