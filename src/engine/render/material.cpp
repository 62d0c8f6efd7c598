/*
 * Maps value names onto the plain fields of a material, and makes the shared plain material and
 * the unlit sprite ones. Reading and writing a colour go through one lookup, so both take the same
 * names and throw on the same unknown ones.
 */
#include "engine/render/material.h"

#include <stdexcept>

namespace {

[[noreturn]] void ThrowUnknown(std::string_view name) {
    throw std::logic_error("a material has no such value: " + std::string(name));
}

// Gives a pointer to the member, not its value, so that one lookup serves both `GetColor` and
// `SetColor`.
Color Material::*ColorNamed(std::string_view name) {
    if (name == "_Color" || name == "_ColorDimExtra") return &Material::color;
    if (name == "_EmissionColor") return &Material::emission;
    ThrowUnknown(name);
}

}  // namespace

Color Material::GetColor(std::string_view name) const {
    return this->*ColorNamed(name);
}

void Material::SetColor(std::string_view name, Color value) {
    this->*ColorNamed(name) = value;
}

void Material::SetVector(std::string_view name, Vector4 value) {
    if (name != "_PlanePosition" && name != "_PlaneNormal") ThrowUnknown(name);
    // Whichever value is set first creates the plane and leaves the other at its default: a
    // position alone clips with the normal (0, 0, 1).
    if (!clip) clip.emplace();
    (name == "_PlaneNormal" ? clip->normal : clip->position) = value;
}

void Material::SetTextureOffset(std::string_view name, Vector2 offset) {
    if (name != "_MainTex") ThrowUnknown(name);
    textureOffset = offset;
}

const MaterialPtr& Materials::Plain() {
    static const MaterialPtr plain = Share(Material());
    return plain;
}

MaterialPtr Materials::Sprite(const std::string& asset, Material::Blend blend, int size) {
    return Share(Material{.shading = Material::Shading::Unlit,
                          .blend = blend,
                          .texture = Texture::FromSvg(asset, size),
                          .doubleSided = true});
}
