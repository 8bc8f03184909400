#pragma once

#include "core/content/PuzzleCategory.h"
#include "core/content/SceneType.h"

#include <unordered_map>

// The catalogue of everything that the game can show, and the tunables of play. It never changes while the game runs.
// A scene is known here only as its template. Lookups that find nothing answer null.
class GameConfig final : public Object {
public:
    // Reads NAME.json. Null when there is no such file; a ContentError when it is malformed.
    static Ref<GameConfig> Load(const std::string& name);
    // A catalogue that is not a file. Like a loaded one it is kept, and Load finds it, for the rest of the run.
    static GameConfig& Parse(const std::string& name, std::string_view json);

    void ListFields(FieldList& fields);

    const std::vector<Ref<PuzzleCategory>>& Categories() const { return _puzzleCategories.All(); }
    // In the order of the categories. A scene that two categories list belongs to the first.
    const std::vector<Ref<Template>>& Scenes() const { return BuiltIndex().Scenes; }
    const std::vector<Ref<PuzzleItem>>& Items() const { return BuiltIndex().Items; }
    Ref<PuzzleCategory> GetCategory(Ref<Template> scene) const;
    Ref<PuzzleCategory> GetCategory(Ref<PuzzleItem> item) const;
    Ref<PuzzleCategory> GetCategory(int type) const;
    // Has the lists of scenes and items made anew.
    void Invalidate() { _index.reset(); }

    const std::vector<Ref<SceneType>>& SceneTypes() const { return _sceneTypes.All(); }
    Ref<SceneType> GetSceneType(int type) const;
    // Ignores case.
    Ref<SceneType> GetSceneType(std::string_view name) const;
    int SceneTypeMask() const;
    // The first scene type of the mask that has clips.
    Ref<SceneType> GetAmbience(int sceneTypes) const;
    // Any effect that the scene types offer for such a cell, or else the default one.
    Ref<Template> GetPlaceEffect(int sceneTypes, PlacementType cellPlacement) const;

    const std::vector<Ref<ItemSubtype>>& Subtypes() const { return _subtypes.All(); }
    Ref<ItemSubtype> GetSubtype(int id) const;

    // The path of a celebration of the scene's category, or else of any from the global list; empty without either.
    std::string GetCelebration(Ref<Template> scene, bool fromBag) const;
    void CommitCelebration(Ref<Template> scene, std::string_view path) const;

    Ref<Template> DefaultPlaceEffect() const { return _defaultPlaceEffect; }
    float AmbienceVolume() const { return _ambienceVolume; }
    float AmbienceLowPass() const { return _ambienceLowPass; }
    float SnapFactor() const { return _snapFactor; }
    float SnapHoldTime() const { return _snapHoldTime; }
    float MinSceneFit() const { return _minSceneFit; }
    int MinItemsBeforeZone() const { return _minItemsBeforeZone; }
    int MaxItemsBeforeZone() const { return _maxItemsBeforeZone; }
    int RevealAutoPopCap() const { return _revealAutoPopCap; }

    // A mask in words, for those who write the content.
    std::string GetSceneTypeNames(int mask) const;
    std::string GetCategoryNames(int mask) const;

private:
    struct Index {
        std::vector<Ref<Template>> Scenes;
        std::vector<Ref<PuzzleItem>> Items;
        std::unordered_map<Ref<Template>, Ref<PuzzleCategory>> SceneOwners;
        std::unordered_map<Ref<PuzzleItem>, Ref<PuzzleCategory>> ItemOwners;
    };

    const Index& BuiltIndex() const;

    RecordList<PuzzleCategory> _puzzleCategories;
    RecordList<SceneType> _sceneTypes;
    float _ambienceVolume = 0.7f;
    float _ambienceLowPass = 5000;
    std::vector<CelebrationRef> _celebrationTemplates;
    Ref<Template> _defaultPlaceEffect;
    float _snapFactor = 0.5f;
    float _snapHoldTime = 0.4f;
    float _minSceneFit = 0.75f;
    int _minItemsBeforeZone = 4;
    int _maxItemsBeforeZone = 6;
    int _revealAutoPopCap = 3;
    RecordList<ItemSubtype> _subtypes;

    mutable std::optional<Index> _index;
    mutable std::vector<Ref<Template>> _placeEffectsBuffer;
};
