#pragma once

#include "engine/audio/Waveform.h"
#include "engine/base/Bytes.h"

#include <optional>

// A sound as the content stores it: Ogg pages of one mono Vorbis stream. What the pages say about it is read
// without decoding, because setting up a decoder costs as much as decoding a short clip.
struct VorbisStream {
    // Longer than any sound of the game: six minutes at 48 kHz.
    static constexpr std::size_t MaxSamples = std::size_t{1} << 24;

    int SampleRate = 0;
    std::size_t SampleCount = 0;

    // Nothing unless the bytes are whole pages of one mono stream that says its rate and its length.
    static std::optional<VorbisStream> Inspect(ByteView file);

    // Exactly SampleCount samples, the last padded with silence if the stream ends early. Nothing when it doesn't
    // decode.
    std::optional<Waveform> Decode(ByteView file) const;
};
