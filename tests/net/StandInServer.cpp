/*
 * Plays the server's side of Hello and CheckUpdate over a loopback socket and signs its replies
 * with an RSA key. Serve drives it all: it accepts a client, and Receive cuts complete frames out
 * of the inbox and hands them to Answer, which may queue a reply through Send. The sockets never
 * block, so a turn does what it can, leaves the rest in the inbox or the outbox, and Serve has to
 * be called again.
 */
#include "net/StandInServer.h"

#include "core/ServerSettings.h"
#include "engine/crypto/Crypto.h"
#include "net/FastBufferReader.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <mbedtls/rsa.h>
#include <mbedtls/sha256.h>
#include <netinet/tcp.h>
#include <unistd.h>

#include <algorithm>
#include <utility>

namespace {

void Require(bool holds, const char* what)
{
    if (!holds)
        throw std::runtime_error(std::string("The stand-in server failed to ") + what);
}

class KeyPair {
public:
    static KeyPair& OfThisRun()
    {
        // Made at the first use and kept to the end of the process, so all servers of a run share
        // one key and its slow generation happens once.
        static KeyPair pair;
        return pair;
    }

    ~KeyPair() { mbedtls_rsa_free(&_rsa); }

    Bytes Modulus() const
    {
        Bytes modulus(Size);
        mbedtls_rsa_export_raw(&_rsa, modulus.data(), Size, nullptr, 0, nullptr, 0, nullptr, 0, nullptr, 0);
        return modulus;
    }

    Bytes Sign(ByteView message)
    {
        Bytes hash(32), signature(Size);
        mbedtls_sha256_ret(message.data(), message.size(), hash.data(), 0);
        Require(mbedtls_rsa_pkcs1_sign(&_rsa, Fill, nullptr, MBEDTLS_RSA_PRIVATE, MBEDTLS_MD_SHA256, hash.size(),
                                       hash.data(), signature.data()) == 0,
                "sign");
        return signature;
    }

private:
    static constexpr std::size_t Size = 256;

    KeyPair()
    {
        mbedtls_rsa_init(&_rsa, MBEDTLS_RSA_PKCS_V15, 0);
        Require(mbedtls_rsa_gen_key(&_rsa, Fill, nullptr, Size * 8, 65537) == 0, "make its key");
    }

    static int Fill(void*, unsigned char* bytes, std::size_t count)
    {
        std::copy_n(Crypto::RandomBytes(count).begin(), count, bytes);
        return 0;
    }

    mbedtls_rsa_context _rsa;
};

} // namespace

StandInServer::StandInServer() : _listener(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0))
{
    // The port stays zero, so the system picks a free one, and getsockname writes it back into the
    // same address for Advertise to pass on.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    Require(bind(_listener, generic, size) == 0 && listen(_listener, 16) == 0 &&
                getsockname(_listener, generic, &size) == 0,
            "listen");
    _port = ntohs(address.sin_port);
}

StandInServer::~StandInServer()
{
    HangUp();
    close(_listener);
}

void StandInServer::Advertise() const
{
    ServerSettings::Current() = {"127.0.0.1", _port, "a phrase", Crypto::ToBase64(KeyPair::OfThisRun().Modulus())};
}

void StandInServer::Serve()
{
    if (const int client = accept4(_listener, nullptr, nullptr, SOCK_NONBLOCK); client >= 0) {
        // A newcomer replaces the present client. Hanging up first also empties both boxes, or
        // half a frame of the old connection would spoil the new one.
        HangUp();
        _client = client;
        const int on = 1;
        setsockopt(_client, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    }
    if (HasClient()) {
        Receive();
        // Adds nothing, but pushes on what a full socket buffer left in the outbox on an earlier
        // turn.
        Send({});
    }
}

void StandInServer::Send(const Bytes& bytes)
{
    BytesSent += bytes.size();
    _outbox.insert(_outbox.end(), bytes.begin(), bytes.end());
    if (const ssize_t sent = send(_client, _outbox.data(), _outbox.size(), MSG_NOSIGNAL); sent > 0)
        _outbox.erase(_outbox.begin(), _outbox.begin() + sent);
}

void StandInServer::HangUp()
{
    if (HasClient())
        close(std::exchange(_client, -1));
    _inbox.clear();
    _outbox.clear();
}

void StandInServer::Reset()
{
    // A linger time of zero makes close drop unsent data and reset the connection, so the peer
    // sees an error.
    const linger atOnce{1, 0};
    setsockopt(_client, SOL_SOCKET, SO_LINGER, &atOnce, sizeof atOnce);
    HangUp();
}

Bytes StandInServer::Frame(std::string_view name, ByteView payload)
{
    // The length counts what follows it, not its own four bytes. Hello with a payload of 10 bytes
    // gives 2 + 5 + 10 = 17 and a frame of 21 bytes.
    Bytes frame;
    AppendLittleEndian<std::uint32_t>(frame, 2 + name.size() + payload.size());
    AppendLittleEndian<std::uint16_t>(frame, name.size());
    for (const ByteView part : {AsBytes(name), payload})
        frame.insert(frame.end(), part.begin(), part.end());
    return frame;
}

std::string StandInServer::Sign(const std::string& text)
{
    return "rsa:" + Crypto::ToBase64(KeyPair::OfThisRun().Sign(AsBytes(text)));
}

Bytes StandInServer::HelloResult(const std::string& nonce) const
{
    // The signed text has to repeat the sent values in this order. It also covers the device id of
    // the latest Hello, which the message itself does not carry.
    return Message("HelloResult", UserId, 2, -3, nonce,
                   Sign(fmt::format("HelloResult|{}|{}|2|-3|{}", DeviceId(), UserId, nonce)));
}

Bytes StandInServer::UpdateInfo(const Offer& offer, const std::string& nonce) const
{
    return Message("UpdateInfo", offer.Status, offer.Version, offer.Link, 4, nonce,
                   Sign(fmt::format("UpdateInfo|{}|{}|{}|{}|{}|4|{}", DeviceId(), UserId, offer.Status, offer.Version,
                                    offer.Link, nonce)));
}

void StandInServer::Receive()
{
    std::uint8_t chunk[1 << 16];
    const ssize_t count = recv(_client, chunk, sizeof chunk, 0);
    if (count == 0)
        HangUp();
    if (count <= 0)
        return;
    Heard.insert(Heard.end(), chunk, chunk + count);
    _inbox.insert(_inbox.end(), chunk, chunk + count);
    // The size is known to be at least 4 before 4 is taken off, so the subtraction cannot wrap.
    // With 30 bytes waiting and a length of 17, one frame of 21 goes and 9 bytes stay.
    while (_inbox.size() >= 4 && _inbox.size() - 4 >= ReadLittleEndian<std::uint32_t>(_inbox)) {
        const ByteView body = ByteView(_inbox).subspan(4, ReadLittleEndian<std::uint32_t>(_inbox));
        const std::size_t nameSize = ReadLittleEndian<std::uint16_t>(body);
        Answer(AsText(body.subspan(2, nameSize)), body.subspan(2 + nameSize));
        _inbox.erase(_inbox.begin(), _inbox.begin() + 4 + body.size());
    }
}

void StandInServer::Answer(std::string_view name, ByteView payload)
{
    FastBufferReader reader(payload);
    if (name == "Hello") {
        // Recorded before the reply, because HelloResult signs the device id of the last entry.
        HelloRequest& hello = Hellos.emplace_back();
        reader.ReadAll(hello.Format, hello.DeviceId, hello.LoginHash, hello.Platform, hello.Nonce, hello.Version,
                       hello.Last);
        if (AnswersHello)
            Send(HelloResult(hello.Nonce));
    } else if (name == "CheckUpdate") {
        reader.ReadAll(CheckedVersion, CheckNonces.emplace_back());
        if (AnswersCheck)
            Send(UpdateInfo(Update, CheckNonces.back()));
    }
}
