#pragma once

#include <QList>
#include <QString>

#include <functional>

class TBook;
class TCollections;
class TConfiguration;

// Copies or moves books, with their loans and picture files, from the open
// database into another book file. All or nothing:
//   1. the target is read apart (its own options); a target that is missing
//      or not read whole is refused;
//   2. the pictures are copied into the target's picture folder, never over
//      a different file of the same name (a free name then), the copies'
//      paths following; a picture that cannot be copied keeps its path;
//   3. the target's book and loan files are written beside their places and
//      put in place together;
//   4. the current database is written the same way, without the books
//      that leave (and their loans), then they leave the collections;
//   5. only then are the pictures of moved books deleted, never one that a
//      remaining book still names.
// On any failure every file written is taken back: both databases and
// every picture stay as they were. The progress shows one step per book
// while the copies are made; the saves then show their own.
class TBookTransfer
{
public:
    struct Options
    {
        bool move = true;
        bool loans = true;    // with the loan functions on
        bool pictures = true;
    };
    enum class Result {
        Done,
        Refused,   // the target is missing or unreadable: nothing done
        Cancelled, // the user would not lose characters a file cannot hold
        Failed,    // a file could not be written: nothing changed
    };
    struct Report
    {
        Result result = Result::Refused;
        int books = 0;
        int loans = 0;
        int picturesCopied = 0;
        int picturesDeleted = 0;
        // Copies that took a fresh identifier, the target holding theirs.
        int newIdentifiers = 0;
    };

    // sourceBookFile: the book file of the open database (its loans beside
    // it); its options are the program's unless its collection has private ones.
    TBookTransfer(TCollections &source, const QString &sourceBookFile);

    Report run(const QList<TBook *> &books, const QString &targetBookFile, const Options &options);

    // Asked before each write (a picture copy, a file written, a file put
    // in place); false makes that write fail (tests).
    std::function<bool()> writeAllowed;

    static QString cancelledMessage();
    // What a transfer that was done did, one line each: the books moved or
    // copied, the loans, the pictures copied and deleted, and the fresh
    // identifiers when there were any.
    static QString summary(const Report &report, bool move);

    // The dialog's rules. Its caption for `count` books.
    static QString caption(int count);
    // The recent databases offered as targets: neither empty slots nor the
    // open database.
    static QStringList targetChoices(const TConfiguration &config);
    // Why OK is refused for this target (empty: accepted): no target or no
    // such file; the open database itself (compared absolute, ignoring case).
    static QString refusal(const QString &target, const TConfiguration &config);

private:
    bool allowed() const { return !writeAllowed || writeAllowed(); }

    TCollections &m_source;
    QString m_sourceBookFile;
};
