/*
 * Implements the shared write-back rule: in a multi-edit a field still reading the marker stores
 * nothing; otherwise the typed text is stored, optionally through the empty-field replacement.
 */
#include "TMultiEdit.h"

namespace TMultiEdit {

std::optional<QString> storedText(const TConfiguration &config, const QString &typed, bool multiEdit, bool replaceEmpty)
{
    if (multiEdit && isMultipleValues(typed))
        return std::nullopt;
    return replaceEmpty ? replaceEmptyField(config, typed) : typed;
}

bool isMarkerList(const QStringList &list)
{
    return list.size() == 1 && isMultipleValues(list.first());
}

} // namespace TMultiEdit
