/*
 * Looks up host names and runs TCP connections without making the caller wait. A lookup leaves its
 * outcome, addresses or exception, in a shared future that Addresses polls. A connection has its
 * own io_context that no thread runs: IsConnected drives it, and has to be called until it returns
 * true before bytes can flow. Failures come out as exceptions.
 */
#include "engine/platform/native/AsioNetwork.h"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>

#include <future>
#include <thread>

namespace {

using asio::ip::tcp;

void ThrowOn(const asio::error_code& error)
{
    if (error)
        throw std::runtime_error(error.message());
}

std::vector<std::string> Resolve(const std::string& host)
{
    asio::io_context context;
    asio::error_code error;
    std::vector<std::string> addresses;
    // On failure the range is empty, so the loop does nothing and ThrowOn reports the error.
    for (const auto& entry : tcp::resolver(context).resolve(host, "0", error))
        addresses.push_back(entry.endpoint().address().to_string());
    ThrowOn(error);
    return addresses;
}

class HostLookup final : public IHostLookup {
public:
    explicit HostLookup(const std::string& host)
    {
        std::packaged_task<std::vector<std::string>(const std::string&)> search(Resolve);
        _result = search.get_future().share();
        // Text that parses as an address needs no name search, so the task runs right here and its
        // result is ready when the constructor returns.
        asio::error_code isName;
        asio::ip::make_address(host, isName);
        // The system's resolver cannot be interrupted, so its thread owns all it touches and nobody joins it.
        if (isName)
            std::thread(std::move(search), host).detach();
        else
            search(host);
    }

    std::optional<std::vector<std::string>> Addresses() override
    {
        if (_result.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
            return std::nullopt;
        // Rethrows what Resolve threw. The future is shared, so later calls get the same outcome
        // again.
        return _result.get();
    }

private:
    std::shared_future<std::vector<std::string>> _result;
};

class TcpSocket final : public ITcpSocket {
public:
    explicit TcpSocket(const tcp::endpoint& endpoint)
    {
        _socket.open(endpoint.protocol());
        _socket.set_option(tcp::no_delay(true));
        _socket.non_blocking(true);
        // The handler holds this and runs only inside poll, so the object must stay where it was
        // made.
        _socket.async_connect(endpoint, [this](const asio::error_code& error) { _connectResult = error; });
    }

    bool IsConnected() override
    {
        _context.poll();
        if (_connectResult)
            ThrowOn(*_connectResult);
        return _connectResult.has_value();
    }

    std::size_t Send(ByteView bytes) override
    {
        // Asio asks for an error in place of SIGPIPE when the other side has closed.
        asio::error_code error;
        const std::size_t sent = _socket.write_some(asio::buffer(bytes.data(), bytes.size()), error);
        if (error != asio::error::would_block)
            ThrowOn(error);
        // May be less than was given, and is 0 when the system's buffer is full; the caller keeps
        // the rest.
        return sent;
    }

    std::optional<std::size_t> Receive(std::span<std::uint8_t> buffer) override
    {
        asio::error_code error;
        const std::size_t received = _socket.read_some(asio::buffer(buffer.data(), buffer.size()), error);
        // Nothing means that the other side has closed, while 0 means that no bytes have come yet.
        if (error == asio::error::eof)
            return std::nullopt;
        if (error != asio::error::would_block)
            ThrowOn(error);
        return received;
    }

private:
    asio::io_context _context;
    // Built on _context, so it must be declared after it and destroyed before it.
    tcp::socket _socket{_context};
    std::optional<asio::error_code> _connectResult;
};

} // namespace

std::unique_ptr<IHostLookup> AsioNetwork::LookUp(const std::string& host)
{
    return std::make_unique<HostLookup>(host);
}

std::unique_ptr<ITcpSocket> AsioNetwork::Connect(const std::string& address, std::uint16_t port)
{
    return std::make_unique<TcpSocket>(tcp::endpoint(asio::ip::make_address(address), port));
}
