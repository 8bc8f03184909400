#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

// A component that knows how much room what it shows needs.
class ISizedContent {
public:
    virtual Vec2 PreferredSize() = 0;

protected:
    ~ISizedContent() = default;
};

// Sizes its node to the text or the stack layout on it.
class ContentSizeFitter final : public Component {
public:
    void ListFields(FieldList& fields) override;

    // Brings the node's size up to date now, if it has an enabled fitter.
    static void Refit(Node& node);

private:
    void UpdateLayout() override;

    bool _fitWidth = false;
    bool _fitHeight = false;
};
