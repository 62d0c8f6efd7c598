/*
 * Fills the pit with balls, moves the spreader among them under the finger, and brings back
 * strays. Input events only show or hide the spreader and note the finger's place; PhysicsStep
 * turns that place into a position in the pit.
 */
#include "minigames/ball_pit/ball_pit_controller.h"

#include "engine/base/random.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "minigames/ball_pit/ball_pit_manager.h"

namespace MiniGame::BallPool {
namespace {

constexpr float kLowestBall = 0.5f;
constexpr float kHighestBall = 1;

}  // namespace

void BallPitController::Start() {
    _inputManager->OnDrag.Subscribe(*this, &BallPitController::OnDrag);
    _inputManager->OnSelected.Subscribe(*this, &BallPitController::OnSelected);
    _inputManager->OnReleased.Subscribe(*this, &BallPitController::OnReleased);
}

void BallPitController::OnSelected() {
    _spreader->Object().SetActive(true);
}

void BallPitController::OnReleased() {
    _spreader->Object().SetActive(false);
}

void BallPitController::PhysicsStep() {
    // Looks for the pit under the noted screen point. A miss leaves the spreader where it was, and
    // a hit gives only x and z, as its height is fixed.
    const auto hit = Physics::Raycast(_camera->ScreenPointToRay(_position), Physics::kFar, hitLayers);
    if (hit) _spreader->Object().SetPosition({hit->point.x, kSpreaderHeight, hit->point.z});
}

void PlasticBallManager::Start() {
    Random& random = Random::Game();
    for (const Template<SceneObject>& ball : _plasticBalls) {
        for (int i = 0; i < _ballCount; ++i) {
            // _area holds half sizes, and its y is used for z: an area of (2, 3) gives x from -2
            // to 2 and z from -3 to 3.
            const Vector3 place{random.Range(-_area.x, _area.x), random.Range(kLowestBall, kHighestBall),
                                random.Range(-_area.y, _area.y)};
            Instantiate(ball, Object()).SetPosition(place);
        }
    }
}

void BallWallCollider::OnTriggerEnter(Collider& other) {
    if (other.Object().Layer() == kBallLayer) other.Object().SetPosition({0, kHighestBall, 0});
}

}  // namespace MiniGame::BallPool
