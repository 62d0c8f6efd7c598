#pragma once

#include <optional>

#include "engine/paint/paintable_texture.h"

/// Counts a paintable texture's texels, once in each frame in which they changed.
class ChangeCounter final : public Component {
public:
    // Set by the scene.
    Handle<PaintableTexture> Surface;
    /// Counts the texels still unpainted in place of the painted ones.
    bool CountsRemaining = false;
    /// If given, only texels whose position in the surface's space it accepts are counted.
    std::function<bool(Vector3)> Region;

    ChangeCounter() = default;
    explicit ChangeCounter(PaintableTexture& surface) : Surface(surface) {}

    /// 0 until the end of its first frame.
    int Count() const { return _count; }
    /// How many texels it looks at; a scene may ask as soon as the fields are set, to derive its thresholds.
    int Total();

protected:
    void LateUpdate() override;

private:
    const std::vector<std::uint32_t>& Texels();

    std::optional<std::vector<std::uint32_t>> _texels;
    std::optional<std::uint32_t> _countedVersion;
    int _count = 0;
};
