#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Static.h"

// Gives a component that exists once a static Instance. It calls BecomeInstance when it wakes;
// the handle empties by itself when that component is gone.
template <class T>
class Singleton {
public:
    static Ref<T> Instance() { return Static<Slot>().Current; }

protected:
    void BecomeInstance() { Static<Slot>().Current = static_cast<T*>(this); }

private:
    struct Slot {
        Ref<T> Current;
    };
};
