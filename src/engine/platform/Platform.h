#pragma once

#include "engine/base/Rectangle.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlatformEvent.h"

#include <memory>
#include <vector>

class Mixer;
class PreferenceStorage;

// Everything that the engine asks of the system around it. Each backend implements it, and the Engine owns one.
// The game itself goes through Screen, Application, Input and the stores.
class Platform {
public:
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;
    virtual ~Platform();

    // The one that exists. Throws when there is none.
    static Platform& Current();
    // For backends: a number for UseGraphics that no other context of this process has had.
    static int NumberNewContext();

    // Appends what has happened since the last call.
    virtual void PollEvents(std::vector<PlatformEvent>& events) = 0;
    // The real time that the frame now beginning stands for.
    virtual double TakeFrameSeconds() = 0;
    // False where worker tasks have to run between frames.
    virtual bool HasThreads() const { return false; }
    // False where a parallel job has to run when it is waited for.
    virtual bool HasHelperThreads() const { return false; }

    // In pixels.
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    virtual Rectangle SafeArea() const { return Rectangle::FromCorners({0, 0}, {Width(), Height()}); }
    // False when nobody would see this frame. It is drawn all the same if a routine waits for the picture.
    virtual bool WantsPicture() const { return true; }
    // Makes sure that a GL ES 3 context is current, with the screen as its default framebuffer.
    // The number changes when the context is another one, in which the objects of the last one do not exist.
    virtual int UseGraphics() = 0;
    virtual void Present() = 0;

    // Called after the engine has let go of much.
    virtual void TrimMemory() {}

    // Plays what the mixer renders, if there is a sound device. Null stops it.
    virtual void PlayAudio(std::shared_ptr<Mixer> mixer) = 0;
    virtual std::unique_ptr<PreferenceStorage> OpenPreferenceStorage() = 0;

    // What Application tells the game.
    virtual PlatformKind Kind() const = 0;
    virtual std::string DeviceIdentifier() const { return "n/a"; }
    virtual std::string SystemLanguage() const = 0;
    virtual std::int64_t UnixTime() const;
    virtual void OpenUrl(const std::string& url) = 0;
    virtual IInAppUpdater* InAppUpdater() { return nullptr; }
    virtual IStoreReview* StoreReview() { return nullptr; }
    virtual INetwork* Network() { return nullptr; }

protected:
    Platform();
};
