// SDL's events in the engine's terms.
#include "engine/base/Lists.h"
#include "engine/platform/desktop/DesktopPlatform.h"

#include <SDL.h>

using EventKind = PlatformEvent::Kind;

void DesktopPlatform::PollEvents(std::vector<PlatformEvent>& events)
{
    for (SDL_Event event; SDL_PollEvent(&event);)
        Translate(event, events);
}

void DesktopPlatform::Translate(const SDL_Event& event, std::vector<PlatformEvent>& events)
{
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // Only the left button counts as the pointer; the others produce no event.
        if (event.button.button == SDL_BUTTON_LEFT)
            events.push_back({event.type == SDL_MOUSEBUTTONDOWN ? EventKind::PointerDown : EventKind::PointerUp,
                              PlatformEvent::MouseId, ToPixels(event.button.x, event.button.y)});
        break;
    case SDL_MOUSEMOTION:
        events.push_back({EventKind::PointerMove, PlatformEvent::MouseId, ToPixels(event.motion.x, event.motion.y)});
        break;
    case SDL_MOUSEWHEEL:
        // The precise values keep the fractions of a notch that smooth wheels report.
        events.push_back({EventKind::Wheel, PlatformEvent::MouseId, {event.wheel.preciseX, event.wheel.preciseY}});
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        TranslateFinger(event, events);
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // Repeats are dropped, so a held key gives one KeyDown. Keys go by scancode, which is a
        // place on the keyboard and not a letter; none is negative, so BackKey cannot clash with
        // one.
        if (const SDL_Keysym key = event.key.keysym; !event.key.repeat)
            events.push_back({event.type == SDL_KEYDOWN ? EventKind::KeyDown : EventKind::KeyUp,
                              key.sym == SDLK_ESCAPE || key.sym == SDLK_AC_BACK ? PlatformEvent::BackKey
                                                                                : static_cast<int>(key.scancode)});
        break;
    case SDL_WINDOWEVENT:
        TranslateWindow(event, events);
        break;
    case SDL_QUIT:
        events.push_back({EventKind::Quit});
        break;
    }
}

void DesktopPlatform::TranslateFinger(const SDL_Event& event, std::vector<PlatformEvent>& events)
{
    // Fingers on a touchpad move the mouse; they are not on the picture.
    const SDL_TouchFingerEvent& touch = event.tfinger;
    if (const auto type = SDL_GetTouchDeviceType(touch.touchId);
        type == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || type == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE)
        return;

    // A slot keeps its old ids after the finger lifts, so IsDown has to be checked along with
    // them.
    Finger* finger = FindIf(_fingers, [&](const Finger& each) {
        return each.IsDown && each.Device == touch.touchId && each.Id == touch.fingerId;
    });
    if (!finger && event.type == SDL_FINGERDOWN) {
        // The first free slot is reused before the list grows, which keeps ids small. When fingers
        // 0 and 1 are down and 0 lifts, the next one becomes 0 while the other stays 1.
        finger = FindIf(_fingers, [](const Finger& each) { return !each.IsDown; });
        finger = finger ? finger : &_fingers.emplace_back();
    }
    // A move or release without a matching press has no slot and is dropped.
    if (!finger)
        return;
    *finger = {touch.touchId, touch.fingerId, event.type != SDL_FINGERUP};
    const EventKind kind = event.type == SDL_FINGERDOWN ? EventKind::PointerDown
                           : event.type == SDL_FINGERUP ? EventKind::PointerUp
                                                        : EventKind::PointerMove;
    // SDL gives touches as fractions from the top left, so y is turned over: on 1920 by 1080
    // pixels, (0.25, 0.25) becomes (480, 810).
    events.push_back({kind, static_cast<int>(finger - _fingers.data()), {touch.x * _width, (1 - touch.y) * _height}});
}

void DesktopPlatform::TranslateWindow(const SDL_Event& event, std::vector<PlatformEvent>& events)
{
    switch (event.window.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_DISPLAY_CHANGED:
        // Another display may have another pixel density, so the size in pixels is read again for
        // both events.
        ReadSize();
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN: {
        // Every event of this group except the minimising counts as a resume, so Resumed can
        // arrive without a Paused before it.
        const bool paused = event.window.event == SDL_WINDOWEVENT_MINIMIZED;
        SDL_PauseAudioDevice(_audioDevice, paused);
        events.push_back({paused ? EventKind::Paused : EventKind::Resumed});
        break;
    }
    case SDL_WINDOWEVENT_FOCUS_LOST:
        events.push_back({EventKind::FocusLost});
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        events.push_back({EventKind::FocusGained});
        break;
    }
}

// A window on a high-density display has more pixels than coordinates.
Vec2 DesktopPlatform::ToPixels(int windowX, int windowY) const
{
    // The half aims at the middle of a window coordinate. With 800 by 600 coordinates on 1600 by
    // 1200 pixels, (0, 0) becomes (0.5, 599.5) and then (1, 1199).
    int width = 1;
    int height = 1;
    SDL_GetWindowSize(_window, &width, &height);
    return Vec2(windowX + 0.5f, height - windowY - 0.5f) * Vec2(_width, _height) / Vec2(width, height);
}
