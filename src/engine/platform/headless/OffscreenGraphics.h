#pragma once

// A GL ES 3 context that needs no display. It is made on first use and kept for the rest of the process, since making
// it and compiling its shaders takes longer than most tests.
class OffscreenGraphics {
public:
    // Makes the context current on a surface of this size, and returns its number. Throws when there is no GL.
    static int Use(int width, int height);
};
