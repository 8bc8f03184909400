#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Routine.h"

#include <cstdint>

class FieldList;
class Node;

// What a component is to the canvas, which meets every node in every frame and cannot afford to ask by type.
enum class CanvasRole : std::uint8_t { None, Drawable, Group, Layer, Clip, Mask };

// A piece of behaviour on a node. It wakes when it first becomes active in the hierarchy, after its whole template is
// built and wired; then comes OnEnable, and Start before its first Update. An exception ends only the one call.
class Component : public Object {
public:
    Node& GetNode() const { return *_node; }
    CanvasRole Role() const { return _role; }

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    // Runs the routine to its first wait. It stops when the node is deactivated, and cannot start on an inactive one.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    // Lists the fields that a template may set. An override calls its base first.
    virtual void ListFields(FieldList&) {}

protected:
    explicit Component(CanvasRole role = CanvasRole::None) : _role(role) {}

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void OnDisable() {}
    // At the end of the frame, and only for a component that woke.
    virtual void OnDestroy() {}

    // The steps of a frame, in their order. Routines run between the first two.
    virtual void Update() {}
    virtual void Simulate() {}
    virtual void LateUpdate() {}
    virtual void UpdateLayout() {}

    // Notices, given while the component is active and enabled.
    virtual void OnRectResized() {}
    // The template placed the node anew, since the screen turned. What keeps a resting transform takes it again.
    virtual void OnPlaced() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}

private:
    friend class Node;
    friend class UprightVariant;
    friend class World;

    static constexpr int NotLive = -1;

    void Wake();
    void FollowActiveState();

    Node* _node = nullptr;
    int _liveIndex = NotLive; // its place in the world's list, between OnEnable and OnDisable
    CanvasRole _role;
    bool _enabled = true;
    bool _awake = false;
    bool _started = false;
    bool _hasRoutines = false;
};
