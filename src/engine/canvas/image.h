#pragma once

#include <optional>
#include <string>

#include "engine/canvas/graphic.h"
#include "engine/render/texture.h"

/// An `.svg` picture tinted by `color` or, without one, a box of that colour.
class Image : public Graphic {
public:
    enum class Fill {
        /// From the left.
        Horizontal,
        /// From the bottom.
        Vertical,
        /// Clockwise from the top.
        Radial
    };

    /// A corner radius that makes a pill or a circle at any size.
    static constexpr float kRound = 1e6f;

    explicit Image(std::string sprite = {}, Color tint = {}) : sprite(std::move(sprite)) { color = tint; }
    explicit Image(Color boxColor, float cornerRadius = 0) : cornerRadius(cornerRadius) { color = boxColor; }

    // Set by the scene.
    /// An asset such as "icons/coin.svg".
    std::string sprite;
    /// When off, the sprite is stretched over the rectangle.
    bool preserveAspect = true;
    /// Above 0 the sprite is nine-sliced: this many of its own units at each edge keep their size, as game pixels.
    float sliceBorder = 0;
    float cornerRadius = 0;
    /// The width over which a box's edge fades: a glow or a shadow.
    float softness = 0;
    /// When set, the colour runs from `color` at the top to this at the bottom.
    std::optional<Color> bottomColor;
    /// A copy of a box beneath it.
    Color shadowColor = Color::Clear();
    Vector2 shadowOffset{0, -8};
    float shadowSoftness = 6;
    Fill fill = Fill::Horizontal;
    /// The share that is shown.
    float fillAmount = 1;
    /// Fills from the right, from the top or anticlockwise.
    bool fillReversed = false;

    void Paint(Painter& painter, const Rect& rect) const override;
};

/// A texture stretched over the rectangle, at the cost of a draw call of its own.
class RawImage : public Graphic {
public:
    explicit RawImage(TexturePtr texture = {}) : texture(std::move(texture)) {}

    // Set by the scene.
    TexturePtr texture;
    Rect uv{Vector2(0), Vector2(1)};
    float cornerRadius = 0;

    void Paint(Painter& painter, const Rect& rect) const override;
};
