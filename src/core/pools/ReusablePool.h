#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

// The base of the plain records that a ReusablePool hands out.
struct ReusableObject {
    int PoolId = -1;
    // While released: the next free record, or -1.
    int PoolPrevFreeId = -1;
    // Tells this use of the record from its earlier ones; -1 while released.
    std::int64_t SessionId = -1;

    bool IsUsed() const { return SessionId >= 0; }
};

// Keeps plain records for reuse, on a free list threaded through the records themselves. A record comes back as its
// last user left it. The game's pools are static, one for each type of record: Static<ReusablePool<Drop>>().
template <class T>
class ReusablePool {
public:
    using Create = std::function<std::unique_ptr<T>()>;
    using Action = std::function<void(T&)>;

    ReusablePool() : ReusablePool([] { return std::make_unique<T>(); }) {}

    explicit ReusablePool(Create createFunc, Action actionOnGet = {}, Action actionOnRelease = {},
                          Action actionOnDestroy = {})
        : _createFunc(std::move(createFunc)), _actionOnGet(std::move(actionOnGet)),
          _actionOnRelease(std::move(actionOnRelease)), _actionOnDestroy(std::move(actionOnDestroy))
    {
        if (!_createFunc)
            throw std::invalid_argument("createFunc");
    }

    int Capacity() const { return static_cast<int>(_pool.size()); }
    // In use or not; null outside the pool.
    T* operator[](int index) const { return index >= 0 && index < Capacity() ? _pool[index].get() : nullptr; }

    T* GetExist(int id) const
    {
        T* record = (*this)[id];
        return record && record->IsUsed() ? record : nullptr;
    }

    T& Get()
    {
        T* record = (*this)[_lastFreeObjectId];
        if (record) {
            _lastFreeObjectId = record->PoolPrevFreeId;
        } else {
            record = _pool.emplace_back(_createFunc()).get();
            record->PoolId = Capacity() - 1;
        }
        record->PoolPrevFreeId = -1;
        record->SessionId = _uniqueId++;
        if (_actionOnGet)
            _actionOnGet(*record);
        return *record;
    }

    // A record that is not in use, or not of this pool, is ignored.
    void Release(T& record)
    {
        if (GetExist(record.PoolId) != &record)
            return;
        if (_actionOnRelease)
            _actionOnRelease(record);
        record.PoolPrevFreeId = _lastFreeObjectId;
        record.SessionId = -1;
        _lastFreeObjectId = record.PoolId;
    }

    void Release(int poolId)
    {
        if (T* record = GetExist(poolId))
            Release(*record);
    }

    // Releases every record.
    void Release()
    {
        for (const auto& record : _pool)
            Release(*record);
    }

    void Dispose()
    {
        if (_actionOnDestroy)
            for (const auto& record : _pool)
                _actionOnDestroy(*record);
        _pool.clear();
        _lastFreeObjectId = -1;
    }

private:
    std::vector<std::unique_ptr<T>> _pool;
    Create _createFunc;
    Action _actionOnGet;
    Action _actionOnRelease;
    Action _actionOnDestroy;
    std::int64_t _uniqueId = 0;
    int _lastFreeObjectId = -1;
};
