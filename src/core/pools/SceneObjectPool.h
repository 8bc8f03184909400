/*
 * Reuses the instances of one template, moving each between a stack of idle ones and a list of
 * those handed out. Initialize must come first, since Get builds new instances from the template
 * under the root. Get wakes the top idle instance or a new one, and Release puts it to sleep under
 * the root again.
 */
#pragma once

#include "engine/scene/Template.h"

#include <functional>
#include <vector>

// The instances of one template, known by their T. Idle ones wait inactive under a root, and the last one in is the
// first one out.
template <class T>
class SceneObjectPool {
public:
    using Callback = std::function<void(T&)>;

    virtual ~SceneObjectPool() = default;

    void Initialize(const Template& source, Node& root, Callback onInitialize = {}, Callback onRelease = {},
                    Callback onGet = {})
    {
        _template = source;
        _root = root;
        _onInitialize = std::move(onInitialize);
        _onRelease = std::move(onRelease);
        _onGet = std::move(onGet);
    }

    void SetRoot(Node& root) { _root = root; }

    virtual T& Get()
    {
        // Only the top of the stack is swept; destroyed instances further down are dropped when
        // they come to the top.
        while (!_idle.empty() && !_idle.back())
            _idle.pop_back();
        if (_idle.empty())
            _idle.emplace_back(Create());
        T& instance = *_idle.back();
        _idle.pop_back();
        SetObjectActive(instance);
        if (_onGet)
            _onGet(instance);
        _objects.emplace_back(instance);
        return instance;
    }

    void Release(T& instance)
    {
        // Only an instance on the list is taken back, so a second Release cannot put it on the
        // stack twice.
        if (std::erase(_objects, Ref<T>(instance)) == 0)
            return;
        if (_onRelease)
            _onRelease(instance);
        Node& node = instance.GetNode();
        node.SetActive(false);
        node.SetParent(*_root);
        if (_idle.size() < MaxIdle && !node.IsDestroyed())
            _idle.emplace_back(instance);
        else
            node.Destroy();
    }

    void ReleaseAll()
    {
        // Goes through a copy, since Release erases from the list. Handed out as a, b, c, they go
        // back in that order, and the next Get gives c.
        for (const Ref<T>& instance : std::vector(_objects))
            if (instance)
                Release(*instance);
        _objects.clear();
    }

    void SetActiveAll(bool active)
    {
        for (const Ref<T>& instance : std::vector(_objects))
            if (instance)
                instance->GetNode().SetActive(active);
    }

    void ForgetDestroyed() { std::erase(_objects, nullptr); }

    // Destroys the idle instances and forgets those that are handed out.
    void Clear()
    {
        for (const Ref<T>& instance : _idle)
            if (instance)
                instance->GetNode().Destroy();
        _idle.clear();
        // A later Release of an instance that is still out finds no entry and leaves it as it is.
        _objects.clear();
    }

    // The instances that are handed out.
    int ExistsCount() const { return static_cast<int>(_objects.size()); }
    auto begin() const { return _objects.begin(); }
    auto end() const { return _objects.end(); }

protected:
    virtual void SetObjectActive(T& instance) { instance.GetNode().SetActive(true); }

private:
    static constexpr std::size_t MaxIdle = 10000;

    T& Create()
    {
        T& instance = _template->Instantiate<T>(*_root);
        SetObjectActive(instance);
        if (_onInitialize)
            _onInitialize(instance);
        return instance;
    }

    Ref<const Template> _template;
    Ref<Node> _root;
    Callback _onInitialize;
    Callback _onRelease;
    Callback _onGet;
    std::vector<Ref<T>> _idle;
    std::vector<Ref<T>> _objects;
};
