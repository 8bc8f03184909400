#pragma once

#include "engine/platform/Platform.h"
#include "engine/platform/native/AsioNetwork.h"
#include "engine/platform/native/Heap.h"

struct SDL_Window;
union SDL_Event;

struct DesktopOptions {
    // 0 lets the window fit the display.
    int Width = 0;
    int Height = 0;
    bool Fullscreen = false;
    // Empty for the user's own.
    std::string DataDirectory;
};

// A resizable window with a GL ES 3 context and a sound device, through SDL2. Escape is the Back key, and a minimised
// window is a paused application.
class DesktopPlatform : public Platform {
public:
    // Throws one line when there is no display or no GL.
    explicit DesktopPlatform(const DesktopOptions& options);
    ~DesktopPlatform() override;

    void PollEvents(std::vector<PlatformEvent>& events) override;
    double TakeFrameSeconds() override;
    bool HasThreads() const override { return true; }
    bool HasHelperThreads() const override { return true; }
    int Width() const override { return _width; }
    int Height() const override { return _height; }
    int UseGraphics() override { return _contextNumber; }
    void Present() override;
    void TrimMemory() override { GiveBackFreedMemory(); }
    void PlayAudio(std::shared_ptr<Mixer> mixer) override;
    std::unique_ptr<PreferenceStorage> OpenPreferenceStorage() override;
    PlatformKind Kind() const override { return PlatformKind::Desktop; }
    std::string SystemLanguage() const override;
    void OpenUrl(const std::string& url) override;
    INetwork* Network() override { return &_network; }

private:
    // A finger's pointer id is its place in the list of those that are down.
    struct Finger {
        std::int64_t Device = 0;
        std::int64_t Id = 0;
        bool IsDown = false;
    };

    void OpenWindow(const DesktopOptions& options);
    void Close();
    void ReadSize();
    void Translate(const SDL_Event& event, std::vector<PlatformEvent>& events);
    void TranslateFinger(const SDL_Event& event, std::vector<PlatformEvent>& events);
    void TranslateWindow(const SDL_Event& event, std::vector<PlatformEvent>& events);
    Vec2 ToPixels(int windowX, int windowY) const;

    std::string _dataDirectory;
    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    int _contextNumber = NumberNewContext();
    int _width = 0;
    int _height = 0;
    std::uint64_t _lastFrameAt = 0;
    std::vector<Finger> _fingers;
    std::shared_ptr<Mixer> _mixer;
    std::uint32_t _audioDevice = 0;
    AsioNetwork _network;
};
