#pragma once

#include "engine/base/Log.h"
#include "engine/base/Object.h"

#include <functional>
#include <list>
#include <memory>
#include <type_traits>

// A multicast callback. A subscription dies with its owner. Handlers may subscribe (they are called from the next
// raise on), unsubscribe, or destroy the event. An exception from a handler is logged, and the others still run.
template <class... Args>
class Event {
public:
    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    ~Event() { Clear(); }

    // The handler is a callable or a member function of the owner, and may leave all the arguments out.
    template <class Owner, class Handler>
    void Subscribe(Owner& owner, Handler handler)
    {
        if (!_state)
            _state = std::make_shared<State>();
        _state->Sweep();
        _state->Entries.push_back({owner.Identity(), Bind(owner, std::move(handler))});
    }

    // Ends every subscription of the owner.
    void Unsubscribe(const Object& owner)
    {
        DropWhere([&](ObjectId id) { return id == owner.Identity(); });
    }

    void Clear()
    {
        DropWhere([](ObjectId) { return true; });
    }

    bool HasSubscribers() const
    {
        if (_state)
            for (const Entry& entry : _state->Entries)
                if (Object::Exists(entry.Owner))
                    return true;
        return false;
    }

    void Raise(Args... args)
    {
        const std::shared_ptr<State> state = _state;
        if (!state)
            return;
        ++state->Raising;
        auto entry = state->Entries.begin();
        for (std::size_t left = state->Entries.size(); left > 0; --left, ++entry)
            if (Object::Exists(entry->Owner))
                CallLogged([&] { entry->Call(args...); });
        --state->Raising;
        state->Sweep();
    }

private:
    struct Entry {
        ObjectId Owner;
        std::function<void(Args...)> Call;
    };

    struct State {
        std::list<Entry> Entries;
        int Raising = 0;

        void Sweep()
        {
            if (Raising == 0)
                Entries.remove_if([](const Entry& entry) { return !Object::Exists(entry.Owner); });
        }
    };

    template <class Owner, class Handler>
    static std::function<void(Args...)> Bind(Owner& owner, Handler handler)
    {
        return [&owner, handler = std::move(handler)]([[maybe_unused]] Args... args) mutable {
            if constexpr (!std::is_member_function_pointer_v<Handler>) {
                (void)owner;
                if constexpr (std::is_invocable_v<Handler&, Args...>)
                    handler(args...);
                else
                    handler();
            } else if constexpr (std::is_invocable_v<Handler, Owner&, Args...>) {
                (owner.*handler)(args...);
            } else {
                (owner.*handler)();
            }
        };
    }

    template <class Test>
    void DropWhere(Test test)
    {
        if (!_state)
            return;
        for (Entry& entry : _state->Entries)
            if (test(entry.Owner))
                entry.Owner = {};
        _state->Sweep();
    }

    std::shared_ptr<State> _state;
};
