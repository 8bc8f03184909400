#pragma once

#include "engine/scene/Node.h"

// Finds what lies under a point of world space.
class HitTest {
public:
    // The node of the hit target that is drawn last there, or null.
    static Node* TopmostAt(Vec2 point);
    // The node that a press there would go to, or null.
    static Node* PressTargetAt(Vec2 point);

    // The nearest node at or above `node` with an active and enabled component of one of the types, or null.
    template <class... Handlers>
    static Node* NearestWith(Node* node)
    {
        for (; node; node = node->Parent())
            for (const auto& component : node->Components())
                if (component->IsActiveAndEnabled() && (dynamic_cast<Handlers*>(component.get()) || ...))
                    return node;
        return nullptr;
    }
};
