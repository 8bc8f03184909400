#pragma once

#include "engine/base/Affine.h"
#include "engine/base/Rectangle.h"
#include "engine/scene/Component.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// One object of the scene tree: a named rectangle that owns its children and its components.
//
// The rectangle hangs between two anchors, given as fractions of the parent's rectangle, and is larger than their span
// by the size delta. Its pivot is the origin of its own space and lies at the anchored position. y points up, angles
// are degrees counter-clockwise, and world space is in canvas units from the screen's bottom left.
class Node final : public Object {
public:
    // A node outside the tree. Nothing on it wakes until a node in the tree adopts it.
    explicit Node(std::string name);
    ~Node() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string_view name) { _name = name; }
    std::string Path() const;

    // The tree
    Node* Parent() const { return _parent; }
    int ChildCount() const { return static_cast<int>(_children.size()); }
    Node& Child(int index) const { return *_children.at(index); }
    const std::vector<std::unique_ptr<Node>>& Children() const { return _children; }
    // Follows a path such as "Body/Icon", "../Title" or "."; one that begins with "/" starts at the topmost node.
    Node* Find(std::string_view path);
    // True for the node itself, too.
    bool IsUnder(const Node& ancestor) const;
    Node& CreateChild(std::string name);
    Node& Adopt(std::unique_ptr<Node> child);
    // Becomes the last child, and keeps its anchors, position, rotation and scale.
    void SetParent(Node& parent);
    int SiblingIndex() const;
    // An index past the end means last.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    // Life
    bool IsActive() const { return _active; }
    bool IsActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);
    // Deactivates at once. OnDestroy, the expiry of handles and the freeing follow at the end of the frame.
    void Destroy();
    // Destroy was called on this node or on one above it.
    bool IsDestroyed() const;

    // Components
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }
    Component& Attach(std::unique_ptr<Component> component);

    template <class T, class... Args>
    T& Add(Args&&... args)
    {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }

    // Null when there is none. T may be an interface.
    template <class T>
    T* TryGet() const
    {
        for (const auto& component : _components)
            if (auto* found = dynamic_cast<T*>(component.get()))
                return found;
        return nullptr;
    }

    template <class T>
    T& Get() const
    {
        T* found = TryGet<T>();
        if (!found)
            ThrowMissing(typeid(T));
        return *found;
    }

    template <class T>
    T& GetOrAdd()
    {
        T* found = TryGet<T>();
        return found ? *found : Add<T>();
    }

    // The nearest at or above this node, or null.
    template <class T>
    T* FindAbove() const
    {
        T* found = TryGet<T>();
        return found || !_parent ? found : _parent->FindAbove<T>();
    }

    // Every one at or below this node, inactive ones included, in drawing order.
    template <class T>
    std::vector<T*> FindAllBelow() const
    {
        std::vector<T*> all;
        CollectBelow(all);
        return all;
    }

    // The rectangle
    Vec2 AnchorMin() const { return _anchorMin; }
    Vec2 AnchorMax() const { return _anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    void SetAnchor(Vec2 point) { SetAnchors(point, point); }
    Vec2 Pivot() const { return _pivot; }
    void SetPivot(Vec2 pivot) { _pivot = pivot; }
    // The anchored position.
    Vec2 Position() const { return _position; }
    void SetPosition(Vec2 position) { _position = position; }
    void Move(Vec2 offset) { _position += offset; }
    Vec2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vec2 sizeDelta);
    Vec2 Size() const { return _size; }
    // Gives the rectangle this size, wherever its anchors are.
    void SetSize(Vec2 size) { SetSizeDelta(size - AnchorSpan()); }
    // The two corners, each measured from its anchor.
    Vec2 OffsetMin() const { return _position - _sizeDelta * _pivot; }
    Vec2 OffsetMax() const { return OffsetMin() + _sizeDelta; }
    void SetOffsets(Vec2 min, Vec2 max);
    // Fills the parent, less an inset on every side.
    void Stretch(float inset = 0);
    // In the node's own space.
    Rectangle Rect() const { return Rectangle::FromCorners(-_pivot * _size, (1.f - _pivot) * _size); }

    // The transform
    float Rotation() const { return _rotation; }
    void SetRotation(float degrees) { _rotation = degrees; }
    Vec2 Scale() const { return _scale; }
    void SetScale(Vec2 scale) { _scale = scale; }
    void SetScale(float scale) { _scale = Vec2(scale); }
    // The pivot in the parent's space.
    Vec2 LocalPosition() const { return AnchorPoint() + _position; }
    void SetLocalPosition(Vec2 position) { _position = position - AnchorPoint(); }
    Vec2 WorldPosition() const { return ToWorld().Origin; }
    void SetWorldPosition(Vec2 position);
    Vec2 WorldScale() const { return _parent ? _parent->WorldScale() * _scale : _scale; }
    Vec2 WorldCenter() const { return TransformPoint(Rect().Center()); }
    // Bottom left, top left, top right, bottom right.
    std::array<Vec2, 4> WorldCorners() const;
    Affine ToParent() const;
    Affine ToWorld() const { return _parent ? _parent->ToWorld() * ToParent() : ToParent(); }
    Vec2 TransformPoint(Vec2 local) const { return ToWorld().Point(local); }
    Vec2 InverseTransformPoint(Vec2 world) const { return ToWorld().Inverse().Point(world); }

private:
    friend class World;

    template <class T>
    void CollectBelow(std::vector<T*>& all) const
    {
        for (const auto& component : _components)
            if (auto* found = dynamic_cast<T*>(component.get()))
                all.push_back(found);
        for (const auto& child : _children)
            child->CollectBelow(all);
    }

    [[noreturn]] void ThrowMissing(const std::type_info& type) const;
    std::unique_ptr<Node> Detach();
    void RefreshActiveState();
    void SpreadActiveState(std::vector<Component*>& affected);
    void NotifyDestroyed();
    Vec2 AnchorSpan() const;
    Vec2 AnchorPoint() const;
    void RefreshSize();

    std::string _name;
    Node* _parent = nullptr;
    std::vector<std::unique_ptr<Node>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    Vec2 _anchorMin{0.5f};
    Vec2 _anchorMax{0.5f};
    Vec2 _pivot{0.5f};
    Vec2 _position{0};
    Vec2 _sizeDelta{100};
    Vec2 _size{100};
    Vec2 _scale{1};
    float _rotation = 0;
    bool _active = true;
    bool _activeInHierarchy = false;
    bool _isWorldRoot = false;
    bool _destroyed = false;
};
