#include "net/ServerClient.h"

#include "core/progress/PuzzleConfig.h"
#include "engine/base/Time.h"
#include "engine/crypto/Guid.h"
#include "engine/platform/Application.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/storage/Preferences.h"
#include "net/PuzzleConnection.h"
#include "net/UpdateLinks.h"

#include <cmath>

namespace {

// In seconds
constexpr double RetrySeconds = 60;
constexpr double HelloTimeout = 15;
constexpr double ReconnectBackoff = 15;
constexpr double ReconnectBackoffMax = 60;
constexpr double QuickRetry = 3;
constexpr double QuickRetryMax = 20;
constexpr double ReconnectGrace = 20;
constexpr double StalePause = 30;

enum class EnumBadCommand { InnerError = 0, BadVersion = 1, BadData = 2, ServerIsBusy = 3, TooManyRequests = 6 };

std::string NameOf(EnumBadCommand code)
{
    switch (code) {
    case EnumBadCommand::InnerError:
        return "InnerError";
    case EnumBadCommand::BadVersion:
        return "BadVersion";
    case EnumBadCommand::BadData:
        return "BadData";
    case EnumBadCommand::ServerIsBusy:
        return "ServerIsBusy";
    case EnumBadCommand::TooManyRequests:
        return "TooManyRequests";
    }
    return std::to_string(static_cast<int>(code));
}

double Now()
{
    return Time::ExactRealNow();
}

// A delay that doubles with each earlier try, up to a limit.
double Backoff(double first, double longest, int earlierTries)
{
    return std::min(longest, std::ldexp(first, std::min(earlierTries, 4)));
}

std::string ResolveDeviceId()
{
    std::string id = Application::DeviceIdentifier();
    if (id.empty() || id == "n/a")
        id = Preferences::GetString(ServerClient::KeyFallbackDeviceId);
    if (id.empty()) {
        id = NewGuid();
        Preferences::SetString(ServerClient::KeyFallbackDeviceId, id);
        Preferences::Save();
    }
    return id;
}

} // namespace

void ServerClient::AutoCreate()
{
    if (!Instance())
        World::Root().CreateChild("ServerClient").Add<ServerClient>();
}

bool ServerClient::IsConnected() const
{
    return _connection && _connection->IsConnected();
}

void ServerClient::Recheck()
{
    if (!IsConnected())
        Connect();
}

void ServerClient::Awake()
{
    if (Instance()) {
        GetNode().Destroy();
        return;
    }
    BecomeInstance();
    _deviceId = ResolveDeviceId();
    _connection = PuzzleConnection::Create();
    _connection->Connected.Subscribe(*this, &ServerClient::OnConnected);
    _connection->Disconnected.Subscribe(*this, &ServerClient::OnDisconnected);
    Handle(EnumRpc::HelloResult, &ServerClient::OnHelloResult);
    Handle(EnumRpc::BadCommand, &ServerClient::OnBadCommand);
    Handle(EnumRpc::UpdateInfo, &ServerClient::OnUpdateInfo);
    if (PuzzleConfig::ServerHost().empty())
        Log::Info("No server is configured, so the game will not learn of updates");
    Connect();
}

// The connection may outlive the client.
void ServerClient::Handle(EnumRpc rpc, void (ServerClient::*handler)(FastBufferReader&))
{
    _connection->RegisterHandler(rpc, [client = Ref<ServerClient>(this), handler](FastBufferReader& reader) {
        if (client)
            (*client.*handler)(reader);
    });
}

void ServerClient::Update()
{
    // A link that sat through a long pause is likely dead. The clock shows the pause only in the frame after it.
    if (!_isPaused && Now() - std::exchange(_pausedAt, Never) >= StalePause)
        Reconnect();
    if (!IsConnected() && Now() >= _nextRetryTime)
        Connect();
    if (!_loggedIn && Now() >= _graceDeadline) {
        _graceDeadline = Never;
        AnnounceConnection(false);
        _confirmed = false;
    }
    if (!_loggedIn && Now() >= _helloDeadline)
        Reconnect();
}

void ServerClient::OnApplicationPause(bool paused)
{
    _isPaused = paused;
    if (paused)
        _pausedAt = Now();
}

void ServerClient::Connect()
{
    _nextRetryTime = Now() + RetrySeconds;
    if (PuzzleConfig::ServerHost().empty())
        return;
    _connection->Connect(PuzzleConfig::ServerHost(), PuzzleConfig::ServerPort());
}

void ServerClient::Reconnect()
{
    if (!IsConnected())
        return;
    Log::Info("Puzzle server did not answer in time, reconnecting");
    _connection->Close();
    DropConnection(true);
    if (_silentReconnects == 0)
        Connect();
    else
        _nextRetryTime = Now() + Backoff(ReconnectBackoff, ReconnectBackoffMax, _silentReconnects - 1);
    ++_silentReconnects;
}

void ServerClient::OnConnected()
{
    AnnounceConnection(true);
    _helloNonce = PuzzleConfig::NewNonce();
    _helloDeadline = Now() + HelloTimeout;
    _connection->Send(EnumRpc::Hello, PuzzleConfig::HelloFormat, _deviceId, PuzzleConfig::LoginHash(_deviceId),
                      Application::PlatformName() + "/site", *_helloNonce, Application::Version(), "");
}

void ServerClient::OnDisconnected()
{
    if (_confirmed)
        _nextRetryTime = Now() + Backoff(QuickRetry, QuickRetryMax, _quickRetries++);
    DropConnection(_confirmed);
}

void ServerClient::DropConnection(bool reconnecting)
{
    if (!reconnecting)
        AnnounceConnection(false);
    _loggedIn = false;
    _helloDeadline = Never;
    _confirmed = _confirmed && reconnecting;
    _graceDeadline = _confirmed ? std::min(_graceDeadline, Now() + ReconnectGrace) : Never;
}

void ServerClient::AnnounceConnection(bool connected)
{
    if (std::exchange(_announcedConnected, connected) != connected)
        ConnectionChanged.Raise(connected);
}

void ServerClient::OnHelloResult(FastBufferReader& reader)
{
    int userId = 0, second = 0, third = 0;
    std::string nonce, signature;
    reader.ReadAll(userId, second, third, nonce, signature);
    if (nonce != _helloNonce) {
        Log::Warning("HelloResult nonce mismatch, ignored");
        return;
    }
    _helloDeadline = _graceDeadline = Never;
    _quickRetries = _silentReconnects = 0;
    _confirmed = PuzzleConfig::VerifyAnswer(signature, {"HelloResult", _deviceId, userId, second, third, nonce});
    if (!_confirmed) {
        Log::Warning("HelloResult signature mismatch, ignored");
        return;
    }
    _loggedIn = true;
    _userId = userId;
    AskUpdate();
}

void ServerClient::AskUpdate()
{
    _updateNonce = PuzzleConfig::NewNonce();
    _connection->Send(EnumRpc::CheckUpdate, Application::Version(), *_updateNonce);
}

void ServerClient::OnUpdateInfo(FastBufferReader& reader)
{
    int status = 0, fourth = 0;
    std::string version, link, nonce, signature;
    reader.ReadAll(status, version, link, fourth, nonce, signature);
    if (nonce != _updateNonce)
        return;
    if (!PuzzleConfig::VerifyAnswer(signature,
                                    {"UpdateInfo", _deviceId, _userId, status, version, link, fourth, nonce}))
        Log::Warning("UpdateInfo signature mismatch, ignored");
    else if (status >= 0 && status <= static_cast<int>(EnumUpdateStatus::Required))
        SetUpdate(static_cast<EnumUpdateStatus>(status), version, link);
}

void ServerClient::SetUpdate(EnumUpdateStatus status, const std::string& version, std::string link)
{
    if (!UpdateLinks::IsAllowed(link))
        link.clear();
    if (status == _updateStatus && version == _updateVersion && link == _updateUrl)
        return;
    _updateStatus = status;
    _updateVersion = version;
    _updateUrl = std::move(link);
    UpdateChanged.Raise();
}

void ServerClient::OnBadCommand(FastBufferReader& reader)
{
    int code = 0;
    std::string detail;
    reader.ReadAll(code, detail);
    Log::Warning("Server refused the request: {} {}", NameOf(static_cast<EnumBadCommand>(code)), detail);
}
