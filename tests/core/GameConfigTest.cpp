/*
 * Parses a small catalogue and checks what can be asked of it: the category of a scene, matching
 * and grouping of items, effects for a placed item, and the choice of celebrations. The fixture
 * registers the templates by name before it parses, because the catalogue refers to them.
 * Celebrations are picked first and committed separately, and the state between the two is kept by
 * ProgressService, so it outlives the config object.
 */
#include "core/content/GameConfig.h"

#include "core/progress/ProgressService.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

#include <set>

namespace {

using Placement = PlacementType;

// The odd entries are deliberate cases: a null scene, a scene listed by two categories, a repeated
// picture, two pictures of one subtype, and an item with no masks at all. The second scene type
// has no effect placements, and the second category no celebrations.
constexpr const char* Catalogue = R"({
  "_puzzleCategories": [
    { "_type": 1, "_name": "Animals", "_scenes": ["farm", null, "shared"],
      "_celebrations": ["A", "B", "C"], "_fallbackCelebration": "B",
      "_items": [
        { "_textureGuid": "cow", "_type": 1, "_sceneTypes": 3, "_placements": 2, "_isStoredArt": true,
          "_art": { "Rect": [0, 0, 30, 20] }, "_strippedSpriteName": "Cow", "_strippedTextureName": "Cow" },
        { "_textureGuid": "cow", "_isStoredArt": true },
        { "_textureGuid": "hen", "_isStoredArt": true, "_subtype": 1 },
        { "_textureGuid": "duck", "_subtype": 1, "_strippedSpriteName": "Duck", "_strippedTextureName": "duck_0" },
        { "_textureGuid": "bare" }] },
    { "_type": 2, "_name": "Space", "_scenes": ["shared", "moon"] }],
  "_sceneTypes": [
    { "_type": 1, "_name": "Farm", "_placeEffects": ["dust", "leaves"], "_effectPlacements": 3 },
    { "_type": 2, "_name": "Pond", "_placeEffects": ["dust"], "_webClips": ["frogs"] }],
  "_celebrationTemplates": ["Global"], "_defaultPlaceEffect": "stars" })";

class GameConfigTest : public EngineTest {
protected:
    GameConfigTest() { LoadCatalogue(); }

    void LoadCatalogue()
    {
        // "stray" is registered but listed by no category, for the lookup that must find nothing.
        for (const std::string name : {"farm", "shared", "moon", "stray", "dust", "leaves", "stars"})
            Template::Parse(name, R"({"name": ")" + name + R"("})");
        _config = GameConfig::Parse("Catalogue", Catalogue);
    }

    const PuzzleItem& Item(int index) const { return *_config->Items().at(index); }
    std::string Pick() const { return _config->GetCelebration(Template::Load("farm"), true); }
    void Commit(const std::string& path) const { _config->CommitCelebration(Template::Load("farm"), path); }

    Ref<GameConfig> _config;
};

TEST_F(GameConfigTest, ASceneBelongsToTheFirstCategoryThatListsIt)
{
    EXPECT_THAT(_config->Scenes(),
                testing::ElementsAre(Template::Load("farm"), Template::Load("shared"), Template::Load("moon")));
    EXPECT_EQ(_config->GetCategory(Template::Load("shared")), _config->GetCategory(1));
    EXPECT_EQ(_config->GetCategory(Template::Load("moon"))->Name(), "Space");
    EXPECT_EQ(_config->GetCategory(_config->Items().back())->Name(), "Animals");
    EXPECT_FALSE(_config->GetCategory(Template::Load("stray")));
}

TEST_F(GameConfigTest, AnItemMatchesWhereEachMaskSharesABitOrIsEmpty)
{
    const PuzzleItem& cow = Item(0);
    // The cow has type 1, scene types 3 and placements 2. Here 3 & 1, 2 & 3 and the Stand bit all
    // overlap.
    EXPECT_TRUE(cow.Matches(3, 2, Placement::Stand | Placement::Fly));
    EXPECT_TRUE(cow.Matches(0, 0, Placement::NONE));
    // Each call leaves two masks empty, so just one can cause the refusal: 2 & 1, 4 & 3 and Fly
    // against Stand share no bit.
    EXPECT_FALSE(cow.Matches(2, 0, Placement::NONE) || cow.Matches(0, 4, Placement::NONE) ||
                 cow.Matches(0, 0, Placement::Fly));
    EXPECT_TRUE(Item(4).Matches(2, 4, Placement::Fly));

    // Fly together with AboveWater floats, but adding Branch instead or leaving out Fly does not.
    EXPECT_TRUE(PuzzleItem::IsFloating(Placement::Fly | Placement::AboveWater));
    EXPECT_FALSE(PuzzleItem::IsFloating(Placement::Fly | Placement::Branch));
    EXPECT_FALSE(PuzzleItem::IsFloating(Placement::AboveWater));
}

TEST_F(GameConfigTest, ItemsAreOfAKindByPictureOrSubtype)
{
    for (int a = 0; a < 5; ++a)
        for (int b = 0; b < 5; ++b)
            EXPECT_EQ(Item(a).IsSameKind(Item(b)), a / 2 == b / 2) << a << " and " << b;
    EXPECT_EQ(Item(0).ArtKey(), Item(1).ArtKey());
    EXPECT_NE(Item(0).ArtKey(), Item(2).ArtKey());
    EXPECT_EQ(Item(0).ArtSize(), Vec2(30, 20));
    // The sprite and texture names of the cow are equal and give one key, while those of the duck
    // differ and give two.
    EXPECT_THAT(Item(0).GetLegacyKeys(), testing::ElementsAre("Cow"));
    EXPECT_THAT(Item(3).GetLegacyKeys(), testing::ElementsAre("Duck", "duck_0"));
}

TEST_F(GameConfigTest, APlaceEffectMustSuitEveryPlacementOfTheCell)
{
    // The farm allows Fly, but not Branch, so a cell with both gets the default effect, as does a
    // cell with no placement.
    for (const Placement unsuited : {Placement::Fly | Placement::Branch, Placement::NONE})
        EXPECT_EQ(_config->GetPlaceEffect(1, unsuited)->Name(), "stars");
    EXPECT_EQ(_config->GetPlaceEffect(0, Placement::Fly)->Name(), "stars");
    // Branch rules out the farm, but the pond sets no limit and still offers its dust.
    EXPECT_EQ(_config->GetPlaceEffect(3, Placement::Branch)->Name(), "dust");

    // Both scene types offer the dust, but it is in the draw only once.
    int dust = 0;
    for (int i = 0; i < 1000; ++i)
        dust += _config->GetPlaceEffect(3, Placement::Fly)->Name() == "dust";
    // Dust and leaves share the draw equally. Counting the dust twice would give about 667, well
    // outside the tolerance.
    EXPECT_NEAR(dust, 500, 60);
}

TEST_F(GameConfigTest, SceneTypesAreFoundByMaskAndName)
{
    // Of the two types in the mask, only the pond has web clips. The lookup by name ignores case.
    EXPECT_EQ(_config->GetAmbience(3), _config->GetSceneType("pOND"));
    EXPECT_FALSE(_config->GetAmbience(1) || _config->GetAmbience(0));
    // Adding 32 sets bit 5, which no scene type uses, so it is listed by its number.
    EXPECT_EQ(_config->GetSceneTypeNames(_config->SceneTypeMask() | 32), "Farm, Pond, (бит 5)");
    EXPECT_EQ(_config->GetCategoryNames(0), "любые");
}

TEST_F(GameConfigTest, EachRoundPlaysEveryCelebrationAndNoneComesTwiceRunning)
{
    std::string last;
    for (int round = 0; round < 30; ++round) {
        std::set<std::string> played;
        for (int turn = 0; turn < 3; ++turn) {
            const std::string path = Pick();
            // The last path is carried over from round to round, so this also covers the seam
            // between two bags.
            ASSERT_NE(path, last);
            if (round == 1) {
                // In the second round the program restarts between pick and commit. The same pick
                // must come back, so the choice has to be stored already.
                Restart();
                LoadCatalogue();
            }
            ASSERT_EQ(Pick(), path);
            Commit(path);
            played.insert(last = path);
        }
        ASSERT_THAT(played, testing::ElementsAre("Celebrations/A", "Celebrations/B", "Celebrations/C"));
    }
}

TEST_F(GameConfigTest, TheBagIgnoresWhatItDoesNotHoldOrTheCategoryNoLongerHas)
{
    ProgressService::SetCelebrationBag(1, {"Retired", "C"}, "A");
    Commit("Celebrations/B");
    // "Retired" is in the bag but no longer in the category, and "B" is in the category but not in
    // the bag. Neither commit may replace "A" as the last one played.
    Commit("Celebrations/Retired");
    EXPECT_EQ(ProgressService::GetLastCelebration(1), "A");
    EXPECT_EQ(Pick(), "Celebrations/C");
    Commit(Pick());
    // Called for its effect on the stored bag. Committing "C" used up the last valid entry, and
    // the refilled bag still holds all three, because a pick takes nothing out.
    Pick();
    EXPECT_THAT(ProgressService::GetCelebrationBag(1), testing::UnorderedElementsAre("A", "B", "C"));
}

TEST_F(GameConfigTest, TheFallbackIsTheCategorysOwnOrAGlobalOne)
{
    EXPECT_EQ(_config->GetCelebration(Template::Load("farm"), false), "Celebrations/B");
    // The second category has no celebrations of its own, so the global template serves it. An
    // empty catalogue has neither and gives an empty path.
    EXPECT_EQ(_config->GetCelebration(Template::Load("moon"), true), "Celebrations/Global");
    EXPECT_EQ(GameConfig::Parse("Empty", "{}").GetCelebration(Template::Load("moon"), true), "");
}

TEST_F(GameConfigTest, AMistakeInTheCatalogueNamesItsPlace)
{
    // "farm" resolves and "nowhere" does not, so the message must give the file and index 1 of the
    // scene list.
    EXPECT_THAT([] { GameConfig::Parse("Bad", R"({"_puzzleCategories": [{"_scenes": ["farm", "nowhere"]}]})"); },
                testing::ThrowsMessage<ContentError>(testing::HasSubstr("Bad.json: _puzzleCategories[0]._scenes[1]")));
}

} // namespace
