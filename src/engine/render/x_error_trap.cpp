/*
 * Records the first X error in place of Xlib's own handling. The constructor looks up the Xlib
 * calls and swaps in `Note`; the destructor puts the former handler back. Both the note and the
 * function table are file-level state, so traps must not overlap: a second one clears what the
 * first has noted.
 */
#include "engine/render/x_error_trap.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <fmt/format.h>

#include <optional>

namespace {

using Handler = int (*)(Display*, XErrorEvent*);

/// Xlib is SDL's to load; these come from the copy it loaded.
struct Xlib {
    Handler (*setErrorHandler)(Handler) = nullptr;
    int (*getErrorText)(Display*, int, char*, int) = nullptr;
    int (*sync)(Display*, Bool) = nullptr;
};

Xlib functions;
/// A handler of Xlib's is a plain function, with nowhere of its own to note what it was given.
std::optional<std::string> firstError;

int Note(Display* display, XErrorEvent* error) {
    if (firstError) return 0;
    char text[160] = "";
    functions.getErrorText(display, error->error_code, text, sizeof text);
    // Reads like "BadValue (integer parameter out of range for operation) to request 150.3": the
    // major opcode, then the minor.
    firstError = fmt::format("{} to request {}.{}", text, error->request_code, error->minor_code);
    return 0;
}

}  // namespace

XErrorTrap::XErrorTrap() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || SDL_strcmp(driver, "x11") != 0) return;
    _library = SDL_LoadObject("libX11.so.6");
    if (!_library) return;
    functions = {
        .setErrorHandler = reinterpret_cast<Handler (*)(Handler)>(SDL_LoadFunction(_library, "XSetErrorHandler")),
        .getErrorText =
            reinterpret_cast<int (*)(Display*, int, char*, int)>(SDL_LoadFunction(_library, "XGetErrorText")),
        .sync = reinterpret_cast<int (*)(Display*, Bool)>(SDL_LoadFunction(_library, "XSync")),
    };
    if (!functions.setErrorHandler || !functions.getErrorText || !functions.sync) return;
    // Comes before the handler goes in, as a note left by an earlier trap would make `Note` ignore
    // new errors.
    firstError.reset();
    _previous = reinterpret_cast<void*>(functions.setErrorHandler(&Note));
    _installed = true;
}

XErrorTrap::~XErrorTrap() {
    // The restoring call goes through a pointer into the library, so it precedes the unloading.
    if (_installed) functions.setErrorHandler(reinterpret_cast<Handler>(_previous));
    if (_library) SDL_UnloadObject(_library);
}

std::string XErrorTrap::FirstError(SDL_Window* window) const {
    if (!_installed) return "";
    SDL_SysWMinfo info;
    // SDL refuses the query unless the caller fills in the version.
    SDL_VERSION(&info.version);
    if (window && SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11) {
        // Errors arrive asynchronously. The round trip runs the handler for those still on their
        // way; `False` keeps the queued events.
        functions.sync(info.info.x11.display, False);
    }
    return firstError.value_or("");
}
