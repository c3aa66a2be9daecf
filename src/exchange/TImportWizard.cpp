/*
 * Drives a three-step import wizard over a text file's lines and turns each record into one value
 * per profile field. Lines come from openFile or setLines; the profile is edited through the steps
 * or loaded whole, after which resolveHeadings lets fields named by a heading find their columns.
 * records gives the records from the first data line on, splitRecord cuts one into column values,
 * and rowOfValues takes each field's cell through cellOf, applies its rule and may split a series
 * title. resultTable does this for every record; lazyResultTable keeps the records and a copy of
 * the wizard.
 */
#include "TImportWizard.h"

#include "core/TDates.h"
#include "core/TUserInteraction.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>

namespace {

// Steps run from 1 to StepCount: next stops at the last and back at the first.
constexpr int StepCount = 3;

// "yyyy/mm/dd", "yyyy-mm-dd" (a time may follow), or "d/m/yyyy" (a time may follow).
QDate readAnyDate(QStringView text)
{
    // Year-first accepts '/' or '-' in any mix and a time after a blank or 'T'; day-first takes
    // only '/'. Traced: "15/3/2021 10:00" gives 15 March 2021, while "3/15/2021" asks for month 15
    // and QDate makes it invalid, as it does 30 February.
    static const QRegularExpression yearFirst(QStringLiteral("^(\\d{4})[/-](\\d{1,2})[/-](\\d{1,2})(?:[ T].*)?$"));
    static const QRegularExpression dayFirst(QStringLiteral("^(\\d{1,2})/(\\d{1,2})/(\\d{4})(?: .*)?$"));
    const QString t = text.trimmed().toString();
    QRegularExpressionMatch m = yearFirst.match(t);
    if (m.hasMatch())
        return QDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    m = dayFirst.match(t);
    if (m.hasMatch())
        return QDate(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
    return {};
}

} // namespace

// An empty or unknown rule returns the value as it came, untrimmed; "SERIES" is one of these, its
// title being split later in rowOfValues. badDate is only ever set to true, never cleared, so the
// caller starts it at false.
QString applyValueRule(const QString &rule, const QString &value, bool *badDate)
{
    if (rule.isEmpty())
        return value;
    if (rule == u"EXCEL") {
        const QString t = value.trimmed();
        // The size test keeps "=\"" alone, where both other tests hold, from a negative length;
        // "=\"0123\"" gives 0123.
        if (t.startsWith(QLatin1String("=\"")) && t.endsWith(u'"') && t.size() >= 3)
            return t.mid(2, t.size() - 3);
        return t;
    }
    if (rule == u"RATING") {
        const QString t = value.trimmed();
        bool ok = false;
        const double n = t.toDouble(&ok);
        // A number equal to zero, such as "0" or "0.0", means no rating and reads empty; any other
        // text stays, trimmed.
        return ok && n == 0 ? QString() : t;
    }
    if (rule == u"HTML") {
        static const QRegularExpression br(QStringLiteral("<br\\s*/?>"), QRegularExpression::CaseInsensitiveOption);
        QString t = value;
        // Each <br>, <br/> or <BR /> becomes a line end; nothing is trimmed.
        t.replace(br, QStringLiteral("\r\n"));
        return t;
    }
    if (rule == u"DATE" || rule == u"YEAR") {
        const QString t = value.trimmed();
        if (t.isEmpty())
            return t;
        static const QRegularExpression yearOnly(QStringLiteral("^\\d{4}$"));
        // For YEAR a bare four-digit year passes as it is; DATE needs a full date.
        if (rule == u"YEAR" && yearOnly.match(t).hasMatch())
            return t;
        const QDate date = readAnyDate(t);
        // An unreadable date is reported through badDate and gives an empty value, not the
        // original text.
        if (!date.isValid()) {
            if (badDate)
                *badDate = true;
            return QString();
        }
        return rule == u"YEAR" ? QString::number(date.year()) : formatDate(date);
    }
    return value;
}

// The three forms are tried in order and the first match fills all three outputs; with no match
// they are left untouched and false returns. Traced: "Title (Series, #2)" fails the tome form and
// gives title "Title", cycle "Series", volume "2". A volume may carry a decimal part, written with
// '.' or, in the tome form, ','.
bool splitSeriesTitle(const QString &text, QString &cycle, QString &volume, QString &title)
{
    // "Les Bidochon, Tome 5 : Ragots intimes"
    static const QRegularExpression tome(QStringLiteral("^(.+?),\\s*tome\\s+(\\d+(?:[.,]\\d+)?)\\s*:\\s*(.+)$"),
                                         QRegularExpression::CaseInsensitiveOption);
    // "The Karmadont Chess Set (The Way of the Shaman #5)", "Title (Series, #2)"
    static const QRegularExpression paren(QStringLiteral("^(.+?)\\s*\\(([^()]+?),?\\s*#(\\d+(?:\\.\\d+)?)\\)$"));
    // "Peter Pan #1 : Londres"
    static const QRegularExpression hash(QStringLiteral("^(.+?)\\s*#(\\d+(?:\\.\\d+)?)\\s*:\\s*(.+)$"));
    const QString t = text.trimmed();
    QRegularExpressionMatch m = tome.match(t);
    if (m.hasMatch()) {
        cycle = m.captured(1).trimmed();
        volume = m.captured(2);
        title = m.captured(3).trimmed();
        return true;
    }
    m = paren.match(t);
    if (m.hasMatch()) {
        title = m.captured(1).trimmed();
        cycle = m.captured(2).trimmed();
        volume = m.captured(3);
        return true;
    }
    m = hash.match(t);
    if (m.hasMatch()) {
        cycle = m.captured(1).trimmed();
        volume = m.captured(2);
        title = m.captured(3).trimmed();
        return true;
    }
    return false;
}

// The profile starts from forFields for these names, and m_fieldNames is kept to head the result
// table.
TImportWizard::TImportWizard(const QStringList &fieldNames)
    : m_fieldNames(fieldNames)
    , m_profile(TImportProfile::forFields(fieldNames))
{
}

// The path is stored even when reading fails, so setEncoding can retry it; on failure the lines
// already held stay, and m_error holds the message, emptied on success.
bool TImportWizard::openFile(const QString &path)
{
    m_path = path;
    const TImportFile file = readImportFile(path, m_profile.encoding);
    m_error = file.error;
    if (!file.ok())
        return false;
    setLines(file.lines, file.encoding);
    return true;
}

void TImportWizard::setLines(const QStringList &lines, TImportEncoding encoding)
{
    m_lines = lines;
    m_encoding = encoding;
}

// With no path the lines came through setLines and cannot be reread, so only the profile changes.
bool TImportWizard::setEncoding(TImportEncoding encoding)
{
    m_profile.encoding = encoding;
    if (m_path.isEmpty())
        return true;
    return openFile(m_path);
}

QString TImportWizard::caption() const
{
    // For instance "Importation - Etape 2 sur 3".
    return QCoreApplication::translate("TImportForm", "Importation") + QStringLiteral(" - ") + QCoreApplication::translate("TImportForm", "Etape %1 sur %2").arg(m_step).arg(StepCount);
}

void TImportWizard::chooseDefaultFormat()
{
    // The search starts at the profile's header line, the first data line; two columns or more
    // make Fixed the default, while one means no gap was shared by all lines.
    const QList<int> detected = DetectFixedColumns(m_lines, m_profile.header);
    m_profile.format = detected.size() >= 2 ? TImportFormat::Fixed : TImportFormat::Delimited;
}

bool TImportWizard::next(TUserInteraction &ui)
{
    if (m_step >= StepCount)
        return false;
    // Leaving step 2 is refused while the field and multiple-value separators clash; the step
    // stays.
    if (m_step == 2 && m_profile.separatorClash()) {
        ui.information(QCoreApplication::translate("TImportForm", "Vous ne pouvez pas choisir le même séparateur pour les champs et les valeurs multiples."));
        return false;
    }
    ++m_step;
    // Entering step 2 in Fixed format with no widths yet fills them by detection; widths already
    // set are kept.
    if (m_step == 2 && m_profile.format == TImportFormat::Fixed && m_profile.columns.isEmpty())
        autoColumns();
    return true;
}

void TImportWizard::back()
{
    if (m_step > 1)
        --m_step;
}

bool TImportWizard::loadProfile(const QString &path, TUserInteraction &ui)
{
    QString error;
    // The profile is loaded straight into m_profile; on failure its message is shown and false
    // returned.
    if (!LoadImportProfile(path, m_profile, &error)) {
        ui.information(error);
        return false;
    }
    // A profile naming its own encoding rereads the file when it differs from the one the lines
    // were read with; Auto keeps the lines.
    if (!m_path.isEmpty() && m_profile.encoding != TImportEncoding::Auto && m_profile.encoding != m_encoding)
        openFile(m_path);
    // Headings are resolved after any reread, against the lines now held, and the wizard jumps to
    // its last step.
    resolveHeadings();
    m_step = StepCount;
    return true;
}

bool TImportWizard::applyReadyProfile(const QString &name)
{
    // As loadProfile, without reading the file again.
    if (!readyImportProfile(name, m_profile))
        return false;
    resolveHeadings();
    m_step = StepCount;
    return true;
}

void TImportWizard::splitColumn(int column, int offset)
{
    QList<int> &w = m_profile.columns;
    // column is 1-based and offset must fall strictly inside its width. Traced: widths 10, 5 with
    // splitColumn(1, 4) give 4, 6, 5.
    if (column < 1 || column > w.size() || offset <= 0 || offset >= w[column - 1])
        return;
    const int rest = w[column - 1] - offset;
    w[column - 1] = offset;
    w.insert(column, rest);
}

void TImportWizard::mergeColumn(int column)
{
    QList<int> &w = m_profile.columns;
    // A column is merged into the one before it, so column 1 cannot be merged. Traced: 4, 6, 5
    // with mergeColumn(2) give 10, 5.
    if (column < 2 || column > w.size())
        return;
    w[column - 2] += w[column - 1];
    w.removeAt(column - 1);
}

void TImportWizard::autoColumns()
{
    m_profile.columns = DetectFixedColumns(m_lines, m_profile.header);
}

void TImportWizard::resetColumns()
{
    qsizetype longest = 0;
    for (const QString &line : m_lines)
        longest = std::max(longest, line.size());
    // One column over the longest line; with no lines, or only empty ones, it is 1 wide, never 0.
    m_profile.columns = {int(std::max<qsizetype>(1, longest))};
}

QStringList TImportWizard::rawPreview() const
{
    // header is the 1-based first data line; 0 or below counts as 1.
    return m_lines.mid(std::max(0, m_profile.header - 1));
}

QList<int> TImportWizard::rawPreviewLines() const
{
    QList<int> numbers;
    for (int i = std::max(0, m_profile.header - 1); i < m_lines.size(); ++i)
        numbers.append(i + 1);
    return numbers;
}

QStringList TImportWizard::records(QList<int> *lineNumbers) const
{
    const int first = std::max(0, m_profile.header - 1);
    const QStringList lines = m_lines.mid(first);
    QStringList result;
    if (m_profile.format == TImportFormat::Delimited && m_profile.rfc4180) {
        result = joinQuotedLines(lines, m_profile.indicator(), m_profile.separators(), lineNumbers);
    } else {
        result = lines;
        if (lineNumbers) {
            lineNumbers->clear();
            for (int i = 0; i < lines.size(); ++i)
                lineNumbers->append(i + 1);
        }
    }
    if (lineNumbers)
        for (int &n : *lineNumbers)
            n += first;
    return result;
}

QStringList TImportWizard::splitRecord(const QString &record) const
{
    return splitRecord(record, m_profile.indicator(), m_profile.separators());
}

// Only indicator and separators come from the arguments; format, RFC 4180 mode and
// ignoreConsecutive still come from the profile.
QStringList TImportWizard::splitRecord(const QString &record, QChar indicator, const QString &separators) const
{
    Cutting how;
    how.indicator = indicator;
    how.separators = separators;
    TImportCells cells;
    splitRecord(record, how, cells);
    // toStringList runs while cells still holds the made texts its views point into.
    return cells.toStringList();
}

void TImportWizard::splitRecord(QStringView record, const Cutting &how, TImportCells &out) const
{
    // The Fixed format ignores indicator and separators.
    if (m_profile.format == TImportFormat::Fixed)
        cutFixed(record, m_profile.columns, out);
    else if (m_profile.rfc4180)
        SplitQuoted(record, how.indicator, how.separators, m_profile.ignoreConsecutive, out);
    else
        SplitDelimited(record, how.indicator, how.separators, m_profile.ignoreConsecutive, out);
}

QList<QStringList> TImportWizard::splitRows() const
{
    QList<QStringList> rows;
    const QStringList recs = records(nullptr);
    rows.reserve(recs.size());
    for (const QString &r : recs)
        rows.append(splitRecord(r));
    return rows;
}

namespace {
// The previews count columns and gather samples over this many records at
// most, so that they show at once whatever the length of the file.
constexpr int SampledRecords = 2000;
} // namespace

int TImportWizard::columnCount() const
{
    // Fixed format has one column per width; otherwise the longest of the sampled records sets the
    // count.
    if (m_profile.format == TImportFormat::Fixed)
        return int(m_profile.columns.size());
    int count = 0;
    const QStringList recs = records(nullptr);
    for (int i = 0; i < recs.size() && i < SampledRecords; ++i)
        count = std::max(count, int(splitRecord(recs[i]).size()));
    return count;
}

// Entry 0 stands for no column, so entry c + 1 matches the 1-based column that fieldColumn and
// mapField use. Each column gathers up to three non-empty samples, skipping a value equal to the
// one just above it in that column; the scan stops once every column has three or SampledRecords
// is reached.
QStringList TImportWizard::columnEntries() const
{
    QStringList entries{QCoreApplication::translate("TImportForm", "<Champ ignoré>")};
    const QStringList recs = records(nullptr);
    const int count = columnCount();
    QList<QStringList> samples(count);
    QStringList before(count);
    int complete = 0;
    for (int r = 0; r < recs.size() && r < SampledRecords && complete < count; ++r) {
        const QStringList row = splitRecord(recs[r]);
        for (int c = 0; c < count; ++c) {
            const QString value = c < row.size() ? row[c].trimmed() : QString();
            // complete grows by 1 only when a column gets its third sample, which happens once per
            // column, so complete equal to count means every column is full.
            if (samples[c].size() < 3 && !value.isEmpty() && (r == 0 || value != before[c])) {
                samples[c].append(value);
                complete += samples[c].size() == 3;
            }
            before[c] = value;
        }
    }
    for (int c = 0; c < count; ++c) {
        // Gives for instance "Colonne 2 (a, b, c,  ...)", each sample followed by ", ".
        QString text = QCoreApplication::translate("TImportForm", "Colonne ") + QString::number(c + 1) + QStringLiteral(" (");
        for (const QString &v : samples[c])
            text += v + QStringLiteral(", ");
        text += QStringLiteral(" ...)");
        entries.append(text);
    }
    return entries;
}

int TImportWizard::fieldColumn(int field) const
{
    // A field index out of range reads as 0, no column.
    return field >= 0 && field < m_profile.fields.size() ? m_profile.fields[field].column : 0;
}

void TImportWizard::mapField(int field, int column)
{
    if (field < 0 || field >= m_profile.fields.size())
        return;
    TImportFieldMap &f = m_profile.fields[field];
    // A negative column clamps to 0, no column.
    f.column = std::max(0, column);
    // A column chosen by hand replaces the one named by a heading.
    f.heading.clear();
    // With its heading columns cleared, cellOf uses f.column, and resolveHeadings no longer maps
    // this field.
    if (m_headingColumns.size() > field)
        m_headingColumns[field].clear();
}

void TImportWizard::resolveHeadings()
{
    m_headingColumns.clear();
    const int headingLine = m_profile.header - 2;
    QStringList headings;
    if (headingLine >= 0 && headingLine < m_lines.size())
        headings = splitRecord(m_lines[headingLine]);
    for (QString &h : headings)
        h = h.trimmed();
    for (TImportFieldMap &f : m_profile.fields) {
        QList<int> columns;
        // A field without a heading keeps its column and gets an empty list, keeping
        // m_headingColumns aligned with the fields by index.
        if (!f.heading.isEmpty()) {
            const QStringList parts = f.heading.split(QRegularExpression(QStringLiteral("[|+]")));
            for (const QString &part : parts) {
                // indexOf takes the first of duplicate headings.
                const qsizetype at = headings.indexOf(part.trimmed());
                if (at >= 0)
                    columns.append(int(at) + 1);
            }
            f.column = columns.isEmpty() ? 0 : columns.first();
        }
        m_headingColumns.append(columns);
    }
}

// field must be an element of m_profile.fields, since its index comes from its address. With no
// heading columns the cell is the mapped column's view, column 0 or one past the values reading
// empty. With them, a '|' heading takes the first column whose value is non-empty after the rule
// and trimming, returned raw; any '+' joins all such raw values with the multiple-value separator.
// Traced with '|': empty then x gives x.
QStringView TImportWizard::cellOf(const TImportFieldMap &field, const std::vector<QStringView> &values,
                                  TImportCells &row) const
{
    const int index = int(&field - m_profile.fields.constData());
    const QList<int> *named = index < m_headingColumns.size() && !m_headingColumns[index].isEmpty()
                                  ? &m_headingColumns[index]
                                  : nullptr;
    auto valueAt = [&](int column) {
        return column >= 1 && size_t(column) <= values.size() ? values[size_t(column - 1)] : QStringView();
    };
    if (!named)
        return valueAt(field.column);
    const bool join = field.heading.contains(u'+');
    QString result;
    for (int column : *named) {
        // The rule here only tests emptiness, so an unreadable date counts as empty and is passed
        // over without being counted as bad.
        const QString v = applyValueRule(field.rule, valueAt(column).toString()).trimmed();
        if (v.isEmpty())
            continue;
        if (!join)
            return valueAt(column);
        if (!result.isEmpty())
            result += m_profile.multipleSeparator();
        result += valueAt(column);
    }
    // When no column had a value, this gives an empty cell.
    return row.keep(std::move(result));
}

// A negative field index marks a field the profile lacks; series splitting is on only when the
// Titre field's rule is SERIES.
TImportWizard::Cutting TImportWizard::cutting() const
{
    Cutting how;
    how.indicator = m_profile.indicator();
    how.separators = m_profile.separators();
    how.titleField = m_profile.fieldIndex(QStringLiteral("Titre"));
    how.series = how.titleField >= 0 && m_profile.fields[how.titleField].rule == u"SERIES";
    how.cycleField = m_profile.fieldIndex(QStringLiteral("Cycle"));
    how.volumeField = m_profile.fieldIndex(QStringLiteral("Tome"));
    return how;
}

TImportTable TImportWizard::tableHead() const
{
    TImportTable table;
    table.fields = m_fieldNames;
    table.multipleSeparator = m_profile.multipleSeparator();
    table.authorOrder = m_profile.authorOrder;
    return table;
}

// cut and row are reused for every record, each row being copied out by toStringList before the
// next record clears them; badDates sums the bad dates of all rows.
TImportTable TImportWizard::resultTable() const
{
    TImportTable table = tableHead();
    const QStringList recs = records(&table.lines);
    table.rows.reserve(recs.size());
    // What stays the same is worked out once for every record.
    const Cutting how = cutting();
    TImportCells cut, row;
    for (const QString &record : recs) {
        cutResultRow(record, how, cut, row, &table.badDates);
        table.rows.append(row.toStringList());
    }
    return table;
}

// Keeps the records and their line numbers uncut, with a copy of this wizard as it stands, so rows
// can be cut later; later edits to this wizard do not reach the copy.
TImportTable TImportWizard::lazyResultTable() const
{
    TImportTable table = tableHead();
    table.records = records(&table.lines);
    table.source = std::make_shared<const TImportWizard>(*this);
    return table;
}

// The views in row may point into record, into cut's texts or into row's own, so all three must
// outlive the use of row.
void TImportWizard::cutResultRow(QStringView record, const Cutting &how, TImportCells &cut, TImportCells &row,
                                 int *badDates) const
{
    splitRecord(record, how, cut);
    rowOfValues(cut.values, how, row, badDates);
}

// For values split elsewhere: the views point into values, and cutting is worked out again on each
// call.
QStringList TImportWizard::resultRow(const QStringList &values, int *badDates) const
{
    std::vector<QStringView> views(values.cbegin(), values.cend());
    TImportCells row;
    rowOfValues(views, cutting(), row, badDates);
    return row.toStringList();
}

// Gives one cell per profile field in the profile's order, so a field's index is also its cell's
// index. A field with a rule gets a kept copy of the ruled text, and an unreadable date adds 1 to
// badDates.
void TImportWizard::rowOfValues(const std::vector<QStringView> &values, const Cutting &how, TImportCells &row,
                                int *badDates) const
{
    row.clear();
    row.values.reserve(size_t(m_profile.fields.size()));
    for (const TImportFieldMap &f : m_profile.fields) {
        QStringView cell = cellOf(f, values, row);
        if (m_profile.format == TImportFormat::Fixed)
            cell = cell.trimmed();
        if (!f.rule.isEmpty()) {
            bool bad = false;
            cell = row.keep(applyValueRule(f.rule, cell.toString(), &bad));
            if (badDates)
                *badDates += bad;
        }
        row.values.push_back(cell);
    }
    // Traced: title "Peter Pan #1 : Londres" with an empty Cycle and Tome becomes Londres, with
    // Cycle "Peter Pan" and Tome 1; a Cycle or Tome already filled is kept, while the title is
    // still cut.
    if (how.series) {
        QString cycle, volume, title;
        auto &cells = row.values;
        if (splitSeriesTitle(cells[size_t(how.titleField)].toString(), cycle, volume, title)) {
            cells[size_t(how.titleField)] = row.keep(std::move(title));
            if (how.cycleField >= 0 && cells[size_t(how.cycleField)].isEmpty())
                cells[size_t(how.cycleField)] = row.keep(std::move(cycle));
            if (how.volumeField >= 0 && cells[size_t(how.volumeField)].isEmpty())
                cells[size_t(how.volumeField)] = row.keep(std::move(volume));
        }
    }
}
