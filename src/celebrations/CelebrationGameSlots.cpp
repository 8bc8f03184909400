// The secret picture slots of a celebration.
#include "celebrations/CelebrationGame.h"
#include "engine/base/Lists.h"
#include "engine/base/Random.h"
#include "engine/base/TypeName.h"
#include "engine/scene/FieldList.h"

namespace {

constexpr int DefaultSlotsNeeded = 12;

// A list of pictures in which some slots stayed empty.
struct GappedField {
    std::string Name;
    // One flag for each place in the list, false where a slot got no picture.
    std::vector<bool> Kept;
};

// The first gap in a field creates its record with every place kept, and later gaps only clear
// flags. A list of four with a gap at 2 gives true, true, false, true. The index must already be
// checked against the list.
void NoteGap(std::vector<GappedField>& gapped, const CelebrationGame::SecretSpriteSlot& slot, std::size_t listSize)
{
    GappedField* field = FindIf(gapped, [&](const GappedField& known) { return known.Name == slot.Field; });
    if (!field)
        field = &gapped.emplace_back(GappedField{slot.Field, std::vector<bool>(listSize, true)});
    field->Kept[slot.Index] = false;
}

} // namespace

void CelebrationGame::SecretSpriteSlot::ListFields(FieldList& fields)
{
    fields.Add("Field", Field);
    fields.Add("Index", Index);
    fields.Add("ItemKey", ItemKey);
    fields.Add("IsScene", IsScene);
}

int CelebrationGame::SecretSlotsNeeded(std::string_view) const
{
    return DefaultSlotsNeeded;
}

void CelebrationGame::ResolveSecretSprites(const std::function<Ref<Sprite>(int)>& spriteOf, const Sprites& fallback,
                                           Ref<Sprite> backgroundFallback)
{
    FieldList fields;
    ListFields(fields);
    std::vector<GappedField> gapped;
    for (int i = 0; i < CountOf(_secretSprites); ++i) {
        const SecretSpriteSlot& slot = _secretSprites[i];
        if (!fields.Has(slot.Field))
            throw ContentError(fmt::format("{} has no field {}", TypeName(typeid(*this)), slot.Field));

        // The picture is looked up by the slot's place in `_secretSprites`, not by its index
        // within the field.
        Ref<Sprite> sprite = spriteOf(i);
        // A negative index marks a field that holds one picture. It gets its fallback at once, and
        // stays null if there is none.
        if (slot.Index < 0) {
            auto* single = fields.Find<Ref<Sprite>>(slot.Field);
            Require(single != nullptr, slot.Field, "to be a single picture, since its slot has no index");
            if (!sprite)
                sprite = slot.IsScene ? backgroundFallback : fallback.empty() ? nullptr : Random::Pick(fallback);
            *single = sprite;
        } else {
            auto* list = fields.Find<Sprites>(slot.Field);
            // A missing picture is written as null too, so that the other slots' indices still fit
            // the list.
            Require(list && slot.Index < CountOf(*list), slot.Field, "a list of pictures with a place for every slot");
            (*list)[slot.Index] = sprite;
            if (!sprite)
                NoteGap(gapped, slot, list->size());
        }
    }
    // Compacting shifts entries, so it waits until every slot has been written. Fields that do not
    // compact keep their null places.
    for (const GappedField& field : gapped)
        if (CompactsSecretField(field.Name))
            CompactSecretField(field.Name, *fields.Find<Sprites>(field.Name), field.Kept, fallback);
}

void CelebrationGame::CompactSecretField(const std::string& name, Sprites& list, const std::vector<bool>& kept,
                                         const Sprites& fallback)
{
    Sprites remaining;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (kept[i])
            remaining.push_back(list[i]);
    // The fallback replaces the list only when nothing is left of it. The hook then gets null, as
    // the old places mean nothing any more. Otherwise it gets the flags, from which old places can
    // be mapped to new ones: with true, false, true, old place 2 is now 1.
    const bool fallsBack = remaining.empty() && !fallback.empty();
    list = fallsBack ? fallback : remaining;
    OnSecretFieldCompacted(name, fallsBack ? nullptr : &kept);
}
