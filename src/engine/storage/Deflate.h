#pragma once

#include "engine/base/Bytes.h"

#include <optional>

// Raw deflate streams (RFC 1951), without a zlib or gzip header. Safe on any thread.

Bytes DeflateRaw(ByteView data);
// Nothing when the stream is corrupt or holds more than `maxSize` bytes.
std::optional<Bytes> InflateRaw(ByteView stream, std::size_t maxSize);
