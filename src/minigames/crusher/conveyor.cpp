/*
 * Carries items along a conveyor and loops them. MovingLine shifts its own object, and with it the
 * children, while LinePooler moves an item back by a fixed length when it enters the trigger.
 */
#include "minigames/crusher/conveyor.h"

#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/time/clock.h"

namespace MiniGame::CrushThings::CrushingThings_Scripts {

void MovingLine::Start() {
    const Vector3 direction = _direction == MoveDirection::Up     ? Math::kUp
                              : _direction == MoveDirection::Left ? -Math::kRight
                                                                  : Math::kForward;
    // Resolved once, so later changes to the direction fields have no effect; Speed and Moving are
    // read each frame.
    _moveDirection = _positive ? direction : -direction;
}

void MovingLine::Update() {
    if (!Moving) return;
    Object().SetLocalPosition(Object().LocalPosition() + _moveDirection * Speed * Clock::DeltaTime());
    _processLineRenderer->OwnMaterial().textureOffset.y += TextureSpeed * Clock::DeltaTime();
}

void LinePooler::Respawn(CrushedObjectBehaviour& item) {
    // Adding a length, rather than setting a place, keeps the spacing between items: local z of
    // -4.1 becomes 3.9.
    item.Object().SetLocalPosition(item.Object().LocalPosition() + Math::kForward * kLoopLength);
}

void LinePooler::OnTriggerEnter(Collider& other) {
    auto* item = other.Object().Get<CrushedObjectBehaviour>();
    // An item crushed four times still goes round; after the fifth crush it passes.
    if (item && item->TimesCrushed() <= kMostCrushesToRespawn) Respawn(*item);
}

}  // namespace MiniGame::CrushThings::CrushingThings_Scripts
