#pragma once

#include "engine/base/Event.h"
#include "engine/canvas/Control.h"
#include "engine/canvas/PointerEvent.h"
#include "engine/scene/FieldList.h"

// On a click, runs the actions that its template bound to it and then raises Clicked.
class Button final : public Control, public IClickHandler {
public:
    void ListFields(FieldList& fields) override;

    Event<> Clicked;

private:
    void OnPointerClick(const PointerEvent&) override;

    std::vector<BoundAction> _onClick;
};
