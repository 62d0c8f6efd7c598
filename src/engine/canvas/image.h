#pragma once

#include "engine/canvas/canvas.h"

/// An SVG sprite tinted by `color`, or without a sprite a rectangle of that colour.
class Image final : public Graphic {
public:
    /// From the left, from the bottom, or clockwise from the top.
    enum class Fill { Horizontal, Vertical, Radial };
    /// A `cornerRadius` that makes a pill or a disc.
    static constexpr float kRound = 1e4f;

    // Set by the scene.
    /// An asset such as "icons/coin.svg". It keeps its shape inside the rectangle unless it has a `border`.
    std::string sprite;
    /// Nine-slice: the width of the sprite's rim that does not stretch, in its own units, shown as game pixels.
    float border = 0;
    Fill fill = Fill::Horizontal;
    float fillAmount = 1;
    /// Makes a vertical gradient from `color` at the top.
    std::optional<Color> bottomColor;

    // Only without a sprite.
    float cornerRadius = 0;
    /// A solid edge that shows this far below the shape, as on a raised button.
    float lipHeight = 0;
    Color lipColor = Color::Black();
    Color shadowColor = Color::Clear();
    Vector2 shadowOffset{0, -8};
    float shadowBlur = 12;

    void Paint(Painter& painter, const Rect& rect) const override;
};

/// A texture stretched over the rectangle.
class RawImage final : public Graphic {
public:
    // Set by the scene.
    TexturePtr texture;
    Rect uv{{0, 0}, {1, 1}};

    void Paint(Painter& painter, const Rect& rect) const override;
};
