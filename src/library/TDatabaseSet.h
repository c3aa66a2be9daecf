#pragma once

#include <QString>

#include <functional>

class TBookCollection;
class TCollections;
class TConfiguration;
class TUserInteraction;

// The file commands over the current book database: New, Open, Merge, Save,
// Save as and the recent list. The only owner of which book file is the open
// database (NomBaseLivres and the loan file beside it) and of the recent
// list: the book loader only reads. The books and the per-database options live in
// the book file; the loans of a database in its ".PRE" file beside it. The
// shared files (authors, borrowers, price codes) are not touched here.
//
// It works on the collections themselves (the books, the loans, the books of
// the current author and the loans of the current borrower); what lies above
// them, the window, is reached through the hooks.
class TDatabaseSet
{
public:
    explicit TDatabaseSet(TCollections &collections);

    // What must reach the layers above. Each may stay empty (no window).
    struct Hooks
    {
        // Records are about to be destroyed: whatever shows them lets go.
        std::function<void()> detach;
        // The window refreshes its lists, caption and commands.
        std::function<void()> changed;
    };
    Hooks hooks;

    // Runs the detach hook.
    void detach();

    // "Voulez vous sauvegarder ..." before leaving the current database.
    // False: the user cancelled, the command stops.
    bool askToKeepCurrent();

    void newDatabase();
    // Whether opening a database reads its loans with its books.
    enum class Loans {
        WithBooks,
        // Read later by the caller (the start-up reads them once the
        // borrowers are there, TLibrary::loadLoanFile).
        Later,
    };
    // The whole open operation; false when nothing was opened (missing,
    // refused or not a book file: the database is then a new, empty one).
    bool open(const QString &path, Loans loans = Loans::WithBooks);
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

    // Empties the loans and the loans of the current borrower, which point at them.
    void clearLoans();
    // Appends the loans of a loan file, linked to the books.
    void loadLoans(const QString &loanFile);
    // Into configuration.loanFile(). False when the file could not be
    // written or the user cancelled.
    bool saveLoans();

    static QString openDialogFilter();

private:
    // Saves the books (count check) and the loans. False when abandoned.
    bool writeFiles();
    void setBookFile(const QString &path);
    // In relative storage, the path relative to the program folder (a
    // relative path is kept as it is); empty, after the warning, when it
    // cannot be made relative.
    QString storedPath(const QString &path);
    // The books of the current author and the loans of the current borrower.
    void clearDerivedLists();
    void notify();

    TCollections &m_collections;
    TConfiguration &m_configuration;
    TUserInteraction &m_interaction;
    TBookCollection &m_books;
};
