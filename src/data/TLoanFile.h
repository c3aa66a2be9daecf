#pragma once

#include <QString>

class TLoanCollection;

// The loan file of a book database (the book file's path with ".PRE"), every
// line scrambled. Reads every format version from 1 to the current one and
// writes the current one.
class TLoanFile
{
public:
    static constexpr double CurrentVersion = 6.0;

    enum class LoadStatus {
        Loaded,   // every announced loan read
        Damaged,  // the file is damaged: cut short, a bad record (the loans before it kept), or more loans than announced
        Missing,  // no path, or no such file
        Invalid,  // not a loan file
        Disabled, // the loan functions are off
    };
    struct LoadReport
    {
        LoadStatus status = LoadStatus::Missing;
        double version = 0.0;
        int announced = 0;
        int added = 0;
        // Loans of the oldest files matched to their book by author text and title.
        int booksMatched = 0;
        bool readError = false;
        // The file ends inside a record (kept as far as it goes): damaged.
        bool truncated = false;
        // Loans read past the count of the header: damaged.
        int unannounced = 0;
        // The file comes from a newer version (read as the current one).
        bool newerVersion = false;
    };
    // Appends the loans of the file (the current loan file for an empty
    // path). See TLoanCollection::LoadFile.
    static LoadReport load(TLoanCollection &loans, const QString &path, bool mainDatabase);

    enum class SaveResult {
        Saved,
        Skipped, // loan functions off, or no path
        Failed,  // the file could not be written; the previous file is untouched
        Cancelled, // the user would not lose the characters the file cannot hold
    };
    static SaveResult save(TLoanCollection &loans, const QString &path);
};
