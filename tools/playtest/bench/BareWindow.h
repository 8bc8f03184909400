#pragma once

// The floor of the benchmark: the least that a program can do on the game's graphics backend. It speaks GL itself, so
// that no change to the renderer can move it.
class BareWindow {
public:
    BareWindow(int width, int height);

    // Clears, draws one blended, textured quad over everything, and waits until that is done.
    void DrawFrame();
};
