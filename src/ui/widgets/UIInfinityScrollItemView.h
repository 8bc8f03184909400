#pragma once

#include "engine/scene/Component.h"

// The base of the component on a UIInfinityScroll's row template.
template <class TModel>
class UIInfinityScrollItemView : public Component {
public:
    // The row may have shown another model before. The model is only lent for the call.
    virtual void PrepareToShow(const TModel&) {}
};
