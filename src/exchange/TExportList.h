#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class TAuthor;
class TBook;
class TBorrower;
class TCollections;
class TConfiguration;
class TLoan;
struct TDatabaseOptions;

// What an export writes: the books of the database or of a search result,
// the authors, the loans or the borrowers.
enum class TExportKind { Books, BookSelection, Authors, Loans, Borrowers };

// The records of one export and their fields: the names offered (the grid
// headings, the custom fields and flags under the database's labels) and the
// value of each field for each record, as the lists show it.
class TExportList
{
public:
    TExportList(TExportKind kind, const TConfiguration &config, const TDatabaseOptions &options);

    // The records of a list of the collections (`selection`: the search
    // results for BookSelection); with filteredOnly, only the rows the quick
    // filter shows.
    static TExportList fromCollections(TExportKind kind, TCollections &collections, bool filteredOnly,
                                       const QList<TBook *> &selection = {});

    TExportKind kind() const { return m_kind; }
    QList<const TBook *> books;
    QList<const TAuthor *> authors;
    QList<const TLoan *> loans;
    QList<const TBorrower *> borrowers;
    int count() const;

    // The fields offered, in their order.
    const QStringList &fieldNames() const { return m_names; }
    // -1 when name is no field of the kind.
    int fieldIndex(const QString &name) const { return m_names.indexOf(name); }
    // The value of a field: a multi-valued field gives its values joined with
    // multipleSeparator (only the first when it is empty).
    QString value(int record, int field, const QString &multipleSeparator) const;
    // "Commentaire" and "Résumé": the texts of several lines.
    static bool isMultiLine(const QString &name);
    static QString imageFieldName();
    // The field whose value is written in bold in HTML ("Titre", ...).
    bool isTitleField(const QString &name) const;
    // The picture paths of a record (books and authors).
    QStringList pictures(int record) const;

    // The page's title ({DatabaseDescription}) and record count ({DatabaseRecords}).
    QString title() const;
    QString countText() const;
    // The file name of the database behind the list ({DatabaseName}).
    QString databaseName;
    // The export dialog's caption: "Exportation de la base des livres", ...
    static QString caption(TExportKind kind);

private:
    TExportKind m_kind;
    const TConfiguration &m_config;
    QString m_description;
    QStringList m_names;
    // The column (or special code) behind each name.
    QList<int> m_codes;
};
