#pragma once

#include <cstdint>
#include <functional>
#include <string>

class INetwork;

enum class PlatformKind { Desktop, Android, IPhone, Browser };

// Optional: a store that can update the game from within. `done` says whether it handled the update.
class IInAppUpdater {
public:
    virtual ~IInAppUpdater() = default;
    virtual void UpdateApp(std::function<void(float)> progress, std::function<void(bool)> done) = 0;
};

// Optional: a store that takes reviews.
class IStoreReview {
public:
    virtual ~IStoreReview() = default;
    virtual void RequestReview() = 0;
    virtual void OpenReviewPage() = 0;
};

// The running program, and what the system around it offers.
class Application {
public:
    static std::string ProductName();
    static std::string Version();
    static PlatformKind Kind();
    static std::string PlatformName();
    // "n/a" on every real backend, so that no hardware identity leaves a child's device.
    static std::string DeviceIdentifier();
    // A code such as "de" or "zh-CN"; empty when it is not known.
    static std::string SystemLanguage();
    static std::int64_t UnixTime();

    static void OpenUrl(const std::string& url);
    // The frame that asks still runs to its end.
    static void Quit();
    static bool IsQuitting();

    // Null where the platform has none.
    static IInAppUpdater* InAppUpdater();
    static IStoreReview* StoreReview();
    static INetwork* Network();
};
