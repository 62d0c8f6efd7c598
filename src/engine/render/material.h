#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "engine/math/color.h"
#include "engine/render/texture.h"

/// A pattern that runs through an object like the grain through wood, in the mesh's own space.
struct Pattern {
    enum class Kind {
        None,
        /// Wavy growth rings around the axis.
        Wood,
        /// Fine speckle: sandpaper, peel, crumb.
        Grit,
        /// Bands across the axis.
        Stripes,
        Checker,
        /// Round spots: seeds, sprinkles, holes.
        Dots,
        /// Even rings around the axis.
        Rings,
        /// Thin walls that fan out from the axis, as in an orange; `scale` is their number.
        Segments,
        Marble
    };

    Kind kind = Kind::None;
    /// Laid over the colour beneath; its alpha is the pattern's strength.
    Color color;
    /// Repeats in a metre.
    float scale = 10;
    /// How much of each repeat the colour takes, from 0 to 1.
    float coverage = 0.5f;
    Vector3 axis{0, 0, 1};
    /// A point on the axis.
    Vector3 origin;

    bool operator==(const Pattern&) const = default;
};

/// What is inside an object, shown on the flat face where its clipping plane opens it. The mesh, or the section of
/// it, must be closed. For a core within flesh within peel, nest three meshes whose materials rise in `order`.
struct Interior {
    /// Without one the inside has the colour of the surface.
    std::optional<Color> color;
    Pattern pattern;
    /// A second pattern, on top.
    Pattern detail;
    float gloss = 0.2f;

    bool operator==(const Interior&) const = default;
};

/// Discards all on the side that the normal points to. In world space; the normal need not be of unit length.
struct ClipPlane {
    Vector3 position;
    Vector3 normal{0, 0, 1};

    bool operator==(const ClipPlane&) const = default;
};

/// How a surface is drawn; write it with designated initialisers, in this order. Gloss, metal and a colour of their
/// own come from the vertices.
struct Material {
    enum class Shading {
        Lit,
        Unlit,
        /// The colour of the sky behind it, with shadows on it: a floor with no horizon, and the cheapest to draw.
        Backdrop
    };
    enum class Blend { Opaque, Alpha, Additive };

    Shading shading = Shading::Lit;
    Blend blend = Blend::Opaque;
    /// "_Color", also known as "_ColorDimExtra".
    Color color;
    /// "_EmissionColor".
    Color emission = Color::Black();
    /// A glow towards the outline, as strong as its alpha, which also makes glass and bubbles opaque there.
    Color rim = Color::Clear();
    Pattern pattern;
    /// "_MainTex".
    TexturePtr texture;
    Vector2 textureScale{1};
    Vector2 textureOffset;
    /// Covers the surface, by the mesh's uvs, with its own colour, matt, as far as it is opaque: dirt and paint.
    TexturePtr mask;
    /// "_PlanePosition" and "_PlaneNormal".
    std::optional<ClipPlane> clip;
    Interior interior;
    bool doubleSided = false;
    /// Blended surfaces are drawn in this order, and within one order from far to near; cut faces lie in it.
    int order = 0;

    /// The named values above. Any other name is an error.
    Color GetColor(std::string_view name) const;
    void SetColor(std::string_view name, Color value);
    void SetVector(std::string_view name, Vector4 value);
    void SetTextureOffset(std::string_view name, Vector2 offset);

    bool operator==(const Material&) const = default;
};

using MaterialPtr = std::shared_ptr<Material>;

inline MaterialPtr Share(Material material) {
    return std::make_shared<Material>(std::move(material));
}

namespace Materials {

/// The shared material that shows the vertices' own colours and finishes. Do not change it.
const MaterialPtr& Plain();
/// An unlit, blended `.svg` picture, for sprites and particles.
MaterialPtr Sprite(const std::string& asset, Material::Blend blend = Material::Blend::Alpha, int size = 128);

}  // namespace Materials
