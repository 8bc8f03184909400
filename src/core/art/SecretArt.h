#pragma once

#include "engine/base/Color.h"
#include "engine/base/Rectangle.h"

class FieldList;

enum class EnumUnlockKind { Scene = 0, Item = 1 };

// What it takes to make a sprite of a stored picture. It is kept with the scene or item that owns the picture.
struct SecretArt {
    Rectangle Rect;
    Vec2 Pivot{0};
    float PixelsPerUnit = 0;
    Vec4 Border{0};
    // Measured beforehand, when its alpha is above 0.
    Color Dominant = Color::Clear;

    void ListFields(FieldList& fields);
};
