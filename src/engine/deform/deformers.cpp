/*
 * Displaces single points in the deformer's own space, either pressing them between a plate and a
 * floor or rolling them behind a blade.
 */
#include "engine/deform/deformers.h"

#include "engine/scene/scene_object.h"

Vector3 SquashDeformer::Displace(Vector3 point) const {
    constexpr float kThinnest = 0.01f;
    const float gap = std::max(Object().Position().y - floor->Position().y, kThinnest);
    if (gap >= height) return point;
    const float share = Math::Clamp01((point.y + gap) / height);
    // The ends flatten first, as they do on a soft ball.
    const float pressed = Math::Lerp(share, Math::SmoothStep(0, 1, share), 2 * (1 - gap / height));
    // At a height of 1 and a gap of 0.25 with the default fields, the square root gives 1 and
    // `widest` cuts it to 0.6. The middle then widens by 1.6 and the ends by 1.33.
    const float swell = std::min((std::sqrt(height / gap) - 1) * bulge, widest - 1);
    const float waist = 0.55f + 1.8f * pressed * (1 - pressed);
    return {point.x * (1 + swell * waist), (pressed - 1) * gap, point.z * (1 + swell * waist)};
}

Vector3 CurlDeformer::Displace(Vector3 point) const {
    if (point.y <= 0 || point.z >= 0) return point;
    const float start = radius + flare * point.x;
    const float reached = std::max(start - tightening * point.y, -point.z);
    // Length cut divided by the mean of the first and current radius, so that the strip keeps
    // roughly its length as it winds.
    const float angle = 2 * point.y / (start + reached);
    const float distance = reached + point.z;
    return {point.x, distance * std::sin(angle), distance * std::cos(angle) - start};
}
