/*
 * Ties the generic scrolling list to the collection's row view and row model, and passes the
 * layout on to Configure.
 */
#pragma once

#include "ui/pages/UICollectionRow.h"
#include "ui/widgets/UIInfinityScroll.h"

// The scrolling list of the collection's rows.
class UICollectionScroll final : public UIInfinityScroll<UICollectionRow, UICollectionRowModel> {
public:
    void Setup(Node& content, Node& viewport, Ref<Template> rowTemplate, float spacing, float padding)
    {
        Configure(content, viewport, rowTemplate, spacing, padding);
    }
};
