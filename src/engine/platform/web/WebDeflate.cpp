/*
 * Leaves raw deflate to the page's scripts; a null makes DeflateRaw throw but InflateRaw return
 * nothing.
 */
#include "engine/platform/web/Host.h"
#include "engine/storage/Deflate.h"

using emscripten::val;

Bytes DeflateRaw(ByteView data)
{
    return CopyBytes(Host()["deflate"].call<val>("deflateRaw", LendBytes(data))).value();
}

std::optional<Bytes> InflateRaw(ByteView stream, std::size_t maxSize)
{
    return CopyBytes(Host()["deflate"].call<val>("inflateRaw", LendBytes(stream), maxSize));
}
