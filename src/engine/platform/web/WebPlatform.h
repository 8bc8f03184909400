#pragma once

#include "engine/platform/Platform.h"

#include <span>

// The backend of the web page, for the life of one WebGL context. The page tells it what happens, and it keeps that
// until the engine asks. There are no threads and no TCP.
class WebPlatform final : public Platform {
public:
    // From the page
    void Post(const PlatformEvent& event) { _events.push_back(event); }
    void AddTime(double seconds) { _seconds += seconds; }
    void SetScreen(int width, int height, const Rectangle& safeArea);
    // A page that steps the game faster than it shows it draws only now and then.
    void SetWantsPicture(bool wants) { _wantsPicture = wants; }
    // The next interleaved stereo frames, valid until the next call.
    std::span<const float> RenderAudio(int frames);

    void PollEvents(std::vector<PlatformEvent>& events) override;
    double TakeFrameSeconds() override;

    int Width() const override { return _width; }
    int Height() const override { return _height; }
    Rectangle SafeArea() const override { return _safeArea; }
    bool WantsPicture() const override { return _wantsPicture; }
    int UseGraphics() override { return _context; }
    // The browser shows what was drawn when the frame returns to it.
    void Present() override {}

    void PlayAudio(std::shared_ptr<Mixer> mixer) override { _mixer = std::move(mixer); }
    std::unique_ptr<PreferenceStorage> OpenPreferenceStorage() override;

    PlatformKind Kind() const override { return PlatformKind::Browser; }
    std::string SystemLanguage() const override;
    void OpenUrl(const std::string& url) override;

private:
    std::vector<PlatformEvent> _events;
    double _seconds = 0;
    int _width = 0;
    int _height = 0;
    Rectangle _safeArea{};
    bool _wantsPicture = true;
    int _context = NumberNewContext();
    std::shared_ptr<Mixer> _mixer;
    std::vector<float> _samples;
};
