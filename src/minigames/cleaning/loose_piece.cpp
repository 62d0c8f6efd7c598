/*
 * Turns a resting piece into a falling one with a random push and spin. Initialize has to run
 * before KnockOff, which uses the body found there.
 */
#include "minigames/cleaning/loose_piece.h"

#include "engine/base/random.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene_object.h"

namespace MiniGame::CleanSurface_Minigame {

void LoosePiece::Initialize() {
    _rigidbody = Object().Require<RigidBody>();
}

void LoosePiece::KnockOff() {
    _collected = true;
    _rigidbody->UseGravity = true;
    // Forces don't move a kinematic body, so this comes before the push.
    _rigidbody->IsKinematic = false;
    Random& random = Random::Game();
    const auto eitherWay = [&](float most) { return random.Range(-most, most); };
    _rigidbody->AddForce({eitherWay(_forceOffsetX), random.Range(0.0f, _forceOffsetY), eitherWay(_forceOffsetZ)});
    _rigidbody->AddTorque({eitherWay(_torqueOffset), eitherWay(_torqueOffset), eitherWay(_torqueOffset)});
}

}  // namespace MiniGame::CleanSurface_Minigame
