/*
 * Packs and unpacks raw deflate streams, without header or checksum, in a single libdeflate call
 * on whole buffers.
 */
#include "engine/storage/Deflate.h"

#include <libdeflate.h>

#include <algorithm>
#include <memory>

namespace {

// Ties a library object to its own free function, and turns a failed allocation into an exception.
template <class T>
std::unique_ptr<T, void (*)(T*)> Own(T* object, void (*free)(T*))
{
    if (!object)
        throw std::bad_alloc();
    return {object, free};
}

} // namespace

Bytes DeflateRaw(ByteView data)
{
    constexpr int Level = 9;
    const auto compressor = Own(libdeflate_alloc_compressor(Level), libdeflate_free_compressor);
    // The bound is the worst case for this size, so compression cannot run out of room; the resize
    // then cuts off the unused end.
    Bytes stream(libdeflate_deflate_compress_bound(compressor.get(), data.size()));
    stream.resize(
        libdeflate_deflate_compress(compressor.get(), data.data(), data.size(), stream.data(), stream.size()));
    return stream;
}

std::optional<Bytes> InflateRaw(ByteView stream, std::size_t maxSize)
{
    const auto decompressor = Own(libdeflate_alloc_decompressor(), libdeflate_free_decompressor);
    // A raw stream does not say how much it holds, so it is tried with more and more room.
    for (std::size_t room = stream.size() * 2 + 1024;; room *= 4) {
        // For a stream of 100 bytes the tries have 1224, 4896, 19584 bytes and so on, the last one
        // exactly maxSize.
        Bytes data(std::min(room, maxSize));
        std::size_t size = 0;
        const libdeflate_result result = libdeflate_deflate_decompress(decompressor.get(), stream.data(), stream.size(),
                                                                       data.data(), data.size(), &size);
        if (result == LIBDEFLATE_SUCCESS) {
            data.resize(size);
            return data;
        }
        // Damaged data fails at once; only a lack of room is worth another try.
        if (result != LIBDEFLATE_INSUFFICIENT_SPACE || room >= maxSize)
            return std::nullopt;
    }
}
