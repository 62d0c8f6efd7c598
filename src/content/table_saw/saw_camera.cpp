#include "content/table_saw/saw_camera.h"

#include "engine/time/clock.h"

namespace Content::TableSaw {
namespace {

/// Slow enough that the board, and not the table, is what seems to move under the finger.
constexpr float kFollowRate = 1.6f;
constexpr float kHurtRate = 4;
constexpr float kHurtDistance = 11.5f;
/// From the board's held end to what is looked at when the hand is hurt.
const Vector3 kHurtFocus{0.3f, 1, 0.05f};
/// The gap between blade and held end at which it stops closing in.
constexpr float kLeastSpan = 1.4f;

}  // namespace

CameraPose SawCamera::Framing(Vector3 saw, Vector3 heldEnd) {
    const float span = std::max(saw.z - heldEnd.z, kLeastSpan);
    // From behind the hand's shoulder, so that the board runs up the screen to the blade and the sleeve comes in from
    // below, as the player's own arm would.
    return {
        .target = saw + Vector3(-1.3f, 0.3f, 0.6f - 0.45f * span), .distance = 7 + 1.1f * span, .pitch = 44, .yaw = 70};
}

void SawCamera::LateUpdate() {
    if (!board) return;
    const Vector3 heldEnd = board->Object().Position();
    CameraPose pose = Framing(saw, heldEnd);
    if (board->IsHandHurt()) {
        pose.target = heldEnd + kHurtFocus;
        pose.distance = kHurtDistance;
    }
    const float rate = board->IsHandHurt() ? kHurtRate : kFollowRate;
    Object().SetPosition(Math::Lerp(Object().Position(), pose.Position(), rate * Clock::DeltaTime()));
}

}  // namespace Content::TableSaw
