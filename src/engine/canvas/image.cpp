/*
 * Turns an image's settings into quads, rounded shapes and cuts for the painter. `Image::Paint`
 * deals with the fill first, by cutting or shortening the rectangle, and leaves the picture to
 * `PaintWhole`, which picks a plain shape, a nine-slice or a sprite fitted inside. Sprites are
 * requested from the atlas in window pixels but placed in game pixels.
 */
#include "engine/canvas/image.h"

#include "engine/canvas/atlas.h"
#include "engine/canvas/painter.h"

namespace {

/// Sprites are drawn at multiples of this many pixels, so that one that changes size does not flood the atlas.
constexpr float kSizeStep = 16;

Rect Moved(const Rect& rect, Vector2 by) {
    return {rect.min + by, rect.max + by};
}

Atlas::Entry SpriteAt(const std::string& asset, Vector2 pixels) {
    const float longest = std::max({pixels.x, pixels.y, 1.0f});
    // Rounds the longer side up to a step and scales the other with it: 50 by 25 becomes 64 by 32.
    // The lower bound of 1 on `longest` avoids a division by zero.
    return Atlas::Get().Sprite(asset, glm::round(pixels * (std::ceil(longest / kSizeStep) * kSizeStep / longest)));
}

void PaintShape(const Image& image, Painter& painter, const Rect& rect) {
    const Color fade = Color::White().WithAlpha(image.color.a);
    // The shadow belongs to the lowered base, so it falls from the lip and not from the face.
    // Shadow, lip and face are painted in that order, each over the last.
    const Rect base = Moved(rect, {0, -image.lipHeight});
    if (image.shadowColor.a > 0) {
        const Color shadow = image.shadowColor * fade;
        painter.RoundedRect(Moved(base, image.shadowOffset), image.cornerRadius, shadow, shadow, image.shadowBlur);
    }
    if (image.lipHeight > 0)
        painter.RoundedRect(base, image.cornerRadius, image.lipColor * fade, image.lipColor * fade);
    painter.RoundedRect(rect, image.cornerRadius, image.color, image.bottomColor.value_or(image.color));
}

void PaintSliced(const Image& image, Painter& painter, const Rect& rect) {
    const Vector2 natural = Atlas::Get().NaturalSize(image.sprite);
    const Atlas::Entry entry = SpriteAt(image.sprite, natural * painter.PixelScale());
    // In a rectangle narrower than two rims they meet in the middle instead of overlapping: a
    // border of 20 in a width of 30 is drawn 15 wide.
    const Vector2 rim = glm::min(rect.Size() * 0.5f, image.border);
    const Vector2 uvRim = entry.uv.Size() * image.border / natural;
    const Vector2 points[] = {rect.min, rect.min + rim, rect.max - rim, rect.max};
    const Vector2 uvs[] = {entry.uv.min, entry.uv.min + uvRim, entry.uv.max - uvRim, entry.uv.max};
    // The gradient runs over the full height, so the three rows join without a step in colour.
    const auto colorAt = [&](int row) {
        return Math::Lerp(image.bottomColor.value_or(image.color), image.color,
                          Math::InverseLerp(rect.min.y, rect.max.y, points[row].y));
    };
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            painter.Quad(entry.page, {{points[x].x, points[y].y}, {points[x + 1].x, points[y + 1].y}},
                         {{uvs[x].x, uvs[y].y}, {uvs[x + 1].x, uvs[y + 1].y}}, colorAt(y + 1), colorAt(y));
        }
    }
}

void PaintWhole(const Image& image, Painter& painter, const Rect& rect) {
    if (image.sprite.empty()) return PaintShape(image, painter, rect);
    if (image.border > 0) return PaintSliced(image, painter, rect);
    const Vector2 natural = Atlas::Get().NaturalSize(image.sprite);
    // The tighter side decides: a sprite of 100 by 50 in an 80 by 80 rectangle is drawn 80 by 40,
    // centred.
    const Vector2 size = natural * std::min(rect.Size().x / natural.x, rect.Size().y / natural.y);
    const Atlas::Entry entry = SpriteAt(image.sprite, size * painter.PixelScale());
    painter.Quad(entry.page, {rect.Center() - size * 0.5f, rect.Center() + size * 0.5f}, entry.uv, image.color,
                 image.bottomColor.value_or(image.color));
}

/// Paints between two shares of a clockwise turn from the top, at most half a turn apart.
void PaintWedge(const Image& image, Painter& painter, const Rect& rect, float from, float to) {
    const auto clockwise = [](float turn) {
        // The normal of the ray at this turn, pointing clockwise. From 0 to 0.25 the two cuts keep
        // x and y at or above the centre, the top right quarter.
        return Vector2(std::cos(turn * Math::kTau), -std::sin(turn * Math::kTau));
    };
    // The cuts of an earlier wedge would leave nothing of this one.
    painter.ClearCuts();
    for (const Vector2& normal : {clockwise(from), -clockwise(to)})
        painter.Cut(normal, glm::dot(normal, rect.Center()));
    PaintWhole(image, painter, rect);
}

}  // namespace

void Image::Paint(Painter& painter, const Rect& rect) const {
    if (fillAmount <= 0 || (color.a <= 0 && bottomColor.value_or(color).a <= 0)) return;
    if (fillAmount >= 1) return PaintWhole(*this, painter, rect);
    if (fill == Fill::Radial) {
        // Two half planes cannot bound more than half a turn, so 0.75 is painted as 0 to 0.5 and
        // 0.5 to 0.75.
        PaintWedge(*this, painter, rect, 0, std::min(fillAmount, 0.5f));
        if (fillAmount > 0.5f) PaintWedge(*this, painter, rect, 0.5f, fillAmount);
        return;
    }

    const int axis = fill == Fill::Horizontal ? 0 : 1;
    const float end = Math::Lerp(rect.min[axis], rect.max[axis], fillAmount);
    Rect shown = rect;
    if (sprite.empty()) {
        // A shape keeps its round end, once it is long enough to have one.
        const float roundEnds = std::min({2 * cornerRadius, rect.Size().x, rect.Size().y});
        // A 200 by 20 pill filled to 0.05 ends at 10, but is laid out 20 long to keep its curve
        // and then cut at 10. A sprite keeps its full rectangle and is cut, so it is not squeezed.
        shown.max[axis] = std::max(end, rect.min[axis] + roundEnds);
    }
    if (shown.max[axis] > end) painter.Cut(axis == 0 ? Vector2(-1, 0) : Vector2(0, -1), -end);
    PaintWhole(*this, painter, shown);
}

void RawImage::Paint(Painter& painter, const Rect& rect) const {
    if (texture) painter.Quad(texture, rect, uv, color, color);
}
