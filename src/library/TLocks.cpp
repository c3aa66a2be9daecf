#include "TLocks.h"

#include "core/TConfiguration.h"

QString TLocks::standIn()
{
    return QString(8, QChar(0xF8FF));
}

TLocks::Draft TLocks::read(const TConfiguration &c)
{
    Draft d;
    if (c.secrets().hasLockPassword()) {
        d.password = standIn();
        d.confirmation = standIn();
    }
    d.books = c.LockBookDatabase;
    d.authors = c.LockAuthorDatabase;
    d.loans = c.LockLoanDatabase;
    d.borrowers = c.LockBorrowerDatabase;
    d.print = c.LockPrint;
    d.importExport = c.LockImportExport;
    d.options = c.LockOptions;
    d.automaticLock = c.LockAutomaticLock;
    return d;
}

bool TLocks::passwordsAgree(const Draft &d)
{
    return (d.password.isEmpty() && d.confirmation.isEmpty()) || d.password == d.confirmation;
}

void TLocks::apply(TConfiguration &c, const Draft &d, bool activate)
{
    if (!(d.password == standIn() && d.confirmation == standIn()))
        c.secrets().setLockPassword(d.password);
    c.LockBookDatabase = d.books;
    c.LockAuthorDatabase = d.authors;
    c.LockLoanDatabase = d.loans;
    c.LockBorrowerDatabase = d.borrowers;
    c.LockPrint = d.print;
    c.LockImportExport = d.importExport;
    c.LockOptions = d.options;
    c.LockAutomaticLock = d.automaticLock;
    c.LockActive = activate;
}

bool TLocks::needsPassword(const TConfiguration &c)
{
    return c.LockActive && c.secrets().hasLockPassword();
}

bool TLocks::unlock(TConfiguration &c, const QString &typed)
{
    if (!c.secrets().checkLockPassword(typed))
        return false;
    c.LockActive = false;
    return true;
}
