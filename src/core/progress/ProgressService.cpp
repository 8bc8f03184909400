/*
 * Keeps the player's progress as named text and number records in SecureProgress. A list is stored
 * as one text: a change splits it, edits the entries and writes the joined result only if it
 * differs. Questions about membership go to a parsed copy, rebuilt when the stored text has
 * changed, which keeps frequent checks cheap. WriteList moves Version with each changed list,
 * which lets a caller tell that an earlier answer may be out of date.
 */
#include "core/progress/ProgressService.h"

#include "core/progress/SecureProgress.h"
#include "core/progress/StoredText.h"
#include "engine/base/Lists.h"
#include "engine/base/Static.h"

#include <fmt/format.h>

#include <set>

namespace {

using Keys = ProgressService::Keys;
using Aliases = ProgressService::Aliases;

// These names and the forms of their values are on children's devices, and must never change.
constexpr std::string_view Completions = "progress_completions";
constexpr std::string_view UnlockedScenes = "progress_unlocked_scene_keys";
constexpr std::string_view UnlockedItems = "progress_unlocked_item_keys";
constexpr std::string_view PendingRevealCategories = "progress_pending_reveal_categories";
constexpr std::string_view FreshItem = "progress_fresh_item_key";
constexpr std::string_view ZoneFirstItems = "progress_zone_first_items";
// A list in spite of its name, in the order in which the scenes were added.
constexpr std::string_view PendingZones = "progress_pending_zone_key";
constexpr std::string_view OpenAll = "progress_open_all";
constexpr std::string_view HintsShown = "progress_hints_shown";
constexpr std::string_view CollectedScenes = "progress_collected_scenes";

// A record that each category has for itself.
struct CategoryRecord {
    std::string_view Prefix;

    // Its key, made without touching the heap, since the menus ask in every frame.
    class Key {
    public:
        Key(std::string_view prefix, int category) { fmt::format_to(fmt::appender(_text), "{}{}", prefix, category); }
        // The view points into this Key and dies with it. A temporary passed straight to a call
        // lasts long enough, but its view must not be kept.
        operator std::string_view() const { return {_text.data(), _text.size()}; }

    private:
        fmt::memory_buffer _text;
    };

    // Category 4 of PendingReveal gives progress_pending_reveal_4.
    Key Of(int category) const { return {Prefix, category}; }
};

constexpr CategoryRecord PendingReveal{"progress_pending_reveal_"};
constexpr CategoryRecord RevealShown{"progress_reveal_shown_"};
constexpr CategoryRecord TargetZone{"progress_target_zone_"};
constexpr CategoryRecord ZoneItemsNeeded{"progress_zone_items_needed_"};
constexpr CategoryRecord ZoneGrants{"progress_zone_grants_"};
constexpr CategoryRecord CelebrationBag{"progress_celebration_bag_"};
constexpr CategoryRecord LastCelebration{"progress_celebration_last_"};

// Written only by older versions.
constexpr std::string_view OldPendingReveal = "progress_pending_reveal_key";
constexpr std::string_view OldRevealShown = "progress_reveal_shown";
constexpr std::string_view OldNextItemAt = "progress_next_item_at";
constexpr CategoryRecord OldZoneItemsGiven{"progress_zone_items_given_"};

constexpr char GrantSeparator = ':';
constexpr char FirstItemSeparator = '>';

// Values belong to the text in Source. Both start empty, so an empty record needs no parsing at
// first.
struct ParsedSet {
    std::string Source;
    std::set<std::string, std::less<>> Values;
};

struct ProgressState {
    Aliases LegacyItemKeys;
    Aliases LegacySceneKeys;
    // The names are views and are not copied, so only the constants above may serve as keys, never
    // a CategoryRecord::Key.
    std::map<std::string_view, ParsedSet> ParsedSets;
    // Only a difference between two readings means something, not its size: one change to a set
    // can count twice, in WriteList and again when SetContains parses the new text.
    int Version = 0;
};

ProgressState& State()
{
    return Static<ProgressState>();
}

Keys ReadList(std::string_view record)
{
    return StoredText::Split(SecureProgress::Peek(record));
}

// Writes only a list that differs from the stored one.
void WriteList(std::string_view record, const Keys& entries)
{
    const std::string text = StoredText::Join(entries);
    if (text == SecureProgress::Peek(record))
        return;
    SecureProgress::SetString(record, text);
    ++State().Version;
}

// Keeps the order and drops repeats, also those within the new entries: a, b with b, c, c gives a,
// b, c.
void AppendNew(Keys& list, const Keys& entries)
{
    for (const std::string& entry : entries)
        if (!Contains(list, entry))
            list.push_back(entry);
}

void MergeSet(std::string_view record, const Keys& values)
{
    Keys set = ReadList(record);
    AppendNew(set, values);
    WriteList(record, set);
}

void AddToSet(std::string_view record, std::string_view value)
{
    MergeSet(record, {std::string(value)});
}

void RemoveFromSet(std::string_view record, std::string_view value)
{
    Keys set = ReadList(record);
    if (const int index = IndexOf(set, value); index >= 0) {
        set.erase(set.begin() + index);
        WriteList(record, set);
    }
}

// Splits the record only when its text differs from the one parsed last; otherwise the cost is the
// comparison and a lookup. Comparing the text also catches changes that did not go through
// WriteList, such as the deletions in ResetAll.
bool SetContains(std::string_view record, std::string_view value)
{
    ParsedSet& parsed = State().ParsedSets[record];
    if (const std::string_view text = SecureProgress::Peek(record); text != parsed.Source) {
        const Keys values = StoredText::Split(text);
        parsed = {std::string(text), {values.begin(), values.end()}};
        ++State().Version;
    }
    return parsed.Values.count(value) > 0;
}

// The separator belongs to the prefix, so that the scene zoo finds zoo>hat but not zoo2>hat.
std::string FirstItemPrefix(std::string_view sceneKey)
{
    return std::string(sceneKey) + FirstItemSeparator;
}

Keys FirstItemsOfOtherScenes(std::string_view sceneKey)
{
    Keys entries = ReadList(ZoneFirstItems);
    std::erase_if(entries, [&](const std::string& entry) { return entry.starts_with(FirstItemPrefix(sceneKey)); });
    return entries;
}

// An old key may stand for several new ones, or for none and then disappears. With a standing for
// b and c, the list a, b becomes b, c: b is not added a second time.
Keys MigrateKeys(const Keys& keys, const Aliases& aliases)
{
    Keys migrated;
    for (const std::string& key : keys) {
        const auto alias = aliases.find(key);
        AppendNew(migrated, alias == aliases.end() ? Keys{key} : alias->second);
    }
    return migrated;
}

void MigrateStoredSet(std::string_view record, const Aliases& aliases)
{
    WriteList(record, MigrateKeys(ReadList(record), aliases));
}

// A single record has room for one key, so the first of several new ones is taken. Unlike in a
// set, a key whose aliases are empty stays as it is.
void MigrateStoredKey(std::string_view record, const Aliases& aliases)
{
    const std::string key = SecureProgress::GetString(record);
    const auto alias = aliases.find(key);
    if (!key.empty() && alias != aliases.end() && !alias->second.empty() && alias->second.front() != key)
        SecureProgress::SetString(record, alias->second.front());
}

} // namespace

int ProgressService::Version()
{
    return State().Version;
}

int ProgressService::SceneCompletions()
{
    return SecureProgress::GetInt(Completions);
}

void ProgressService::SetSceneCompletions(int count)
{
    SecureProgress::SetInt(Completions, count);
}

bool ProgressService::IsSceneCollected(std::string_view sceneKey)
{
    return SetContains(CollectedScenes, sceneKey);
}

void ProgressService::MarkSceneCollected(std::string_view sceneKey)
{
    AddToSet(CollectedScenes, sceneKey);
}

bool ProgressService::IsSecretSceneUnlocked(std::string_view sceneKey)
{
    return SetContains(UnlockedScenes, sceneKey);
}

void ProgressService::AddUnlockedSecretScene(std::string_view sceneKey)
{
    AddToSet(UnlockedScenes, sceneKey);
}

bool ProgressService::IsSecretItemUnlocked(std::string_view itemKey)
{
    return SetContains(UnlockedItems, itemKey);
}

void ProgressService::AddUnlockedSecretItem(std::string_view itemKey)
{
    AddToSet(UnlockedItems, itemKey);
}

// The incoming keys may still be old names, so they are translated with the aliases that
// SetLegacyKeys stored. Before that call they are merged unchanged.
void ProgressService::AddUnlockedSecrets(const Keys& sceneKeys, const Keys& itemKeys)
{
    const SecureProgress::Batch batch;
    MergeSet(UnlockedScenes, MigrateKeys(sceneKeys, State().LegacySceneKeys));
    MergeSet(UnlockedItems, MigrateKeys(itemKeys, State().LegacyItemKeys));
}

bool ProgressService::IsOpenAll()
{
    return SecureProgress::GetInt(OpenAll) != 0;
}

void ProgressService::SetOpenAll(bool open)
{
    SecureProgress::SetInt(OpenAll, open ? 1 : 0);
    ++State().Version;
}

std::string ProgressService::GetPendingRevealItemKey(int category)
{
    return SecureProgress::GetString(PendingReveal.Of(category));
}

// Keeps the list of categories in step with the records. For category 4, the key hat is stored and
// 4 goes on the list; an empty key blanks the record and takes 4 off again.
void ProgressService::SetPendingRevealItemKey(int category, std::string_view itemKey)
{
    const SecureProgress::Batch batch;
    SecureProgress::SetString(PendingReveal.Of(category), itemKey);
    if (itemKey.empty())
        RemoveFromSet(PendingRevealCategories, std::to_string(category));
    else
        AddToSet(PendingRevealCategories, std::to_string(category));
}

int ProgressService::GetRevealShownCount(int category)
{
    return SecureProgress::GetInt(RevealShown.Of(category));
}

void ProgressService::SetRevealShownCount(int category, int count)
{
    SecureProgress::SetInt(RevealShown.Of(category), count);
}

std::string ProgressService::FreshItemKey()
{
    return SecureProgress::GetString(FreshItem);
}

void ProgressService::SetFreshItemKey(std::string_view itemKey)
{
    SecureProgress::SetString(FreshItem, itemKey);
}

std::string ProgressService::GetTargetZoneKey(int category)
{
    return SecureProgress::GetString(TargetZone.Of(category));
}

void ProgressService::SetTargetZoneKey(int category, std::string_view sceneKey)
{
    SecureProgress::SetString(TargetZone.Of(category), sceneKey);
}

int ProgressService::GetZoneItemsNeeded(int category)
{
    // Minus one tells a count that was never set from a stored zero.
    return SecureProgress::GetInt(ZoneItemsNeeded.Of(category), -1);
}

void ProgressService::SetZoneItemsNeeded(int category, int count)
{
    SecureProgress::SetInt(ZoneItemsNeeded.Of(category), count);
}

std::vector<ProgressService::ZoneGrant> ProgressService::GetZoneGrants(int category)
{
    std::vector<ZoneGrant> grants;
    for (const std::string& entry : ReadList(ZoneGrants.Of(category))) {
        // The last separator counts, so an item key may contain one: a:b:2 gives a:b and 2.
        // Entries with no item, no separator or no readable number are skipped.
        const std::size_t separator = entry.rfind(GrantSeparator);
        if (separator == 0 || separator == entry.npos)
            continue;
        if (const auto placement = StoredText::ParseInt(entry.substr(separator + 1)))
            grants.push_back({entry.substr(0, separator), *placement});
    }
    return grants;
}

// Does not look for repeats, unlike the sets: the same item granted twice gives two entries, in
// the order of the grants.
void ProgressService::AddZoneGrant(int category, std::string_view itemKey, int placement)
{
    Keys entries = ReadList(ZoneGrants.Of(category));
    entries.push_back(std::string(itemKey) + GrantSeparator + std::to_string(placement));
    WriteList(ZoneGrants.Of(category), entries);
}

void ProgressService::ClearZoneGrants(int category)
{
    SecureProgress::Delete(ZoneGrants.Of(category));
}

void ProgressService::SetZoneFirstItems(std::string_view sceneKey, const Keys& itemKeys)
{
    Keys entries = FirstItemsOfOtherScenes(sceneKey);
    for (const std::string& itemKey : itemKeys)
        entries.push_back(FirstItemPrefix(sceneKey) + itemKey);
    WriteList(ZoneFirstItems, entries);
}

Keys ProgressService::TakeZoneFirstItems(std::string_view sceneKey)
{
    const std::string prefix = FirstItemPrefix(sceneKey);
    Keys itemKeys;
    for (const std::string& entry : ReadList(ZoneFirstItems))
        if (!sceneKey.empty() && entry.starts_with(prefix))
            itemKeys.push_back(entry.substr(prefix.size()));
    // Taking removes the entries, so a second call for the same scene gives an empty list.
    if (!itemKeys.empty())
        WriteList(ZoneFirstItems, FirstItemsOfOtherScenes(sceneKey));
    return itemKeys;
}

Keys ProgressService::GetPendingZoneRewards()
{
    return ReadList(PendingZones);
}

std::string ProgressService::PendingZoneRewardKey()
{
    const Keys zones = GetPendingZoneRewards();
    return zones.empty() ? std::string() : zones.front();
}

void ProgressService::AddPendingZoneReward(std::string_view sceneKey)
{
    AddToSet(PendingZones, sceneKey);
}

void ProgressService::RemovePendingZoneReward(std::string_view sceneKey)
{
    RemoveFromSet(PendingZones, sceneKey);
}

Keys ProgressService::GetCelebrationBag(int category)
{
    return ReadList(CelebrationBag.Of(category));
}

std::string ProgressService::GetLastCelebration(int category)
{
    return SecureProgress::GetString(LastCelebration.Of(category));
}

// Both records are written within one Batch, as they belong together. The names go in as given,
// with repeats, and Version does not move.
void ProgressService::SetCelebrationBag(int category, const Keys& names, std::string_view last)
{
    const SecureProgress::Batch batch;
    SecureProgress::SetString(CelebrationBag.Of(category), StoredText::Join(names));
    SecureProgress::SetString(LastCelebration.Of(category), last);
}

bool ProgressService::IsHintShown(std::string_view gameKey)
{
    return SetContains(HintsShown, gameKey);
}

void ProgressService::MarkHintShown(std::string_view gameKey)
{
    AddToSet(HintsShown, gameKey);
}

void ProgressService::ResetHintsShown()
{
    WriteList(HintsShown, {});
}

// Keeps the aliases for AddUnlockedSecrets and renames what is stored already.
// MigratePendingReveal has to come after it: a pending reveal is renamed here in its old record
// only, not in those of the categories.
void ProgressService::SetLegacyKeys(Aliases itemAliases, Aliases sceneAliases)
{
    const Aliases& items = State().LegacyItemKeys = std::move(itemAliases);
    const Aliases& scenes = State().LegacySceneKeys = std::move(sceneAliases);
    MigrateStoredSet(UnlockedItems, items);
    MigrateStoredSet(UnlockedScenes, scenes);
    MigrateStoredKey(OldPendingReveal, items);
    MigrateStoredKey(FreshItem, items);
    MigrateStoredSet(PendingZones, scenes);
}

void ProgressService::MigratePendingReveal(const std::function<int(const std::string&)>& categoryOf)
{
    const std::string itemKey = SecureProgress::GetString(OldPendingReveal);
    if (itemKey.empty())
        return;
    const SecureProgress::Batch batch;
    // With a negative category the reveal is dropped. The old records go in either case, so that
    // the move happens once.
    if (const int category = categoryOf(itemKey); category >= 0) {
        SetPendingRevealItemKey(category, itemKey);
        SetRevealShownCount(category, SecureProgress::GetInt(OldRevealShown));
    }
    SecureProgress::Delete(OldPendingReveal);
    SecureProgress::Delete(OldRevealShown);
}

void ProgressService::ResetAll()
{
    const SecureProgress::Batch batch;
    // A new record has to be added here or to the list by category below, or it outlives a reset,
    // as OpenAll does.
    for (const std::string_view record :
         {Completions, UnlockedScenes, UnlockedItems, OldNextItemAt, OldPendingReveal, OldRevealShown,
          PendingRevealCategories, FreshItem, PendingZones, HintsShown, CollectedScenes, ZoneFirstItems})
        SecureProgress::Delete(record);
    // Categories are taken as single bits, from 1 to 1 << 30, the highest that stays positive in a
    // 32-bit int. A category of 3 would keep its records.
    for (int bit = 0; bit <= 30; ++bit)
        for (const CategoryRecord& record : {TargetZone, OldZoneItemsGiven, ZoneGrants, ZoneItemsNeeded, CelebrationBag,
                                             LastCelebration, PendingReveal, RevealShown})
            SecureProgress::Delete(record.Of(1 << bit));
    // Delete goes past WriteList, so Version has to be moved by hand.
    ++State().Version;
}
