/*
 * Maps between the window's pixels and a game screen of fixed width and variable height. Height,
 * Viewport and WindowToGame are worked out anew from the stored window size at each call, so they
 * always agree.
 */
#include "engine/app/screen.h"

#include "engine/base/per_run.h"

namespace Screen {
namespace {

constexpr float kSmallestRenderScale = 0.1f;

struct State {
    glm::ivec2 windowSize{540, 960};
    float renderScale = 1;
};

}  // namespace

float Height() {
    const Vector2 window = WindowSize();
    // A window of 540 by 960 gives 1920; a square one would give 1080 and is held at 1440.
    return Math::Clamp(std::round(kWidth * window.y / window.x), kMinHeight, kMaxHeight);
}

Vector2 Size() {
    return {kWidth, Height()};
}

glm::ivec2 WindowSize() {
    return PerRun<State>().windowSize;
}

void SetWindowSize(glm::ivec2 size) {
    const float oldHeight = Height();
    // At least 1 each way, since other functions here divide by these sizes.
    PerRun<State>().windowSize = glm::max(size, 1);
    // Growing from 540 by 960 to 1080 by 1920 keeps the height at 1920 and raises nothing.
    if (Height() != oldHeight) Resized.Raise();
}

Rect Viewport() {
    const Vector2 window = WindowSize();
    // Each side is cut to what the other allows: 1000 by 1000 gives 750 by 1000, with bars 125
    // wide.
    const Vector2 size = glm::round(Vector2(std::min(window.x, window.y * kWidth / kMinHeight),
                                            std::min(window.y, window.x * kMaxHeight / kWidth)));
    const Vector2 corner = glm::floor((window - size) / 2.0f);
    return {corner, corner + size};
}

Vector2 WindowToGame(Vector2 windowPoint) {
    const Rect viewport = Viewport();
    // Flips y, as window points count from the top. Points in the bars end up outside the game's
    // area.
    const Vector2 fromBottomLeft(windowPoint.x, static_cast<float>(WindowSize().y) - windowPoint.y);
    return (fromBottomLeft - viewport.min) * Size() / viewport.Size();
}

float RenderScale() {
    return PerRun<State>().renderScale;
}

void SetRenderScale(float scale) {
    PerRun<State>().renderScale = Math::Clamp(scale, kSmallestRenderScale, 1);
}

}  // namespace Screen
