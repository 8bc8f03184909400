/*
 * Opens an SDL window with a GL ES 3 context, measures frame times and plays the mixer's sound.
 * The constructor sets SDL's hints, starts video and then opens the window; Close undoes this both
 * after a failure and at the end. Sound starts separately in PlayAudio, so a machine without a
 * sound device still gets its window. SDL calls RenderAudio on a thread of its own with a bare
 * Mixer pointer, which _mixer keeps alive for as long as the device is open.
 */
#include "engine/platform/desktop/DesktopPlatform.h"

#include "engine/audio/Mixer.h"
#include "engine/base/Log.h"
#include "engine/platform/desktop/WindowPlacement.h"
#include "engine/platform/native/DriverThread.h"
#include "engine/storage/FilePreferenceStorage.h"

#include <SDL.h>
#include <dlfcn.h>

#include <cstdlib>
#include <stdexcept>
#include <utility>

namespace {

constexpr int MinWindowSide = 160;
constexpr int AudioBufferFrames = 1024;

// Has to follow the SDL call directly, because SDL_GetError tells of the latest failure and
// another call could replace it.
void Require(bool succeeded, std::string_view problem)
{
    if (!succeeded)
        throw std::runtime_error(fmt::format("{}: {}", problem, SDL_GetError()));
}

// While SDL looks for a sound device, ALSA writes a line to standard error for every card that it does not find. On a
// machine without sound that reads like a fault, and the game says so in one line of its own instead.
class QuietAlsa {
public:
    // Loading ALSA by name at run time keeps it from being a requirement. Without the library or
    // the symbol, _setHandler stays null and both ends of this object do nothing with it.
    QuietAlsa() : _library(dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL))
    {
        if (_library)
            _setHandler = reinterpret_cast<SetHandler>(dlsym(_library, "snd_lib_error_set_handler"));
        if (_setHandler)
            _setHandler(&Ignore);
    }

    ~QuietAlsa()
    {
        // Null brings back ALSA's own handler. This has to come before dlclose, after which the
        // function's address may no longer be valid.
        if (_setHandler)
            _setHandler(nullptr);
        if (_library)
            dlclose(_library);
    }

    QuietAlsa(const QuietAlsa&) = delete;
    QuietAlsa& operator=(const QuietAlsa&) = delete;

private:
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetHandler = int (*)(Handler);

    static void Ignore(const char*, int, const char*, int, const char*, ...) {}

    void* _library;
    SetHandler _setHandler = nullptr;
};

std::string Environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string UsersDataDirectory()
{
    // Environment returns an empty string for an unset variable, so unset and empty count alike.
    // With HOME=/home/me and no XDG_DATA_HOME the result is /home/me/.local/share/little-scenes.
    const std::string data = Environment("XDG_DATA_HOME");
    return (data.empty() ? Environment("HOME") + "/.local/share" : data) + "/little-scenes";
}

// Left to itself, SDL answers a missing display with a window that nobody can see.
void StartVideo()
{
    Require(SDL_Init(SDL_INIT_VIDEO) == 0, "There is no display");
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // The invisible drivers are refused only when SDL fell back to them; whoever sets
    // SDL_VIDEODRIVER has asked for one.
    if ((driver == "offscreen" || driver == "dummy") && Environment("SDL_VIDEODRIVER").empty())
        throw std::runtime_error("There is no display (SDL_VIDEODRIVER=offscreen runs without one)");
}

// The first display, or the part of it that panels and docks leave free.
Rectangle DisplayArea(bool whole)
{
    SDL_Rect area{0, 0, 0, 0};
    // Falls back in steps: the usable bounds, then the whole display if those fail or are empty,
    // then 1280 by 720 at the origin.
    if (whole || SDL_GetDisplayUsableBounds(0, &area) != 0 || area.w <= 0 || area.h <= 0)
        SDL_GetDisplayBounds(0, &area);
    if (area.w <= 0 || area.h <= 0)
        area = {0, 0, 1280, 720};
    return {static_cast<float>(area.x), static_cast<float>(area.y), static_cast<float>(area.w),
            static_cast<float>(area.h)};
}

void RenderAudio(void* mixer, Uint8* buffer, int bytes)
{
    // SDL counts bytes and the mixer counts frames of two floats, so 8192 bytes are 1024 frames.
    static_cast<Mixer*>(mixer)->Render(reinterpret_cast<float*>(buffer), bytes / (2 * sizeof(float)));
}

} // namespace

DesktopPlatform::DesktopPlatform(const DesktopOptions& options)
    : _dataDirectory(options.DataDirectory.empty() ? UsersDataDirectory() : options.DataDirectory)
{
    // Keeps touch and mouse apart. Otherwise SDL would report one touch as a mouse press too, and
    // the engine would see two pointers.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The click that brings the window to the front also reaches the game as a press.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // SDL would otherwise hold the screen saver off and, on X11, ask the compositor to step aside
    // for this window.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    ChooseDriverThreads();
    try {
        StartVideo();
        OpenWindow(options);
    } catch (...) {
        // The destructor does not run for an object whose constructor throws, so whatever was
        // opened is closed here.
        Close();
        throw;
    }
}

DesktopPlatform::~DesktopPlatform()
{
    Close();
}

void DesktopPlatform::OpenWindow(const DesktopOptions& options)
{
    // The attributes have to be set before the window is created, because SDL picks the window's
    // pixel format by them.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (options.Fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    // A full screen window starts as large as the display, which it then is even where no window manager obliges.
    const Rectangle place =
        options.Fullscreen ? DisplayArea(true) : PlaceWindow(DisplayArea(false), options.Width, options.Height);
    _window = SDL_CreateWindow(Application::ProductName().c_str(), static_cast<int>(place.x), static_cast<int>(place.y),
                               static_cast<int>(place.width), static_cast<int>(place.height), flags);
    Require(_window, "A window with OpenGL ES 3 cannot be opened");
    _context = SDL_GL_CreateContext(_window);
    Require(_context, "OpenGL ES 3 is not available");
    SDL_SetWindowMinimumSize(_window, MinWindowSide, MinWindowSide);
    SDL_GL_SetSwapInterval(1);
    SDL_StopTextInput();
    // Width and Height only return the stored pair, so it is filled here, before the first size
    // event.
    ReadSize();
}

void DesktopPlatform::Close()
{
    // Sound goes first, since its thread uses the mixer; the context goes before the window it was
    // made for. The null checks let this follow an OpenWindow that stopped halfway.
    PlayAudio(nullptr);
    if (_context)
        SDL_GL_DeleteContext(_context);
    if (_window)
        SDL_DestroyWindow(_window);
    SDL_Quit();
}

void DesktopPlatform::ReadSize()
{
    SDL_GL_GetDrawableSize(_window, &_width, &_height);
}

double DesktopPlatform::TakeFrameSeconds()
{
    const std::uint64_t now = SDL_GetPerformanceCounter();
    // The first frame has none before it and takes 0 seconds. After that, 20,000,000 ticks of a
    // counter at 1,000,000,000 a second give 0.02.
    const std::uint64_t last = std::exchange(_lastFrameAt, now);
    return last == 0 ? 0 : static_cast<double>(now - last) / SDL_GetPerformanceFrequency();
}

void DesktopPlatform::Present()
{
    SDL_GL_SwapWindow(_window);
}

void DesktopPlatform::PlayAudio(std::shared_ptr<Mixer> mixer)
{
    // Closing the device waits for a running callback to end. Only then may _mixer let go of the
    // old mixer, to which the callback holds a bare pointer.
    if (_audioDevice != 0)
        SDL_CloseAudioDevice(std::exchange(_audioDevice, 0));
    _mixer = std::move(mixer);
    if (!_mixer)
        return;

    const SDL_AudioSpec wanted{.freq = Mixer::SampleRate,
                               .format = AUDIO_F32SYS,
                               .channels = 2,
                               .samples = AudioBufferFrames,
                               .callback = RenderAudio,
                               .userdata = _mixer.get()};
    {
        // Lives just for the search, so ALSA's handler is back before the log line below.
        const QuietAlsa quiet;
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0)
            _audioDevice = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    }
    if (_audioDevice == 0)
        return Log::Info("There is no sound device, so the game plays silently");
    // SDL opens a device paused, so no sound is pulled before this call.
    SDL_PauseAudioDevice(_audioDevice, 0);
}

std::unique_ptr<PreferenceStorage> DesktopPlatform::OpenPreferenceStorage()
{
    return std::make_unique<FilePreferenceStorage>(_dataDirectory);
}

std::string DesktopPlatform::SystemLanguage() const
{
    // The list comes in order of preference and is freed as one block. Only its first entry is
    // read: "zh" with "CN" gives "zh-CN", and "de" without a country stays "de".
    const std::unique_ptr<SDL_Locale, void (*)(void*)> preferred(SDL_GetPreferredLocales(), SDL_free);
    if (!preferred || !preferred->language)
        return {};
    return preferred->country ? fmt::format("{}-{}", preferred->language, preferred->country) : preferred->language;
}

// SDL hands the address to the system's opener as one argument, without a shell.
void DesktopPlatform::OpenUrl(const std::string& url)
{
    // The opener could take an address that begins with a dash for an option, so it is refused
    // before SDL sees it.
    if (url.starts_with('-') || SDL_OpenURL(url.c_str()) != 0)
        Log::Warning("The address {} could not be opened", url);
}
