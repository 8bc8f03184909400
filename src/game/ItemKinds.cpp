/*
 * Gives each item the number of the first known kind that it matches, or the next free number.
 */
#include "game/ItemKinds.h"

#include "engine/base/Lists.h"

int ItemKinds::NumberOf(const PuzzleItem& item)
{
    for (int kind = 0; kind < Count(); ++kind)
        if (AreOneKind(*_firstOfKind[kind], item))
            return kind;
    // Keeps a bare pointer, so the item must outlive this object.
    _firstOfKind.push_back(&item);
    return Count() - 1;
}

bool ItemKinds::IsTaken(const PuzzleItem& item, const std::vector<Ref<PuzzleItem>>& used)
{
    return AnyOf(used, [&](Ref<PuzzleItem> other) { return other->IsSameKind(item); });
}

bool ItemKinds::AreOneKind(const PuzzleItem& a, const PuzzleItem& b) const
{
    // One subtype is enough to settle it here, so a shared picture never joins such an item to
    // another.
    if (a.HasSubtype() || b.HasSubtype())
        return a.Subtype() == b.Subtype();
    return &a == &b || (_rule == Otherwise::SamePicture && a.ArtKey() != PictureId{} && a.ArtKey() == b.ArtKey());
}
