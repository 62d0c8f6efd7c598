#pragma once

#include <memory>

#include "engine/render/texture.h"

class Camera;
class Window;

/// Draws the cameras and overlays. The game runs the same without one; at most one exists, and its window outlives it.
class Renderer {
public:
    /// Over all passes of one frame.
    struct Stats {
        int drawCalls = 0;
        int triangles = 0;
    };

    explicit Renderer(Window& window);
    ~Renderer();

    /// Null when there is none.
    static Renderer* Current();

    /// Draws a frame at the size of `Screen::Viewport`, into a picture of its own.
    Stats Draw();
    /// Shows that picture in the window, between bars if need be.
    void Present();
    Bitmap ReadPixels();
    /// Returns when the drawing has really been done, for timing it.
    void Finish();
    /// See `Camera::Render`.
    void DrawToTarget(const Camera& camera);

private:
    struct State;
    std::unique_ptr<State> _state;
};
