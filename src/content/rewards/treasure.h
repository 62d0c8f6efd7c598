#pragma once

#include "engine/geometry/mesh.h"

/// The models of things to be won. Their fronts face -z.
namespace Content::Rewards {

/// These three are 1 across, about their origins.
MeshPtr KeyMesh();
MeshPtr CoinMesh();
MeshPtr GemMesh();
/// Three coins, 1 across.
MeshPtr CoinsMesh();

struct ChestStyle {
    const char* name;
    Color wood;
    Color metal;
};

/// A chest is 1 wide and stands on its origin; its lid's origin is the hinge.
inline const Vector3 kChestHinge{0, 0.46f, 0.34f};
MeshPtr ChestBodyMesh(const ChestStyle& style);
MeshPtr ChestLidMesh(const ChestStyle& style);
/// What an open chest is full of.
MeshPtr HoardMesh(bool coins);

/// The box is 1 wide and stands on its origin; so does its lid.
inline constexpr float kGiftHeight = 0.78f;
MeshPtr GiftBoxMesh();
MeshPtr GiftLidMesh();
/// 2 across, with its top at the origin.
MeshPtr PedestalMesh();

}  // namespace Content::Rewards
