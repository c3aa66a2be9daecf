/*
 * Stores and restores a grid's column layout, one key per setting, named by the grid's prefix, the
 * column number and the setting. LoadSettings keeps every current value whose key is missing or
 * does not parse. It then keeps at most one group column, re-sorts the columns and refreshes.
 * SaveSettings writes flags as "1" and "0", which LoadSettings reads back as non-zero and zero.
 */
#include "TGridLayoutSettings.h"

#include "grid/TGrid.h"

namespace {
std::optional<int> settingInt(const TGridSettingsReader &read, const QString &key)
{
    const std::optional<QString> text = read(key);
    if (!text)
        return std::nullopt;
    bool ok = false;
    // Blanks around the number are ignored; any other text makes the key count as missing.
    const int value = text->trimmed().toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}
} // namespace

void TGridLayoutSettings::LoadSettings(const TGridSettingsReader &read)
{
    const QString prefix = m_grid.SettingsPrefix();
    auto readBool = [&](const QString &key, bool current) {
        const std::optional<int> value = settingInt(read, key);
        return value ? *value != 0 : current;
    };
    TGridColumn *grouped = nullptr;
    for (TGridColumn *column : std::as_const(m_grid.m_columns)) {
        const QString base = prefix + QString::number(column->DataIndex);
        column->Width = settingInt(read, base + QStringLiteral("Width")).value_or(column->Width);
        column->Order = settingInt(read, base + QStringLiteral("Order")).value_or(column->Order);
        column->Visible = readBool(base + QStringLiteral("Visible"), column->Visible);
        column->Grouped = readBool(base + QStringLiteral("Grouped"), column->Grouped);
        // Columns with a fixed sort key keep their sort whatever is stored.
        if (column->Sort < TGridColumn::FixedSortBase)
            column->Sort = settingInt(read, base + QStringLiteral("Sort")).value_or(column->Sort);
        column->Printable = readBool(base + QStringLiteral("Printable"), column->Printable);
        if (column->Grouped)
            grouped = column;
    }
    m_grid.CustomPrint = readBool(prefix + QStringLiteral("CustomPrint"), m_grid.CustomPrint);
    // One group column: the last one read.
    for (TGridColumn *column : std::as_const(m_grid.m_columns))
        column->Grouped = column == grouped;
    // Groups are rebuilt only when the group column changes.
    if (grouped != m_grid.m_groupColumn) {
        m_grid.ClearGroups();
        m_grid.m_groupColumn = grouped;
    }
    m_grid.sortColumns();
    m_grid.Refresh();
}

void TGridLayoutSettings::SaveSettings(const TGridSettingsWriter &write) const
{
    const QString prefix = m_grid.SettingsPrefix();
    auto flag = [](bool value) { return value ? QStringLiteral("1") : QStringLiteral("0"); };
    for (const TGridColumn *column : m_grid.m_columns) {
        const QString base = prefix + QString::number(column->DataIndex);
        write(base + QStringLiteral("Width"), QString::number(column->Width));
        write(base + QStringLiteral("Order"), QString::number(column->Order));
        write(base + QStringLiteral("Visible"), flag(column->Visible));
        write(base + QStringLiteral("Grouped"), flag(column->Grouped));
        // Written for fixed-sort columns too, although LoadSettings ignores it for them.
        write(base + QStringLiteral("Sort"), QString::number(column->Sort));
        write(base + QStringLiteral("Printable"), flag(column->Printable));
    }
    write(prefix + QStringLiteral("CustomPrint"), flag(m_grid.CustomPrint));
}
