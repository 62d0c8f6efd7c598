#pragma once

#include "engine/canvas/canvas.h"

/// UTF-8 text in the game's font; '\n' starts a line. Lengths are game pixels.
class Text final : public Graphic {
public:
    // Set by the scene.
    std::string text;
    float fontSize = 56;
    /// Where the text sits in its rectangle: one of `Anchor`.
    Vector2 alignment = Anchor::kCenter;
    bool wrap = false;
    /// Makes the type smaller where it would overflow.
    bool shrinkToFit = true;
    float outlineWidth = 0;
    Color outlineColor = Color::Black();
    Color shadowColor = Color::Clear();
    Vector2 shadowOffset{0, -5};

    void SetText(std::string value) { text = std::move(value); }
    void Paint(Painter& painter, const Rect& rect) const override;
};
