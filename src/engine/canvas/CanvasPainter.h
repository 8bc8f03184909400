#pragma once

#include "engine/render/Batcher.h"

class Graphic;
class Node;

// Draws a tree of nodes on the screen, depth first, applying its groups, layers, clips and masks.
class CanvasPainter {
public:
    void Draw(const Node& root);

private:
    // What a node inherits from those above it.
    struct Setting {
        Affine ToScreen;
        float Alpha = 1;
        Batcher::Window Window;
    };

    void Visit(const Node& node, Setting setting);
    void Paint(Graphic& graphic, const Setting& setting);
    Batcher::Window MaskWith(Graphic& graphic, const Setting& setting);
    bool HidesScreen(const Node& node, const Setting& setting) const;

    Batcher _batcher;
    Mesh _mesh;
    Rectangle _screen;
};
