/*
 * Lists scenes as entries, cuts them into rows for the scroll, and plays the scene that is tapped.
 * Each opening builds the rows from the game service, and so does a change of the open-all switch
 * while the page is shown. _category decides what is listed, with null for the whole game.
 */
#include "ui/pages/UICollectionPage.h"

#include "engine/scene/FieldList.h"
#include "game/UIGameService.h"
#include "ui/UIGui.h"
#include "ui/pages/UICollectionScroll.h"

void UICollectionPage::ListFields(FieldList& fields)
{
    UIPage::ListFields(fields);
    fields.Add("_scroll", _scroll);
    fields.Add("_empty", _empty);
    fields.Add("_columns", _columns);
    fields.AddAction("ShowAll", *this, &UICollectionPage::ShowAll);
    fields.AddAction("OnClosePressed", *this, &UICollectionPage::OnClosePressed);
}

void UICollectionPage::ShowCategory(Ref<PuzzleCategory> category)
{
    // Set before Show, since the list is built from it as the page opens.
    _category = category;
    Show();
}

void UICollectionPage::OnBeforeShow()
{
    UIGameService::Instance()->OpenAllChanged.Subscribe(*this, &UICollectionPage::Refresh);
    Build();
}

void UICollectionPage::OnHidden()
{
    UIGameService::Instance()->OpenAllChanged.Unsubscribe(*this);
}

void UICollectionPage::Refresh()
{
    // Read before Build replaces the rows, then put back, so that the list does not jump under the
    // reader.
    const float position = _scroll->NormalizedPosition();
    Build();
    _scroll->SetNormalizedPosition(position);
}

std::vector<CollectionEntry> UICollectionPage::ListEntries() const
{
    const UIGameService& game = *UIGameService::Instance();
    std::vector<CollectionEntry> entries;
    for (const Ref<PuzzleScene>& scene : _category ? game.Scenes(_category) : game.Scenes())
        entries.push_back({scene, scene->CardSprite(), game.GetSceneStatus(scene)});
    // Entries of any other status follow the open ones, and both groups keep the game's order.
    std::stable_partition(entries.begin(), entries.end(),
                          [](const CollectionEntry& entry) { return entry.Status == CollectionStatus::Open; });
    return entries;
}

void UICollectionPage::Build()
{
    std::vector<UICollectionRowModel> rows;
    for (const CollectionEntry& entry : ListEntries()) {
        // A new row starts when the last one is full: 10 entries in 4 columns give rows of 4, 4
        // and 2. The handler is set once for the row and shared by its cells.
        if (rows.empty() || CountOf(rows.back().Cells) >= _columns)
            rows.emplace_back().OnTap = [this](const CollectionEntry& tapped) { OnEntryTapped(tapped); };
        rows.back().Cells.push_back(entry);
    }
    _empty->SetActive(rows.empty());
    _scroll->Initialize();
    _scroll->UpdateContent(std::move(rows));
}

void UICollectionPage::OnEntryTapped(const CollectionEntry& entry)
{
    if (entry.Status == CollectionStatus::Hidden)
        return;
    Hide();
    UIGui::Instance()->CloseNavigation();
    UIGameService::Instance()->StartSceneLoop(entry.Scene);
}
