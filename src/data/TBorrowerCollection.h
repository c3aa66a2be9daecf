#pragma once

#include "data/TBorrower.h"
#include "data/TBorrowerFile.h"
#include "data/TBorrowerLock.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include <memory>
#include <vector>

class TConfiguration;
class TLoan;
class TLoanCollection;
class TUserInteraction;

// Every borrower of the program: a list that owns its borrowers, in
// insertion order. Borrowers are found by last name and first name compared
// exactly, through a hash index that follows additions and renames. The
// collection also holds the lock of the borrower file, which may be shared
// with other programs.
class TBorrowerCollection
{
public:
    TBorrowerCollection(TConfiguration &config, TUserInteraction &ui);
    ~TBorrowerCollection();
    TBorrowerCollection(const TBorrowerCollection &) = delete;
    TBorrowerCollection &operator=(const TBorrowerCollection &) = delete;

    TConfiguration &configuration() const { return m_config; }
    TUserInteraction &interaction() const { return m_ui; }

    void setLoans(TLoanCollection *loans) { m_loans = loans; }
    TLoanCollection *loans() const { return m_loans; }

    int count() const { return int(m_borrowers.size()); }
    bool isEmpty() const { return m_borrowers.empty(); }
    TBorrower *at(int index) const { return m_borrowers[size_t(index)].get(); }
    int indexOf(const TBorrower *borrower) const;
    TBorrower *add(std::unique_ptr<TBorrower> borrower);
    TBorrower *addNew(const QString &lastName, const QString &firstName, const QString &code);
    void reserve(int count) { m_borrowers.reserve(size_t(count)); }
    void clear();

    // By last name and first name, exact.
    TBorrower *FindByNames(const QString &lastName, const QString &firstName) const;
    // By formatted name, exact / ignoring case.
    TBorrower *FindByFullName(const QString &text) const;
    TBorrower *FindByFullNameIgnoringCase(const QString &text) const;

    // The borrower of these names, created when automatic creation is on;
    // nullptr when there is none and none was made.
    TBorrower *EnsureBorrower(const QString &lastName, const QString &firstName, const QString &code, bool quiet);

    // Name completion; outputs are left alone when nothing matches. Borrowers
    // first, then the borrower names of the loans.
    void CompleteFromLastName(const QString &lastName, QString &firstName, QString &code) const;
    void CompleteFromFirstName(const QString &firstName, QString &lastName, QString &code) const;
    void CompleteFromCode(const QString &code, QString &lastName, QString &firstName) const;

    // After a borrower was changed: the loans that refer to it take its
    // names and code.
    void BorrowerChanged(const TBorrower &borrower);
    // The same for several borrowers, in one walk over the loans. The loans
    // whose texts changed are added to `changedLoans` when given.
    void BorrowersChanged(const QList<TBorrower *> &borrowers, QList<TLoan *> *changedLoans = nullptr);
    // After borrowers were added or renamed: the loans linked to no borrower
    // that name one of them (last and first name, exact, as a load links
    // them) are linked to it at once, and the state colours follow. The
    // loans linked are added to `linkedLoans` when given.
    void LinkNamedLoans(const QList<TBorrower *> &borrowers, QList<TLoan *> *linkedLoans = nullptr);
    // Removes and frees these borrowers; their loans keep the names and lose
    // the reference.
    void DeleteBorrowers(const QList<TBorrower *> &borrowers);
    // The state colour of every borrower, from the open loans in one pass.
    void UpdateAlertStyles();
    void RefreshDerived();

    // Reads the borrower file (taking its lock) and writes it (releasing it).
    TBorrowerFile::LoadReport LoadFile();
    TBorrowerFile::SaveResult SaveFile();

    // Whether the list may be changed now: takes the lock when it is free,
    // and otherwise tells who holds it (and may let the user override a lock
    // of another computer from an earlier day).
    bool CanChange();

    // The lock of the borrower file.
    TBorrowerLock &lock() { return m_lock; }
    // Takes the lock of the file about to be read, unless the access locks
    // protect the borrower list; sets NotOwner.
    void takeLockForReading(const QString &file);
    void releaseLock() { m_lock.release(); }

    // The header line of a sibling program's shared file, written back as is.
    QString SharedHeader;
    // Another program holds the lock: the list is not saved.
    bool NotOwner = false;
    // Set while the collection refills its grid.
    bool Updating = false;

private:
    // The loans linked to these borrowers take their names and codes.
    void loansFollow(const QSet<const TGridRow *> &changed, QList<TLoan *> *changedLoans = nullptr);
    friend class TBorrower;
    void nameChanging(TBorrower *borrower);
    void ensureIndex() const;
    static QString namesKey(QStringView last, QStringView first);

    TConfiguration &m_config;
    TUserInteraction &m_ui;
    TLoanCollection *m_loans = nullptr;
    std::vector<std::unique_ptr<TBorrower>> m_borrowers;
    TBorrowerLock m_lock;

    mutable QHash<QString, TBorrower *> m_byNames;
    mutable QHash<QString, TBorrower *> m_byFullName;
    mutable QHash<QString, TBorrower *> m_byFoldedFullName;
    mutable bool m_indexDirty = false;
};
