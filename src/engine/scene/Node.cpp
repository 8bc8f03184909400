/*
 * Keeps the tree of nodes and carries changes in it on to the components that they touch. Adopting
 * a node or setting its active flag ends in RefreshActiveState, which settles the flags of the
 * subtree, gathers the components concerned on a shared stack and then calls them. Destroy marks
 * and hides a node but leaves it in its parent's list, so Find has to skip it.
 */
#include "engine/scene/Node.h"

#include "engine/base/Lists.h"
#include "engine/base/Log.h"
#include "engine/base/Printable.h"
#include "engine/base/Static.h"
#include "engine/base/TypeName.h"
#include "engine/scene/World.h"

#include <stdexcept>

namespace {

// The components whose nodes have just changed state. It is used as a stack, since their callbacks change more nodes.
struct ActivationStack {
    std::vector<Component*> Components;
};

} // namespace

Node::Node(std::string name) : _name(std::move(name)) {}

Node::~Node() = default;

std::string Node::Path() const
{
    return _parent && !_parent->_isWorldRoot ? _parent->Path() + "/" + _name : _name;
}

Node* Node::Find(std::string_view path)
{
    if (path.empty())
        return this;
    if (path.front() == '/')
        return _parent ? _parent->Find(path) : Find(path.substr(1));

    const std::string_view step = path.substr(0, path.find('/'));
    Node* next = step == "." ? this : step == ".." ? _parent : nullptr;
    if (!next) {
        const auto* child =
            FindIf(_children, [&](const auto& node) { return node->_name == step && !node->_destroyed; });
        next = child ? child->get() : nullptr;
    }
    // The separator goes with the step, so "Body/Icon" leaves "Icon". The last step has none, and
    // substr would throw for a start past the end, so min stops at the empty rest, which ends the
    // recursion.
    return next ? next->Find(path.substr(std::min(step.size() + 1, path.size()))) : nullptr;
}

bool Node::IsUnder(const Node& ancestor) const
{
    return this == &ancestor || (_parent && _parent->IsUnder(ancestor));
}

Node& Node::CreateChild(std::string name)
{
    return Adopt(std::make_unique<Node>(std::move(name)));
}

Node& Node::Adopt(std::unique_ptr<Node> child)
{
    Node& node = *_children.emplace_back(std::move(child));
    node._parent = this;
    // Both refreshes read the parent, so it is set first. The size comes before the state, so that
    // components wake in a rectangle that already fits.
    node.RefreshSize();
    node.RefreshActiveState();
    return node;
}

void Node::SetParent(Node& parent)
{
    if (!_parent || parent.IsUnder(*this))
        throw std::logic_error(
            fmt::format("'{}' cannot be moved under '{}'", Printable(Path()), Printable(parent.Path())));
    parent.Adopt(Detach());
}

std::unique_ptr<Node> Node::Detach()
{
    auto& siblings = _parent->_children;
    const auto place = siblings.begin() + SiblingIndex();
    // Taken out first, since erasing a pointer that still owned this node would delete it in the
    // middle of its own method.
    std::unique_ptr<Node> self = std::move(*place);
    siblings.erase(place);
    _parent = nullptr;
    return self;
}

int Node::SiblingIndex() const
{
    // From the end, where the nodes that come and go are.
    int index = _parent ? _parent->ChildCount() - 1 : 0;
    while (index > 0 && _parent->_children[index].get() != this)
        --index;
    return index;
}

void Node::SetSiblingIndex(int index)
{
    if (!_parent)
        return;
    const auto first = _parent->_children.begin();
    const auto from = first + SiblingIndex();
    const auto to = first + Clamp(index, 0, _parent->ChildCount() - 1);
    // With A B C D, moving D to 1 gives A D B C, and moving A to 2 gives B C A D.
    if (to < from)
        std::rotate(to, from, from + 1);
    else
        std::rotate(from, from + 1, to + 1);
}

void Node::SetAsLastSibling()
{
    if (_parent)
        SetSiblingIndex(_parent->ChildCount());
}

void Node::SetActive(bool active)
{
    _active = active && !_destroyed;
    RefreshActiveState();
}

// The whole subtree changes state before any callback runs, and every component wakes before any is enabled.
void Node::RefreshActiveState()
{
    // Callbacks may come back here. A nested call that finds 3 entries pushes from 3 on and cuts
    // back to 3, so the outer range stays intact. Entries are reached by index, since growth may
    // move the storage.
    std::vector<Component*>& stack = Static<ActivationStack>().Components;
    const std::size_t first = stack.size();
    SpreadActiveState(stack);
    const std::size_t end = stack.size();
    for (std::size_t i = first; i < end; ++i) {
        if (stack[i]->GetNode().IsActiveInHierarchy())
            stack[i]->Wake();
        else
            stack[i]->StopAllRoutines();
    }
    for (std::size_t i = first; i < end; ++i)
        stack[i]->FollowActiveState();
    stack.resize(first);
}

void Node::SpreadActiveState(std::vector<Component*>& affected)
{
    const bool active = _active && (_parent ? _parent->_activeInHierarchy : _isWorldRoot);
    // Descendants take their state from this flag, so where it stays the same there is nothing to
    // pass on.
    if (active == _activeInHierarchy)
        return;
    _activeInHierarchy = active;
    for (const auto& component : _components)
        affected.push_back(component.get());
    for (const auto& child : _children)
        child->SpreadActiveState(affected);
}

void Node::Destroy()
{
    // Marked before SetActive, which from then on refuses to turn the node on. A second call must
    // not hand it to the world twice.
    if (std::exchange(_destroyed, true))
        return;
    World::FreeAtEndOfFrame(*this);
    SetActive(false);
}

bool Node::IsDestroyed() const
{
    return _destroyed || (_parent && _parent->IsDestroyed());
}

void Node::NotifyDestroyed()
{
    // The flag is cleared before the call, so that a component hears of its end once, and only if
    // it woke.
    for (std::size_t i = 0; i < _components.size(); ++i)
        if (Component& component = *_components[i]; std::exchange(component._awake, false))
            CallLogged([&] { component.OnDestroy(); });

    // A callback may rescue a child by moving it elsewhere.
    std::vector<Node*> children;
    for (const auto& child : _children)
        children.push_back(child.get());
    for (Node* child : children)
        if (child->_parent == this)
            child->NotifyDestroyed();
}

Component& Node::Attach(std::unique_ptr<Component> component)
{
    Component& attached = *_components.emplace_back(std::move(component));
    attached._node = this;
    attached.Wake();
    attached.FollowActiveState();
    return attached;
}

void Node::ThrowMissing(const std::type_info& type) const
{
    throw std::runtime_error(fmt::format("'{}' has no {}", Printable(Path()), TypeName(type)));
}
