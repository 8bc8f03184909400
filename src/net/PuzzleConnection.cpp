/*
 * Keeps the link to the server and passes its messages to handlers by name. Update tends either
 * the attempt or the stream: an attempt that succeeds becomes the stream, and a failure of either
 * goes through Drop. Outgoing messages share one writer, so a message must be ended before the
 * next is begun.
 */
#include "net/PuzzleConnection.h"

#include "engine/scene/Node.h"
#include "engine/scene/World.h"

PuzzleConnection& PuzzleConnection::Create()
{
    return Instance() ? *Instance() : World::Root().CreateChild("PuzzleConnection").Add<PuzzleConnection>();
}

void PuzzleConnection::RegisterHandler(EnumRpc rpc, MessageHandler handler)
{
    // The key is a view of a string literal from NameOf, so it stays valid as long as the map.
    _handlers[NameOf(rpc)] = std::move(handler);
}

void PuzzleConnection::Connect(std::string host, std::uint16_t port)
{
    if (!_attempt && !_stream)
        _attempt.emplace(std::move(host), port);
}

void PuzzleConnection::Close()
{
    _attempt.reset();
    _stream.reset();
}

FastBufferWriter& PuzzleConnection::BeginMessage()
{
    _writer.Truncate(0);
    return _writer;
}

void PuzzleConnection::EndMessage(EnumRpc rpc)
{
    if (_stream)
        _stream->Send(NameOf(rpc), _writer.WrittenSpan());
}

void PuzzleConnection::Update()
{
    if (_attempt)
        PollAttempt();
    else if (_stream)
        PumpMessages();
}

void PuzzleConnection::PollAttempt()
{
    try {
        if (std::unique_ptr<ITcpSocket> socket = _attempt->Poll())
            _stream.emplace(std::move(socket));
    } catch (const std::exception& error) {
        Log::Info("Puzzle server is unreachable: {}", error.what());
        Drop();
        return;
    }
    if (_stream) {
        // Cleared before the event, so that listeners find a finished link and can close it or
        // send at once.
        _attempt.reset();
        Connected.Raise();
    }
}

// What a server said just before it hung up is still heard. A handler may close the link.
void PuzzleConnection::PumpMessages()
{
    _stream->Pump();
    // The stream is checked again on each round because the handler just run may have closed it.
    while (const auto message = _stream ? _stream->Take() : std::nullopt)
        Dispatch(*message);
    if (_stream && _stream->IsBroken())
        Drop();
}

void PuzzleConnection::Dispatch(const FrameStream::Message& message)
{
    const auto found = _handlers.find(message.Name);
    if (found == _handlers.end())
        return;
    try {
        const MessageHandler handler = found->second; // it may replace itself
        FastBufferReader reader(message.Payload);
        // A handler that reads past the payload throws; the error ends here, and later messages
        // are still delivered.
        handler(reader);
    } catch (const std::exception& error) {
        Log::Error("Handler '{}' threw: {}", message.Name, error.what());
    }
}

void PuzzleConnection::Drop()
{
    // Closing comes first: Connect does nothing while an attempt or stream exists, and a listener
    // of Disconnected may want to reconnect at once.
    Close();
    Disconnected.Raise();
}
