#include "engine/render/window.h"

#include <SDL.h>
#include <fmt/format.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/base/errors.h"
#include "engine/render/x_error_trap.h"

namespace {

constexpr int kSmallestSide = 120;

#ifdef __GLIBC__
/// Frames, pages and the rasteriser's buffers are megabytes each. Left to itself, the allocator would move such
/// blocks into the heap once the first is freed, where each new size leaves a hole that stays resident. Smaller blocks,
/// which a frame makes by the thousand, stay in the heap, and what is freed there is given back at scene unloads.
constexpr int kSeparateBlockBytes = 1 << 20;
constexpr int kHeapSlackBytes = 32 << 20;
#endif

void UseSeparateBlocksForPictures() {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, kSeparateBlockBytes);
    mallopt(M_TRIM_THRESHOLD, kHeapSlackBytes);
#endif
}

void StartVideo(Window::Kind kind) {
    if (kind == Window::Kind::Offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else {
        // Left to itself, SDL would fall back on a driver that shows nothing.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw FatalError(std::string("found no display: ") + SDL_GetError());
}

/// The settings that choose which GL driver loads.
constexpr const char* kDriverChoices[] = {"GALLIUM_DRIVER", "MESA_LOADER_DRIVER_OVERRIDE", "LIBGL_DRIVERS_PATH",
                                          "LIBGL_ALWAYS_INDIRECT"};

/// Why there is no context: the driver chosen by a setting, which is most often the cause, then what was said.
FatalError NoContext(const std::string& reason, const std::string& detail) {
    std::string message = "OpenGL ES 3.0 is not available: " + reason;
    for (const char* variable : kDriverChoices) {
        if (const char* driver = SDL_getenv(variable)) message += fmt::format(" ({}={})", variable, driver);
    }
    return FatalError(message + detail);
}

}  // namespace

#ifdef __SANITIZE_ADDRESS__
// The graphics driver stays loaded, or the leak check would take what its globals hold for lost.
extern "C" int dlclose(void*) {
    return 0;
}

// SDL keeps its connection to the desktop's message bus for good.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus";
}
#endif

struct Window::Handles {
    ~Handles() {
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    }

    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
};

Window::Window(Kind kind, const std::string& title, glm::ivec2 size) {
    UseSeparateBlocksForPictures();
    StartVideo(kind);
    _handles = std::make_unique<Handles>();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    const Uint32 flags = kind == Kind::Visible ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : SDL_WINDOW_HIDDEN;
    {
        const XErrorTrap trap;
        _handles->window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                            size.y, SDL_WINDOW_OPENGL | flags);
        if (_handles->window) _handles->context = SDL_GL_CreateContext(_handles->window);
        // A context made after such an error is not one to draw with.
        const std::string refused = trap.FirstError(_handles->window);
        if (!refused.empty()) {
            // Taking the window down may answer with errors too.
            _handles.reset();
            throw NoContext("the GL driver did not load", ", and the X server answered " + refused);
        }
    }
    if (!_handles->context) throw NoContext(SDL_GetError(), "");
    if (kind == Kind::Offscreen) return;
    SDL_SetWindowMinimumSize(_handles->window, kSmallestSide, kSmallestSide);
    SDL_GL_SetSwapInterval(1);
}

Window::~Window() = default;

glm::ivec2 Window::PixelSize() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(_handles->window, &size.x, &size.y);
    return size;
}

void Window::Swap() {
    SDL_GL_SwapWindow(_handles->window);
}
