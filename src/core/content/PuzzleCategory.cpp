/*
 * Reads the record of a category and runs its round of celebrations. The bag holds names in the
 * progress records, while callers deal in paths. Picking only peeks at the bag, refilling and
 * saving it when it has run out, and committing is what removes a name. A celebration that is
 * picked but not committed therefore comes up again.
 */
#include "core/content/PuzzleCategory.h"

#include "core/progress/ProgressService.h"
#include "engine/base/Lists.h"
#include "engine/base/Random.h"

void PuzzleCategory::ListFields(FieldList& fields)
{
    fields.Add("_type", _type);
    fields.Add("_name", _name);
    fields.Add("_buttonSprite", _buttonSprite);
    fields.Add("_scenes", _scenes);
    fields.Add("_items", _items);
    fields.Add("_celebrations", _celebrations);
    fields.Add("_fallbackCelebration", _fallbackCelebration);
}

bool PuzzleCategory::HasCelebrationTemplate(const Template& celebration) const
{
    return HasCelebrationNamed(celebration.Name());
}

std::string PuzzleCategory::PickCelebration(bool fromBag) const
{
    if (!HasCelebration())
        return {};
    if (fromBag)
        return CelebrationRef(NextInBag()).Path();
    return (_fallbackCelebration.IsSet() ? _fallbackCelebration : _celebrations.front()).Path();
}

void PuzzleCategory::CommitCelebration(std::string_view path) const
{
    // The caller knows the path, but the bag holds names, so the entry is looked up to get from
    // one to the other.
    const CelebrationRef* played = FindIf(_celebrations, [&](const CelebrationRef& c) { return c.Path() == path; });
    if (!played)
        return;
    std::vector<std::string> bag = ProgressService::GetCelebrationBag(_type);
    // A celebration that is not in the bag, such as a fallback, changes neither the bag nor the
    // last one played.
    if (const int index = IndexOf(bag, played->Name()); index >= 0) {
        bag.erase(bag.begin() + index);
        ProgressService::SetCelebrationBag(_type, bag, played->Name());
    }
}

bool PuzzleCategory::HasCelebrationNamed(std::string_view name) const
{
    return AnyOf(_celebrations, [&](const CelebrationRef& celebration) { return celebration.Name() == name; });
}

std::string PuzzleCategory::NextInBag() const
{
    // The bag may still hold names from an older version's list.
    for (const std::string& name : ProgressService::GetCelebrationBag(_type))
        if (HasCelebrationNamed(name))
            return name;

    // The new bag is saved before its first name is returned, so the next pick finds the same
    // name. Taking the front relies on PickCelebration having ruled out a category without
    // celebrations.
    const std::string lastPlayed = ProgressService::GetLastCelebration(_type);
    const std::vector<std::string> bag = ShuffledBag(lastPlayed);
    ProgressService::SetCelebrationBag(_type, bag, lastPlayed);
    return bag.front();
}

std::vector<std::string> PuzzleCategory::ShuffledBag(const std::string& lastPlayed) const
{
    std::vector<std::string> bag;
    for (const CelebrationRef& celebration : _celebrations)
        bag.push_back(celebration.Name());
    Random::Shuffle(bag);
    // Keeps the last of one round from opening the next. With B played last, a shuffled B, A, C
    // may become A, B, C. A bag of one has nothing to swap with.
    if (bag.size() > 1 && bag.front() == lastPlayed)
        std::swap(bag.front(), bag[Random::Integer(1, CountOf(bag))]);
    return bag;
}
