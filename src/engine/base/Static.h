#pragma once

// The slots in which static services keep their state. The engine empties them at shut-down, newest first,
// so one process can stop the game and start it again, and nothing outlives the graphics context.
class StaticSlots {
public:
    static void Add(void (*clear)());
    static void ClearAll();
};

// The one T of this run, made on first use.
template <class T>
T& Static()
{
    static T* state = nullptr;
    if (!state) {
        state = new T();
        StaticSlots::Add([] {
            delete state;
            state = nullptr;
        });
    }
    return *state;
}
