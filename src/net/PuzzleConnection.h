#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Singleton.h"
#include "net/ConnectAttempt.h"
#include "net/EnumRpc.h"
#include "net/FastBufferReader.h"
#include "net/FastBufferWriter.h"
#include "net/FrameStream.h"

#include <map>

// The one TCP link to the game's server. It is tended once a frame and never waits, so handlers and events all run
// on the main thread. A link that fails is dropped; making a new one is the caller's business.
class PuzzleConnection final : public Component, public Singleton<PuzzleConnection> {
public:
    using MessageHandler = std::function<void(FastBufferReader&)>;

    // Makes the instance unless there is one.
    static PuzzleConnection& Create();

    // Replaces an earlier handler of the same message.
    void RegisterHandler(EnumRpc rpc, MessageHandler handler);

    // Does nothing while connected or connecting.
    void Connect(std::string host, std::uint16_t port);
    // Raises no event.
    void Close();
    bool IsConnected() const { return _stream.has_value(); }

    // Write the payload between the two. The message is dropped while there is no link.
    FastBufferWriter& BeginMessage();
    void EndMessage(EnumRpc rpc);

    template <class... Values>
    void Send(EnumRpc rpc, const Values&... values)
    {
        FastBufferWriter& writer = BeginMessage();
        (writer.WriteValueSafe(values), ...);
        EndMessage(rpc);
    }

    Event<> Connected;
    // The link has failed, or could not be made.
    Event<> Disconnected;

private:
    void Awake() override { BecomeInstance(); }
    void Update() override;
    void PollAttempt();
    void PumpMessages();
    void Dispatch(const FrameStream::Message& message);
    void Drop();

    std::map<std::string_view, MessageHandler> _handlers;
    FastBufferWriter _writer{512, 65536};
    std::optional<ConnectAttempt> _attempt;
    std::optional<FrameStream> _stream;
};
