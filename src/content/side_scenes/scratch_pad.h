#pragma once

#include <vector>

#include "engine/input/pointer.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/time/tween.h"

namespace Content::SideScenes {

/// A foil on a `RawImage` of its object, which a finger wears away. Once most of it is gone, the rest falls off.
class ScratchCover : public Component {
public:
    /// The share of the foil worn away after which the rest falls off.
    static constexpr float kEnough = 0.55f;

    /// Draws the foil from an `.svg` asset, this many texels a side.
    void Initialize(const std::string& foil, int texels);
    /// Whole and shown again.
    void Restore();
    /// Wears away a stroke of this width between two screen points, both in game pixels.
    void Scratch(Vector2 from, Vector2 to, float width);

    /// From 0 for a whole foil to 1 for one that has fallen off.
    float WornShare() const;
    bool IsOff() const { return _off; }

private:
    void FallOff();

    TexturePtr _texture;
    Bitmap _whole;
    Bitmap _left;
    int _solidTexels = 0;
    int _wornTexels = 0;
    bool _off = false;
    Tween _fade;
};

/// The surface of a scratch card: a finger that presses or moves anywhere on it scratches the covers below its path.
class ScratchPad : public Component, public PointerHandler {
public:
    /// The width of the finger's stroke, in game pixels.
    static constexpr float kStrokeWidth = 64;

    // Set by the scene.
    std::vector<Handle<ScratchCover>> _covers;

    /// Puts every cover back whole.
    void Restore();

    void OnPointerDown(const PointerEventData& pointer) override { Scratch(pointer.position, pointer.position); }
    void OnDrag(const PointerEventData& pointer) override {
        Scratch(pointer.position - pointer.delta, pointer.position);
    }

private:
    void Scratch(Vector2 from, Vector2 to);
};

}  // namespace Content::SideScenes
