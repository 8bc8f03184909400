#pragma once

#include "engine/scene/Component.h"

// Shows its node's children only where the node's own graphic is opaque.
class Mask final : public Component {
public:
    Mask() : Component(CanvasRole::Mask) {}

    void ListFields(FieldList& fields) override;

    bool ShowsGraphic() const { return _showGraphic; }
    void SetShowGraphic(bool show) { _showGraphic = show; }

private:
    bool _showGraphic = true;
};
