#pragma once

#include "exchange/TImportProfile.h"
#include "exchange/TImportText.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

class TImportWizard;
class TUserInteraction;

// What the wizard hands to the record builders: one row per imported line,
// one value per offered field, in the fields' order.
struct TImportTable
{
    QStringList fields;
    QList<QStringList> rows;
    // The file line (from 1) each row starts on.
    QList<int> lines;
    QString multipleSeparator;
    // Values of a DATE rule that were no date (read empty).
    int badDates = 0;
    TAuthorOrder authorOrder = TAuthorOrder::Setting;

    // Rows not cut yet (a large import): the records, each cut into its row
    // by `source` while the records are built; rows is then empty, and the
    // bad dates are counted during the building.
    std::shared_ptr<const TImportWizard> source;
    QStringList records;
    int rowCount() const { return source ? int(records.size()) : int(rows.size()); }
};

// The three steps of the import wizard without their widgets: the file's
// lines, the layout settings and the mapping (a TImportProfile), the column
// widths of a fixed layout, the previews and the result.
class TImportWizard
{
public:
    explicit TImportWizard(const QStringList &fieldNames);

    // Reads the file in the profile's encoding (Auto: found from the bytes).
    // False with the message in error() for a file that cannot be imported.
    bool openFile(const QString &path);
    // The lines of a file already read.
    void setLines(const QStringList &lines, TImportEncoding encoding = TImportEncoding::Ansi);
    // Reads the file again in another encoding (step 1).
    bool setEncoding(TImportEncoding encoding);
    const QString &error() const { return m_error; }
    const QString &fileName() const { return m_path; }
    const QStringList &lines() const { return m_lines; }
    TImportEncoding encoding() const { return m_encoding; }

    // The settings and the mapping; a change through here is seen by the
    // next preview.
    TImportProfile &profile() { return m_profile; }
    const TImportProfile &profile() const { return m_profile; }
    const QStringList &fieldNames() const { return m_fieldNames; }

    // 1 to 3.
    int step() const { return m_step; }
    // "Importation - Etape n sur 3".
    QString caption() const;
    // Moves on: from step 2 refused (the message told through ui) when the
    // multiple-value separator is an active field separator; entering step 2
    // of a fixed layout without widths computes them.
    bool next(TUserInteraction &ui);
    void back();
    // The default data format of the lines: fixed when the column detection
    // finds at least two columns, else delimited.
    void chooseDefaultFormat();
    // Loads a profile: every setting, the widths and the mapping, then on to
    // step 3. False (the message told) when the file is no import profile.
    bool loadProfile(const QString &path, TUserInteraction &ui);
    // Applies a ready profile by name ("Goodreads", "Babelio"), then on to step 3.
    bool applyReadyProfile(const QString &name);

    // Fixed layout (step 2).
    const QList<int> &widths() const { return m_profile.columns; }
    // Splits the column at a character offset inside it (from 1).
    void splitColumn(int column, int offset);
    // Merges the column (from 1) into the previous one.
    void mergeColumn(int column);
    void autoColumns();
    // One column as wide as the longest line.
    void resetColumns();

    // Step 1: the lines from the first imported line on, with their numbers.
    QStringList rawPreview() const;
    QList<int> rawPreviewLines() const;
    // Step 2: the values of each imported record.
    QList<QStringList> splitRows() const;
    int columnCount() const;
    // Step 3: "<Champ ignoré>", then "Colonne n (v1, v2, v3, ...)" per column.
    QStringList columnEntries() const;
    // The column mapped to a field (0: ignored) and the mapping itself.
    int fieldColumn(int field) const;
    void mapField(int field, int column);
    // Step 3 preview and result: one row per imported record, one value per
    // field, value rules applied.
    TImportTable resultTable() const;

    // For previews that cut their lines on demand: the records (lines joined
    // where quoted values hold line ends) from the first imported line on,
    // with their first line numbers; the values of one record; its result row.
    QStringList records(QList<int> *lineNumbers) const;
    QStringList splitRecord(const QString &record) const;
    // The same with the profile's indicator and separators worked out by the caller.
    QStringList splitRecord(const QString &record, QChar indicator, const QString &separators) const;
    QStringList resultRow(const QStringList &values, int *badDates = nullptr) const;

    // The result table whose rows are cut while the records are built, one
    // after the other, instead of all at once here.
    TImportTable lazyResultTable() const;
    // What stays the same from one record to the next, worked out once.
    struct Cutting
    {
        QChar indicator;
        QString separators;
        int titleField = -1, cycleField = -1, volumeField = -1;
        bool series = false;
    };
    Cutting cutting() const;
    // A table with the fields and the choices that go with the rows, no row yet.
    TImportTable tableHead() const;
    // The result row of one record as views into the record or into `row`;
    // `cut` receives the record's values. Both are reused from one record to
    // the next.
    void cutResultRow(QStringView record, const Cutting &how, TImportCells &cut, TImportCells &row,
                      int *badDates) const;

private:
    // The columns named by the fields' headings, from the heading line.
    void resolveHeadings();
    void splitRecord(QStringView record, const Cutting &how, TImportCells &out) const;
    QStringView cellOf(const TImportFieldMap &field, const std::vector<QStringView> &values, TImportCells &row) const;
    void rowOfValues(const std::vector<QStringView> &values, const Cutting &how, TImportCells &row,
                     int *badDates) const;

    QStringList m_fieldNames;
    TImportProfile m_profile;
    QString m_path;
    QString m_error;
    QStringList m_lines;
    TImportEncoding m_encoding = TImportEncoding::Ansi;
    int m_step = 1;
    // Columns named by headings: per field, the columns of its heading's parts.
    QList<QList<int>> m_headingColumns;
};

// The value rules of one cell (see TImportFieldMap::rule). badDate is set
// when a DATE or YEAR rule met a text that is no date.
QString applyValueRule(const QString &rule, const QString &value, bool *badDate = nullptr);
// A series folded into a title ("Cycle, Tome 5 : Titre", "Titre (Cycle, #5)",
// "Cycle #5 : Titre"): false when the title holds none.
bool splitSeriesTitle(const QString &text, QString &cycle, QString &volume, QString &title);
