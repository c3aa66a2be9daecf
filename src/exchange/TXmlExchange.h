#pragma once

#include "exchange/TImportCommand.h"
#include "exchange/TImportRecords.h"

#include <QByteArray>
#include <QSet>
#include <QString>

#include <optional>

class TExportList;
class TUserInteraction;
struct TDatabaseOptions;

// The XML documents of the four lists. Written as ISO-8859-1 with every
// character beyond it as a character reference; read as Windows-1252 when
// they declare ISO-8859-1 (older documents hold its characters as bytes), as
// the declared encoding otherwise.

// The document of a list. options: the database's description and labels;
// name: the book database's file name without folder and extension.
QByteArray xmlDocument(const TExportList &list, const TDatabaseOptions &options, const QString &name,
                       bool withLabels);
// Writes it through a save file; false with the failure told.
bool ExportXml(const TExportList &list, const TDatabaseOptions &options, const QString &name,
               const QString &path, bool withLabels, TUserInteraction &ui);

// The database options a book document carries.
struct TXmlDatabaseOptions
{
    std::optional<QString> description;
    std::optional<QString> customFieldLabel;
    std::optional<QString> flagLabels[4];
    std::optional<QString> authorCustomLabel;
};

// What reading a document gives: the records (built apart), the options it
// carries, or the French message of why nothing can be taken.
struct TXmlReadResult
{
    bool ok = false;
    QString message;
    // The message is an information (another root) rather than an error.
    bool information = false;
    TXmlDatabaseOptions options;
};

// Reads a document of `records.kind` into `records`. knownIds: the book
// identifiers already in the list (books with one of them, or repeated in the
// document, are dropped). Nothing is kept when the document is not read whole.
TXmlReadResult readXmlDocument(const QByteArray &bytes, const TConfiguration &config,
                               const QSet<QString> &knownIds, int displayMode, TImportedRecords &records);

// The import of a document through the list's import command: read whole
// (nothing changed on any fault, told with its line), then joined; the
// options of a book or author document applied to `options` once joined.
// Books: the options of the open database (the private options of a
// database read apart when set) take the document's description and labels;
// authors: ChampPerso takes the custom field's label.
bool ImportXml(TImportCommand &command, TImportKind kind, const QString &path,
               TImportCommand::Existing existing = TImportCommand::Existing::Ask);
