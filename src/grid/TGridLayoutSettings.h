#pragma once

#include <QString>

#include <functional>
#include <optional>

class TGrid;

// Settings access for LoadSettings / SaveSettings: one key of the GRIDS
// section at a time (std::nullopt: the key is missing).
using TGridSettingsReader = std::function<std::optional<QString>(const QString &key)>;
using TGridSettingsWriter = std::function<void(const QString &key, const QString &value)>;

// The layout of a grid in the settings (section GRIDS): per column, under
// the grid's settings prefix and the column's DataIndex, its width, order,
// visibility, grouping, sort and print choice; then the print mode. The
// grid owns one.
class TGridLayoutSettings
{
public:
    explicit TGridLayoutSettings(TGrid &grid)
        : m_grid(grid)
    {}
    TGridLayoutSettings(const TGridLayoutSettings &) = delete;
    TGridLayoutSettings &operator=(const TGridLayoutSettings &) = delete;

    // Current values are the defaults; a stored sort is ignored for a fixed
    // sort key. The last column read as grouped becomes the group column;
    // the columns are re-sorted and the grid refreshed.
    void LoadSettings(const TGridSettingsReader &read);
    void SaveSettings(const TGridSettingsWriter &write) const;

private:
    TGrid &m_grid;
};
