/*
 * Reaches the page's host object and passes byte arrays across.
 */
#include "engine/platform/web/Host.h"

using emscripten::val;

val Host()
{
    return val::module_property("host");
}

val LendBytes(ByteView bytes)
{
    return val(emscripten::typed_memory_view(bytes.size(), bytes.data()));
}

std::optional<Bytes> CopyBytes(const val& array)
{
    if (array.isNull())
        return std::nullopt;
    Bytes bytes(array["length"].as<std::size_t>());
    // The script writes through the lent view straight into the new bytes.
    LendBytes(bytes).call<void>("set", array);
    return bytes;
}
