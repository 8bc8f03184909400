/*
 * Drives the scene tree frame by frame over one flat list of live components. AddLive and
 * RemoveLive keep that list, Step passes over it, and FreeDestroyed detaches the destroyed nodes
 * and then closes the holes they left. A component stores its own index in the list, so slots may
 * move only in CompactLive, which writes the indices anew.
 */
#include "engine/scene/World.h"

#include "engine/base/RoutineScheduler.h"
#include "engine/base/Static.h"
#include "engine/scene/Node.h"

namespace {

struct WorldState {
    std::unique_ptr<Node> Root;
    std::vector<Component*> Live; // with holes until the end of the frame, so that a pass can go on
    std::vector<Ref<Node>> Destroyed;
    Event<> BeforeDraw;
};

} // namespace

Node& World::Root()
{
    std::unique_ptr<Node>& root = Static<WorldState>().Root;
    if (!root) {
        root = std::make_unique<Node>("World");
        root->_isWorldRoot = true;
        root->SetPivot({0, 0});
        root->SetSize({1920, 1080});
        root->SetActive(true);
    }
    return *root;
}

// Components that come alive during a pass join the next one.
template <class Call>
void World::ForEachLive(Call call)
{
    const std::vector<Component*>& live = Static<WorldState>().Live;
    // Goes by index, since a call may add components and make the vector move its storage, which
    // would break iterators. A component removed meanwhile leaves null in its slot and is skipped.
    for (std::size_t i = 0, count = live.size(); i < count; ++i)
        if (Component* component = live[i])
            CallLogged([&] { call(*component); });
}

void World::StartNewcomers()
{
    const std::vector<Component*>& live = Static<WorldState>().Live;
    // The size is read again at each turn, unlike in ForEachLive, so a component that another's
    // Start brings alive is started in this same pass. The flag is set before the call, so no
    // component is started twice.
    for (std::size_t i = 0; i < live.size(); ++i)
        if (Component* component = live[i]; component && !std::exchange(component->_started, true))
            CallLogged([&] { component->Start(); });
}

void World::Step()
{
    StartNewcomers();
    ForEachLive([](Component& component) { component.Update(); });
    Static<RoutineScheduler>().ResumeDue();
    ForEachLive([](Component& component) { component.Simulate(); });
    // Components that came alive during Update, the routines or Simulate get their Start before
    // their first LateUpdate.
    StartNewcomers();
    ForEachLive([](Component& component) { component.LateUpdate(); });
    ForEachLive([](Component& component) { component.UpdateLayout(); });
    BeforeDraw().Raise();
}

void World::FinishDrawnFrame()
{
    Static<RoutineScheduler>().ResumeEndOfFrame();
}

void World::FreeDestroyed()
{
    // Every OnDestroy runs before anything is freed, and may destroy more.
    std::vector<Ref<Node>>& destroyed = Static<WorldState>().Destroyed;
    for (std::size_t i = 0; i < destroyed.size(); ++i)
        if (Node* node = destroyed[i].Get())
            node->NotifyDestroyed();
    // A reference may have gone empty by now, and a node without a parent has nothing to detach
    // from; the root is freed by ShutDown instead.
    for (const Ref<Node>& node : destroyed)
        if (node && node->Parent())
            node->Detach();
    destroyed.clear();
    CompactLive();
}

void World::CompactLive()
{
    std::vector<Component*>& live = Static<WorldState>().Live;
    // With A, null, B the erase moves B from slot 2 to slot 1; with its old index, RemoveLive
    // would later clear the wrong slot.
    if (std::erase(live, nullptr) > 0)
        for (std::size_t i = 0; i < live.size(); ++i)
            live[i]->_liveIndex = static_cast<int>(i);
}

Event<>& World::BeforeDraw()
{
    return Static<WorldState>().BeforeDraw;
}

void World::NotifyPause(bool paused)
{
    ForEachLive([=](Component& component) { component.OnApplicationPause(paused); });
}

void World::NotifyFocus(bool focused)
{
    ForEachLive([=](Component& component) { component.OnApplicationFocus(focused); });
}

void World::ShutDown()
{
    Root().Destroy();
    FreeDestroyed();
    Static<WorldState>().Root.reset();
    // Comes last, because the steps before it still use WorldState, which lives in these slots.
    StaticSlots::ClearAll();
}

void World::AddLive(Component& component)
{
    std::vector<Component*>& live = Static<WorldState>().Live;
    component._liveIndex = static_cast<int>(live.size());
    live.push_back(&component);
}

void World::RemoveLive(Component& component)
{
    // Leaves a hole instead of erasing, which keeps the other indices right and a running pass in
    // step. The component must be live, as its stored index picks the slot.
    Static<WorldState>().Live[std::exchange(component._liveIndex, Component::NotLive)] = nullptr;
}

void World::FreeAtEndOfFrame(Node& node)
{
    Static<WorldState>().Destroyed.emplace_back(node);
}
