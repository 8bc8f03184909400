#pragma once

#include "ui/pages/UICollectionCell.h"
#include "ui/widgets/UIInfinityScrollItemModel.h"
#include "ui/widgets/UIInfinityScrollItemView.h"

struct UICollectionRowModel : UIInfinityScrollItemModel {
    std::vector<CollectionEntry> Cells;
    CollectionEntry::TapHandler OnTap;
};

// One row of tiles. Those that the last row does not need are switched off.
class UICollectionRow final : public UIInfinityScrollItemView<UICollectionRowModel> {
public:
    void ListFields(FieldList& fields) override;

    void PrepareToShow(const UICollectionRowModel& model) override;

private:
    std::vector<Ref<UICollectionCell>> _cells;
};
