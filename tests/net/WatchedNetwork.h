#pragma once

#include "engine/base/Time.h"
#include "engine/platform/native/AsioNetwork.h"

// The real network, with a record of its use and the kinds of trouble that loopback never has.
class WatchedNetwork final : public INetwork {
public:
    // A host whose lookup never ends, and an address that never answers.
    static constexpr const char* Nowhere = "nowhere";

    bool IsDown = false;
    // When there are any, these are what every lookup finds.
    std::vector<std::string> Addresses;
    // The most that one call moves.
    std::size_t PieceSize = SIZE_MAX;

    std::vector<double> AttemptTimes;
    std::size_t BytesReceived = 0;

    std::unique_ptr<IHostLookup> LookUp(const std::string& host) override
    {
        AttemptTimes.push_back(Time::ExactRealNow());
        if (IsDown)
            throw std::runtime_error("Network is down");
        if (host == Nowhere || !Addresses.empty())
            return std::make_unique<Lookup>(Addresses);
        return _real.LookUp(host);
    }

    std::unique_ptr<ITcpSocket> Connect(const std::string& address, std::uint16_t port) override
    {
        return std::make_unique<Socket>(*this, address == Nowhere ? nullptr : _real.Connect(address, port));
    }

private:
    struct Lookup final : IHostLookup {
        explicit Lookup(std::vector<std::string> found) : Found(std::move(found)) {}

        std::optional<std::vector<std::string>> Addresses() override
        {
            return Found.empty() ? std::nullopt : std::optional(Found);
        }

        std::vector<std::string> Found;
    };

    struct Socket final : ITcpSocket {
        Socket(WatchedNetwork& network, std::unique_ptr<ITcpSocket> real) : Network(network), Real(std::move(real)) {}

        bool IsConnected() override { return Real && Real->IsConnected(); }

        std::size_t Send(ByteView bytes) override
        {
            return Real->Send(bytes.first(std::min(bytes.size(), Network.PieceSize)));
        }

        std::optional<std::size_t> Receive(std::span<std::uint8_t> buffer) override
        {
            const auto count = Real->Receive(buffer.first(std::min(buffer.size(), Network.PieceSize)));
            Network.BytesReceived += count.value_or(0);
            return count;
        }

        WatchedNetwork& Network;
        std::unique_ptr<ITcpSocket> Real;
    };

    AsioNetwork _real;
};
