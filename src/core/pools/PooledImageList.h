#pragma once

#include "core/pools/ReusablePool.h"
#include "core/pools/UIPooledImage.h"
#include "engine/base/Static.h"

// The base of a record that goes with one pooled image: a sparkle, a drop, a piece of confetti.
struct PooledImageRecord : ReusableObject {
    Ref<UIPooledImage> Image;
};

// The live records of one owner. They come from the static ReusablePool of their type, and go back with their images.
template <class T>
class PooledImageList {
public:
    // A record with its default values, for an image that the list now looks after.
    T& Add(UIPooledImage& image)
    {
        T& record = Static<ReusablePool<T>>().Get();
        const ReusableObject ticket = record;
        record = T();
        static_cast<ReusableObject&>(record) = ticket;
        record.Image = image;
        _records.push_back(&record);
        return record;
    }

    // Steps the records from the newest to the oldest, and frees those for which `step` answers false.
    template <class Step>
    void KeepWhile(Step step)
    {
        for (std::size_t i = _records.size(); i-- > 0;) {
            if (!step(*_records[i])) {
                Free(*_records[i]);
                _records.erase(_records.begin() + i);
            }
        }
    }

    void ReleaseAll()
    {
        KeepWhile([](T&) { return false; });
    }

    bool IsEmpty() const { return _records.empty(); }
    auto begin() const { return _records.begin(); }
    auto end() const { return _records.end(); }

private:
    static void Free(T& record)
    {
        UIPooledImage::ReleaseAndForget(record.Image);
        Static<ReusablePool<T>>().Release(record);
    }

    std::vector<T*> _records;
};
