/*
 * Turns a byte stream into whole named messages and back. Send queues a frame and tries to push it
 * out at once; Pump fetches new bytes and retries what is unsent. Take then cuts complete frames
 * from the received bytes, so it is called after Pump until it answers nothing. Once the stream is
 * broken no more bytes move, but whole frames already received can be taken.
 */
#include "net/FrameStream.h"

#include "engine/base/LittleEndian.h"
#include "engine/base/Log.h"

namespace {

constexpr std::size_t LengthSize = 4;
constexpr std::size_t NameLengthSize = 2;
// A server that floods the game cannot hold up a frame for longer than this takes.
constexpr std::size_t MaxBytesPerPump = 16 << 10;

} // namespace

void FrameStream::Send(std::string_view name, ByteView payload)
{
    // The length leaves out its own four bytes: "Hello" with 3 bytes of payload gives 2 + 5 + 3 =
    // 10, and 14 bytes are sent.
    AppendLittleEndian(_unsent, static_cast<std::uint32_t>(NameLengthSize + name.size() + payload.size()));
    AppendLittleEndian(_unsent, static_cast<std::uint16_t>(name.size()));
    _unsent.insert(_unsent.end(), name.begin(), name.end());
    _unsent.insert(_unsent.end(), payload.begin(), payload.end());
    Flush();
}

void FrameStream::Pump()
{
    Receive();
    Flush();
}

std::optional<FrameStream::Message> FrameStream::Take()
{
    while (const std::optional<ByteView> body = TakeBody()) {
        const std::size_t nameSize = ReadLittleEndian<std::uint16_t>(*body);
        const ByteView rest = body->subspan(NameLengthSize);
        // TakeBody guarantees the two bytes of the name's length, but not that the name fits. A
        // frame whose name does not fit is skipped and the next one tried.
        if (nameSize <= rest.size())
            return Message{std::string(AsText(rest.first(nameSize))), Bytes(rest.begin() + nameSize, rest.end())};
    }
    return std::nullopt;
}

void FrameStream::Flush()
{
    if (_isBroken || _unsent.empty())
        return;
    try {
        const std::size_t sent = _socket->Send(_unsent);
        // The socket may accept only part; the rest waits for the next Flush.
        _unsent.erase(_unsent.begin(), _unsent.begin() + sent);
    } catch (const std::exception& error) {
        Log::Info("Puzzle server send failed: {}", error.what());
        _isBroken = true;
    }
}

void FrameStream::Receive()
{
    if (_isBroken)
        return;
    // Taken bytes are removed only here, so Take merely moves an offset, and the views it works on
    // stay valid.
    _received.erase(_received.begin(), _received.begin() + _taken);
    _taken = 0;
    try {
        std::uint8_t chunk[MaxBytesPerPump];
        const std::optional<std::size_t> count = _socket->Receive(chunk);
        _received.insert(_received.end(), chunk, chunk + count.value_or(0));
        // No value means that the other side has closed; a count of 0 only means that nothing is
        // there yet.
        _isBroken = !count;
    } catch (const std::exception& error) {
        Log::Info("Puzzle server read loop ended: {}", error.what());
        _isBroken = true;
    }
}

std::optional<ByteView> FrameStream::TakeBody()
{
    const ByteView waiting = ByteView(_received).subspan(_taken);
    if (waiting.size() < LengthSize)
        return std::nullopt;
    const auto length = ReadLittleEndian<std::uint32_t>(waiting);
    if (length < NameLengthSize || length > MaxFrameSize) {
        Log::Warning("Bad frame length from server: {}", static_cast<std::int32_t>(length));
        // After a bad length the start of the next frame cannot be found, so all waiting bytes are
        // given up.
        _taken = _received.size();
        _isBroken = true;
        return std::nullopt;
    }
    if (waiting.size() - LengthSize < length)
        return std::nullopt;
    _taken += LengthSize + length;
    return waiting.subspan(LengthSize, length);
}
