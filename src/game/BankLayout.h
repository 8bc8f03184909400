#pragma once

#include "engine/base/Rectangle.h"

// Where the pieces wait: in one lane or two along the bank, clear of the back button. All in the bank's own space.
struct BankLayout {
    struct Place {
        Vec2 Position;
        float Scale = 1;
    };

    Rectangle Bank;
    Rectangle BackButton;
    bool AtBottom = false;
    float Gap = 0;
    // The largest sideways shift of a piece, as a share of its lane's width.
    float MaxJitter = 0;
    // Above 1, pieces that have room stand in the bank larger than their full size.
    float MaxScale = 1;

    // Slots run from the left along a bottom bank, and from the top along a left one. `jitter` is within -1..1.
    Place GetBankPlace(int slot, int count, Vec2 itemSize, float jitter) const;
    Rectangle GetBankArea() const;
};
