#pragma once

#include "engine/base/Event.h"

class Component;
class Node;

// The scene tree and the steps that a frame takes through it. The frame loop calls them in the order given here.
class World {
public:
    // As large as the screen in canvas units, with its origin at the bottom left.
    static Node& Root();

    // Start, Update, routines, particles, LateUpdate, layout and the before-draw notice.
    static void Step();
    // After a drawing: the routines that waited for it.
    static void FinishDrawnFrame();
    static void FreeDestroyed();

    static Event<>& BeforeDraw();
    static void NotifyPause(bool paused);
    static void NotifyFocus(bool focused);

    // Destroys the whole tree, then empties the static slots.
    static void ShutDown();

private:
    friend class Component;
    friend class Node;

    template <class Call>
    static void ForEachLive(Call call);
    static void StartNewcomers();
    static void CompactLive();
    static void AddLive(Component& component);
    static void RemoveLive(Component& component);
    static void FreeAtEndOfFrame(Node& node);
};
