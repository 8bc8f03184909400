#pragma once

#include "engine/base/Bytes.h"

#include <memory>
#include <optional>
#include <string>

// TCP for a program that must never miss a frame: no call here waits, destructors included.
// Whatever fails throws a std::exception that says why.

// The search for a host's addresses.
class IHostLookup {
public:
    virtual ~IHostLookup() = default;

    // Nothing while the search goes on.
    virtual std::optional<std::vector<std::string>> Addresses() = 0;
};

// A connection that sends without delay, and closes when it is destroyed.
class ITcpSocket {
public:
    virtual ~ITcpSocket() = default;

    // False while it is still being made.
    virtual bool IsConnected() = 0;
    // How many of the bytes were taken, which may be none.
    virtual std::size_t Send(ByteView bytes) = 0;
    // How many bytes had arrived, which may be none. Nothing once the other side has closed.
    virtual std::optional<std::size_t> Receive(std::span<std::uint8_t> buffer) = 0;
};

class INetwork {
public:
    virtual ~INetwork() = default;

    virtual std::unique_ptr<IHostLookup> LookUp(const std::string& host) = 0;
    virtual std::unique_ptr<ITcpSocket> Connect(const std::string& address, std::uint16_t port) = 0;
};
