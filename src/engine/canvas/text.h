#pragma once

#include <string>

#include "engine/canvas/graphic.h"

/// How letters are set. Lengths are game pixels, and shrink with the text.
struct TextStyle {
    /// The height of the font's em.
    float size = 56;
    float outlineWidth = 0;
    Color outlineColor = Color::Black();
    Color shadowColor = Color::Clear();
    Vector2 shadowOffset{0, -5};
    /// The point of the rectangle that the text keeps to: one of `Anchor`.
    Vector2 alignment{0.5f};
    /// Breaks lines between words; a newline always breaks.
    bool wrap = false;
    /// Makes it smaller where it would not fit the rectangle.
    bool shrinkToFit = true;
    /// From baseline to baseline, in ems.
    float lineSpacing = 1.2f;

    bool operator==(const TextStyle&) const = default;
};

/// UTF-8 text in the object's rectangle.
class Text : public Graphic, public TextStyle {
public:
    explicit Text(std::string text = {}, float fontSize = 56, Color tint = {}) : text(std::move(text)) {
        size = fontSize;
        color = tint;
    }

    // Set by the scene.
    std::string text;

    void Paint(Painter& painter, const Rect& rect) const override;
};
