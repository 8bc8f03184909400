#pragma once

#include "engine/scene/FieldList.h"

#include <vector>

// A field that owns the objects written inline in a content file, and hands out handles to them.
template <class T>
class RecordList {
public:
    const std::vector<Ref<T>>& All() const { return _handles; }

    // Null when none passes the test.
    template <class Test>
    Ref<T> First(Test test) const
    {
        for (const Ref<T>& record : _handles)
            if (test(*record))
                return record;
        return nullptr;
    }

    friend void ReadField(const FieldValue& value, RecordList& list)
    {
        ReadField(value, list._records);
        list._handles.assign(list._records.begin(), list._records.end());
    }

private:
    std::vector<T> _records;
    std::vector<Ref<T>> _handles;
};
