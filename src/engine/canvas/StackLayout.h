#pragma once

#include "engine/base/Rectangle.h"
#include "engine/canvas/Axis.h"
#include "engine/canvas/ContentSizeFitter.h"

// Lines its node's active children up in a row from the left, or a column from the top. They keep their own sizes.
class StackLayout final : public Component, public ISizedContent {
public:
    void ListFields(FieldList& fields) override;

    Vec2 PreferredSize() override;

private:
    void UpdateLayout() override;
    Rectangle Room() const;
    Vec2 MeasureChildren();

    Axis _axis = Axis::Horizontal;
    float _spacing = 0;
    Vec4 _padding{0};            // left, bottom, right, top
    Vec2 _alignment{0.5f};       // where the children lie in room that they do not fill, in fractions
    bool _stretchAcross = false; // makes them as high as the row, or as wide as the column
};
