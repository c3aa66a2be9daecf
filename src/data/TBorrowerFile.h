#pragma once

#include <QString>

class TBorrowerCollection;

// The borrower file "Tomary.emp", or the shared borrower file of a sibling
// program named by SharedDatabase, every line scrambled. Reads the format
// versions 1 to 3 and writes version 3; a shared file is read only in
// version 3 and written back with the header line it had.
class TBorrowerFile
{
public:
    static constexpr double CurrentVersion = 3.0;

    enum class LoadStatus {
        Loaded,   // every announced borrower read
        Damaged,  // the file is damaged: cut short, a bad record (the borrowers before it kept), or more borrowers than announced
        Missing,  // no such file
        Invalid,  // not a borrower file
        Disabled, // the borrower functions are off
    };
    struct LoadReport
    {
        LoadStatus status = LoadStatus::Missing;
        double version = 0.0;
        int announced = 0;
        int added = 0;
        // A shared file was refused (too old or too new): sharing was switched
        // off and the program's own file read instead.
        bool sharingDropped = false;
        bool readError = false;
        // The file ends inside a record (kept as far as it goes): damaged.
        bool truncated = false;
        // Borrowers read past the count of the header: damaged.
        int unannounced = 0;
        // The file comes from a newer version (read as the current one).
        bool newerVersion = false;
    };
    // See TBorrowerCollection::LoadFile.
    static LoadReport load(TBorrowerCollection &borrowers);

    enum class SaveResult {
        Saved,
        Skipped, // borrower functions off, fixed folder not writable, or another program holds the lock
        Failed,  // the file could not be written; the previous file is untouched
        Cancelled, // the user would not lose the characters the file cannot hold
    };
    static SaveResult save(TBorrowerCollection &borrowers);
};
