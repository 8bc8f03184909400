/*
 * Offers the game facts and services of the device by passing calls on to the current Platform.
 * The product name and the version are fixed at build time. Quitting is a shared flag: Quit sets
 * it and IsQuitting reports it, and neither ends the process itself.
 */
#include "engine/platform/Application.h"

#include "engine/base/Static.h"
#include "engine/platform/Platform.h"

// The build passes the project's version in.
#ifndef LITTLE_SCENES_VERSION
#define LITTLE_SCENES_VERSION "0.0.0"
#endif

namespace {

// A type of its own, because Static finds the shared object by its type.
struct QuitRequest {
    bool IsMade = false;
};

} // namespace

std::string Application::ProductName()
{
    return "Little Scenes";
}

std::string Application::Version()
{
    return LITTLE_SCENES_VERSION;
}

PlatformKind Application::Kind()
{
    return Platform::Current().Kind();
}

std::string Application::PlatformName()
{
    // Indexed by the value of PlatformKind, so the order must match the enum, and a new kind needs
    // a name here.
    constexpr const char* Names[] = {"Desktop", "Android", "IPhone", "Browser"};
    return Names[static_cast<int>(Kind())];
}

std::string Application::DeviceIdentifier()
{
    return Platform::Current().DeviceIdentifier();
}

std::string Application::SystemLanguage()
{
    return Platform::Current().SystemLanguage();
}

std::int64_t Application::UnixTime()
{
    return Platform::Current().UnixTime();
}

void Application::OpenUrl(const std::string& url)
{
    Platform::Current().OpenUrl(url);
}

void Application::Quit()
{
    Static<QuitRequest>().IsMade = true;
}

bool Application::IsQuitting()
{
    return Static<QuitRequest>().IsMade;
}

// This pointer and the two below are handed on as the platform gives them.
IInAppUpdater* Application::InAppUpdater()
{
    return Platform::Current().InAppUpdater();
}

IStoreReview* Application::StoreReview()
{
    return Platform::Current().StoreReview();
}

INetwork* Application::Network()
{
    return Platform::Current().Network();
}
