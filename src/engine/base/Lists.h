#pragma once

#include <algorithm>
#include <iterator>

// Small questions about lists, which the browser's standard library has no range algorithms for.

template <class List>
int CountOf(const List& list)
{
    return static_cast<int>(std::size(list));
}

// -1 when the value is not in the list.
template <class List, class Value>
int IndexOf(const List& list, const Value& value)
{
    const auto found = std::find(std::begin(list), std::end(list), value);
    return found == std::end(list) ? -1 : static_cast<int>(found - std::begin(list));
}

template <class List, class Value>
bool Contains(const List& list, const Value& value)
{
    return IndexOf(list, value) >= 0;
}

template <class List, class Test>
bool AnyOf(const List& list, Test test)
{
    return std::any_of(std::begin(list), std::end(list), test);
}

template <class List, class Test>
bool AllOf(const List& list, Test test)
{
    return std::all_of(std::begin(list), std::end(list), test);
}

// The first entry that passes the test, or null.
template <class List, class Test>
auto* FindIf(List& list, Test test)
{
    const auto found = std::find_if(std::begin(list), std::end(list), test);
    return found == std::end(list) ? nullptr : &*found;
}

// A copy with only the entries that pass the test.
template <class List, class Test>
List Filtered(const List& list, Test test)
{
    List kept;
    std::copy_if(std::begin(list), std::end(list), std::back_inserter(kept), test);
    return kept;
}
