#pragma once

#include "core/content/GameConfig.h"
#include "game/PuzzleScene.h"

#include <map>

enum class CollectionStatus { Open = 0, Hidden = 1 };

// The scenes and items of the game, by key and by category, and which of them the child has unlocked.
// A lookup that finds nothing answers null.
class PuzzleCatalogue {
public:
    using SceneList = std::vector<Ref<PuzzleScene>>;
    using ItemList = std::vector<Ref<PuzzleItem>>;

    explicit PuzzleCatalogue(GameConfig& config);

    const GameConfig& Config() const { return *_config; }
    const SceneList& Scenes() const { return _scenes; }
    const ItemList& SecretItems() const { return _secretItems; }
    static SceneList ScenesOf(Ref<PuzzleCategory> category);
    Ref<Template> TemplateOf(Ref<PuzzleScene> scene) const;
    Ref<PuzzleCategory> CategoryOf(Ref<PuzzleScene> scene) const { return _config->GetCategory(TemplateOf(scene)); }
    Ref<PuzzleCategory> CategoryOf(Ref<PuzzleItem> item) const { return _config->GetCategory(item); }

    Ref<PuzzleScene> FindSceneByKey(std::string_view key) const;
    Ref<PuzzleItem> FindItemByKey(std::string_view key) const;
    Ref<PuzzleItem> FindSecretItemByKey(std::string_view key) const;

    static bool IsSceneUnlocked(const PuzzleScene& scene);
    static bool IsItemUnlocked(const PuzzleItem& item);
    // Unlocked, and not still waiting to be revealed.
    bool IsItemShown(Ref<PuzzleItem> item) const;
    // Those that can still be earned.
    ItemList CollectLockedItems(Ref<PuzzleCategory> category) const;
    // Whether the child has another item of this one's subtype.
    bool IsSubtypeUnlocked(const PuzzleItem& item) const;

    // Bring the records of older versions up to date.
    void RegisterLegacyKeys() const;
    void MigratePendingReveal() const;

private:
    bool IsPendingReveal(Ref<PuzzleItem> item) const;

    Ref<GameConfig> _config;
    SceneList _scenes;
    std::unordered_map<Ref<PuzzleScene>, Ref<Template>> _sceneTemplates;
    ItemList _secretItems;
    std::map<std::string, Ref<PuzzleItem>, std::less<>> _itemsByKey;
};
