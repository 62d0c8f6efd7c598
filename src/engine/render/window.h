#pragma once

#include <memory>
#include <string>

#include "engine/math/math.h"

/// An OpenGL ES 3 context and what it shows on. No display, or no such context, is a `FatalError`.
class Window {
public:
    enum class Kind {
        Visible,
        /// For pictures only; needs no display.
        Offscreen
    };

    Window(Kind kind, const std::string& title, glm::ivec2 size);
    ~Window();

    glm::ivec2 PixelSize() const;
    void Swap();

private:
    struct Handles;
    std::unique_ptr<Handles> _handles;
};
