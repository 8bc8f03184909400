#pragma once

#include "game/UIGameService.h"
#include "ui/UIPage.h"

class ScrollView;
class UICollectionPage;
class UIItemBubble;
class UIZoneCard;

// The doorway to a category: a strip of its scenes, bubbles with some of its pictures, and a big button that plays.
class UICategoryPage final : public UIPage {
public:
    void ListFields(FieldList& fields) override;

    void Show(Ref<PuzzleCategory> category);

private:
    void OnBeforeShow() override;
    void OnHidden() override;

    void FillAnew();
    void Refresh();
    void FillCards(bool scrollToStart);
    void FillBubbles();
    void KeepShownItemsFirst(UIGameService::ItemList& items) const;
    void PreloadShownItems() const;

    void OnPlayPressed();
    void OnClosePressed() { Hide(); }
    void OnCollectionPressed();
    void OnZoneTapped(Ref<PuzzleScene> scene);
    void OnItemTapped(Ref<PuzzleItem> item);

    Ref<ScrollView> _cardsScroll;
    Ref<Node> _cardsContent;
    Ref<Template> _cardTemplate;
    std::vector<Ref<UIItemBubble>> _bubbles;
    int _hiddenBubbles = 2;
    Ref<UICollectionPage> _collectionPage;

    Ref<PuzzleCategory> _category;
    std::vector<Ref<UIZoneCard>> _cards;
    UIGameService::ItemList _shownItems;
};
