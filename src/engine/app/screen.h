#pragma once

#include "engine/events/event.h"
#include "engine/math/shapes.h"

/// The screen as game code sees it: always 1080 game pixels wide, whatever the window's size.
namespace Screen {

inline constexpr float kWidth = 1080;
/// The heights at 3:4 and 9:21. A window beyond these shapes gets bars.
inline constexpr float kMinHeight = 1440;
inline constexpr float kMaxHeight = 2520;

/// Raised when the height in game pixels has changed.
inline Event<> Resized;

inline float Width() {
    return kWidth;
}
float Height();
Vector2 Size();

/// The window's size in its own pixels.
glm::ivec2 WindowSize();
void SetWindowSize(glm::ivec2 size);
/// The part of the window that shows the game, in whole window pixels from the bottom left.
Rect Viewport();
/// Turns window pixels (from the top left) into game pixels (from the bottom left).
Vector2 WindowToGame(Vector2 windowPoint);

/// The share of the viewport's resolution at which the 3D picture is drawn, in (0, 1]. Canvases stay sharp.
float RenderScale();
void SetRenderScale(float scale);

}  // namespace Screen
