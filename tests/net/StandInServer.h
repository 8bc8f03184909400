#pragma once

#include "net/FastBufferWriter.h"

#include <string>

// Plays the game's server on a loopback port, one client at a time, with a key pair made for this run.
// It has no thread: the test gives it its turns.
class StandInServer {
public:
    static constexpr int UserId = 4711;

    struct Offer {
        int Status = 0;
        std::string Version;
        std::string Link;
    };

    struct HelloRequest {
        int Format = 0;
        std::string DeviceId, LoginHash, Platform, Nonce, Version, Last;
    };

    StandInServer();
    StandInServer(const StandInServer&) = delete;
    ~StandInServer();

    // Points the game's settings at this server and its key.
    void Advertise() const;
    // Accepts, reads and answers whatever is waiting.
    void Serve();
    bool HasClient() const { return _client >= 0; }
    void Send(const Bytes& bytes);
    void HangUp();
    // Hangs up without the courtesy of a goodbye.
    void Reset();

    static Bytes Frame(std::string_view name, ByteView payload);

    template <class... Values>
    static Bytes Message(std::string_view name, const Values&... values)
    {
        FastBufferWriter writer;
        (writer.WriteValueSafe(values), ...);
        return Frame(name, writer.WrittenSpan());
    }

    static std::string Sign(const std::string& text);
    // Honest answers, but for the nonce that they are given.
    Bytes HelloResult(const std::string& nonce) const;
    Bytes UpdateInfo(const Offer& offer, const std::string& nonce) const;

    bool AnswersHello = true;
    bool AnswersCheck = true;
    Offer Update;

    // What it has heard and said
    Bytes Heard;
    std::vector<HelloRequest> Hellos;
    std::vector<std::string> CheckNonces;
    std::string CheckedVersion;
    std::size_t BytesSent = 0;

private:
    void Receive();
    void Answer(std::string_view name, ByteView payload);
    std::string DeviceId() const { return Hellos.empty() ? "" : Hellos.back().DeviceId; }

    int _listener;
    int _client = -1;
    int _port = 0;
    Bytes _inbox;
    Bytes _outbox;
};
