/*
 * Provides a GL ES 3 context that needs no display and draws into an EGL pbuffer. The first Use
 * creates the context, and later calls replace just the surface, when the size differs or the
 * context is not current. The context's number stays the same throughout, since its GL objects
 * survive a change of surface.
 */
#include "engine/platform/headless/OffscreenGraphics.h"

#include "engine/platform/Platform.h"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <stdexcept>

namespace {

void Require(bool succeeded)
{
    if (!succeeded)
        throw std::runtime_error("OpenGL ES 3 is not available without a display; Mesa's EGL driver provides it");
}

class OffscreenContext {
public:
    OffscreenContext() : _display(eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr))
    {
        const EGLint format[] = {
            EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_ES3_BIT, EGL_BUFFER_SIZE, 24, EGL_NONE};
        const EGLint version[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
        EGLint count = 0;
        // eglChooseConfig also succeeds when nothing matches, so the count is checked as well.
        Require(eglInitialize(_display, nullptr, nullptr) && eglChooseConfig(_display, format, &_config, 1, &count) &&
                count == 1);
        _context = eglCreateContext(_display, _config, EGL_NO_CONTEXT, version);
        Require(_context != EGL_NO_CONTEXT);
    }

    int Use(int width, int height)
    {
        if (width != _width || height != _height || eglGetCurrentContext() != _context) {
            const EGLint size[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
            const EGLSurface surface = eglCreatePbufferSurface(_display, _config, size);
            // The new surface is current before the old one is destroyed. The fields change only
            // after both calls succeed, so a failed change of size is tried again by the next Use.
            Require(surface != EGL_NO_SURFACE && eglMakeCurrent(_display, surface, surface, _context));
            if (_surface != EGL_NO_SURFACE)
                eglDestroySurface(_display, _surface);
            _surface = surface;
            _width = width;
            _height = height;
        }
        return _number;
    }

private:
    EGLDisplay _display;
    EGLConfig _config = nullptr;
    EGLContext _context = EGL_NO_CONTEXT;
    EGLSurface _surface = EGL_NO_SURFACE;
    int _width = 0;
    int _height = 0;
    int _number = Platform::NumberNewContext();
};

} // namespace

int OffscreenGraphics::Use(int width, int height)
{
    // If the constructor throws, the next call tries again.
    static OffscreenContext context;
    return context.Use(std::max(width, 1), std::max(height, 1));
}
