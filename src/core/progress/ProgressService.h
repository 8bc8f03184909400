#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

// Everything that the game remembers about the child's play, as signed records. It knows scenes and items only by
// their keys and a category by its type bit. An empty key stands for none.
class ProgressService {
public:
    using Keys = std::vector<std::string>;
    // For each key of an older version, the current keys that it stands for.
    using Aliases = std::map<std::string, Keys>;

    // The placement of an item that was given while no cell of the zone needed it.
    static constexpr int LeftoverPlacement = -1;

    // An item given towards the zone being filled, and the placement of the cell that it was given for.
    struct ZoneGrant {
        std::string ItemKey;
        int Placement = 0;

        bool IsLeftover() const { return Placement == LeftoverPlacement; }
        bool operator==(const ZoneGrant&) const = default;
    };

    // Changes whenever the answer to what is unlocked, collected or shown may have changed.
    static int Version();

    static int SceneCompletions();
    static void SetSceneCompletions(int count);
    static bool IsSceneCollected(std::string_view sceneKey);
    static void MarkSceneCollected(std::string_view sceneKey);

    // What is unlocked
    static bool IsSecretSceneUnlocked(std::string_view sceneKey);
    static void AddUnlockedSecretScene(std::string_view sceneKey);
    static bool IsSecretItemUnlocked(std::string_view itemKey);
    static void AddUnlockedSecretItem(std::string_view itemKey);
    static void AddUnlockedSecrets(const Keys& sceneKeys, const Keys& itemKeys);
    // The parents' switch that opens every scene and item.
    static bool IsOpenAll();
    static void SetOpenAll(bool open);

    // The item that is granted but not yet revealed, and how often it was offered
    static std::string GetPendingRevealItemKey(int category);
    static void SetPendingRevealItemKey(int category, std::string_view itemKey);
    static int GetRevealShownCount(int category);
    static void SetRevealShownCount(int category, int count);
    // The item revealed last.
    static std::string FreshItemKey();
    static void SetFreshItemKey(std::string_view itemKey);

    // The zone being filled
    static std::string GetTargetZoneKey(int category);
    static void SetTargetZoneKey(int category, std::string_view sceneKey);
    // -1 while it is not chosen.
    static int GetZoneItemsNeeded(int category);
    static void SetZoneItemsNeeded(int category, int count);
    static std::vector<ZoneGrant> GetZoneGrants(int category);
    static void AddZoneGrant(int category, std::string_view itemKey, int placement);
    static void ClearZoneGrants(int category);

    // The items that a new zone shows first; taking them forgets them
    static void SetZoneFirstItems(std::string_view sceneKey, const Keys& itemKeys);
    static Keys TakeZoneFirstItems(std::string_view sceneKey);

    // Zones whose reward page is still to be shown, oldest first
    static Keys GetPendingZoneRewards();
    static std::string PendingZoneRewardKey();
    static void AddPendingZoneReward(std::string_view sceneKey);
    static void RemovePendingZoneReward(std::string_view sceneKey);

    // The celebrations still to play in this round, next first, and the one played last
    static Keys GetCelebrationBag(int category);
    static std::string GetLastCelebration(int category);
    static void SetCelebrationBag(int category, const Keys& names, std::string_view last);

    static bool IsHintShown(std::string_view gameKey);
    static void MarkHintShown(std::string_view gameKey);
    static void ResetHintsShown();

    // Installs the alias tables, and rewrites the stored records through them.
    static void SetLegacyKeys(Aliases itemAliases, Aliases sceneAliases);
    // Moves the single pending reveal of older versions to its category. `categoryOf` is -1 for an unknown item.
    static void MigratePendingReveal(const std::function<int(const std::string&)>& categoryOf);
    // Forgets everything but the open-all switch.
    static void ResetAll();
};
