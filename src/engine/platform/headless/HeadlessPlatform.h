#pragma once

#include "engine/platform/Platform.h"
#include "engine/platform/native/Heap.h"

#include <optional>

// What a headless platform pretends to be. Any of it may change between two frames.
struct HeadlessDevice {
    int Width = 1920;
    int Height = 1080;
    std::optional<Rectangle> SafeArea;
    double FrameSeconds = 1.0 / 60;
    // The calendar starts here and follows the frames.
    std::int64_t StartTime = 1'750'000'000;
    PlatformKind Kind = PlatformKind::Desktop;
    std::string Language = "en";
    std::string Identifier = "n/a";
    IInAppUpdater* Updater = nullptr;
    IStoreReview* Review = nullptr;
    // Offline unless one is given.
    INetwork* Network = nullptr;
    // While it is empty, the preferences are kept in memory for as long as the platform lives.
    std::string DataDirectory;
    bool DrawsEveryFrame = false;
};

// The platform of tests and tools: a stepped clock, scripted events and an offscreen picture. It draws a frame only
// when one is asked for or a routine waits for it, and it is silent unless someone listens.
class HeadlessPlatform final : public Platform {
public:
    explicit HeadlessPlatform(HeadlessDevice device = {});

    HeadlessDevice Device;
    std::vector<std::string> OpenedUrls;
    // The stored text, where there is no data directory.
    std::optional<std::string> StoredPreferences;

    void SetSize(int width, int height);
    // Arrives with the next frame.
    void Push(const PlatformEvent& event) { _events.push_back(event); }
    // Stands until a frame has been drawn.
    void RequestPicture() { _pictureRequested = true; }
    int PictureCount() const { return _pictureCount; }
    // The next stretch of sound, left and right in turn.
    std::vector<float> Listen(double seconds);

    void PollEvents(std::vector<PlatformEvent>& events) override;
    double TakeFrameSeconds() override;
    // Parallel jobs are only ever waited for, so they leave a run repeatable.
    bool HasHelperThreads() const override { return true; }
    int Width() const override { return Device.Width; }
    int Height() const override { return Device.Height; }
    Rectangle SafeArea() const override { return Device.SafeArea.value_or(Platform::SafeArea()); }
    bool WantsPicture() const override { return _pictureRequested || Device.DrawsEveryFrame; }
    int UseGraphics() override;
    void Present() override;
    void TrimMemory() override { GiveBackFreedMemory(); }
    void PlayAudio(std::shared_ptr<Mixer> mixer) override { _mixer = std::move(mixer); }
    std::unique_ptr<PreferenceStorage> OpenPreferenceStorage() override;
    PlatformKind Kind() const override { return Device.Kind; }
    std::string DeviceIdentifier() const override { return Device.Identifier; }
    std::string SystemLanguage() const override { return Device.Language; }
    std::int64_t UnixTime() const override { return Device.StartTime + static_cast<std::int64_t>(_elapsed); }
    void OpenUrl(const std::string& url) override { OpenedUrls.push_back(url); }
    IInAppUpdater* InAppUpdater() override { return Device.Updater; }
    IStoreReview* StoreReview() override { return Device.Review; }
    INetwork* Network() override { return Device.Network; }

private:
    std::vector<PlatformEvent> _events;
    std::shared_ptr<Mixer> _mixer;
    double _elapsed = 0;
    int _pictureCount = 0;
    bool _pictureRequested = false;
};
