/*
 * Binds each cell to its entry with the row's shared tap handler, and clears the cells beyond the
 * last entry.
 */
#include "ui/pages/UICollectionRow.h"

#include "engine/scene/FieldList.h"

void UICollectionRow::ListFields(FieldList& fields)
{
    fields.Add("_cells", _cells);
}

void UICollectionRow::PrepareToShow(const UICollectionRowModel& model)
{
    for (std::size_t i = 0; i < _cells.size(); ++i) {
        if (i < model.Cells.size())
            _cells[i]->Bind(model.Cells[i], model.OnTap);
        else
            _cells[i]->Clear();
    }
}
