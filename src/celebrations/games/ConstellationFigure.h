#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/FieldList.h"

// A picture in the night sky, and the stars and lines that outline it.
struct ConstellationFigure {
    // Two places in Points, written as a pair.
    struct Link {
        int A = 0;
        int B = 0;
    };

    Ref<Sprite> Picture;
    Color Tint;
    std::vector<Vec2> Points; // fractions of the square that the picture is fitted into, from its bottom left
    std::vector<Link> Links;

    void ListFields(FieldList& fields);
};

void ReadField(const FieldValue& value, ConstellationFigure::Link& link);
