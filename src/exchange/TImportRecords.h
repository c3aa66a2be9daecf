#pragma once

#include "data/TAuthor.h"
#include "data/TBook.h"
#include "data/TBorrower.h"
#include "data/TLoan.h"
#include "exchange/TImportWizard.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class TAuthorCollection;
class TBookCollection;
class TConfiguration;

enum class TImportKind { Books, Authors, Loans, Borrowers };

// The database fields offered for a kind, in their order (the flag and
// custom-field names carry the database's labels).
QStringList importFieldNames(TImportKind kind, const TConfiguration &config);
// A field name as the interface shows it, in the current language.
QString importFieldLabel(const QString &name);

// One line of the file and what was noticed about it.
struct TImportLineNote
{
    int line = 0;
    QString text;
};

// What an import did, for its closing report.
struct TImportReport
{
    int imported = 0;
    // Lines not imported, and why.
    QList<TImportLineNote> dropped;
    // Book codes that are no valid ISBN-10 or EAN-13: kept as they stand.
    QList<TImportLineNote> flaggedCodes;
    int valuesCut = 0;
    int badDates = 0;
    // Characters the native files cannot hold (each once).
    QString lostCharacters;

    // The report in French, one fact a line.
    QString text(TImportKind kind) const;
};

// Records built apart from the collections: nothing here belongs to them
// until the import command joins them. Any reader (the text wizard, the XML
// documents) hands its records over in this form.
struct TImportedRecords
{
    TImportKind kind = TImportKind::Books;
    std::vector<std::unique_ptr<TBook>> books;
    std::vector<std::unique_ptr<TAuthor>> authors;
    std::vector<std::unique_ptr<TLoan>> loans;
    std::vector<std::unique_ptr<TBorrower>> borrowers;
    TImportReport report;
    int count() const;
};

// The names of the known authors (of the author list and of the books'
// author entries), indexed once for a whole import.
class TKnownAuthors
{
public:
    TKnownAuthors() = default;
    TKnownAuthors(const TAuthorCollection *authors, const TBookCollection *books);
    struct Names
    {
        QString last, first, nick;
    };
    // First name, a blank, last name (or the nickname), ignoring case.
    const Names *byFullName(const QString &text) const;
    // Last name, a blank, first name, ignoring case.
    const Names *byReversedName(const QString &text) const;

private:
    void add(const QString &last, const QString &first, const QString &nick);
    QHash<QString, Names> m_full;
    QHash<QString, Names> m_reversed;
};

// Progress of the building: called with each row done (from 1); returns
// false when the user cancels (nothing is then kept).
using TImportProgress = std::function<bool(int row)>;

// Turns the wizard's table into records, each built apart through the
// record's setters. False when cancelled (out is then emptied).
bool buildImportRecords(TImportKind kind, const TImportTable &table, const TConfiguration &config,
                        const TKnownAuthors &known, TImportedRecords &out, const TImportProgress &progress = {});

// The author names of one author cell.
struct TAuthorName
{
    QString last, first, nick;
};
QList<TAuthorName> splitAuthorCell(const QString &cell, const QString &separator, TAuthorOrder order,
                                   bool lastNameFirst, const TKnownAuthors &known);
