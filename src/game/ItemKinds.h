#pragma once

#include "core/content/PuzzleItem.h"

// Numbers the kinds of the items that it is asked about, in the order in which it meets them.
// Items of one subtype are of one kind.
class ItemKinds {
public:
    // What makes a kind among the items that have no subtype.
    enum class Otherwise { SamePicture, SameItem };

    explicit ItemKinds(Otherwise rule) : _rule(rule) {}

    int NumberOf(const PuzzleItem& item);
    int Count() const { return static_cast<int>(_firstOfKind.size()); }

    // Whether the list has an item that must not share a scene with this one.
    static bool IsTaken(const PuzzleItem& item, const std::vector<Ref<PuzzleItem>>& used);

private:
    bool AreOneKind(const PuzzleItem& a, const PuzzleItem& b) const;

    Otherwise _rule;
    std::vector<const PuzzleItem*> _firstOfKind;
};
