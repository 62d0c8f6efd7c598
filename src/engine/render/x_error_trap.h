#pragma once

#include <string>

struct SDL_Window;

/// While it lives, an error that the X server sends back is noted, where Xlib's own handler would print it and end
/// the program. A GL driver that fails to load makes one as SDL sets up a window for GL. Does nothing away from X11.
class XErrorTrap {
public:
    XErrorTrap();
    ~XErrorTrap();
    XErrorTrap(const XErrorTrap&) = delete;
    XErrorTrap& operator=(const XErrorTrap&) = delete;

    /// The first error, as Xlib names it, once the server has answered all that this window sent; empty when none
    /// came. The window may be null.
    std::string FirstError(SDL_Window* window) const;

private:
    void* _library = nullptr;
    void* _previous = nullptr;
    bool _installed = false;
};
