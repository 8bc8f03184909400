#pragma once

#include "engine/base/Rectangle.h"

#include <vector>

// How a scene shares the screen between its picture and the tray of pieces. The tray lies at the left of a wide screen
// and at the bottom of a narrow one, and takes no more than its pieces need. The picture takes the rest: as large as it
// can be while every item stands wholly in view, past the screen's edges if need be. On a screen that is held upright,
// items are as large as they would be with the screen turned, since a child's fingers are the same either way, and the
// picture grows toward the height above the tray, with items drawn in across it to stay in view.
// All sizes are in the screen's own units, with the origin at its bottom left.
struct SceneLayoutPlan {
    // Where a cell's item stands: the point that it stands on, as a share of the picture, and the item around that
    // point, in units of the item height (see below).
    struct Footprint {
        Vec2 Anchor;
        Rectangle Around;
    };

    struct Input {
        Vec2 Screen;
        float Aspect = 16.f / 9;
        // Without them, the picture is fitted whole and the tray is as large as it ever is.
        std::vector<Footprint> Items;
        // The pieces at full size, in units of the item height.
        std::vector<Vec2> Pieces;
        float BankGap = 16;
        // The back and the small play button, and how the menu places them over the bank.
        Vec2 BackButton{130};
        Vec2 PlayButton{130};
        float HudMargin = 30;
        float HudGap = 14;
    };

    // The screen split as the tray has always had it: the least share of the screen that it keeps.
    static constexpr float MinBankLeft = 0.151f;
    static constexpr float MinBankBottom = 0.2f;
    // A screen this close to the picture's own shape still has the bank at the left.
    static constexpr float Ambiguous = 0.02f;
    // From the tray's edge to its panel, and from the panel to the bank in it.
    static constexpr float TrayInset = 12;
    static constexpr float BankInset = 8;
    // Items keep this far from the edges of the picture's room, for their outlines.
    static constexpr float ItemMargin = 4;

    bool AtBottom = false;
    Rectangle Picture;
    // The part of the screen given to the tray; its panel lies inside by TrayInset.
    Rectangle Tray;
    // The pieces' room in the tray, and where the buttons go: both the same, or the buttons in a strip below the bank.
    Rectangle Bank;
    Rectangle Hud;
    // Where each item stands across the picture, as a share of its width: where the scene has it, or on a screen held
    // upright, drawn in toward the others so that all of them stand in view of a picture that fills the height.
    std::vector<float> ItemX;
    // And up it, as a share of its height: where the scene has it, or a little apart from an item that drawing in
    // has brought too close.
    std::vector<float> ItemY;
    // The picture height by which items are sized (a standard item is a share of it).
    float ItemHeight = 0;
    // How much larger than their full size the pieces may stand in the bank: on a screen held upright, where the
    // picture has no room for items as large as with the screen turned, the pieces still are.
    float BankGrowth = 1;

    static SceneLayoutPlan Make(const Input& input);

    // The picture height of the screen split that leaves the tray its least share.
    static float PlainPictureHeight(Vec2 screen, float aspect);
};
