/*
 * Spreads small pieces over a disc, gives them their physics and sends them off when they are
 * knocked loose. `SeeOff` needs the body and the sphere collider that `FurnishLoosePiece` adds, so
 * a piece must be furnished first.
 */
#include "content/cleaning/loose_pieces.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/time/tween.h"

namespace Content {
namespace {

/// Pieces lie close together, and need not be tested against each other.
constexpr int kPieceLayer = 21;
constexpr float kFlightSeconds = 0.4f;
constexpr float kShrinkSeconds = 0.25f;

}  // namespace

Vector2 InDisc(int index, int count) {
    constexpr float kGoldenRadians = 2.4f;
    const float angle = index * kGoldenRadians;
    // The square root gives each piece an equal share of the area: of 150 pieces, index 0 lies at
    // radius 0.058 and index 149 at 0.998, so they stay inside the disc.
    return Vector2(std::cos(angle), std::sin(angle)) * std::sqrt((index + 0.5f) / count);
}

void FurnishLoosePiece(MiniGame::CleanSurface_Minigame::LoosePiece& piece, float radius) {
    Physics::IgnoreLayerCollision(kPieceLayer, kPieceLayer);
    SceneObject& object = piece.Object().SetLayer(kPieceLayer);
    object.Add<SphereCollider>(radius).IsTrigger = true;
    object.Add<RigidBody>().MakeKinematic();
    piece._forceOffsetX = 90;
    piece._forceOffsetY = 70;
    piece._forceOffsetZ = 60;
    piece._torqueOffset = 3;
}

void SeeOff(SceneObject& piece, Vector3 velocity) {
    piece.Require<RigidBody>().Velocity = velocity;
    // The piece is gone after 0.4 + 0.25 = 0.65 seconds. It is switched off and not destroyed, so
    // references to it stay valid.
    Delay(piece, kFlightSeconds, [&piece] {
        piece.Require<SphereCollider>().SetEnabled(false);
        Tween::Scale(piece, 0.05f, kShrinkSeconds).OnComplete([&piece] { piece.SetActive(false); });
    });
}

}  // namespace Content
