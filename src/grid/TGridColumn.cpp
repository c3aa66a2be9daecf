/*
 * Builds and renames columns; an empty caption takes the name, and a caption equal to the old name
 * follows a rename.
 */
#include "TGridColumn.h"

TGridColumn::TGridColumn(const QString &name, TCompareKind kind, bool picture, const QString &caption, bool visible)
    : Name(name)
    , Caption(caption.isEmpty() ? name : caption)
    , Visible(visible)
    , Available(!name.isEmpty())
    , CompareKind(kind)
    , PictureColumn(picture)
{
}

void TGridColumn::SetName(const QString &name)
{
    if (Caption == Name)
        Caption = name;
    Name = name;
    Available = !name.isEmpty();
}
