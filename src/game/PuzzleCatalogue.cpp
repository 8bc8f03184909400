/*
 * Indexes the config's scenes and items once, in the constructor, and answers lookups from those
 * lists and maps afterwards. Unlock questions go to ProgressService at each call, so their answers
 * can change while the indexes stay as they are. A scene reaches its category through the template
 * it came from, an item directly through the config.
 */
#include "game/PuzzleCatalogue.h"

#include "core/progress/ProgressService.h"
#include "engine/base/Lists.h"

namespace {

void AddAlias(ProgressService::Aliases& aliases, const std::string& legacy, const std::string& key)
{
    // One legacy name can stand for several keys, each listed once. An empty key is turned away
    // before aliases[legacy] is touched, so it leaves no empty list behind.
    if (!key.empty() && !Contains(aliases[legacy], key))
        aliases[legacy].push_back(key);
}

} // namespace

PuzzleCatalogue::PuzzleCatalogue(GameConfig& config) : _config(config)
{
    for (const Ref<Template>& source : config.Scenes()) {
        _scenes.push_back(source->Get<PuzzleScene>());
        // Kept so that TemplateOf, and CategoryOf through it, can get from a scene back to its
        // template.
        _sceneTemplates[_scenes.back()] = source;
    }
    for (const Ref<PuzzleItem>& item : config.Items()) {
        if (item->IsSecret())
            _secretItems.push_back(item);
        // Items without a key stay out of the map. When two items share a key, the later one
        // replaces the earlier.
        if (!item->Key().empty())
            _itemsByKey[item->Key()] = item;
    }
}

PuzzleCatalogue::SceneList PuzzleCatalogue::ScenesOf(Ref<PuzzleCategory> category)
{
    SceneList scenes;
    if (category)
        for (const Ref<Template>& source : category->Scenes())
            if (source)
                scenes.push_back(source->Get<PuzzleScene>());
    return scenes;
}

Ref<Template> PuzzleCatalogue::TemplateOf(Ref<PuzzleScene> scene) const
{
    const auto found = _sceneTemplates.find(scene);
    return found == _sceneTemplates.end() ? nullptr : found->second;
}

Ref<PuzzleScene> PuzzleCatalogue::FindSceneByKey(std::string_view key) const
{
    const auto* found = FindIf(_scenes, [&](Ref<PuzzleScene> scene) { return scene->Key() == key; });
    // Scenes without a key are in _scenes too, so an empty key would match the first of them; it
    // gets null instead.
    return found && !key.empty() ? *found : nullptr;
}

Ref<PuzzleItem> PuzzleCatalogue::FindItemByKey(std::string_view key) const
{
    const auto found = _itemsByKey.find(key);
    return found == _itemsByKey.end() ? nullptr : found->second;
}

Ref<PuzzleItem> PuzzleCatalogue::FindSecretItemByKey(std::string_view key) const
{
    const Ref<PuzzleItem> item = FindItemByKey(key);
    return item && item->IsSecret() ? item : nullptr;
}

bool PuzzleCatalogue::IsSceneUnlocked(const PuzzleScene& scene)
{
    // Art comes before every other condition for a secret scene: even open-all does not unlock one
    // whose picture is not ready.
    return !scene.IsSecret() || (scene.IsArtReady() &&
                                 (ProgressService::IsOpenAll() || ProgressService::IsSecretSceneUnlocked(scene.Key())));
}

bool PuzzleCatalogue::IsItemUnlocked(const PuzzleItem& item)
{
    return !item.IsSecret() ||
           (item.IsArtReady() && (ProgressService::IsOpenAll() || ProgressService::IsSecretItemUnlocked(item.Key())));
}

bool PuzzleCatalogue::IsItemShown(Ref<PuzzleItem> item) const
{
    // With open-all, a secret item shows even while its reveal is pending. The item is
    // dereferenced at once, so it must not be null.
    return IsItemUnlocked(*item) && (!item->IsSecret() || ProgressService::IsOpenAll() || !IsPendingReveal(item));
}

bool PuzzleCatalogue::IsPendingReveal(Ref<PuzzleItem> item) const
{
    const Ref<PuzzleCategory> category = CategoryOf(item);
    return category && item->Key() == ProgressService::GetPendingRevealItemKey(category->Type());
}

PuzzleCatalogue::ItemList PuzzleCatalogue::CollectLockedItems(Ref<PuzzleCategory> category) const
{
    return Filtered(_secretItems, [&](Ref<PuzzleItem> item) {
        return !item->Key().empty() && item->IsArtReady() && CategoryOf(item) == category &&
               !ProgressService::IsSecretItemUnlocked(item->Key());
    });
}

bool PuzzleCatalogue::IsSubtypeUnlocked(const PuzzleItem& item) const
{
    return item.HasSubtype() && AnyOf(_config->Items(), [&](const Ref<PuzzleItem>& other) {
               // The item itself is left out by address, so its own unlock does not count as
               // another of the subtype.
               return other->Subtype() == item.Subtype() && other.Get() != &item && other->HasArt() &&
                      IsItemUnlocked(*other);
           });
}

void PuzzleCatalogue::RegisterLegacyKeys() const
{
    ProgressService::Aliases itemAliases;
    ProgressService::Aliases sceneAliases;
    for (const Ref<PuzzleItem>& item : _config->Items())
        for (const std::string& legacy : item->GetLegacyKeys())
            AddAlias(itemAliases, legacy, item->Key());
    // Scenes are listed under their node names, so scenes that share a name all end up in one
    // list.
    for (const Ref<PuzzleScene>& scene : _scenes)
        AddAlias(sceneAliases, scene->Name(), scene->Key());
    ProgressService::SetLegacyKeys(std::move(itemAliases), std::move(sceneAliases));
}

void PuzzleCatalogue::MigratePendingReveal() const
{
    ProgressService::MigratePendingReveal([this](const std::string& key) {
        const Ref<PuzzleCategory> category = CategoryOf(FindSecretItemByKey(key));
        // -1 stands for a key that leads to no category.
        return category ? category->Type() : -1;
    });
}
