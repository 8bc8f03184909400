#pragma once

#include "ui/UIPage.h"
#include "ui/pages/CollectionEntry.h"

class UICollectionScroll;

// Every scene of the game, or of one category, as a grid of tiles with the open ones first.
// A tap on one plays that scene again and again.
class UICollectionPage final : public UIPage {
public:
    void ListFields(FieldList& fields) override;

    void ShowAll() { ShowCategory(nullptr); }
    void ShowCategory(Ref<PuzzleCategory> category);
    // Builds the list anew at the same scroll position.
    void Refresh();
    void OnClosePressed() { Hide(); }

private:
    void OnBeforeShow() override;
    void OnHidden() override;

    std::vector<CollectionEntry> ListEntries() const;
    void Build();
    void OnEntryTapped(const CollectionEntry& entry);

    Ref<UICollectionScroll> _scroll;
    Ref<Node> _empty;
    int _columns = 4;

    Ref<PuzzleCategory> _category;
};
