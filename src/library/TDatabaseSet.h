#pragma once

#include <QString>

#include <functional>

class TBookCollection;
class TConfiguration;
class TUserInteraction;

// The file commands over the current book database: New, Open, Merge, Save,
// Save as and the recent list. The only owner of which book file is the open
// database (NomBaseLivres and the loan file beside it) and of the recent
// list: the book loader only reads. The books and the per-database options live in
// the book file; the loans of a database in its ".PRE" file beside it. The
// shared files (authors, borrowers, price codes) are not touched here.
class TDatabaseSet
{
public:
    TDatabaseSet(TConfiguration &configuration, TUserInteraction &interaction, TBookCollection &books);

    // What the database set asks of the collections it does not own. Each may
    // stay empty while its collection does not exist.
    struct Hooks
    {
        std::function<void()> clearLoans;
        std::function<void(const QString &loanFile)> loadLoans; // appending, linked to the books
        std::function<bool()> saveLoans; // into configuration.loanFile()
        // Search results, books of the current author, loans of the current borrower.
        std::function<void()> clearDerivedLists;
        // Records are about to be destroyed: whatever shows them lets go.
        std::function<void()> detach;
        // The window refreshes its lists, caption and commands.
        std::function<void()> changed;
    };
    Hooks hooks;

    // "Voulez vous sauvegarder ..." before leaving the current database.
    // False: the user cancelled, the command stops.
    bool askToKeepCurrent();

    void newDatabase();
    // The whole open operation; false when nothing was opened (missing,
    // refused or not a book file: the database is then a new, empty one).
    bool open(const QString &path);
    // Open with the file dialog, after asking to keep the current database.
    bool openWithDialog();
    // Recent slot 0..4.
    bool openRecent(int slot);
    bool merge();
    // False when the command was abandoned (Cancel to the count check or to
    // the file dialog) or a file could not be written.
    bool save();
    bool saveAs();
    // A close nobody can answer: the books never saved go to `path`, which
    // becomes the current database and tops the recent list. No question.
    bool saveRecovery(const QString &path);

    // Puts a path first in the recent list (once, whatever its spelling).
    void putOnTopOfRecent(const QString &path);

    static QString openDialogFilter();

private:
    // Saves the books (count check) and the loans. False when abandoned.
    bool writeFiles();
    void setBookFile(const QString &path);
    // In relative storage, the path relative to the program folder (a
    // relative path is kept as it is); empty, after the warning, when it
    // cannot be made relative.
    QString storedPath(const QString &path);
    void notify();

    TConfiguration &m_configuration;
    TUserInteraction &m_interaction;
    TBookCollection &m_books;
};
