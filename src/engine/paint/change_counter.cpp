/*
 * Recounts painted or unpainted texels when the surface's version moves, looking only at a list of
 * texels gathered once.
 */
#include "engine/paint/change_counter.h"

const std::vector<std::uint32_t>& ChangeCounter::Texels() {
    // `Region` is asked only on the first call; later changes to it have no effect.
    if (!_texels) _texels = Surface->TexelsWhere(Region);
    return *_texels;
}

int ChangeCounter::Total() {
    return static_cast<int>(Texels().size());
}

void ChangeCounter::LateUpdate() {
    if (!Surface || _countedVersion == Surface->Version()) return;
    const std::vector<std::uint8_t>& mask = Surface->Mask();
    _count = static_cast<int>(std::ranges::count_if(
        Texels(), [&](std::uint32_t texel) { return (mask[texel] >= PaintableTexture::kPainted) != CountsRemaining; }));
    _countedVersion = Surface->Version();
}
