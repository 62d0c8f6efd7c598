#pragma once

#include <functional>

#include "engine/geometry/mesh.h"
#include "engine/scene/component.h"

enum class BrushShape { Sphere, Box };

/// One movement of a brush over a surface.
struct BrushStroke {
    BrushShape shape = BrushShape::Sphere;
    /// From the surface's space to one in which the brush ends at the origin and reaches 1 along each axis.
    Matrix4 toBrush{1};
    /// Where the brush began, in that space.
    Vector3 from{0};
    /// The share of its reach over which the edge fades.
    float softness = 0;
};

/// A mask over a mesh's uvs that brushes fill in. It is kept on the CPU, so that it works with nothing drawn.
class PaintableTexture final : public Component {
public:
    /// A texel counts as painted from this value on.
    static constexpr std::uint8_t kPainted = 128;

    // Set by the scene.
    /// In the object's space. Where its uvs overlap, the triangle that lies highest in y, then lowest in z, is the one
    /// painted: so `PlanarUvs` suits what is seen from above or from the front.
    MeshPtr SharedMesh;
    glm::ivec2 Size{256};

    PaintableTexture() = default;
    explicit PaintableTexture(MeshPtr mesh, glm::ivec2 size = glm::ivec2(256))
        : SharedMesh(std::move(mesh)), Size(size) {}

    void Paint(const BrushStroke& stroke);
    void Clear();

    /// From 0 (untouched) to 255, row by row from v = 0. Empty until the object is first active.
    const std::vector<std::uint8_t>& Mask() const { return _mask; }
    /// Changes whenever the mask does.
    std::uint32_t Version() const { return _version; }
    /// The texels that lie on the mesh and whose object-space position `accepts`, if given.
    std::vector<std::uint32_t> TexelsWhere(const std::function<bool(Vector3)>& accepts = {});

protected:
    void OnCreate() override { Prepare(); }
    void OnEnable() override;
    void OnDisable() override;

private:
    enum class Cover : std::uint8_t { None, Border, Surface };

    /// Neighbouring texels, skipped together when the brush is elsewhere.
    struct Tile {
        Bounds bounds;
        std::vector<std::uint32_t> texels;
    };

    void Prepare();
    void Rasterise(const Vertex& a, const Vertex& b, const Vertex& c);
    void GrowBorder();
    void GatherTiles();

    std::vector<std::uint8_t> _mask;
    std::vector<Vector3> _positions;
    std::vector<Cover> _cover;
    std::vector<Tile> _tiles;
    std::uint32_t _version = 0;
};
