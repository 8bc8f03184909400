#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

class FieldValue;

// Fit lies inside the parent and Envelope covers it. The other two keep one side and work out the other.
enum class AspectMode { Fit, Envelope, WidthControlsHeight, HeightControlsWidth };

void ReadField(const FieldValue& value, AspectMode& field);

// Keeps its node's rectangle at a ratio of width to height. It refits at once when it is enabled, changed or resized.
class AspectFitter final : public Component {
public:
    void ListFields(FieldList& fields) override;

    AspectMode Mode() const { return _mode; }
    void SetMode(AspectMode mode);
    float AspectRatio() const { return _aspectRatio; }
    void SetAspectRatio(float ratio);

private:
    void OnEnable() override { Refit(); }
    void OnRectResized() override { Refit(); }
    void UpdateLayout() override { Refit(); }
    void Refit();
    Vec2 WantedSize() const;

    AspectMode _mode = AspectMode::Fit;
    float _aspectRatio = 1;
    bool _isFitting = false;
};
