#pragma once

#include "core/pools/SceneObjectPool.h"

#include <memory>

// Keeps a pool of instances for every template that the game shows in numbers. What it hands out is given back with
// Release and never destroyed by its user. Idle instances wait under the node "Pools".
class PoolService {
public:
    // An instance under the parent: at its origin, unturned and at scale one.
    template <class T>
    static T& Get(const Template& source, Node& parent)
    {
        PoolHandle<T>& handle = HandleOf<T>(source);
        T& instance = handle.Pool.Get();
        HandOut(instance, source, handle, parent);
        return instance;
    }

    template <class T>
    static SceneObjectPool<T>& GetPool(const Template& source)
    {
        return HandleOf<T>(source).Pool;
    }

    // Ignores what no pool has handed out. Under an inactive parent the release is put off until late in the frame.
    static void Release(Ref<Component> instance);
    static bool IsPooledInstance(Ref<Component> instance);
    // Destroyed instances count until ForgetDestroyed.
    static int HandedOutCount();

    // The housekeeping of a scene load, in this order.
    static void ForgetDestroyed();
    static void ClearIdle();

    static Node& Root();

private:
    class IPoolHandle {
    public:
        virtual ~IPoolHandle() = default;
        virtual void Release(Component& instance) = 0;
        virtual void ForgetDestroyed() = 0;
        virtual bool IsIdle() const = 0;
        virtual void Clear() = 0;
    };

    template <class T>
    class PoolHandle final : public IPoolHandle {
    public:
        void Release(Component& instance) override { Pool.Release(static_cast<T&>(instance)); }
        void ForgetDestroyed() override { Pool.ForgetDestroyed(); }
        bool IsIdle() const override { return Pool.ExistsCount() == 0; }
        void Clear() override { Pool.Clear(); }

        SceneObjectPool<T> Pool;
    };

    struct State;
    class DeferredReleaser;

    template <class T>
    static PoolHandle<T>& HandleOf(const Template& source)
    {
        std::unique_ptr<IPoolHandle>& handle = MarkUsed(source);
        if (!handle) {
            auto created = std::make_unique<PoolHandle<T>>();
            created->Pool.Initialize(source, Root());
            handle = std::move(created);
        }
        return dynamic_cast<PoolHandle<T>&>(*handle);
    }

    static std::unique_ptr<IPoolHandle>& MarkUsed(const Template& source);
    static void HandOut(Component& instance, const Template& source, IPoolHandle& handle, Node& parent);
};
