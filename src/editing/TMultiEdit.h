#pragma once

#include "core/TDisplayStyle.h"
#include "core/TNames.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <memory>
#include <optional>

class TConfiguration;

// The rules every editor shares when it writes typed values back into its
// records: in a multi-edit a field reading "..." (the multiple-values marker)
// leaves each record's own value alone; any other text is written, an empty
// one through the empty-field replacement when the field takes it.
namespace TMultiEdit {

// The text a field stores; none when the records keep their own values.
std::optional<QString> storedText(const TConfiguration &config, const QString &typed, bool multiEdit,
                                  bool replaceEmpty);
// A list standing for several records' differing lists ("..." as its only entry).
bool isMarkerList(const QStringList &list);

} // namespace TMultiEdit

// The part of an editor of authors or borrowers that does not depend on the
// record kind: add or modify, one record or several through a working copy
// (AssignFrom of the first, IntersectWith each further one), the field texts
// by column, the style and its differs mark, and writing the fields back.
//
// Record provides Text/View/SetText by Column, AssignFrom, IntersectWith,
// Style and StyleDiffers.
template <typename Record, typename Column, int ColumnCount> class TRecordEditor
{
public:
    enum class Mode { Add, Modify };

    Mode mode() const { return m_mode; }
    bool multiEdit() const { return m_records.size() > 1; }
    const QList<Record *> &records() const { return m_records; }
    const Record *workingCopy() const { return m_copy.get(); }

    QString text(Column column) const { return m_fields[size_t(column)]; }
    void setText(Column column, const QString &text) { m_fields[size_t(column)] = text; }
    // In a multi-edit, the field stands for differing values (its own background).
    bool marked(Column column) const { return multiEdit() && isMultipleValues(text(column)); }

    TDisplayStyle style = TDisplayStyle::plain();
    // The records' own styles differ: the style is written only once chosen again.
    bool styleDiffers = false;

protected:
    TRecordEditor(const TConfiguration &config, QList<Column> columns, QList<Column> asTyped)
        : m_config(config)
        , m_columns(std::move(columns))
        , m_asTyped(std::move(asTyped))
    {}
    ~TRecordEditor() = default;

    void clearRecord()
    {
        m_fields.fill(QString());
        style = TDisplayStyle::plain();
        styleDiffers = false;
        m_records.clear();
        m_copy.reset();
        m_mode = Mode::Add;
    }
    // Modify: one record, or several through the working copy.
    void openRecords(const QList<Record *> &records)
    {
        clearRecord();
        m_mode = Mode::Modify;
        m_records = records;
        if (records.isEmpty())
            return;
        if (records.size() == 1) {
            fillFrom(*records.first());
            return;
        }
        m_copy = std::make_unique<Record>(&m_config);
        m_copy->AssignFrom(*records.first());
        for (qsizetype i = 1; i < records.size(); ++i)
            m_copy->IntersectWith(*records.at(i));
        fillFrom(*m_copy);
    }
    void fillFrom(const Record &record)
    {
        for (Column column : m_columns)
            setText(column, record.Text(column));
        style = record.Style;
        styleDiffers = record.StyleDiffers;
    }
    // The fields (and the style) into one record: a new one (multi false) or
    // one of those edited.
    void writeFields(Record &record, bool multi) const
    {
        for (Column column : m_columns) {
            const std::optional<QString> value =
                TMultiEdit::storedText(m_config, text(column), multi, !m_asTyped.contains(column));
            if (value && record.View(column) != *value)
                record.SetText(column, *value);
        }
        if (!(multi && styleDiffers))
            record.Style = style;
    }

    const TConfiguration &m_config;

private:
    QList<Column> m_columns;
    QList<Column> m_asTyped; // not through the empty-field replacement (the comment)
    std::array<QString, size_t(ColumnCount)> m_fields;
    Mode m_mode = Mode::Add;
    QList<Record *> m_records;
    std::unique_ptr<Record> m_copy;
};
