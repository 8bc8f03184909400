/*
 * Moves one connection attempt along by a small step per Poll: look up the name, then open the
 * addresses one after another. The overall deadline runs from construction and includes the
 * lookup, while each address also has its own. A failing address only moves on to the next; a
 * failed lookup, an exhausted list or the overall deadline ends the attempt with an exception.
 */
#include "net/ConnectAttempt.h"

#include "engine/base/Log.h"
#include "engine/base/Printable.h"
#include "engine/base/Time.h"
#include "engine/platform/Application.h"

ConnectAttempt::ConnectAttempt(std::string host, std::uint16_t port)
    : _host(std::move(host)), _port(port), _deadline(Time::ExactRealNow() + ConnectTimeoutMs / 1000.0)
{}

std::unique_ptr<ITcpSocket> ConnectAttempt::Poll()
{
    INetwork* network = Application::Network();
    if (!network)
        throw std::runtime_error("there is no network here");
    if (!PollLookup(*network))
        return nullptr;
    // A finished connection is handed over even if the deadline has just passed. The socket leaves
    // this object, so Poll must not be called again afterwards.
    if (_current < _addresses->size() && PollAddress(*network))
        return std::move(_socket);
    // An empty address list ends here at once, as 0 equals its size.
    if (_current == _addresses->size() || IsOverdue())
        throw std::runtime_error(
            fmt::format("Connect to {}:{} failed on {} address(es)", Printable(_host), _port, _addresses->size()));
    return nullptr;
}

bool ConnectAttempt::PollLookup(INetwork& network)
{
    if (!_lookup)
        _lookup = network.LookUp(_host);
    if (!_addresses)
        _addresses = _lookup->Addresses();
    if (!_addresses && IsOverdue())
        throw std::runtime_error("Resolve " + Printable(_host) + " timed out");
    return _addresses.has_value();
}

bool ConnectAttempt::PollAddress(INetwork& network)
{
    const std::string& address = (*_addresses)[_current];
    try {
        if (!_socket) {
            _socket = network.Connect(address, _port);
            _addressDeadline = Time::ExactRealNow() + AddressTimeoutMs / 1000.0;
        }
        if (_socket->IsConnected())
            return true;
        // At 2.5 of the 5 seconds, a silent first address still leaves time for a second.
        if (Time::ExactRealNow() >= _addressDeadline)
            LeaveAddress();
    } catch (const std::exception& error) {
        Log::Info("Puzzle server address {} failed: {}", address, error.what());
        LeaveAddress();
    }
    return false;
}

void ConnectAttempt::LeaveAddress()
{
    _socket.reset();
    ++_current;
}

bool ConnectAttempt::IsOverdue() const
{
    return Time::ExactRealNow() >= _deadline;
}
