/*
 * Owns the borrowers and keeps three hash indexes over them: by last and first name, by full name,
 * and by case-folded full name. These indexes are rebuilt from scratch in ensureIndex whenever a
 * rename, deletion or refresh has set m_indexDirty. Loans point at their borrower through
 * LinkedRow. The collection copies borrower name and code changes into those loans, links unlinked
 * loans by name, unlinks the loans of deleted borrowers, and derives alert colours in one pass
 * over the loans. It also holds the borrower file lock and, through TUserInteraction, asks the
 * user before taking over a lock left by another computer on an earlier day.
 */
#include "TBorrowerCollection.h"

#include "core/TClock.h"
#include "core/TConfiguration.h"
#include "core/TDates.h"
#include "core/TPaths.h"
#include "core/TUserInteraction.h"
#include "core/TVectorState.h"
#include "data/TLoan.h"
#include "data/TLoanCollection.h"

#include <QCoreApplication>

namespace {
QString tr(const char *text)
{
    return QCoreApplication::translate("TBorrowerCollection", text);
}

QString folded(QStringView text)
{
    // The folded-name index and its queries are folded the same way, so the lookup ignores case.
    return text.toString().toCaseFolded();
}
} // namespace

TBorrowerCollection::TBorrowerCollection(TConfiguration &config, TUserInteraction &ui)
    : m_config(config)
    , m_ui(ui)
{}

// The peers may be gone already: the borrowers are only freed. A lock still
// held is left in place, as after a crash; it is recognised as left over.
TBorrowerCollection::~TBorrowerCollection() = default;

int TBorrowerCollection::indexOf(const TBorrower *borrower) const
{
    // A linear scan by pointer, giving -1 when the borrower is not in this collection.
    for (size_t i = 0; i < m_borrowers.size(); ++i) {
        if (m_borrowers[i].get() == borrower)
            return int(i);
    }
    return -1;
}

QString TBorrowerCollection::namesKey(QStringView last, QStringView first)
{
    // U+001F separates the two names so that pairs such as "Ab"/"c" and "A"/"bc" give different
    // keys.
    return last + QChar(0x1F) + first;
}

void TBorrowerCollection::ensureIndex() const
{
    // A clean index is reused; any dirty flag throws all three hashes away and rebuilds them from
    // the whole list.
    if (!m_indexDirty)
        return;
    m_byNames.clear();
    m_byFullName.clear();
    m_byFoldedFullName.clear();
    // Backwards: insert() keeps the last one given, so the first borrower wins.
    for (auto it = m_borrowers.rbegin(); it != m_borrowers.rend(); ++it) {
        TBorrower *b = it->get();
        m_byNames.insert(namesKey(b->View(BorrowerColumn::LastName), b->View(BorrowerColumn::FirstName)), b);
        m_byFullName.insert(b->FullName(), b);
        m_byFoldedFullName.insert(folded(b->View(BorrowerColumn::FullName)), b);
    }
    m_indexDirty = false;
}

void TBorrowerCollection::nameChanging(TBorrower *)
{
    // The argument is not used: one flag covers any rename, and the cost is paid at the next
    // lookup.
    m_indexDirty = true;
}

TBorrower *TBorrowerCollection::add(std::unique_ptr<TBorrower> borrower)
{
    // The owner link lets later renames through SetText reach nameChanging.
    borrower->m_owner = this;
    // A borrower built with its own configuration keeps it.
    if (!borrower->configPointer())
        borrower->SetConfiguration(&m_config);
    TBorrower *b = borrower.get();
    m_borrowers.push_back(std::move(borrower));
    // A clean index is updated in place, and contains() keeps an earlier namesake, the same rule
    // as the backward rebuild. A dirty index is left alone because its rebuild will include this
    // borrower.
    if (!m_indexDirty) {
        const QString names = namesKey(b->View(BorrowerColumn::LastName), b->View(BorrowerColumn::FirstName));
        if (!m_byNames.contains(names))
            m_byNames.insert(names, b);
        const QString full = b->FullName();
        if (!m_byFullName.contains(full))
            m_byFullName.insert(full, b);
        const QString fold = folded(full);
        if (!m_byFoldedFullName.contains(fold))
            m_byFoldedFullName.insert(fold, b);
    }
    return b;
}

TBorrower *TBorrowerCollection::addNew(const QString &lastName, const QString &firstName, const QString &code)
{
    // The names are set before add links the owner, so no nameChanging call happens; add indexes
    // the borrower afterwards.
    auto b = std::make_unique<TBorrower>(&m_config);
    b->SetLastName(lastName);
    b->SetFirstName(firstName);
    b->SetCode(code);
    return add(std::move(b));
}

void TBorrowerCollection::clear()
{
    // The loans are unlinked first so that none keeps a LinkedRow pointing at a freed borrower.
    if (m_loans) {
        for (int i = 0; i < m_loans->count(); ++i)
            m_loans->at(i)->SetBorrower(nullptr);
    }
    m_borrowers.clear();
    m_byNames.clear();
    m_byFullName.clear();
    m_byFoldedFullName.clear();
    // An empty index matches an empty list, so it is clean.
    m_indexDirty = false;
}

TBorrower *TBorrowerCollection::FindByNames(const QString &lastName, const QString &firstName) const
{
    ensureIndex();
    TBorrower *borrower = m_byNames.value(namesKey(lastName, firstName));
    TVectorState::clearUpper();
    return borrower;
}

TBorrower *TBorrowerCollection::FindByFullName(const QString &text) const
{
    ensureIndex();
    TBorrower *borrower = m_byFullName.value(text);
    TVectorState::clearUpper();
    return borrower;
}

TBorrower *TBorrowerCollection::FindByFullNameIgnoringCase(const QString &text) const
{
    ensureIndex();
    TBorrower *borrower = m_byFoldedFullName.value(folded(text));
    TVectorState::clearUpper();
    return borrower;
}

TBorrower *TBorrowerCollection::EnsureBorrower(const QString &lastName, const QString &firstName, const QString &code,
                                               bool quiet)
{
    Q_UNUSED(quiet) // re-sorting and selecting belong to the grid, which sorts on refresh
    if (!m_config.ModeEmprunteur || (lastName.isEmpty() && firstName.isEmpty()))
        return nullptr;
    // Exact match on both names. An existing borrower is returned even when automatic creation is
    // off.
    if (TBorrower *b = FindByNames(lastName, firstName))
        return b;
    if (!m_config.BorrowerCreationAuto)
        return nullptr;
    return addNew(lastName, firstName, code);
}

namespace {
enum Part { Last, First, Code };

QStringView borrowerPart(const TBorrower &b, Part p)
{
    switch (p) {
    case Last:
        return b.View(BorrowerColumn::LastName);
    case First:
        return b.View(BorrowerColumn::FirstName);
    case Code:
        // Code leaves the switch and reaches the trailing return, which also covers any other
        // value.
        break;
    }
    return b.View(BorrowerColumn::Code);
}

QStringView loanPart(const TLoan &l, Part p)
{
    switch (p) {
    case Last:
        return l.View(LoanColumn::BorrowerLastName);
    case First:
        return l.View(LoanColumn::BorrowerFirstName);
    case Code:
        break;
    }
    return l.View(LoanColumn::BorrowerCode);
}

void completeFrom(const std::vector<std::unique_ptr<TBorrower>> &borrowers, const TLoanCollection *loans, Part given,
                  const QString &value, Part outA, QString &a, Part outB, QString &b, const QString &watched)
{
    for (const auto &borrower : borrowers) {
        // Case-insensitive, and the first borrower that matches fills both outputs.
        if (borrowerPart(*borrower, given).compare(value, Qt::CaseInsensitive) == 0) {
            a = borrowerPart(*borrower, outA).toString();
            b = borrowerPart(*borrower, outB).toString();
            break;
        }
    }
    // watched is bound to one of the caller's outputs, so it is read after the borrower pass.
    // Loans are searched only while that output is still empty, for example when no borrower
    // matched and the caller passed it in empty.
    if (!watched.isEmpty() || !loans)
        return;
    for (int i = 0; i < loans->count(); ++i) {
        const TLoan &loan = *loans->at(i);
        if (loanPart(loan, given).compare(value, Qt::CaseInsensitive) == 0) {
            a = loanPart(loan, outA).toString();
            b = loanPart(loan, outB).toString();
            return;
        }
    }
}
} // namespace

void TBorrowerCollection::CompleteFromLastName(const QString &lastName, QString &firstName, QString &code) const
{
    // firstName is both output a and the watched string.
    completeFrom(m_borrowers, m_loans, Last, lastName, First, firstName, Code, code, firstName);
}

void TBorrowerCollection::CompleteFromFirstName(const QString &firstName, QString &lastName, QString &code) const
{
    completeFrom(m_borrowers, m_loans, First, firstName, Last, lastName, Code, code, lastName);
}

void TBorrowerCollection::CompleteFromCode(const QString &code, QString &lastName, QString &firstName) const
{
    // firstName, output b here, is the watched string.
    completeFrom(m_borrowers, m_loans, Code, code, Last, lastName, First, firstName, firstName);
}

void TBorrowerCollection::BorrowerChanged(const TBorrower &borrower)
{
    loansFollow({&borrower});
}

void TBorrowerCollection::BorrowersChanged(const QList<TBorrower *> &borrowers, QList<TLoan *> *changedLoans)
{
    // A set of row pointers lets loansFollow test each loan's LinkedRow in one lookup.
    loansFollow(QSet<const TGridRow *>(borrowers.begin(), borrowers.end()), changedLoans);
}

void TBorrowerCollection::loansFollow(const QSet<const TGridRow *> &changed, QList<TLoan *> *changedLoans)
{
    if (!m_loans || changed.isEmpty())
        return;
    for (int i = 0; i < m_loans->count(); ++i) {
        TLoan *loan = m_loans->at(i);
        if (!loan->LinkedRow || !changed.contains(loan->LinkedRow))
            continue;
        // The cast relies on `changed` holding only borrowers, which both callers ensure.
        const auto &borrower = *static_cast<const TBorrower *>(loan->LinkedRow);
        bool loanChanged = false;
        // Only the fields that differ are written, and a loan is reported as changed once,
        // whatever the number of fields.
        if (loan->View(LoanColumn::BorrowerLastName) != borrower.View(BorrowerColumn::LastName)) {
            loan->SetBorrowerLastName(borrower.LastName());
            loanChanged = true;
        }
        if (loan->View(LoanColumn::BorrowerFirstName) != borrower.View(BorrowerColumn::FirstName)) {
            loan->SetBorrowerFirstName(borrower.FirstName());
            loanChanged = true;
        }
        if (loan->View(LoanColumn::BorrowerCode) != borrower.View(BorrowerColumn::Code)) {
            loan->SetBorrowerCode(borrower.Code());
            loanChanged = true;
        }
        if (loanChanged && changedLoans)
            changedLoans->append(loan);
    }
}

void TBorrowerCollection::LinkNamedLoans(const QList<TBorrower *> &borrowers, QList<TLoan *> *linkedLoans)
{
    if (!m_loans || borrowers.isEmpty() || !m_config.ModeEmprunteur)
        return;
    QHash<QString, TBorrower *> byNames;
    for (TBorrower *b : borrowers) {
        // The first of two namesakes is the one a load would link.
        if (FindByNames(b->LastName(), b->FirstName()) == b)
            byNames.insert(namesKey(b->View(BorrowerColumn::LastName), b->View(BorrowerColumn::FirstName)), b);
    }
    bool linked = false;
    for (int i = 0; i < m_loans->count(); ++i) {
        TLoan *loan = m_loans->at(i);
        // Loans already linked, even to another borrower, keep their link.
        if (loan->LinkedRow)
            continue;
        if (TBorrower *b = byNames.value(namesKey(loan->View(LoanColumn::BorrowerLastName),
                                                  loan->View(LoanColumn::BorrowerFirstName)))) {
            loan->SetBorrower(b);
            linked = true;
            if (linkedLoans)
                linkedLoans->append(loan);
        }
    }
    // Colours are recomputed only when at least one loan was linked.
    if (linked)
        UpdateAlertStyles();
}

void TBorrowerCollection::DeleteBorrowers(const QList<TBorrower *> &borrowers)
{
    QSet<const TGridRow *> gone;
    for (const TBorrower *b : borrowers)
        gone.insert(b);
    if (gone.isEmpty())
        return;
    // Unlinking comes before the erase, which frees the borrowers and would otherwise leave
    // LinkedRow dangling.
    if (m_loans) {
        for (int i = 0; i < m_loans->count(); ++i) {
            TLoan *loan = m_loans->at(i);
            if (loan->LinkedRow && gone.contains(loan->LinkedRow))
                loan->SetBorrower(nullptr);
        }
    }
    std::erase_if(m_borrowers, [&gone](const std::unique_ptr<TBorrower> &b) { return gone.contains(b.get()); });
    // The index may still point at freed borrowers, so it must be rebuilt before the next lookup.
    m_indexDirty = true;
}

void TBorrowerCollection::UpdateAlertStyles()
{
    // The sets of borrowers with an open loan and with an open overdue loan are gathered from the
    // loans in one pass, then each borrower is coloured with two lookups.
    QSet<const TGridRow *> open;
    QSet<const TGridRow *> overdue;
    if (m_loans) {
        for (int i = 0; i < m_loans->count(); ++i) {
            const TLoan *loan = m_loans->at(i);
            if (!loan->LinkedRow || !loan->IsOpen())
                continue;
            open.insert(loan->LinkedRow);
            if (loan->IsOverdue())
                overdue.insert(loan->LinkedRow);
        }
    }
    for (const auto &b : m_borrowers)
        b->UpdateAlertStyle(open.contains(b.get()), overdue.contains(b.get()));
}

void TBorrowerCollection::RefreshDerived()
{
    // This calls refreshFullName rather than each borrower's RefreshDerived, so the owner is not
    // told once per borrower; the single dirty flag below covers them all.
    for (const auto &b : m_borrowers)
        b->refreshFullName();
    m_indexDirty = true;
}

void TBorrowerCollection::takeLockForReading(const QString &file)
{
    m_lock.setDataFile(file);
    // When the access locks protect the borrower list, no file lock is taken and NotOwner is set,
    // so save skips the file.
    if (m_config.LockActive && m_config.LockBorrowerDatabase) {
        NotOwner = true;
        return;
    }
    // A failed take means another program holds the lock, so this one may read but not save.
    NotOwner = !m_lock.take();
}

TBorrowerFile::LoadReport TBorrowerCollection::LoadFile()
{
    return TBorrowerFile::load(*this);
}

TBorrowerFile::SaveResult TBorrowerCollection::SaveFile()
{
    return TBorrowerFile::save(*this);
}

bool TBorrowerCollection::CanChange()
{
    if (m_config.LockActive && m_config.LockBorrowerDatabase) {
        NotOwner = true;
        return true;
    }
    // The lock path is set lazily from the configured borrower file when no read has set it.
    if (m_lock.lockPath().isEmpty())
        m_lock.setDataFile(makeAbsolutePath(m_config.programFolder(), m_config.borrowerFile()));
    if (m_lock.isHeld() || m_lock.take()) {
        NotOwner = false;
        return true;
    }
    TBorrowerLock::Holder holder;
    // When the holder cannot be read, the call fails without a message.
    if (!m_lock.readHolder(holder))
        return false;
    const QString program = TBorrowerLock::programName(holder.programPath);
    // Computer names are compared ignoring case.
    const bool otherComputer = holder.computerName.compare(m_lock.identity().computerName, Qt::CaseInsensitive) != 0;
    if (otherComputer) {
        // The age in whole days, taken from day numbers: a lock taken yesterday gives 1 and lets
        // the user override it, while one from today gives 0 and only warns.
        const qint64 days = dayNumber(appClock().today()) - holder.day;
        if (days > 0) {
            const bool yes = m_ui.confirm(
                tr("La base des emprunteur est actuellement utilisée par %1 sur l'ordinateur %2 depuis %3 jour(s). "
                   "Souhaitez-vous tout de même modifier cette base (avec le risque de perte de données que cela "
                   "suppose) ?")
                    .arg(program, holder.computerName)
                    .arg(days));
            // A refusal or a failed takeover leaves the list unchangeable.
            if (!yes || !m_lock.takeOver(holder))
                return false;
            NotOwner = false;
            return true;
        }
        m_ui.warning(tr("La base des emprunteur est actuellement utilisée par %1 sur l'ordinateur %2. Opération "
                        "impossible.")
                         .arg(program, holder.computerName));
        return false;
    }
    // On this computer the holder is another program still running, so no override is offered.
    m_ui.warning(tr("La base des emprunteur est actuellement utilisée par %1. Si vous souhaitez la modifier, fermez "
                    "tout d'abord ce logiciel.")
                     .arg(program));
    return false;
}
