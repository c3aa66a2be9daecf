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
        Damaged,  // the file is damaged: cut short, a bad record (the authors before it kept), or more authors than announced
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
        // The file ends inside a record (kept as far as it goes): damaged.
        bool truncated = false;
        // Authors read past the count of the header: damaged.
        int unannounced = 0;
        // The file comes from a newer version (read as the current one).
        bool newerVersion = false;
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
