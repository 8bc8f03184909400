#pragma once

#include "engine/platform/Network.h"

// Named messages over one socket. A frame is its length in four bytes, the name's length in two, the name, and the
// payload. The stream owns all of its buffers, so nothing of one link can reach the next.
class FrameStream {
public:
    static constexpr std::uint32_t MaxFrameSize = 1 << 20;

    struct Message {
        std::string Name;
        Bytes Payload;
    };

    explicit FrameStream(std::unique_ptr<ITcpSocket> socket) : _socket(std::move(socket)) {}

    void Send(std::string_view name, ByteView payload);
    // Call once a frame: moves the bytes that can be moved without waiting.
    void Pump();
    // The oldest message that has arrived whole.
    std::optional<Message> Take();
    // The other side has closed or misbehaved, or the socket has failed. What arrived before can still be taken.
    bool IsBroken() const { return _isBroken; }

private:
    void Flush();
    void Receive();
    std::optional<ByteView> TakeBody();

    std::unique_ptr<ITcpSocket> _socket;
    Bytes _unsent;
    Bytes _received;
    std::size_t _taken = 0; // how much of _received has been handed out
    bool _isBroken = false;
};
