#pragma once

#include "engine/platform/Network.h"

// The system's own sockets, used without blocking. Only the lookup of a name needs a thread.
class AsioNetwork final : public INetwork {
public:
    std::unique_ptr<IHostLookup> LookUp(const std::string& host) override;
    std::unique_ptr<ITcpSocket> Connect(const std::string& address, std::uint16_t port) override;
};
