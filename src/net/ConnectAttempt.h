#pragma once

#include "engine/platform/Network.h"

// One try at reaching a host: its name is looked up, then its addresses are tried in turn, all within a time limit.
// Destroying it gives the try up.
class ConnectAttempt {
public:
    static constexpr int ConnectTimeoutMs = 5000;
    static constexpr int AddressTimeoutMs = 2500;

    ConnectAttempt(std::string host, std::uint16_t port);

    // Call once a frame. Null until there is a connection; throws when there will be none.
    std::unique_ptr<ITcpSocket> Poll();

private:
    bool PollLookup(INetwork& network);
    bool PollAddress(INetwork& network);
    void LeaveAddress();
    bool IsOverdue() const;

    std::string _host;
    std::uint16_t _port;
    double _deadline;
    std::unique_ptr<IHostLookup> _lookup;
    std::optional<std::vector<std::string>> _addresses;
    std::size_t _current = 0;
    std::unique_ptr<ITcpSocket> _socket;
    double _addressDeadline = 0;
};
