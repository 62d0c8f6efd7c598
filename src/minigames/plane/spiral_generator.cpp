/*
 * Grows a curled shaving while the count of wood falls, and cuts it loose when it is long enough
 * or the finger lifts. Frame updates compare the count with the last one recorded and raise the
 * spiral's target length, which its length control then eases towards. A released shaving gets a
 * collider and a body, and a new spiral takes its place.
 */
#include "minigames/plane/spiral_generator.h"

#include <utility>

#include "engine/paint/change_counter.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "minigames/plane/japanese_plane_controller.h"

namespace MiniGame::JapanesePlane_Minigame::JapanesePlane_Scripts {
namespace {

/// Three steps: with fewer the ribbon has no volume to collide with.
constexpr int kFewestSolidVertices = 12;

}  // namespace

void SpiralGenerator::Init(ChangeCounter& paintCounter, MovementController& movementController) {
    _counter = paintCounter;
    _movementController = movementController;
    ControlFinish.Subscribe(*JapanesePlaneController::Instance, &JapanesePlaneController::ControlFinishCondition);
}

void SpiralGenerator::Generate_Enabled() {
    OnUpdate.Subscribe(*this, &SpiralGenerator::Control_Spiral);
    _movementController->OnControlReleased.Subscribe(*this, &SpiralGenerator::OnControlRelease);
}

void SpiralGenerator::Control_Spiral() {
    if (!IsSpiralAvailable()) return;
    // The recorded count starts at 0, so the first frame with a spiral only records. Later, a fall
    // from 500 to 480 adds one increase, the same as a fall to 499.
    if (_counter->Count() < _lastPaintCount) ExtendSpiral();
    _lastPaintCount = _counter->Count();
}

void SpiralGenerator::ExtendSpiral() {
    if (!IsSpiralAvailable()) return;
    auto& growth = _currentSpiral->Object().Require<SpiralLengthControl>();
    growth.SetLengthTarget(growth.LengthTarget() + _lengthIncreaseValue);
    Extended.Raise();
    // This tests the length reached so far, not the target, which may be well ahead of it.
    if (_currentSpiral->length < _maxSpiralLenght) return;
    ReleaseSpiral();
    GenerateNewSpiral();
}

void SpiralGenerator::ReleaseSpiral() {
    // The handle is cleared before anything else, so a repeated call finds no spiral and returns.
    const Handle<Spiral> spiral = std::exchange(_currentSpiral, nullptr);
    if (!spiral) return;
    SceneObject& shaving = spiral->Object();
    // Easing must stop here, or the visible mesh would go on growing away from the collider made
    // from it below.
    shaving.Require<SpiralLengthControl>().SetOnUpdate(false);
    if (spiral->VertexCount() < kFewestSolidVertices) return shaving.Destroy();
    shaving.Add<MeshCollider>(shaving.Require<MeshRenderer>().mesh, true);
    shaving.SetParent(JapanesePlaneController::Instance->Object());
    Released.Raise(shaving.Add<RigidBody>());
}

void SpiralGenerator::GenerateNewSpiral() {
    _currentSpiral = Instantiate(_spiralTemplate, Object());
}

void SpiralGenerator::OnControlRelease() {
    ReleaseSpiral();
    GenerateNewSpiral();
    // This comes last because it can finish the level, which then releases the spiral just made.
    ControlFinish.Raise();
}

}  // namespace MiniGame::JapanesePlane_Minigame::JapanesePlane_Scripts
