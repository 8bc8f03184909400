/*
 * Fills the page of one category with scene cards and item bubbles, and starts play from whatever
 * is tapped. Opening the page, or giving it another category while it is shown, picks new pictures
 * and scrolls the cards to the start. A change of the open-all switch refills cards and bubbles in
 * place, keeping the scroll position and the pictures already on show. _shownItems carries those
 * pictures from one fill to the next.
 */
#include "ui/pages/UICategoryPage.h"

#include "engine/base/Lists.h"
#include "engine/base/Random.h"
#include "engine/canvas/ScrollView.h"
#include "engine/scene/FieldList.h"
#include "ui/pages/UICollectionPage.h"
#include "ui/pages/UIItemBubble.h"
#include "ui/pages/UIZoneCard.h"

void UICategoryPage::ListFields(FieldList& fields)
{
    UIPage::ListFields(fields);
    fields.Add("_cardsScroll", _cardsScroll);
    fields.Add("_cardsContent", _cardsContent);
    fields.Add("_cardTemplate", _cardTemplate);
    fields.Add("_bubbles", _bubbles);
    fields.Add("_hiddenBubbles", _hiddenBubbles);
    fields.Add("_collectionPage", _collectionPage);
    fields.AddAction("OnPlayPressed", *this, &UICategoryPage::OnPlayPressed);
    fields.AddAction("OnClosePressed", *this, &UICategoryPage::OnClosePressed);
    fields.AddAction("OnCollectionPressed", *this, &UICategoryPage::OnCollectionPressed);
}

void UICategoryPage::Show(Ref<PuzzleCategory> category)
{
    // The exchange returns the old category, so this is true only when a different one comes in.
    // _category has to be set before the page shows, since OnBeforeShow fills from it. The same
    // category on a page already shown changes nothing.
    const bool changed = std::exchange(_category, category) != category;
    if (!IsShown())
        UIPage::Show();
    else if (changed)
        FillAnew();
}

void UICategoryPage::OnBeforeShow()
{
    UIGameService::Instance()->OpenAllChanged.Subscribe(*this, &UICategoryPage::Refresh);
    FillAnew();
}

void UICategoryPage::OnHidden()
{
    UIGameService::Instance()->OpenAllChanged.Unsubscribe(*this);
}

void UICategoryPage::FillAnew()
{
    _shownItems.clear();
    FillCards(true);
    FillBubbles();
}

void UICategoryPage::Refresh()
{
    FillCards(false);
    FillBubbles();
}

void UICategoryPage::FillCards(bool scrollToStart)
{
    const UIGameService& game = *UIGameService::Instance();
    UIGameService::SceneList scenes = game.Scenes(_category);
    // Unlocked scenes come first, and both groups keep their order: A locked, B open, C open
    // becomes B, C, A.
    std::stable_partition(scenes.begin(), scenes.end(), [&](const auto& scene) { return game.IsSceneUnlocked(scene); });

    // Cards are added but never removed. After a category with 5 scenes, one with 3 leaves two
    // cards switched off for later use.
    while (_cards.size() < scenes.size())
        _cards.emplace_back(_cardTemplate->Instantiate<UIZoneCard>(*_cardsContent));
    for (std::size_t i = 0; i < _cards.size(); ++i) {
        _cards[i]->GetNode().SetActive(i < scenes.size());
        if (i < scenes.size())
            _cards[i]->Show(scenes[i], game.IsSceneUnlocked(scenes[i]), game.IsSceneCollected(scenes[i]),
                            [this](Ref<PuzzleScene> scene) { OnZoneTapped(scene); });
    }
    if (scrollToStart)
        _cardsScroll->SetNormalizedPosition(0);
}

void UICategoryPage::FillBubbles()
{
    UIGameService::ItemList items;
    int hiddenCount = 0;
    UIGameService::Instance()->GetCategoryItems(_category, items, hiddenCount);
    Random::Shuffle(items);
    // Has to follow the shuffle, which would scatter the kept items again. After FillAnew there
    // are none to keep, so the choice is purely random.
    KeepShownItemsFirst(items);

    const int hidden = std::min(hiddenCount, _hiddenBubbles);
    // With 8 bubbles, 4 items, 5 still hidden and _hiddenBubbles at 2, hidden is 2 and shown is 4,
    // which leaves 2 bubbles switched off. The lower bound of 0 covers a page with fewer bubbles
    // than question marks.
    const int shown = Clamp(CountOf(_bubbles) - hidden, 0, CountOf(items));
    _shownItems.assign(items.begin(), items.begin() + shown);
    // Reads _shownItems, so it comes after the assignment above.
    PreloadShownItems();
    for (int i = 0; i < CountOf(_bubbles); ++i) {
        if (i < shown)
            _bubbles[i]->ShowItem(items[i], [this](Ref<PuzzleItem> item) { OnItemTapped(item); });
        else if (i < shown + hidden)
            _bubbles[i]->ShowHidden();
        else
            _bubbles[i]->Hide();
    }
}

void UICategoryPage::KeepShownItemsFirst(UIGameService::ItemList& items) const
{
    // The first `next` places are settled. For items D, A, C, B and shown B, A, B swaps with D to
    // give B, A, C, D, then A is already in place. An item found before `next` is left alone.
    int next = 0;
    for (const Ref<PuzzleItem>& item : _shownItems)
        if (const int index = IndexOf(items, item); index >= next)
            std::swap(items[next++], items[index]);
}

// On the game service, so that closing the page does not abandon a load that others may be waiting for.
void UICategoryPage::PreloadShownItems() const
{
    std::vector<SecretContent::ArtRequest> requests;
    for (const Ref<PuzzleItem>& item : _shownItems)
        if (item->IsStoredArt())
            requests.push_back(item->ArtRequest());
    if (!requests.empty())
        UIGameService::Instance()->StartRoutine(SecretContent::Preload(std::move(requests)));
}

void UICategoryPage::OnPlayPressed()
{
    Hide();
    UIGameService::Instance()->StartCategoryLoop(_category);
}

void UICategoryPage::OnCollectionPressed()
{
    _collectionPage->ShowCategory(_category);
}

void UICategoryPage::OnZoneTapped(Ref<PuzzleScene> scene)
{
    Hide();
    UIGameService::Instance()->StartCategoryLoop(_category, scene);
}

void UICategoryPage::OnItemTapped(Ref<PuzzleItem> item)
{
    Hide();
    UIGameService::Instance()->StartItemLoop(item);
}
