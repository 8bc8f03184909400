/*
 * Reads the game's catalogue from JSON, keeps each one by name in a shared store and answers
 * lookups in it. Load returns a kept catalogue or hands the file's text to Parse, which fills the
 * fields and stores the result. Lookups by type, name or id scan the lists, while those from a
 * scene or item to its category use an index that is built on first need and kept until
 * Invalidate. Some const lookups therefore write to mutable members.
 */
#include "core/content/GameConfig.h"

#include "engine/base/Random.h"
#include "engine/base/Static.h"
#include "engine/storage/Resources.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cctype>
#include <map>

namespace {

struct LoadedConfigs {
    std::map<std::string, std::unique_ptr<GameConfig>> ByName;
};

std::string FileOf(const std::string& name)
{
    return name + ".json";
}

template <class Key>
Ref<PuzzleCategory> OwnerOf(const std::unordered_map<Key, Ref<PuzzleCategory>>& owners, Key key)
{
    const auto found = owners.find(key);
    return found == owners.end() ? nullptr : found->second;
}

bool EqualIgnoringCase(std::string_view a, std::string_view b)
{
    // The lengths must match too, since both ends are given. The characters are taken as unsigned
    // because tolower is undefined for negative values other than EOF.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

// Names the owners whose bits are in the mask, then lists the bits that belong to no owner by
// number, so that a stray bit in the content shows up. With owners A (1) and B (2), mask 5 names A
// and leaves 5 & ~1 & ~2 = 4, which gives "A, (бит 2)". A zero mask reads as "any".
template <class Owner>
std::string NamesOfBits(int mask, const std::vector<Ref<Owner>>& owners)
{
    if (mask == 0)
        return "любые";
    std::vector<std::string> names;
    int unowned = mask;
    for (const Ref<Owner>& owner : owners) {
        if (owner->Type() & mask)
            names.push_back(owner->Name());
        unowned &= ~owner->Type();
    }
    for (int bit = 0; bit <= 30; ++bit)
        if (unowned & (1 << bit))
            names.push_back(fmt::format("(бит {})", bit));
    return fmt::format("{}", fmt::join(names, ", "));
}

} // namespace

Ref<GameConfig> GameConfig::Load(const std::string& name)
{
    const auto& configs = Static<LoadedConfigs>().ByName;
    if (const auto loaded = configs.find(name); loaded != configs.end())
        return *loaded->second;
    const auto bytes = Resources::Read(FileOf(name));
    // A missing file is not remembered, so the next Load of that name looks for it again.
    return bytes ? &Parse(name, AsText(*bytes)) : nullptr;
}

GameConfig& GameConfig::Parse(const std::string& name, std::string_view json)
{
    const std::string file = FileOf(name);
    const nlohmann::ordered_json document = FieldValue::Parse(json, file);
    auto config = std::make_unique<GameConfig>();
    ReadField(FieldValue(document, file), *config);
    // Stored only once it has been read in full, so content that throws leaves the store as it
    // was. Parsing a name again destroys the earlier catalogue of that name.
    return *(Static<LoadedConfigs>().ByName[name] = std::move(config));
}

void GameConfig::ListFields(FieldList& fields)
{
    fields.Add("_puzzleCategories", _puzzleCategories);
    fields.Add("_sceneTypes", _sceneTypes);
    fields.Add("_ambienceVolume", _ambienceVolume);
    fields.Add("_ambienceLowPass", _ambienceLowPass);
    fields.Add("_celebrationTemplates", _celebrationTemplates);
    fields.Add("_defaultPlaceEffect", _defaultPlaceEffect);
    fields.Add("_snapFactor", _snapFactor);
    fields.Add("_snapHoldTime", _snapHoldTime);
    fields.Add("_minSceneFit", _minSceneFit);
    fields.Add("_minItemsBeforeZone", _minItemsBeforeZone);
    fields.Add("_maxItemsBeforeZone", _maxItemsBeforeZone);
    fields.Add("_revealAutoPopCap", _revealAutoPopCap);
    fields.Add("_subtypes", _subtypes);
}

Ref<PuzzleCategory> GameConfig::GetCategory(Ref<Template> scene) const
{
    return OwnerOf(BuiltIndex().SceneOwners, scene);
}

Ref<PuzzleCategory> GameConfig::GetCategory(Ref<PuzzleItem> item) const
{
    return OwnerOf(BuiltIndex().ItemOwners, item);
}

Ref<PuzzleCategory> GameConfig::GetCategory(int type) const
{
    // Compares the whole value, not single bits, so a mask of several categories does not find one
    // of them.
    return _puzzleCategories.First([&](const PuzzleCategory& category) { return category.Type() == type; });
}

Ref<SceneType> GameConfig::GetSceneType(int type) const
{
    return _sceneTypes.First([&](const SceneType& sceneType) { return sceneType.Type() == type; });
}

Ref<SceneType> GameConfig::GetSceneType(std::string_view name) const
{
    return _sceneTypes.First([&](const SceneType& sceneType) { return EqualIgnoringCase(sceneType.Name(), name); });
}

int GameConfig::SceneTypeMask() const
{
    int mask = 0;
    for (const Ref<SceneType>& sceneType : SceneTypes())
        mask |= sceneType->Type();
    return mask;
}

Ref<SceneType> GameConfig::GetAmbience(int sceneTypes) const
{
    // The order of the list decides. For mask 6, with type 2 lacking clips and type 4 having them,
    // the answer is type 4.
    return _sceneTypes.First([&](const SceneType& type) { return (type.Type() & sceneTypes) && type.HasClips(); });
}

Ref<Template> GameConfig::GetPlaceEffect(int sceneTypes, PlacementType cellPlacement) const
{
    // The buffer is a member so that its memory is reused between calls; without the clearing,
    // effects from an earlier cell could be picked.
    _placeEffectsBuffer.clear();
    for (const Ref<SceneType>& type : SceneTypes())
        if ((type->Type() & sceneTypes) && type->FitsPlacement(cellPlacement))
            type->CollectPlaceEffects(_placeEffectsBuffer);
    return _placeEffectsBuffer.empty() ? _defaultPlaceEffect : Random::Pick(_placeEffectsBuffer);
}

Ref<ItemSubtype> GameConfig::GetSubtype(int id) const
{
    return _subtypes.First([&](const ItemSubtype& subtype) { return subtype.Id() == id; });
}

std::string GameConfig::GetCelebration(Ref<Template> scene, bool fromBag) const
{
    // A category with celebrations of its own hides the global list. A scene without a category,
    // null included, falls through to that list.
    if (const Ref<PuzzleCategory> category = GetCategory(scene); category && category->HasCelebration())
        return category->PickCelebration(fromBag);
    return _celebrationTemplates.empty() ? std::string() : Random::Pick(_celebrationTemplates).Path();
}

void GameConfig::CommitCelebration(Ref<Template> scene, std::string_view path) const
{
    // Without a category there is nowhere to commit to, so a scene that got its celebration from
    // the global list for that reason is passed over.
    if (const Ref<PuzzleCategory> category = GetCategory(scene))
        category->CommitCelebration(path);
}

std::string GameConfig::GetSceneTypeNames(int mask) const
{
    return NamesOfBits(mask, SceneTypes());
}

std::string GameConfig::GetCategoryNames(int mask) const
{
    return NamesOfBits(mask, Categories());
}

// Builds the index once and returns the same one until Invalidate drops it. References to the
// lists of scenes and items point into it, so they must not be used after that.
const GameConfig::Index& GameConfig::BuiltIndex() const
{
    if (_index)
        return *_index;
    Index& index = _index.emplace();
    for (const Ref<PuzzleCategory>& category : Categories()) {
        // A scene is appended only if emplace really added it. When categories A and B both list
        // it, the second emplace fails, so it stays with A and appears once. Null scenes are
        // skipped and so never have an owner.
        for (const Ref<Template>& scene : category->Scenes())
            if (scene && index.SceneOwners.emplace(scene, category).second)
                index.Scenes.push_back(scene);
        for (const Ref<PuzzleItem>& item : category->Items()) {
            // An owner that is already there is left in place, so the first category keeps the
            // item.
            index.ItemOwners.emplace(item, category);
            index.Items.push_back(item);
        }
    }
    return index;
}
