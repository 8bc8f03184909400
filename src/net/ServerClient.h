#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Singleton.h"
#include "net/EnumRpc.h"

#include <limits>
#include <optional>
#include <string>

class FastBufferReader;
class PuzzleConnection;

enum class EnumUpdateStatus { None = 0, Available = 1, Required = 2 };

// The game's client of its server. It logs the device in on every new link, then asks whether there is an update,
// and believes only answers that the server signed. Nothing waits for it: without a server there are just no updates.
class ServerClient final : public Component, public Singleton<ServerClient> {
public:
    static constexpr const char* KeyFallbackDeviceId = "device_id_fallback";

    // Makes the instance unless there is one. Called before the first screen loads.
    static void AutoCreate();

    bool IsConnected() const;
    bool IsLoggedIn() const { return _loggedIn; }
    // -1 until the first login.
    int UserId() const { return _userId; }
    // Connects now if the link is down, which repeats the update check.
    void Recheck();

    EnumUpdateStatus UpdateStatus() const { return _updateStatus; }
    const std::string& UpdateVersion() const { return _updateVersion; }
    // An allowed link, or empty.
    const std::string& UpdateUrl() const { return _updateUrl; }

    Event<> UpdateChanged;
    // Whether the server counts as reachable. A short gap after a login is not announced.
    Event<bool> ConnectionChanged;

private:
    static constexpr double Never = std::numeric_limits<double>::infinity();

    void Awake() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void Handle(EnumRpc rpc, void (ServerClient::*handler)(FastBufferReader&));

    void Connect();
    void Reconnect();
    void OnConnected();
    void OnDisconnected();
    void DropConnection(bool reconnecting);
    void AnnounceConnection(bool connected);

    void OnHelloResult(FastBufferReader& reader);
    void AskUpdate();
    void OnUpdateInfo(FastBufferReader& reader);
    void SetUpdate(EnumUpdateStatus status, const std::string& version, std::string link);
    void OnBadCommand(FastBufferReader& reader);

    Ref<PuzzleConnection> _connection;
    std::string _deviceId;
    int _userId = -1;
    bool _loggedIn = false;
    // The server proved itself lately, so a lost link is worth quick retries.
    bool _confirmed = false;
    bool _announcedConnected = false;
    bool _isPaused = false;
    // Nothing until the request has been sent, so that no answer can match.
    std::optional<std::string> _helloNonce;
    std::optional<std::string> _updateNonce;

    EnumUpdateStatus _updateStatus = EnumUpdateStatus::None;
    std::string _updateVersion;
    std::string _updateUrl;

    // In real time
    double _helloDeadline = Never;
    double _graceDeadline = Never;
    double _nextRetryTime = 0;
    double _pausedAt = Never;
    int _silentReconnects = 0;
    int _quickRetries = 0;
};
