#pragma once

#include <vector>

#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace Assets::MiniGame::ZenGarden {

/// Ploughs furrows where the rake's teeth pass, as light and shade in the texture of its object's mesh: a square
/// round the object's origin with uvs from 0 to 1.
class SandTracks : public Component {
public:
    // Set by the scene.
    std::vector<Handle<SceneObject>> Teeth;
    float Side = 1;
    /// From a furrow's middle to the top of the ridge beside it.
    float FurrowRadius = 0.05f;

    /// Between two points of the bed, as (x, z).
    void Plough(Vector2 from, Vector2 to);
    /// From -1 in a furrow to 1 on a ridge.
    float HeightAt(Vector2 point) const;

protected:
    void OnCreate() override;
    void LateUpdate() override;

private:
    Vector2 ToTexels(Vector2 point) const;
    void Shade(glm::ivec2 low, glm::ivec2 high);

    TexturePtr _texture;
    std::vector<float> _heights;
    /// Where each tooth last ploughed.
    std::vector<Vector2> _ends;
};

}  // namespace Assets::MiniGame::ZenGarden
