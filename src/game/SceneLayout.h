#pragma once

#include "engine/scene/Node.h"
#include "game/SceneLayoutPlan.h"

// Lays a scene out on the screen, as its plan has it: the picture, and the bank's tray at the left or, on a narrow
// screen, at the bottom. Its own node is the tray. Until the scene tells it what its cells and pieces are, the picture
// is fitted whole.
class SceneLayout final : public Component {
public:
    struct Contents {
        std::vector<SceneLayoutPlan::Footprint> Items;
        std::vector<Vec2> Pieces;
        float BankGap = 16;
        // The items' cells, in the picture, which the layout may move across it.
        std::vector<Ref<Node>> Cells;
    };

    void ListFields(FieldList& fields) override;

    bool BankAtBottom() const { return _plan.AtBottom; }
    // The picture height by which items are sized; 0 before the first layout.
    float ItemHeight() const { return _plan.ItemHeight; }
    float BankGrowth() const { return _plan.BankGrowth; }
    // Where the back and small play buttons go: the bank itself, or a strip below it.
    Node& HudArea() const { return *_hud; }
    void SetContents(Contents contents);
    // Puts the cells back where the scene has them, so that they can be measured.
    void ReleaseCells();
    void Apply();

private:
    void LateUpdate() override { Apply(); }
    // Fills `input` in place, so that a frame whose layout holds still allocates nothing.
    void ReadInput(SceneLayoutPlan::Input& input) const;
    void ApplyPlan();
    void PlaceInTray(Node& node, const Rectangle& area);

    Ref<Node> _background;
    Ref<Node> _area;
    Ref<Node> _bank;
    Ref<Node> _hud;
    void PlaceCells();

    Contents _contents;
    // Each cell's anchors in the picture where the scene has it.
    std::vector<Rectangle> _cellHomes;
    SceneLayoutPlan _plan;
    // What the plan was made for, so that it is made again only when that changes.
    SceneLayoutPlan::Input _planned;
    SceneLayoutPlan::Input _input;
    bool _hasPlan = false;
};
