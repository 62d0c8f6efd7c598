/*
 * Wears a foil away texel by texel and lets the remainder fall off once enough is gone. ScratchPad
 * passes each stroke to all of its covers; a cover maps it from the screen into its own texels,
 * lowers their alpha and uploads the result. The untouched bitmap is kept beside the worn one, as
 * the measure for the soft rim and the source for Restore. Initialize must run first, since the
 * other steps rely on its texture and its count of solid texels.
 */
#include "content/side_scenes/scratch_pad.h"

#include "content/rewards/reward_kit.h"
#include "core/managers/vibration_manager.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"

namespace Content::SideScenes {

namespace {

/// A texel at least this opaque counts towards the foil's area.
constexpr std::uint8_t kSolid = 128;
/// The width of a stroke's soft rim, in texels.
constexpr float kRim = 1.5f;
constexpr float kFallSeconds = 0.25f;

}  // namespace

void ScratchCover::Initialize(const std::string& foil, int texels) {
    _whole = Bitmap::FromSvg(foil, {texels, texels});
    // Clear parts of the drawing, such as the area outside its outline, do not count, so they
    // cannot hold down the worn share.
    _solidTexels = static_cast<int>(std::ranges::count_if(_whole.pixels, [](const auto& p) { return p[3] >= kSolid; }));
    _texture = Texture::FromBitmap(_whole);
    Object().Require<RawImage>().texture = _texture;
    Restore();
}

void ScratchCover::Restore() {
    // A fade still running would go on lowering the alpha and would hide the object at its end, so
    // it has to stop before the foil is shown again.
    _fade.Cancel();
    _left = _whole;
    _texture->Edit() = _whole;
    _wornTexels = 0;
    _off = false;
    Object().Require<RawImage>().color.a = 1;
    Object().SetActive(true);
}

float ScratchCover::WornShare() const {
    if (_off) return 1;
    // A foil without solid texels counts as worn, which also avoids a division by zero.
    return _solidTexels > 0 ? static_cast<float>(_wornTexels) / static_cast<float>(_solidTexels) : 1.0f;
}

void ScratchCover::Scratch(Vector2 from, Vector2 to, float width) {
    if (_off || !Object().IsActiveInHierarchy()) return;
    const Placement placement = Placement::Of(Object());
    const std::optional<Vector2> start = placement.ToLocal(from), end = placement.ToLocal(to);
    const Vector2 size = placement.rect.Size();
    if (!start || !end || size.x <= 0 || size.y <= 0) return;

    // Into texels, where row 0 is the bottom one as the rectangle's y is up.
    const Vector2 texels(_left.size), perLocal = texels / size;
    const Vector2 a = (*start - placement.rect.min) * perLocal, b = (*end - placement.rect.min) * perLocal;
    const float screenPerLocal = glm::length(Vector2(placement.toScreen[0]));
    // Half the stroke's width, from screen pixels to local units to texels. On a foil 206 wide
    // with 160 texels, shown at scale 1, a width of 64 gives a radius of 32 * 160 / 206, about
    // 24.9 texels. The horizontal scale stands for both directions.
    const float radius = width / 2 / std::max(screenPerLocal, 1e-6f) * perLocal.x;
    const glm::ivec2 low = glm::max(glm::ivec2(glm::floor(glm::min(a, b) - radius)), glm::ivec2(0));
    // Clamped to the bitmap. For a stroke wholly beside the foil, low ends up above high and the
    // loops do nothing.
    const glm::ivec2 high = glm::min(glm::ivec2(glm::ceil(glm::max(a, b) + radius)), _left.size - 1);

    bool changed = false;
    for (int y = low.y; y <= high.y; ++y) {
        for (int x = low.x; x <= high.x; ++x) {
            const float distance = Math::DistanceToSegment(Vector2(x, y) + 0.5f, a, b);
            if (distance >= radius) continue;
            std::uint8_t& alpha = _left.At(x, y)[3];
            // Zero up to kRim inside the radius, then rising to 1 at the edge. With a radius of
            // 24.9, a texel 24.15 from the stroke's line keeps half its alpha.
            const float kept = Math::Clamp01((distance - (radius - kRim)) / kRim);
            // The share is taken of the whole foil's alpha and not of what is left, so going over
            // the same line again does not eat further into the rim. The minimum keeps a later
            // stroke from bringing foil back.
            const auto now = static_cast<std::uint8_t>(std::min<float>(alpha, kept * _whole.At(x, y)[3]));
            if (now == alpha) continue;
            // Alpha never rises between restores, so a texel passes from above 0 to 0 once and is
            // counted once. Half-worn texels of the rim are not counted yet.
            if (alpha > 0 && now == 0 && _whole.At(x, y)[3] >= kSolid) ++_wornTexels;
            alpha = now;
            changed = true;
        }
    }
    if (!changed) return;
    _texture->Edit() = _left;
    if (WornShare() >= kEnough) FallOff();
}

void ScratchCover::FallOff() {
    // Set before the fade starts: from here on Scratch ignores strokes and WornShare gives 1, so
    // the foil cannot fall off twice.
    _off = true;
    RawImage& image = Object().Require<RawImage>();
    _fade = Tween::Value(*this, image.color.a, 0.0f, kFallSeconds, [&image](float alpha) {
                image.color.a = alpha;
            }).Unscaled();
    _fade.OnComplete([this] { Object().SetActive(false); });
    Rewards::Plays(SoundTypes::PopSoap)();
    VibrationManager::Vibrate(HapticTypes::LightImpact);
}

void ScratchPad::Restore() {
    for (const Handle<ScratchCover>& cover : _covers) cover->Restore();
}

void ScratchPad::Scratch(Vector2 from, Vector2 to) {
    for (const Handle<ScratchCover>& cover : _covers) cover->Scratch(from, to, kStrokeWidth);
}

}  // namespace Content::SideScenes
