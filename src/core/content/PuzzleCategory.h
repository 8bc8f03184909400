#pragma once

#include "core/content/CelebrationRef.h"
#include "core/content/PuzzleItem.h"
#include "core/content/RecordList.h"
#include "engine/scene/Template.h"

// One theme of the main menu, with its scenes, its items and the celebrations that follow a win.
// The celebrations come out of a shuffled bag, kept in the progress records, so each is played once in a round.
class PuzzleCategory final : public Object {
public:
    void ListFields(FieldList& fields);

    // Its bit in the masks of categories, and its number in the progress records.
    int Type() const { return _type; }
    const std::string& Name() const { return _name; }
    Ref<Sprite> ButtonSprite() const { return _buttonSprite; }
    // The templates of its puzzle scenes. An entry may be empty.
    const std::vector<Ref<Template>>& Scenes() const { return _scenes; }
    const std::vector<Ref<PuzzleItem>>& Items() const { return _items.All(); }

    const std::vector<CelebrationRef>& Celebrations() const { return _celebrations; }
    bool HasCelebration() const { return !_celebrations.empty(); }
    bool HasCelebrationTemplate(const Template& celebration) const;
    // The path of the bag's next celebration, which stays the same until it is committed, or else of the fallback.
    // Empty when the category has no celebrations.
    std::string PickCelebration(bool fromBag) const;
    // Takes the celebration out of the bag, as played.
    void CommitCelebration(std::string_view path) const;

private:
    bool HasCelebrationNamed(std::string_view name) const;
    std::string NextInBag() const;
    std::vector<std::string> ShuffledBag(const std::string& lastPlayed) const;

    int _type = 0;
    std::string _name;
    Ref<Sprite> _buttonSprite;
    std::vector<Ref<Template>> _scenes;
    RecordList<PuzzleItem> _items;
    std::vector<CelebrationRef> _celebrations;
    CelebrationRef _fallbackCelebration;
};
